/*
 * Keeps an unfinished game in PlayerPrefs as three texts, the played steps, the piles and the
 * status, and brings it back. ReadStored checks the texts and fills the members; LoadContinueMatch
 * then replays the steps into resumeGame, lays the piles out through resumeTable and hands over
 * the status. During play, steps gather in dataUserClickCard until SaveDataCardInMatch writes them
 * with the piles. The flag restoring blocks that save while the table is being rebuilt, savingHeld
 * blocks ordinary saves, and loadSuccess is raised once a restore ends, the saved data is cleared
 * or the start wait is over.
 */
#include "persistence/ContinueModeGame.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <set>

#include "logic/ZoneIds.h"
#include "persistence/GameSettings.h"
#include "persistence/JsonArrayWrapper.h"
#include "persistence/PrefsStore.h"
#include "persistence/StoredRange.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

ContinueModeGame* ContinueModeGame::instance = nullptr;

namespace {

// The stored "DataInMatch" text: {"private_ad":[groups...]}.
using PileSnapshot = JsonArrayWrapper<DataCardResumeGroup>;

bool KnownPileId(int id) {
    return zone_ids::IsRoot(id);
}

using StoredText = PrefsStore::StoredText;

StoredText ReadStoredText(const char* key) {
    return PrefsStore::ReadText(key);
}

}  // namespace

// Packs three kinds of step into one record shape: a move uses all four fields, a draw carries its
// marker twice with the number of cards in the parent field, and a recycle is all zeros.
DataCardResume SavedStep::ToRecord() const {
    switch (kind) {
        case Kind::Move:
            return DataCardResume{cardId, targetId, parentId, parentOpen};
        case Kind::Draw:
            return DataCardResume{DataCardResume::DrawMarker, DataCardResume::DrawMarker, drawn, false};
        case Kind::Recycle:
            break;
    }
    return DataCardResume{0, 0, 0, false};
}

// Reverses ToRecord; for a draw, parentID is the number of cards and not a card id.
SavedStep SavedStep::FromRecord(const DataCardResume& record) {
    if (record.IsDraw()) {
        return Draw(record.parentID);
    }
    if (record.IsRecycle()) {
        return Recycle();
    }
    return Move(record.id, record.bestPlaceId, record.parentID, record.isOpen);
}

ContinueModeGame::ContinueModeGame() {
    instance = this;
}

ContinueModeGame::~ContinueModeGame() {
    // A newer object may have registered itself already, and the end of an older one must not
    // erase it.
    if (instance == this) {
        instance = nullptr;
    }
}

void ContinueModeGame::Awake() {
    instance = this;
}

void ContinueModeGame::OnDestroy() {
    // Saving and restoring test both pointers before each use, so a late call skips the game and
    // the table.
    resumeGame = nullptr;
    resumeTable = nullptr;
}

void ContinueModeGame::Start() {
    StartRoutine(StartRoutineBody());
}

platform::Routine ContinueModeGame::StartRoutineBody() {
    co_await platform::EndOfFrame();
    // When a saved game was read, loadSuccess is not raised here; that is left to the end of
    // RestoreRoutine or to ClearAllDataCard.
    if (!ReadStored()) {
        StartRoutine(OpenGateLater());
    }
}

platform::Routine ContinueModeGame::OpenGateLater() {
    co_await platform::WaitSeconds(2.0f);
    loadSuccess = true;
    dataUserClickCard.dataCardResumes.clear();
}

// Returns true only when the piles make a complete game. The members receive the parsed data at
// the very end, so a rejected text never leaves half a game in them.
bool ContinueModeGame::ReadStored() {
    dataInMatch.clear();
    isDataInMatch = false;
    const StoredText steps = ReadStoredText(KeySteps);
    const StoredText piles = ReadStoredText(KeyPiles);
    const StoredText status = ReadStoredText(KeyStatus);

    // The steps and the status only add to the piles: when one of them cannot be read, the piles still
    // make the game, without its undo history or with a fresh status.
    DataCardResumeGroup stepGroup;
    std::string stepsFault = steps.fault;
    if (stepsFault.empty() && !steps.text.empty()) {
        if (auto parsed = platform::FromJson<DataCardResumeGroup>(steps.text)) {
            stepGroup = std::move(*parsed);
        } else {
            stepsFault = "does not parse";
        }
    }
    // An empty text without a fault is what ClearAllDataCard leaves behind, so it means no saved
    // game and is not logged as an error.
    if (piles.text.empty() && piles.fault.empty()) {
        dataUserClickCard = stepsFault.empty() ? std::move(stepGroup) : DataCardResumeGroup{};
        return false;
    }
    std::string fault;
    std::vector<DataCardResumeGroup> groups;
    if (!piles.fault.empty()) {
        fault = std::string("the piles under \"") + KeyPiles + "\" " + piles.fault;
    } else if (auto parsed = PileSnapshot::FromJson(piles.text)) {
        groups = std::move(*parsed);
    } else {
        fault = "the piles do not parse";
    }
    if (fault.empty()) {
        // One set spans all piles, so a card repeated in another pile is caught as well as one
        // repeated in its own.
        std::set<int> seen;
        for (const DataCardResumeGroup& group : groups) {
            if (!KnownPileId(group.id)) {
                fault = "a pile has the unknown id " + std::to_string(group.id);
                break;
            }
            if (static_cast<int>(group.dataCardResumes.size()) > MaxPileCards) {
                fault = "pile " + std::to_string(group.id) + " holds " +
                        std::to_string(group.dataCardResumes.size()) + " cards";
                break;
            }
            for (const DataCardResume& card : group.dataCardResumes) {
                if (!seen.insert(card.id).second) {
                    fault = "card " + std::to_string(card.id) + " lies in two places";
                    break;
                }
            }
            // The break in the card loop leaves only that loop; this one stops the walk over the
            // piles, so the first fault is the one reported.
            if (!fault.empty()) {
                break;
            }
        }
        // Duplicates are already excluded, so 52 distinct ids means 52 cards. Whether the ids
        // belong to the deal is left to DropIfInvalid.
        if (fault.empty() && seen.size() != 52) {
            fault = "the piles hold " + std::to_string(seen.size()) + " cards";
        }
    }
    if (!fault.empty()) {
        platform::Log::Error("Saved game dropped: " + fault + "; a new deal is played");
        ClearAllDataCard(true);
        return false;
    }
    StatusInMatch parsedStatus;
    std::string statusFault = status.fault;
    if (statusFault.empty() && !status.text.empty()) {
        if (auto parsed = platform::FromJson<StatusInMatch>(status.text)) {
            parsedStatus =
                StatusInMatch{stored_range::Score(parsed->score), stored_range::Count(parsed->timer),
                              stored_range::Count(parsed->move)};
        } else {
            statusFault = "does not parse";
        }
    }
    if (!stepsFault.empty()) {
        platform::Log::Error(std::string("Saved game: the steps under \"") + KeySteps + "\" " + stepsFault +
                             "; the piles are restored without their undo history");
        stepGroup = DataCardResumeGroup{};
    }
    if (!statusFault.empty()) {
        platform::Log::Error(std::string("Saved game: the status under \"") + KeyStatus + "\" " +
                             statusFault + "; the piles are restored with score, time and moves at 0");
    }
    dataUserClickCard = std::move(stepGroup);
    dataInMatch = std::move(groups);
    statusInMatch = parsedStatus;
    isDataInMatch = true;
    return true;
}

// Returns true when the game was dropped. The loops run to the end, so the log names the last
// unknown card; draws and recycles are skipped because they name no card.
bool ContinueModeGame::DropIfInvalid(const std::function<bool(int)>& validId) {
    if (!isDataInMatch) {
        return false;
    }
    int unknown = 0;
    bool bad = false;
    for (const DataCardResumeGroup& group : dataInMatch) {
        for (const DataCardResume& card : group.dataCardResumes) {
            if (!validId(card.id)) {
                unknown = card.id;
                bad = true;
            }
        }
    }
    for (const DataCardResume& record : dataUserClickCard.dataCardResumes) {
        const SavedStep step = SavedStep::FromRecord(record);
        if (step.IsMove() && !validId(step.cardId)) {
            unknown = step.cardId;
            bad = true;
        }
    }
    if (!bad) {
        return false;
    }
    platform::Log::Error("Saved game dropped: card " + std::to_string(unknown) +
                         " is not in the deal; a new deal is played");
    ClearAllDataCard(true);
    return true;
}

// Writes the piles as a deck line, cards joined by "*", each as id:rank:suit:open. The order is
// that of dataInMatch, so the result describes a new deal made from the current piles.
std::string ContinueModeGame::DeckLineFromPiles() {
    // In deal order the tableau takes the first 28 cards column by column, each column's last face up.
    constexpr int DealtFaceUp[] = {0, 2, 5, 9, 14, 20, 27};
    std::string line;
    int index = 0;
    for (const DataCardResumeGroup& group : dataInMatch) {
        for (const DataCardResume& card : group.dataCardResumes) {
            // Ids start at 1 with 13 to a suit: card 27 has suit 26 / 13 = 2 and rank 26 % 13 + 1
            // = 1, and as the first card it is written "27:1:2:1".
            const int suit = (card.id - 1) / 13;
            const int rank = (card.id - 1) % 13 + 1;
            // The flag follows the position in the deal, not card.isOpen: the third column takes
            // indices 3 to 5, so 5 is face up.
            const bool open =
                std::find(std::begin(DealtFaceUp), std::end(DealtFaceUp), index) != std::end(DealtFaceUp);
            line += (line.empty() ? "" : "*") + std::to_string(card.id) + ":" + std::to_string(rank) + ":" +
                    std::to_string(suit) + ":" + (open ? "1" : "0");
            ++index;
        }
    }
    // The steps were played from the lost deal, not from this one.
    dataUserClickCard.dataCardResumes.clear();
    platform::Log::Error(
        "Saved game: its deal was lost with the settings; the game goes on from its piles, without its undo "
        "history or a solution");
    return line;
}

// Changes only the list in memory; the step reaches PlayerPrefs with the next SaveDataCardInMatch.
void ContinueModeGame::AddDataStep(const SavedStep& step) {
    dataUserClickCard.dataCardResumes.push_back(step.ToRecord());
}

void ContinueModeGame::UndoCardInMatch() {
    if (!dataUserClickCard.dataCardResumes.empty()) {
        dataUserClickCard.dataCardResumes.pop_back();
    }
}

void ContinueModeGame::AddDataGroup(DataCardResumeGroup group) {
    dataInMatch.push_back(std::move(group));
}

void ContinueModeGame::ClearDataGroup() {
    dataInMatch.clear();
}

void ContinueModeGame::SaveDataCardInMatch(bool clear, int /*fromCardId*/, int /*toCardId*/) {
    // During a restore the table is incomplete, and saving it would overwrite the good piles. A
    // clearing save gets past savingHeld but not past restoring.
    if (restoring || (savingHeld && !clear)) {
        return;
    }
    // Must come before dataInMatch is serialised below, so that groups the table adds in this call
    // are part of the same save.
    if (!clear && resumeTable != nullptr) {
        resumeTable->SaveAllCardInMatch();
    }
    platform::PlayerPrefs::SetString(KeySteps, platform::ToJson(dataUserClickCard));
    // The empty text is the sign ReadStored takes for no saved game.
    platform::PlayerPrefs::SetString(KeyPiles, clear ? std::string() : PileSnapshot::ToJson(dataInMatch));
}

void ContinueModeGame::SaveTimeAndMove(int moves, int seconds, int score) {
    if (savingHeld) {
        return;
    }
    // The record's order is score, time, moves, the reverse of the parameters; all three are ints,
    // so a mix-up would compile.
    statusInMatch = StatusInMatch{score, seconds, moves};
    platform::PlayerPrefs::SetString(KeyStatus, platform::ToJson(statusInMatch));
}

// With alsoDeal false the stored deal survives and can be played again from its start; with true
// it is blanked too.
void ContinueModeGame::ClearAllDataCard(bool alsoDeal) {
    if (alsoDeal) {
        GameSettings::Instance().calendarData = {"", ""};
        PrefsStore::Save();
    }
    // Must precede SaveTimeAndMove, which would otherwise return early and leave the old status
    // stored.
    savingHeld = false;
    dataUserClickCard.dataCardResumes.clear();
    dataInMatch.clear();
    // SaveDataCardInMatch refuses even a clearing save while restoring is set, so the flag is
    // lowered for the call and then put back for the caller.
    bool wasRestoring = restoring;
    restoring = false;
    SaveTimeAndMove(0, 0, 0);
    SaveDataCardInMatch(true);
    restoring = wasRestoring;
    loadSuccess = true;
    isDataInMatch = false;
}

void ContinueModeGame::LoadContinueMatch() {
    // Raised before the routine starts, so that no save slips in during its first wait.
    restoring = true;
    StartRoutine(RestoreRoutine());
}

// Rebuilds the game in two parts, the logic from the steps and the table from the piles. A failed
// step costs only the undo history; a card that cannot be placed ends the resume.
platform::Routine ContinueModeGame::RestoreRoutine() {
    co_await platform::WaitSeconds(0.1f);
    std::string fault;
    if (resumeGame != nullptr) {
        try {
            resumeGame->BeginReplay();
            for (const DataCardResume& record : dataUserClickCard.dataCardResumes) {
                const SavedStep step = SavedStep::FromRecord(record);
                // Thrown into the catch below, so a draw count outside 1 to 3 is handled like any
                // other step that cannot be replayed.
                if (step.IsDraw() && (step.drawn < 1 || step.drawn > 3)) {
                    throw std::runtime_error("a draw of " + std::to_string(step.drawn) + " cards");
                }
                resumeGame->CreateCommand(step);
            }
        } catch (const std::exception& e) {
            // The piles still make the game: they are laid out below, and the board then follows the
            // table with no undo history.
            platform::Log::Error(std::string("Saved game: a step under \"") + KeySteps +
                                 "\" cannot be replayed (" + e.what() +
                                 "); the piles are restored without their undo history");
            dataUserClickCard.dataCardResumes.clear();
        }
        // Also reached after a failed step, so each BeginReplay that returned is matched by an
        // EndReplay.
        resumeGame->EndReplay();
    }
    if (fault.empty() && resumeTable != nullptr) {
        resumeTable->ResetDeckForResume();
        for (const DataCardResumeGroup& group : dataInMatch) {
            // Each card is laid on the one before it, so a group must list its cards from the root
            // outwards: for cards 5 and 18, 5 goes on the root and 18 on 5.
            int below = resumeTable->PileRootId(group.id);
            for (const DataCardResume& card : group.dataCardResumes) {
                if (!resumeTable->PlaceCardForResume(card.id, below, card.isOpen)) {
                    fault = "card " + std::to_string(card.id) + " cannot be laid on " + std::to_string(below);
                    break;
                }
                below = card.id;
            }
            if (!fault.empty()) {
                break;
            }
        }
    }
    if (!fault.empty()) {
        platform::Log::Error("Saved game dropped: " + fault + "; the deal is played from its start");
        // Lowered here because ClearAllDataCard puts back the value it finds; left set, it would
        // block every later save of the piles.
        restoring = false;
        if (resumeGame != nullptr) {
            resumeGame->AbortResume();
        }
        // Keeps the deal, since it is now played from its start, and raises loadSuccess, which the
        // early return would otherwise skip.
        ClearAllDataCard(false);
        co_return;
    }
    if (resumeTable != nullptr) {
        // A game left while an uncovered card was turning comes back with it turned: a column never
        // ends on a face-down card the player cannot turn.
        if (const int turned = resumeTable->TurnUpColumnTops(); turned > 0) {
            platform::Log::Info("Saved game: " + std::to_string(turned) +
                                " uncovered card(s) turned face up");
        }
    }
    co_await platform::WaitSeconds(1.0f);
    // Lowered before the status and the sync, so a save that either of them triggers is not
    // refused.
    restoring = false;
    loadSuccess = true;
    if (resumeGame != nullptr) {
        resumeGame->AddStatusGame(statusInMatch.score, statusInMatch.timer, statusInMatch.move);
        resumeGame->SyncLogicWithTable();
    }
}

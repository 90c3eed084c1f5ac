#include "persistence/ContinueModeGame.h"

#include <exception>
#include <set>

#include "persistence/GameSettings.h"
#include "persistence/JsonArrayWrapper.h"
#include "persistence/PrefsStore.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "logic/ZoneIds.h"

ContinueModeGame* ContinueModeGame::instance = nullptr;

namespace {

// The stored "DataInMatch" text: {"private_ad":[groups...]}.
using PileSnapshot = JsonArrayWrapper<DataCardResumeGroup>;

bool KnownPileId(int id) {
    return zone_ids::IsRoot(id);
}

}  // namespace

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
    if (instance == this) {
        instance = nullptr;
    }
}

void ContinueModeGame::Awake() {
    instance = this;
}

void ContinueModeGame::OnDestroy() {
    resumeGame = nullptr;
    resumeTable = nullptr;
}

void ContinueModeGame::Start() {
    StartRoutine(StartRoutineBody());
}

platform::Routine ContinueModeGame::StartRoutineBody() {
    co_await platform::EndOfFrame();
    if (!ReadStored()) {
        StartRoutine(OpenGateLater());
    }
}

platform::Routine ContinueModeGame::OpenGateLater() {
    co_await platform::WaitSeconds(2.0f);
    loadSuccess = true;
    dataUserClickCard.dataCardResumes.clear();
}

bool ContinueModeGame::ReadStored() {
    dataInMatch.clear();
    isDataInMatch = false;
    std::string steps = platform::PlayerPrefs::GetString(KeySteps);
    std::string piles = platform::PlayerPrefs::GetString(KeyPiles);
    std::string status = platform::PlayerPrefs::GetString(KeyStatus);

    std::string fault;
    DataCardResumeGroup stepGroup;
    if (!steps.empty()) {
        if (auto parsed = platform::FromJson<DataCardResumeGroup>(steps)) {
            stepGroup = std::move(*parsed);
        } else {
            fault = "the steps do not parse";
        }
    }
    if (piles.empty()) {
        if (fault.empty()) {
            dataUserClickCard = std::move(stepGroup);
            return false;
        }
    }
    std::vector<DataCardResumeGroup> groups;
    StatusInMatch parsedStatus;
    if (fault.empty()) {
        if (auto parsed = PileSnapshot::FromJson(piles)) {
            groups = std::move(*parsed);
        } else {
            fault = "the piles do not parse";
        }
    }
    if (fault.empty() && !status.empty()) {
        if (auto parsed = platform::FromJson<StatusInMatch>(status)) {
            parsedStatus = *parsed;
        } else {
            fault = "the status does not parse";
        }
    }
    if (fault.empty()) {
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
            if (!fault.empty()) {
                break;
            }
        }
        if (fault.empty() && seen.size() != 52) {
            fault = "the piles hold " + std::to_string(seen.size()) + " cards";
        }
    }
    if (!fault.empty()) {
        platform::Log::Error("Saved game dropped: " + fault + "; a new deal is played");
        ClearAllDataCard(true);
        return false;
    }
    dataUserClickCard = std::move(stepGroup);
    dataInMatch = std::move(groups);
    statusInMatch = parsedStatus;
    isDataInMatch = true;
    return true;
}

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
    if (restoring) {
        return;
    }
    if (!clear && resumeTable != nullptr) {
        resumeTable->SaveAllCardInMatch();
    }
    platform::PlayerPrefs::SetString(KeySteps, platform::ToJson(dataUserClickCard));
    platform::PlayerPrefs::SetString(KeyPiles, clear ? std::string() : PileSnapshot::ToJson(dataInMatch));
}

void ContinueModeGame::SaveTimeAndMove(int moves, int seconds, int score) {
    statusInMatch = StatusInMatch{score, seconds, moves};
    platform::PlayerPrefs::SetString(KeyStatus, platform::ToJson(statusInMatch));
}

void ContinueModeGame::ClearAllDataCard(bool alsoDeal) {
    if (alsoDeal) {
        GameSettings::Instance().calendarData = {"", ""};
        PrefsStore::Save();
    }
    dataUserClickCard.dataCardResumes.clear();
    dataInMatch.clear();
    bool wasRestoring = restoring;
    restoring = false;
    SaveTimeAndMove(0, 0, 0);
    SaveDataCardInMatch(true);
    restoring = wasRestoring;
    loadSuccess = true;
    isDataInMatch = false;
}

void ContinueModeGame::LoadContinueMatch() {
    restoring = true;
    StartRoutine(RestoreRoutine());
}

platform::Routine ContinueModeGame::RestoreRoutine() {
    co_await platform::WaitSeconds(0.1f);
    std::string fault;
    if (resumeGame != nullptr) {
        try {
            resumeGame->BeginReplay();
            for (const DataCardResume& record : dataUserClickCard.dataCardResumes) {
                const SavedStep step = SavedStep::FromRecord(record);
                if (step.IsDraw() && (step.drawn < 1 || step.drawn > 3)) {
                    throw std::runtime_error("a draw of " + std::to_string(step.drawn) + " cards");
                }
                resumeGame->CreateCommand(step);
            }
            resumeGame->EndReplay();
        } catch (const std::exception& e) {
            fault = std::string("a step cannot be replayed (") + e.what() + ")";
        }
    }
    if (fault.empty() && resumeTable != nullptr) {
        resumeTable->ResetDeckForResume();
        for (const DataCardResumeGroup& group : dataInMatch) {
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
        restoring = false;
        if (resumeGame != nullptr) {
            resumeGame->AbortResume();
        }
        ClearAllDataCard(false);
        co_return;
    }
    if (resumeTable != nullptr) {
        // A game left while an uncovered card was turning comes back with it turned: a column never
        // ends on a face-down card the player cannot turn.
        if (const int turned = resumeTable->TurnUpColumnTops(); turned > 0) {
            platform::Log::Info("Saved game: " + std::to_string(turned) + " uncovered card(s) turned face up");
        }
    }
    co_await platform::WaitSeconds(1.0f);
    restoring = false;
    loadSuccess = true;
    if (resumeGame != nullptr) {
        resumeGame->AddStatusGame(statusInMatch.score, statusInMatch.timer, statusInMatch.move);
        resumeGame->SyncLogicWithTable();
    }
}

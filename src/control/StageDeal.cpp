/*
 * Takes the table from one game to the next. Leaving books the old game, clearing empties its
 * history and its table, and at the end of the frame the build makes new logic, resets the score
 * and lays out the view, in that order. The stored deal in calendarData links these steps: the
 * deck line at index 0, the solution at index 1, and an empty deck line asks for a new draw. A
 * restart keeps the logic and puts its first layout back instead of building again.
 */
#include "control/StageManager.h"

#include <memory>
#include <set>
#include <stdexcept>

#include "control/CommandListUpdater.h"
#include "control/IDealWatcher.h"
#include "control/IHudView.h"
#include "control/IStageTable.h"
#include "control/ScoreKeeper.h"
#include "control/StageViewSwitch.h"
#include "logic/DealLibrary.h"
#include "logic/DealParser.h"
#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"

// Dealing a game, restarting it and the state between games.

void StageManager::ResetGameState() {
    spImageAlpha = 0;
    ClearGame();
}

void StageManager::ClearGame() {
    // The delayed win in Tick remembers the serial it was queued under, so a new number makes a
    // callback of the old game do nothing.
    ++gameSerial_;
    winPending_ = false;
    history.Clear();
    ForgetWinnable();
    ClearTableState();
}

void StageManager::ClearTableState() {
    // The auto-play routine and the running command list stop before the view is reset, so neither
    // goes on moving cards on the reset table.
    StopAutoMove();
    if (commandUpdater != nullptr) {
        commandUpdater->Reset();
    }
    if (stageView != nullptr && viewSwitch->target != nullptr) {
        stageView->ClearHighlights();
    }
    if (table != nullptr) {
        table->ResetView();
    }
    if (IHudView* h = hud) {
        h->HideTriggers();
    }
}

void StageManager::LeaveGame() {
    // Has to run before ClearGame, which drops the pending win. The win is booked ahead of the
    // loss count and the history row below, since both depend on how the game ended.
    if (winPending_) {
        // Left in the moment before its win was declared: the game is won all the same.
        winPending_ = false;
        RecordTheWin();
    }
    if (scoreKeeper) {
        scoreKeeper->CountLeftGameAsLost();
        scoreKeeper->RecordHistory(CurrentDealNumber());
        // The running total is stored as a whole, so storing it again for the same game changes nothing.
        scoreKeeper->StoreGameEnd();
    }
}

void StageManager::LeaveForModeChange(const std::function<void()>& toNewMode) {
    LeaveGame();
    if (toNewMode) {
        toNewMode();
    }
    if (scoreKeeper) {
        scoreKeeper->ResetForNewGame();
    }
}

void StageManager::StartNextGame() {
    LeaveGame();
    ResetGameState();
    if (IHudView* h = hud) {
        h->VisibleButtonComplete(false);
    }
    // The flow can name another manager for the deal. OnNewGame therefore clears the game again on
    // whichever manager receives it.
    FlowTarget().OnNewGame();
}

void StageManager::OnNewGame() {
    PlaySound("Shift");
    if (stageView == nullptr) {
        viewSwitch->target = tableView;
        stageView = viewSwitch.get();
    }
    // Whichever way the deal comes (the New Game choices, the settings, the calendar).
    ClearGame();
    // Keeps TableInPlay false until BuildGame has laid out the new deal. Until then gameLogic is
    // still the old game's, although its cards are gone from the table, and Tick must not offer
    // auto-complete on it.
    rebuilding_ = true;
    if (table != nullptr) {
        table->RemoveCards();
    }
    StartRoutine(NewGameRoutine());
}

platform::Routine StageManager::NewGameRoutine() {
    co_await platform::EndOfFrame();
    BuildGame();
}

namespace {

// Picks a random deal from the file of the current draw mode and returns its deck line and its
// solution line. Deals the library could not use are logged and do not stop the draw.
std::array<std::string, 2> DrawDeal(const GameSettings& s) {
    const std::string& file = s.isOneCardSet ? s.textAssetOneCard : s.textAssetThreeCards;
    DealLibrary library(platform::Resources::LoadText(file), s.isOneCardSet,
                        [](int n) { return platform::Random::Range(0, n); });
    const std::array<std::string, 2> deal = library.PickDeal();
    for (const std::string& problem : library.Problems()) {
        platform::Log::Error("Deal file " + file + ", " + problem + "; that deal is skipped");
    }
    return deal;
}

}  // namespace

std::vector<MoveRecord> StageManager::FindStoredSolution() {
    GameSettings& s = GameSettings::Instance();
    const int number = CurrentDealNumber();
    if (number <= 0) {
        return {};
    }
    const std::string& file = s.isOneCardSet ? s.textAssetOneCard : s.textAssetThreeCards;
    try {
        // The deal number starts at 1 and the library's index at 0, so deal 1 is read with index
        // 0.
        const std::array<std::string, 2> deal =
            DealLibrary(platform::Resources::LoadText(file), s.isOneCardSet).GetDeal(number - 1);
        // Parsed before it is stored: if the line cannot be read, the exception leaves the stored
        // solution as it was.
        std::vector<MoveRecord> solution = DealParser::ParseSolution(deal[1]);
        s.calendarData[1] = deal[1];
        PrefsStore::Save();
        return solution;
    } catch (const std::exception& e) {
        platform::Log::Error("Deal file " + file + ": the solution of deal " + std::to_string(number) +
                             " cannot be read: " + e.what());
        return {};
    }
}

int StageManager::CurrentDealNumber() const {
    // The file is read once per draw mode; a lookup then costs one pass over its deck lines.
    struct Cached {
        std::string file;
        std::unique_ptr<DealLibrary> library;
        std::string deck;
        int number = 0;
    };
    // Slot 1 serves draw one and slot 0 draw three, so switching between the modes does not read a
    // file again. Being static, the slots are shared by all managers.
    static Cached cache[2];
    const GameSettings& s = GameSettings::Instance();
    const std::string& deck = s.calendarData[0];
    if (deck.empty()) {
        return 0;
    }
    Cached& c = cache[s.isOneCardSet ? 1 : 0];
    const std::string& file = s.isOneCardSet ? s.textAssetOneCard : s.textAssetThreeCards;
    if (c.library == nullptr || c.file != file) {
        c.file = file;
        try {
            c.library = std::make_unique<DealLibrary>(platform::Resources::LoadText(file), s.isOneCardSet);
        } catch (const std::exception& e) {
            platform::Log::Error("Deal file " + file + " cannot be read for the deal number: " + e.what());
            // A library without the file's deals takes the slot, so a failed read is logged once
            // and not tried again on each call, until the file name changes.
            c.library = std::make_unique<DealLibrary>("", s.isOneCardSet);
        }
        // Forces a new lookup in the new library. An empty deck was turned away above, so the
        // cleared value cannot match by chance.
        c.deck.clear();
    }
    if (c.deck != deck) {
        c.deck = deck;
        // Turns the index into the 1-based number: index 0 gives 1, and the -1 of a deck that is
        // not found gives 0.
        c.number = c.library->FindDeck(deck) + 1;
    }
    return c.number;
}

void StageManager::BuildGame() {
    GameSettings& s = GameSettings::Instance();
    const bool restoring = continueGame != nullptr && continueGame->isDataInMatch;
    if (s.calendarData[0].empty() && restoring) {
        s.calendarData = {continueGame->DeckLineFromPiles(), ""};
    }
    // A deal that is already stored is played as it stands; only an empty deck line draws a new
    // one.
    if (s.calendarData[0].empty()) {
        s.calendarData = DrawDeal(s);
    }
    std::vector<Card> deck;
    std::vector<MoveRecord> solution;
    try {
        deck = DealParser::ParseDeck(s.calendarData[0]);
        // A saved game whose deal came back from its piles has no solution.
        if (!(restoring && s.calendarData[1].empty())) {
            solution = DealParser::ParseSolution(s.calendarData[1]);
        }
    } catch (const std::invalid_argument& e) {
        platform::Log::Error(std::string("The stored deal cannot be played (") + e.what() +
                             "); a new deal is drawn and the saved game is dropped");
        if (continueGame != nullptr && continueGame->isDataInMatch) {
            continueGame->ClearAllDataCard(false);
        }
        // Both parts are read again, because the exception may have come from the solution after
        // the old deck was already filled in.
        s.calendarData = DrawDeal(s);
        deck = DealParser::ParseDeck(s.calendarData[0]);
        solution = DealParser::ParseSolution(s.calendarData[1]);
    }
    // Asked again instead of using restoring, because the catch block above may have dropped the
    // saved game.
    if (continueGame != nullptr && continueGame->isDataInMatch) {
        std::set<int> ids;
        for (const Card& card : deck) {
            ids.insert(card.Id);
        }
        // The saved steps must speak only of cards in this deck. If they do not, the saved game is
        // dropped and its deal is replaced along with it.
        if (continueGame->DropIfInvalid([&ids](int id) { return ids.contains(id); })) {
            s.calendarData = DrawDeal(s);
            deck = DealParser::ParseDeck(s.calendarData[0]);
            solution = DealParser::ParseSolution(s.calendarData[1]);
        }
    }
    // Stands after every path that can replace the deal, so what is stored is the deal that goes
    // on the table.
    PrefsStore::Save();

    // The factory was built on the old logic object, so it goes before that object is replaced.
    // EnsureFactory below makes one for the new logic.
    commandFactory.reset();
    gameLogic = std::make_unique<GameLogic>(std::move(deck), std::move(solution), tableCards);
    ++boardVersion_;
    gameLogic->rules.random.Seed(platform::Random::NextSeed());
    SetGameLogic(gameLogic.get());

    if (hud != nullptr) {
        hud->ResetStatusBars();
    }
    scoreKeeper->ResetForNewGame();
    s.countDeckTurn = 0;

    EnsureFactory();
    ZoneIdTable zones = gameLogic->GetZoneIdTable();
    stageView->InitBoard(zones.NoneId, zones.DeckId, zones.FoundationIds, zones.TableauIds,
                         gameLogic->GetInitialCards(), tableauPattern);
    // Cleared only after the view has its board. From here TableInPlay depends on whether the
    // table is still dealing.
    rebuilding_ = false;
    RefreshDeckImage();
    RestartDiagnostics();
}

void StageManager::EnsureFactory() {
    if (!commandFactory && gameLogic) {
        // Takes the scoring mode of this moment. A later call keeps the existing factory, which is
        // why the move handlers set the mode again.
        commandFactory = std::make_unique<CommandFactory>(*gameLogic, *this, *stageView,
                                                          GameSettings::Instance().isStandardSet,
                                                          [this] { return IsLogicLive(); });
    }
}

void StageManager::RefreshDeckImage() {
    if (table != nullptr && scoreKeeper) {
        // The picture tells whether the stock can be turned over again. The answer can change with
        // a deal, a restart and a recycle, so each of them calls this.
        table->SetDeckImage(GameSettings::Instance().isStandardSet || scoreKeeper->CanRecycle());
    }
}

void StageManager::RestartDiagnostics() {
    if (dealWatcher != nullptr && gameLogic) {
        dealWatcher->OnDealt(tableCardList, gameLogic.get());
    }
}

void StageManager::OnRestartGame(std::function<void()> dealt) {
    StopAutoMove();
    // The score and the status bars are reset even when there is no logic yet; only the layout
    // needs one.
    scoreKeeper->ResetForNewGame();
    if (hud != nullptr) {
        hud->ResetStatusBars();
    }
    if (!gameLogic) {
        return;
    }
    // The logic returns to its first layout before the view is restarted from the ids it reports.
    gameLogic->RestoreInitial();
    GameSettings::Instance().countDeckTurn = 0;
    if (table != nullptr) {
        table->ResetView();
    }
    stageView->Restart(gameLogic->GetInitialIds(), [dealt = std::move(dealt)] {
        if (dealt) {
            dealt();
        }
    });
    RefreshDeckImage();
    RestartDiagnostics();
}

void StageManager::GeneralRestartGame(std::function<void()> dealt) {
    // The game being given up is booked before ResetGameState clears its history and any pending
    // win.
    LeaveGame();
    ResetGameState();
    FlowTarget().OnRestartGame(std::move(dealt));
}

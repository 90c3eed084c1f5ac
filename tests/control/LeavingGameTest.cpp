#include <algorithm>
#include <functional>

#include "StageFixture.h"
#include "screens/MainMenuScreen.h"
#include "platform/Log.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "logic/GameLogic.h"
#include "persistence/GameSettings.h"
#include "persistence/StatsSettings.h"
#include "platform/GameObject.h"
#include "screens/PopUpManager.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

// Leaving the game on the table in every way the player can (the main menu, the HUD menu's choices, a
// quit with the game in progress, the solution's done dialog) and what each keeps or counts.

namespace {

class LeavingGameTest : public StageTest {
protected:
    int WasteTop() {
        const auto& deck = Manager().gameLogic->board.Zones[Board::DeckZoneIndex].Cards;
        return !deck.empty() && deck.back().IsOpened ? deck.back().Id : -1;
    }
    // Taps a tableau or waste top card that has a legal place, drawing until one has; the card played.
    int PlayAMove() {
        for (int i = 0; i < 60; ++i) {
            std::vector<int> tops = TableauTops();
            tops.push_back(WasteTop());
            for (int id : tops) {
                if (id >= 0 && Manager().gameLogic->HasTarget(id)) {
                    TapCard(id);
                    WaitSettled();
                    return id;
                }
            }
            if (StockCount() == 0 && WasteCount() == 0) {
                break;
            }
            TapStock();
        }
        ADD_FAILURE() << "no move found";
        return -1;
    }
    // Plays an ace home (drawing through the stock for one); true when one went home.
    bool PlayAnAce() {
        for (int i = 0; i < 30; ++i) {
            std::vector<int> tops = TableauTops();
            tops.push_back(WasteTop());
            for (int id : tops) {
                if (id >= 0 && Manager().gameLogic->board.Lookup(id).Card->Rank == 1) {
                    TapCard(id);
                    WaitSettled();
                    return Manager().gameLogic->board.Lookup(id).InFoundation;
                }
            }
            if (StockCount() == 0) {
                return false;
            }
            TapStock();
        }
        return false;
    }
    void ChooseFromHudMenu(const std::string& row) {
        Press("NewButton");
        harness->Step(2);
        Press(row);
        WaitSettled();
    }
    int Played() { return StatsSettings::Instance().gamesPlayed[ScoreKeeper::StatsMode()]; }
    int LosingStreak() { return StatsSettings::Instance().currentLosingStreak[ScoreKeeper::StatsMode()]; }
};

// The back button opens the main menu over the game; its Play goes back to that game as it was left, with
// nothing lost: the undo history, the clock (which does not run at the menu) and the score. The same for a
// game just restored from the store.
struct MenuCase {
    const char* name;
    bool restoredFirst;
};

class MenuRoundTripTest : public LeavingGameTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuRoundTripTest, PlayReturnsToTheSameGameAndUndoTakesBackTheLastMove) {
    StartApp();
    PlayAMove();
    harness->StepSeconds(3.0);
    const int last = PlayAMove();
    ASSERT_GE(last, 0);
    if (GetParam().restoredFirst) {
        RestartApp();
    }
    StageManager& m = Manager();
    const std::vector<CardInfo> cards = LogicCards();
    const std::size_t undoable = m.history.Count();
    const int moves = m.scoreKeeper->moves;
    const int score = m.scoreKeeper->score;
    const int seconds = m.scoreKeeper->ElapsedSeconds();
    const int played = Played();
    ASSERT_GE(undoable, 2u);

    Press("BackButton");
    harness->Step(2);
    ASSERT_TRUE(Settings().isMenu);
    ASSERT_NE(platform::GameObject::FindGlobal("Play"), nullptr) << "the main menu shows";
    harness->StepSeconds(15.0);
    Press("Play");
    WaitSettled();
    EXPECT_FALSE(Settings().isMenu);
    EXPECT_EQ(LogicCards(), cards) << "the same game, not a new deal";
    EXPECT_TRUE(Differences().empty());
    EXPECT_EQ(m.history.Count(), undoable);
    EXPECT_EQ(m.scoreKeeper->moves, moves);
    EXPECT_EQ(m.scoreKeeper->score, score);
    EXPECT_EQ(m.scoreKeeper->ElapsedSeconds(), seconds);
    EXPECT_EQ(Played(), played);

    const int parentBefore = m.gameLogic->GetParentId(last);
    Press("UndoButton");
    WaitSettled();
    EXPECT_NE(m.gameLogic->GetParentId(last), parentBefore) << "the undo took back the last move";
    EXPECT_EQ(m.history.Count(), undoable - 1);
    EXPECT_TRUE(Differences().empty());
}

INSTANTIATE_TEST_SUITE_P(Games, MenuRoundTripTest,
                         ::testing::Values(MenuCase{"Played", false}, MenuCase{"Restored", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Five games, two of them left in progress by a quit and finished after the start that restored them.
TEST_F(LeavingGameTest, EachGameCountsOnceAsPlayedHoweverOftenItIsRestored) {
    StartApp();
    ASSERT_EQ(Played(), 0);
    for (int game = 1; game <= 5; ++game) {
        PlayAMove();
        if (game == 2 || game == 4) {
            const int moves = Manager().scoreKeeper->moves;
            const std::size_t undoable = Manager().history.Count();
            platform::Log::Capture capture;
            RestartApp();
            ASSERT_EQ(Manager().scoreKeeper->moves, moves) << "game " << game << " was restored";
            EXPECT_EQ(Manager().history.Count(), undoable) << "game " << game << " keeps its undo history";
            for (const std::string& line : capture.Lines()) {
                EXPECT_EQ(line.find("do not match"), std::string::npos) << line;
            }
            // The review prompt of the third start covers the table from its first frame: answer it first.
            if (PopUpManager::Instance()->dialogScreen->ActiveSelf()) {
                harness->StepSeconds(0.5);
                Press("No, thanks");
                WaitSettled();
            }
            PlayAMove();
        }
        EXPECT_EQ(Played(), game) << "game " << game;
        if (game < 5) {
            // The third start asks for a review; that window goes first.
            if (PopUpManager::Instance()->dialogScreen->ActiveSelf()) {
                Press("No, thanks");
                WaitSettled();
            }
            const auto deal = Settings().calendarData;
            ChooseFromHudMenu("MenuRow2");  // "Winning Deal"
            ASSERT_NE(Settings().calendarData, deal) << "game " << game << " was left for a new deal";
        }
    }
    EXPECT_EQ(Played(), 5);
    EXPECT_EQ(LosingStreak(), 4) << "the four games left unwon";
}

// Cumulative Vegas carries the running total from game to game, whichever way a game is left; a game's
// points are carried once.
TEST_F(LeavingGameTest, CumulativeVegasCarriesEveryGamesPointsOnceAcrossEveryWayOfLeaving) {
    auto deal = DealWithAnAceOnTop(true);
    configure = [deal](GameSettings& s) {
        CumulativeVegasDrawOne(s, 20);
        s.calendarData = deal;
    };
    StartApp();
    ScoreKeeper& keeper = *Manager().scoreKeeper;
    int total = 20;
    ASSERT_EQ(keeper.score, total);

    struct Leaving {
        const char* how;
        std::function<void()> leave;
    };
    const Leaving ways[] = {
        {"Random Shuffle", [&] { ChooseFromHudMenu("MenuRow1"); }},
        {"Restart This Game", [&] { ChooseFromHudMenu("MenuRow3"); }},
        {"Winning Deal", [&] { ChooseFromHudMenu("MenuRow2"); }},
        {"the done dialog's New Game",
         [&] {
             Press("SolutionButton");
             PopUpManager* windows = PopUpManager::Instance();
             ASSERT_TRUE(harness->StepUntil([&] { return windows->dialogScreen->ActiveSelf(); }, 20000));
             Press("New Game");
             WaitSettled();
         }},
        {"the done dialog's Restart",
         [&] {
             Press("SolutionButton");
             PopUpManager* windows = PopUpManager::Instance();
             ASSERT_TRUE(harness->StepUntil([&] { return windows->dialogScreen->ActiveSelf(); }, 20000));
             Press("Restart");
             WaitSettled();
         }},
    };
    for (const Leaving& way : ways) {
        ASSERT_TRUE(PlayAnAce()) << "before " << way.how;
        total += 5;
        ASSERT_EQ(keeper.score, total) << "before " << way.how;
        way.leave();
        EXPECT_EQ(Settings().scoreComulativeVegasOne, total) << way.how;
        EXPECT_EQ(keeper.score, total) << "the next game starts at the carry-over, after " << way.how;
        EXPECT_EQ(keeper.moves, 0) << way.how;
    }
}

// The HUD menu's "Daily Challenge" while this build has no calendar window: the game goes on untouched.
TEST_F(LeavingGameTest, TheDailyChallengeChoiceWithoutACalendarLeavesTheGameAsItIs) {
    StartApp();
    // A build without the calendar window: the scene's own calendar is taken away.
    PopUpManager::Instance()->calendarScreen = nullptr;
    PlayAMove();
    const int last = PlayAMove();
    StageManager& m = Manager();
    const std::vector<CardInfo> cards = LogicCards();
    const std::size_t undoable = m.history.Count();
    const int moves = m.scoreKeeper->moves;
    const int played = Played();
    const int losing = LosingStreak();

    ChooseFromHudMenu("MenuRow0");  // "Daily Challenge"
    harness->StepSeconds(1.0);
    EXPECT_EQ(LogicCards(), cards);
    EXPECT_TRUE(Differences().empty());
    EXPECT_EQ(m.history.Count(), undoable);
    EXPECT_EQ(m.scoreKeeper->moves, moves);
    EXPECT_EQ(Played(), played);
    EXPECT_EQ(LosingStreak(), losing) << "not counted as lost";
    EXPECT_TRUE(Settings().isGameStarted);
    EXPECT_FALSE(Settings().isCalendarGame);
    EXPECT_EQ(platform::GameObject::FindGlobal("MenuRow0"), nullptr) << "the menu closed";

    const int parentBefore = m.gameLogic->GetParentId(last);
    Press("UndoButton");
    WaitSettled();
    EXPECT_NE(m.gameLogic->GetParentId(last), parentBefore);
}

}  // namespace

namespace {

// The development build's "Debug Clear Data" empties the store; the game starts afresh at once, as at a
// first launch, so that the next start finds what was played since, not a game the store no longer holds.
TEST_F(LeavingGameTest, ClearingTheDataStartsAfreshAndWhatIsPlayedNextIsKept) {
    if (!MainMenuScreen::IsDevelopmentBuild()) {
        GTEST_SKIP() << "the debug buttons exist in a development build only";
    }
    StartApp();
    PlayAMove();
    Press("BackButton");
    harness->Step(2);
    Press("Debug Clear Data");
    ASSERT_TRUE(harness->StepUntil(
        [this] { return StageManager::instance() && Manager().gameLogic && Settled(); }, 3000));
    EXPECT_EQ(Manager().scoreKeeper->moves, 0) << "a fresh game";
    EXPECT_EQ(Played(), 0) << "the statistics went with the data";
    PlayAMove();
    const std::vector<CardInfo> played = LogicCards();
    RestartApp();
    EXPECT_EQ(LogicCards(), played) << "the game played after the clearing is the one that comes back";
}

}  // namespace

namespace {

// A new deal that comes in without the New Game choices (a mode changed on the settings screen, a day
// played from the main menu's calendar) leaves nothing of the game before it to undo.
class NewDealTest : public LeavingGameTest {
protected:
    void ExpectNothingOfTheOldGameAfter(const std::function<void()>& deal) {
        StartApp();
        for (int i = 0; i < 3; ++i) {
            PlayAMove();
        }
        ASSERT_TRUE(Manager().history.CanUndo());
        const std::vector<int> before = Manager().gameLogic->GetInitialIds();
        deal();
        ASSERT_TRUE(harness->StepUntil(
            [&] { return Manager().gameLogic && Manager().gameLogic->GetInitialIds() != before && Settled(); },
            3000));
        WaitSettled();
        EXPECT_FALSE(Manager().history.CanUndo());
        Press("UndoButton");
        WaitSettled();
        EXPECT_TRUE(Differences().empty()) << "view and logic in step";
        EXPECT_EQ(StockCount() + WasteCount(), 24) << "the new deal as dealt";
    }
};

TEST_F(NewDealTest, AModeChangedInTheSettingsLeavesNothingOfTheOldGameToUndo) {
    ExpectNothingOfTheOldGameAfter([this] {
        Press("OptionsButton");
        harness->StepSeconds(0.6);
        Press("ScoringVegasButton");
        harness->StepSeconds(0.6);
        Press("OkButton");
    });
}

TEST_F(NewDealTest, ADayFromTheMainMenusCalendarLeavesNothingOfTheOldGameToUndo) {
    ExpectNothingOfTheOldGameAfter([this] {
        Press("BackButton");
        harness->StepSeconds(0.6);
        Press("DailyButton");
        harness->StepSeconds(1.0);
        Press("CalendarPlayButton");
    });
}

}  // namespace

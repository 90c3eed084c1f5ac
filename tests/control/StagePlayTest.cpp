#include <algorithm>

#include "StageFixture.h"
#include "ads/AdsController.h"
#include "control/CommandListUpdater.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "logic/CommandFactory.h"
#include "logic/DealLibrary.h"
#include "logic/LogicGameListener.h"
#include "logic/TableMirror.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "platform/AdsSdk.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Renderer.h"
#include "platform/Screen.h"
#include "screens/LoadingScene.h"
#include "table/CardItem.h"
#include "table/CardShakerAnim.h"
#include "table/SolitaireStageViewHelperClass.h"

using platform::Vector2;

namespace {

// A face-up card on a tableau top or the waste top that has (or lacks) a legal place.
int FindTopCard(StageManager& m, const std::vector<int>& tops, bool withTarget) {
    for (int id : tops) {
        if (id >= 0 && m.gameLogic->HasTarget(id) == withTarget) {
            return id;
        }
    }
    return -1;
}

// Tableau top to tableau top moves of the position.
std::vector<std::pair<int, int>> ColumnMoves(GameLogic& logic) {
    std::vector<std::pair<int, int>> moves;
    std::vector<int> tops;
    for (int t = 0; t < Board::TableauCount; ++t) {
        const auto& cards = logic.board.Zones[Board::FirstTableauIndex + t].Cards;
        tops.push_back(cards.empty() ? -1 : cards.back().Id);
    }
    for (int from : tops) {
        for (int to : tops) {
            if (from >= 0 && to >= 0 && from != to && logic.CanDrop(from, to)) {
                moves.emplace_back(from, to);
            }
        }
    }
    return moves;
}

class StagePlayTest : public StageTest {
protected:
    int Moves() { return Manager().scoreKeeper->moves; }
    int ParentOf(int id) { return Manager().gameLogic->GetParentId(id); }
    bool Open(int id) {
        CardLocation where = Manager().gameLogic->board.Lookup(id);
        return where.Card != nullptr && where.Card->IsOpened;
    }
    // Draws (recycling when the stock is empty) until a tableau top or the waste top can move.
    int FindMovable() {
        for (int i = 0; i < 60; ++i) {
            std::vector<int> tops = TableauTops();
            int waste = WasteTop();
            if (waste >= 0) {
                tops.push_back(waste);
            }
            int id = FindTopCard(Manager(), tops, true);
            if (id >= 0) {
                return id;
            }
            TapStock();
        }
        return -1;
    }
    int WasteTop() {
        const auto& deck = Manager().gameLogic->board.Zones[Board::DeckZoneIndex].Cards;
        return !deck.empty() && deck.back().IsOpened ? deck.back().Id : -1;
    }
};

TEST_F(StagePlayTest, ATapMovesTheCardToALegalPlaceAndCountsAMove) {
    StartApp();
    int id = FindMovable();
    ASSERT_GE(id, 0);
    int before = ParentOf(id);
    int movesBefore = Moves();
    TapCard(id);
    WaitSettled();
    EXPECT_NE(ParentOf(id), before);
    EXPECT_EQ(Moves(), movesBefore + 1);
    EXPECT_TRUE(Settings().isGameStarted);
    EXPECT_TRUE(Differences().empty());
}

TEST_F(StagePlayTest, ATapWithNoTargetShakesTheCardAndMovesNothing) {
    StartApp();
    int id = FindTopCard(Manager(), TableauTops(), false);
    ASSERT_GE(id, 0) << "every top card of this deal has a move";
    platform::RectTransform& rt = Item(id)->Owner().Transform();
    platform::Vector3 rest = rt.Position();
    int parent = ParentOf(id);
    harness->Press(VisiblePoint(id));
    harness->Release(VisiblePoint(id));
    float furthest = 0;
    for (int i = 0; i < 30; ++i) {
        harness->Step();
        furthest = std::max(furthest, std::abs(rt.Position().x - rest.x));
    }
    WaitSettled();
    EXPECT_GT(furthest, 1.0f) << "the card did not shake";
    EXPECT_NEAR(rt.Position().x, rest.x, 0.5f);
    EXPECT_EQ(ParentOf(id), parent);
    EXPECT_EQ(Moves(), 0);
}

TEST_F(StagePlayTest, ADragBetweenColumnsMovesAndADropFarAwaySnapsBack) {
    auto deal = FindDeal(true, [](GameLogic& logic) { return !ColumnMoves(logic).empty(); });
    configure = [deal](GameSettings& s) {
        s.isOneCardSet = true;
        s.calendarData = deal;
    };
    StartApp();
    auto columnMoves = ColumnMoves(*Manager().gameLogic);
    ASSERT_FALSE(columnMoves.empty());
    int card = columnMoves[0].first;
    int target = columnMoves[0].second;
    ASSERT_GE(card, 0) << "no column to column move found";
    int origin = ParentOf(card);
    platform::Vector3 rest = Item(card)->Owner().Transform().Position();
    // Far from every pile: the middle of the lower screen edge band above the buttons.
    DragCard(card, {360, 260});
    WaitSettled();
    EXPECT_EQ(ParentOf(card), origin);
    EXPECT_NEAR(Item(card)->Owner().Transform().Position().y, rest.y, 0.5f);
    int moves = Moves();
    DragCard(card, platform::TestHarness::CenterOf(Item(target)->Owner()));
    WaitSettled();
    EXPECT_EQ(ParentOf(card), target);
    EXPECT_EQ(Moves(), moves + 1);
    EXPECT_TRUE(Differences().empty());
}

TEST_F(StagePlayTest, UndoOfAMoveThatUncoveredACardTurnsItBackDown) {
    StartApp();
    StageManager& m = Manager();
    int card = -1;
    for (int i = 0; i < 60 && card < 0; ++i) {
        for (int id : TableauTops()) {
            int below = id >= 0 ? ParentOf(id) : -1;
            if (id >= 0 && below >= 0 && !Open(below) && m.gameLogic->HasTarget(id)) {
                card = id;
            }
        }
        if (card < 0) {
            int id = FindMovable();
            ASSERT_GE(id, 0);
            TapCard(id);
            WaitSettled();
        }
    }
    ASSERT_GE(card, 0);
    int below = ParentOf(card);
    TapCard(card);
    WaitSettled();
    ASSERT_TRUE(Open(below));
    EXPECT_TRUE(Item(below)->isOppened);
    int moves = Moves();
    Press("UndoButton");
    WaitSettled();
    EXPECT_EQ(ParentOf(card), below);
    EXPECT_FALSE(Open(below));
    EXPECT_FALSE(Item(below)->isOppened);
    EXPECT_EQ(Moves(), moves + 1) << "an undo counts as a move";
    EXPECT_TRUE(Differences().empty());

    // A quick undo, while the card still glides and the one it uncovered is still to turn: that card's
    // turn must not come after the undo turned it down again.
    for (int frames : {0, 1, 3, 6, 10}) {
        TapCard(card);
        harness->Step(frames);
        Press("UndoButton");
        WaitSettled();
        harness->StepSeconds(0.5);
        EXPECT_EQ(ParentOf(card), below) << frames << " frames";
        EXPECT_FALSE(Item(below)->isOppened) << frames << " frames";
        EXPECT_TRUE(Differences().empty()) << frames << " frames";
    }
}

// The clock waits while a full-screen ad covers the game, as a phone stops the game under one: no time and
// no Standard time penalty are counted until the ad is closed.
TEST_F(StagePlayTest, TheClockWaitsWhileAFullScreenAdShows) {
    adsOnline = true;
    StartApp();
    const int id = FindMovable();
    ASSERT_GE(id, 0);
    TapCard(id);
    WaitSettled();
    ScoreKeeper& keeper = *Manager().scoreKeeper;
    ASSERT_GT(keeper.score, 2) << "points the time penalty could take";
    harness->StepSeconds(2.0);
    const float clock = keeper.elapsed;
    const int score = keeper.score;

    AdsController::instance->ShowRewardBasedVideo();
    ASSERT_TRUE(harness->StepUntil([] { return platform::AdsSdk::IsShowingFullScreen(); }, 600));
    harness->StepSeconds(25.0);
    EXPECT_NEAR(keeper.elapsed, clock, 0.05) << "the clock waited";
    EXPECT_EQ(keeper.score, score) << "no time penalty under the ad";

    ASSERT_TRUE(harness->StepUntil([] { return platform::GameObject::FindGlobal("Ad Close") != nullptr; }, 1200));
    Press("Ad Close");
    harness->StepSeconds(3.0);
    EXPECT_NEAR(keeper.elapsed, clock + 3.0f, 0.2) << "the clock goes on after the ad";
}

TEST_F(StagePlayTest, DrawThreeWithTwoLeftDrawsTwoAndSavesTheCountDrawn) {
    auto deal = FindDeal(false, [](GameLogic& logic) {
        auto* mirror = dynamic_cast<TableMirror*>(logic.GetTable());
        LogicGameListener listener(&logic);
        CommandFactory factory(logic, listener, *mirror);
        for (int draw = 0; draw < 8; ++draw) {
            factory.CreateShift(3)->Execute();
            const auto& deck = logic.board.Zones[Board::DeckZoneIndex].Cards;
            if (logic.HasTarget(deck.back().Id)) {
                return true;
            }
        }
        return false;
    });
    configure = [deal](GameSettings& s) {
        s.isOneCardSet = false;
        s.calendarData = deal;
    };
    StartApp();
    // One waste card played out of the 24 leaves 23, so the second pass ends with two.
    bool playedOne = false;
    for (int i = 0; i < 40 && StockCount() != 2; ++i) {
        int waste = WasteTop();
        if (!playedOne && waste >= 0 && Manager().gameLogic->HasTarget(waste)) {
            TapCard(waste);
            WaitSettled();
            playedOne = true;
        } else {
            TapStock();
        }
    }
    ASSERT_TRUE(playedOne) << "no waste card of this deal could be played in the first pass";
    ASSERT_EQ(StockCount(), 2);
    int waste = WasteCount();
    TapStock();
    EXPECT_EQ(StockCount(), 0);
    EXPECT_EQ(WasteCount(), waste + 2);
    const auto& steps = ContinueModeGame::instance->dataUserClickCard.dataCardResumes;
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(steps.back().IsDraw());
    EXPECT_EQ(steps.back().parentID, 2);
    EXPECT_TRUE(Differences().empty());
}

struct RecycleCase {
    const char* name;
    bool standard;
    bool vegas;
    bool cumulative;
    int allowed;
};

class RecycleTest : public StagePlayTest, public ::testing::WithParamInterface<RecycleCase> {};

TEST_P(RecycleTest, TheEmptyStockRecyclesOnlyAsOftenAsTheScoringAllows) {
    const RecycleCase c = GetParam();
    configure = [c](GameSettings& s) {
        s.isOneCardSet = false;
        s.isStandardSet = c.standard;
        s.isVegasSet = c.vegas;
        s.isCumulativeVegasSet = c.cumulative;
    };
    StartApp();
    int recycled = 0;
    for (int pass = 0; pass < 3; ++pass) {
        while (StockCount() > 0) {
            TapStock();
        }
        int waste = WasteCount();
        TapStock();  // the empty stock
        if (StockCount() == waste && waste > 0) {
            ++recycled;
        }
    }
    EXPECT_EQ(recycled, c.allowed);
    EXPECT_EQ(Settings().countDeckTurn, c.allowed);
    EXPECT_TRUE(Differences().empty());
}

INSTANTIATE_TEST_SUITE_P(Scoring, RecycleTest,
                         ::testing::Values(RecycleCase{"Standard", true, false, false, 3},
                                           RecycleCase{"Vegas", false, true, false, 2},
                                           RecycleCase{"CumulativeVegas", false, false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StagePlayTest, TheHintAndTheMoveRulesFollowTheRunsSeedAndEachDealGetsItsOwn) {
    StartApp();
    const std::mt19937 hint = Manager().random.random;
    const std::mt19937 rules = Manager().gameLogic->rules.random.random;
    EXPECT_FALSE(hint == rules);
    EXPECT_FALSE(rules == RandomHelper().random) << "the stage seeds the rules";

    // A run with the same seed hands out the same sequences ...
    RestartApp();
    EXPECT_TRUE(Manager().random.random == hint);
    EXPECT_TRUE(Manager().gameLogic->rules.random.random == rules);

    // ... and the next deal's rules take a new one.
    Press("NewButton");
    harness->Step(2);
    Press("MenuRow2");  // "Winning Deal"
    WaitSettled();
    EXPECT_FALSE(Manager().gameLogic->rules.random.random == rules);
}

TEST_F(StagePlayTest, ThePenaltyTakesTwoPointsAfterTenSecondsOfPlay) {
    StartApp();
    int id = FindMovable();
    ASSERT_GE(id, 0);
    TapCard(id);
    WaitSettled();
    int score = Manager().scoreKeeper->score;
    harness->StepSeconds(9.0);
    EXPECT_EQ(Manager().scoreKeeper->score, score);
    harness->StepSeconds(2.0);
    EXPECT_EQ(Manager().scoreKeeper->score, std::max(0, score - 2));
    EXPECT_GE(Manager().scoreKeeper->ElapsedSeconds(), 10);
}

}  // namespace

// The renderer leaves out covered parts of the table, copies opaque ones and draws again only what
// changed: the real table, dealt, played and with a card in the air, must look exactly as when every
// picture is drawn whole.
TEST_F(StagePlayTest, TheTableLooksTheSameWithTheRenderersShortcutsAsDrawnWhole) {
    render = true;
    StartApp();
    platform::Renderer& renderer = *harness->GetEngine().GetRenderer();
    int64_t redrawn = 0;  // by the frame compared, which drew over the one before it
    auto compare = [&](const char* when) {
        platform::GameObject::NoteChange();
        harness->Step();
        std::vector<uint32_t> quick = renderer.ReadPixels();
        redrawn = renderer.RedrawnAreaLastFrame();
        renderer.SetDrawShortcuts(false);
        renderer.DrawFrame(harness->GetEngine().RootsInDrawOrder());  // the same positions again
        std::vector<uint32_t> whole = renderer.ReadPixels();
        renderer.SetDrawShortcuts(true);
        ASSERT_EQ(quick.size(), whole.size());
        size_t differing = 0;
        for (size_t i = 0; i < quick.size(); ++i) {
            differing += (quick[i] & 0xFFFFFF) != (whole[i] & 0xFFFFFF);
        }
        EXPECT_EQ(differing, 0u) << when;
    };
    compare("dealt");
    int id = FindMovable();
    ASSERT_GE(id, 0);
    TapCard(id);
    WaitSettled();
    TapStock();
    compare("played");
    TapCard(id);
    harness->Step(3);  // on its way
    compare("moving");
    int64_t screen = int64_t{renderer.Width()} * renderer.Height();
    EXPECT_GT(redrawn, 0);
    EXPECT_LT(redrawn, screen / 2);
}

TEST_F(StagePlayTest, TheDealNumberNamesTheDealInTheFileOfTheDrawMode) {
    StartApp();
    const GameSettings& s = Settings();
    const int number = Manager().CurrentDealNumber();
    ASSERT_GT(number, 0) << "a drawn deal comes from the file";
    const std::string& file = s.isOneCardSet ? s.textAssetOneCard : s.textAssetThreeCards;
    const DealLibrary library(platform::Resources::LoadText(file), s.isOneCardSet);
    EXPECT_EQ(library.GetDeal(number - 1)[0], s.calendarData[0]);
    GameSettings::Instance().calendarData[0] = "not a deck of the file";
    EXPECT_EQ(Manager().CurrentDealNumber(), 0);
}

// A hint's glide or shake on the top waste card leaves it ready for the next tap, whenever that comes.
TEST_F(StagePlayTest, TheTopWasteCardTakesATapAfterAHintOnIt) {
    struct Case {
        const char* name;
        bool shake;  // the auto-hint's shake rather than the hint button's glide
        int framesBeforeTap;  // -1: once the table has settled
        bool twice = false;   // a second hint while the first glides
    };
    // No move at the deal but a stock card with a place: the first waste card with a move is the only move.
    for (const bool drawOne : {true, false}) {
    const auto deal = FindDeal(drawOne, [drawOne](GameLogic& logic) {
        return logic.GetHintMoves().empty() && logic.HasPlayableStockCard(drawOne);
    });
    configure = [deal, drawOne](GameSettings& s) {
        s.isOneCardSet = drawOne;
        s.calendarData = deal;
    };
    StartApp();
    for (const Case& c : {Case{"hint, tap after it", false, -1}, Case{"hint, tap during the glide", false, 6},
                          Case{"two hints, tap after them", false, -1, true},
                          Case{"shake, tap after it", true, -1}, Case{"shake, tap while shaking", true, 6}}) {
        int id = -1;
        for (int i = 0; i < 24 && id < 0; ++i) {
            const int waste = WasteTop();
            if (waste >= 0 && Manager().gameLogic->HasTarget(waste)) {
                id = waste;
            } else {
                TapStock();
            }
        }
        ASSERT_GE(id, 0) << c.name << (drawOne ? " (draw one)" : " (draw three)") << " stock " << StockCount() << " waste " << WasteCount() << " moves " << Manager().scoreKeeper->moves;
        if (c.shake) {
            // The auto-hint shakes one of the cards with a move after each quiet spell.
            auto* shaker = Item(id)->GetComponent<CardShakerAnim>();
            ASSERT_NE(shaker, nullptr);
            ASSERT_TRUE(harness->StepUntil([shaker] { return shaker->isShaking; }, 6000)) << c.name << (drawOne ? " (draw one)" : " (draw three)");
        } else {
            Press("HintButton");
            if (c.twice) {
                harness->Step(6);
                Press("HintButton");
            }
        }
        if (c.framesBeforeTap < 0) {
            harness->StepSeconds(3.0);
            WaitSettled();
        } else {
            harness->Step(c.framesBeforeTap);
        }
        TapCard(id);
        WaitSettled();
        harness->StepSeconds(1.0);
        if (Manager().gameLogic->board.Lookup(id).InDeck) {
            // A tap while the hint glides may go to the hint's tap catcher; the next one is the card's.
            TapCard(id);
            WaitSettled();
        }
        EXPECT_FALSE(Manager().gameLogic->board.Lookup(id).InDeck) << c.name << (drawOne ? " (draw one)" : " (draw three)") << ": the tap was not taken";
        EXPECT_TRUE(Differences().empty()) << c.name << (drawOne ? " (draw one)" : " (draw three)");
        // The next case starts from the deal again.
        Press("NewButton");
        harness->Step(2);
        Press("MenuRow3");  // "Restart This Game"
        WaitSettled();
    }
    StopApp();
    }
}

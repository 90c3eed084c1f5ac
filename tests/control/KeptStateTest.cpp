#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "logic/GameLogic.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TestHarness.h"
#include "table/CardItem.h"
#include "table/CardMove.h"
#include "table/SolitaireStageViewHelperClass.h"

inline void PrintTo(const CardInfo& info, std::ostream* out) {
    *out << info.ToString();
}

// What the player sees is what comes back: every settled change of the table is saved, a restore never
// strands a face-down card on top of a column, and nothing of an old deal acts on a new one.
namespace {

// A tableau top card that goes onto another column's top and uncovers a face-down card.
struct UncoveringMove {
    int card = -1;
    int target = -1;
    int uncovered = -1;
};

UncoveringMove FindUncoveringMove(GameLogic& logic) {
    for (int t = 0; t < Board::TableauCount; ++t) {
        const auto& pile = logic.board.Zones[Board::FirstTableauIndex + t].Cards;
        if (pile.size() < 2 || pile[pile.size() - 2].IsOpened) {
            continue;
        }
        const int card = pile.back().Id;
        for (int u = 0; u < Board::TableauCount; ++u) {
            const auto& other = logic.board.Zones[Board::FirstTableauIndex + u].Cards;
            if (u != t && !other.empty() && logic.CanDrop(card, other.back().Id)) {
                return {card, other.back().Id, pile[pile.size() - 2].Id};
            }
        }
    }
    return {};
}

bool HasSavedPilesMismatch(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("saved piles do not match") != std::string::npos;
    });
}

class KeptStateTest : public StageTest {
protected:
    bool Moving(int id) {
        auto* move = Item(id)->GetComponent<CardMove>();
        return move != nullptr && move->IsMoving();
    }
    bool Visible(const std::string& name) { return platform::GameObject::FindGlobal(name) != nullptr; }
};

TEST_F(KeptStateTest, AGameLeftRightAfterAMoveThatUncoversACardComesBackWithItFaceUpAndUndoes) {
    const auto deal = FindDeal(true, [](GameLogic& logic) { return FindUncoveringMove(logic).card >= 0; });
    configure = [deal](GameSettings& s) {
        s.isOneCardSet = true;
        if (s.calendarData[0].empty()) {
            s.calendarData = deal;
        }
    };
    StartApp();
    const std::vector<CardInfo> dealt = ViewCards();
    const UncoveringMove move = FindUncoveringMove(*Manager().gameLogic);
    ASSERT_GE(move.card, 0);
    DragCard(move.card, VisiblePoint(move.target));
    // Quit as soon as the card has landed, while the uncovered card has still to finish turning.
    ASSERT_TRUE(harness->StepUntil([&] { return !Moving(move.card); }, 200));
    ASSERT_EQ(Manager().gameLogic->GetParentId(move.card), move.target);
    ASSERT_TRUE(!Item(move.uncovered)->isOppened || Item(move.uncovered)->isFlipping)
        << "the turn ended before the quit: the test no longer shows the moment it is about";

    platform::Log::Capture capture;
    RestartApp();
    EXPECT_FALSE(HasSavedPilesMismatch(capture.Lines()));
    CardItem* uncovered = Item(move.uncovered);
    EXPECT_TRUE(uncovered->isOppened) << "the uncovered card comes back face up";
    EXPECT_EQ(uncovered->getChildestItem(), uncovered) << "on top of its column";
    EXPECT_EQ(ViewCards(), LogicCards());
    Press("UndoButton");
    WaitSettled();
    EXPECT_EQ(ViewCards(), dealt) << "the restored move is undone back to the deal";
    EXPECT_EQ(LogicCards(), dealt);
}

// Draws, a restart and an undo are settled changes like any move: each is saved before the quit.
TEST_F(KeptStateTest, EverySettledChangeIsSavedThoughNoCardWasTappedSinceTheDeal) {
    struct Case {
        const char* name;
        bool restartFirst;  // "Restart This Game" from the game menu before drawing
        bool resumeFirst;   // quit and resume, then undo, before drawing
        int draws;
    };
    const Case cases[] = {
        {"draws only", false, false, 2},
        {"a restart, then a draw", true, false, 1},
        {"a resume, an undo, then two draws", false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configure = [](GameSettings& s) { s.isOneCardSet = true; };
        StartApp();
        if (c.resumeFirst) {
            TapStock();
            RestartApp();
            Press("UndoButton");
            WaitSettled();
        }
        if (c.restartFirst) {
            TapStock();
            Press("NewButton");
            harness->Step(2);
            Press("MenuRow3");  // "Restart This Game"
            WaitSettled();
        }
        for (int i = 0; i < c.draws; ++i) {
            TapStock();
        }
        const std::array<std::string, 2> deal = Settings().calendarData;
        const std::vector<CardInfo> left = ViewCards();
        ASSERT_EQ(WasteCount(), c.draws);
        RestartApp();
        EXPECT_EQ(Settings().calendarData, deal) << "the same deal comes back";
        EXPECT_EQ(ViewCards(), left);
        EXPECT_EQ(LogicCards(), left);
        StopApp();
        world = std::make_unique<TestWorld>("control");
        folder = world->Folder();
    }
}

// Between emptying the table and dealing the next game nothing may see an empty table as one to finish.
TEST_F(KeptStateTest, ANewDealFromTheMenuNeverOffersAutoCompleteAndAnOldAutoCompleteStopsWithItsDeal) {
    configure = [](GameSettings& s) { s.isOneCardSet = true; };
    StartApp();
    Press("NewButton");
    harness->Step(2);
    Press("MenuRow1");  // "Random Shuffle"
    WaitSettled();
    harness->StepSeconds(1.0);
    EXPECT_FALSE(Visible("AutoCompleteButton")) << "a brand-new deal has nothing to complete";
    const int movesBefore = Manager().scoreKeeper->moves;
    TapStock();
    EXPECT_EQ(Manager().scoreKeeper->moves, movesBefore + 1) << "a draw plays";

    // An auto-complete running when its deal is left stops with it: the next deal draws and plays.
    Manager().OnAuto();
    harness->StepSeconds(0.3);
    Press("UndoButton");
    WaitSettled();
    Press("NewButton");
    harness->Step(2);
    Press("MenuRow1");  // "Random Shuffle"
    WaitSettled();
    harness->StepSeconds(1.0);
    EXPECT_FALSE(View().isAutoMoving);
    EXPECT_EQ(ViewCards(), LogicCards());
    const int stock = StockCount();
    ASSERT_GT(stock, 0);
    TapStock();
    EXPECT_EQ(StockCount(), stock - 1) << "the stock still draws";
    Press("NewButton");
    harness->Step(2);
    Press("MenuRow1");  // "Random Shuffle" again: nothing of the old deal is tapped any more
    WaitSettled();
    harness->StepSeconds(1.0);
    EXPECT_EQ(ViewCards(), LogicCards());
}

// An auto-complete on a table where no card can go up taps one pass and stops.
TEST_F(KeptStateTest, AnAutoCompletePassThatMovesNoCardEndsTheLoop) {
    const auto deal = FindDeal(true, [](GameLogic& logic) {
        for (int t = 0; t < Board::TableauCount; ++t) {
            if (logic.HasTarget(logic.board.Zones[Board::FirstTableauIndex + t].Cards.back().Id)) {
                return false;
            }
        }
        return true;
    });
    configure = [deal](GameSettings& s) {
        s.isOneCardSet = true;
        s.calendarData = deal;
    };
    StartApp();
    const std::vector<CardInfo> before = ViewCards();
    Manager().OnAuto();
    ASSERT_TRUE(harness->StepUntil([&] { return !View().isAutoMoving; }, 400)) << "the loop never ends";
    EXPECT_EQ(ViewCards(), before);
}

}  // namespace

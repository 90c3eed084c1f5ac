/*
 * Feeds random input to the card table and checks through Differences() that the view still agrees
 * with the logic. Both tests draw their actions from a generator with a fixed seed, so a failing
 * run can be repeated with the same build. The first lets the table settle and compares after each
 * action it carries out, so a difference comes from the action just made. The second acts while
 * earlier moves are still running and compares after every tenth action. Between deals both go
 * through the HUD menu and read the card ids afresh.
 */
#include <random>

#include "StageFixture.h"
#include "control/StageManager.h"
#include "diag/DebugGame.h"
#include "logic/GameLogic.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

class MonkeySoakTest : public StageTest {};

// Random presses and drags at card positions; after every settled action the table check finds the view
// and the logic alike.
TEST_F(MonkeySoakTest, TwentyDealsOfRandomPressesAndDragsKeepViewAndLogicAlike) {
    StartApp();
    // Longer frames and quick flicks: the same events and settling, in fewer frames.
    harness->SetFrameSeconds(1.0 / 20.0);
    std::mt19937 random(7);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    int checks = 0;
    for (int deal = 0; deal < 20; ++deal) {
        StageManager& m = Manager();
        std::vector<int> ids = m.gameLogic->GetInitialIds();
        // These negative ids join the cards in one pool, so a pick can also tap, drag or drop on
        // whatever Item finds under them.
        for (int zone : {-100, -101, -102, -103, -104, -105, -106, -107, -108, -109, -110, -111, -300}) {
            ids.push_back(zone);
        }
        for (int action = 0; action < 300; ++action) {
            int kind = pick(10);
            int id = ids[static_cast<std::size_t>(pick(static_cast<int>(ids.size())))];
            // A skipped pick uses up its action without a check, and this holds for undo too,
            // though undo does not use the id.
            if (Item(id) == nullptr || !Item(id)->Owner().ActiveInHierarchy()) {
                continue;
            }
            // Out of ten kinds, 0 to 5 tap, 6 to 8 drag and 9 undoes.
            if (kind < 6) {
                TapCard(id);
            } else if (kind < 9) {
                int to = ids[static_cast<std::size_t>(pick(static_cast<int>(ids.size())))];
                if (Item(to) == nullptr) {
                    continue;
                }
                DragCard(id, platform::TestHarness::CenterOf(Item(to)->Owner()), 4, 4);
            } else {
                Press("UndoButton");
            }
            WaitSettled();
            std::vector<CardInfo> differing = Differences();
            // The message is built only on failure, so front() is not called on an empty list.
            ASSERT_TRUE(differing.empty())
                << "deal " << deal << " action " << action << ": " << differing.front().ToString();
            ++checks;
        }
        Press("NewButton");
        harness->Step(2);
        Press("MenuRow2");  // "Winning Deal"
        WaitSettled();
    }
    // Of 20 * 300 = 6000 actions more than 4000 must reach the check; otherwise the soak could
    // pass by skipping nearly everything.
    EXPECT_GT(checks, 20 * 200);
}

// A player does not wait for the table: taps, drags, undos, hints and draws at random moments, a few frames
// apart, while cards still glide and turn. Whenever the table comes to rest, view and logic are alike.
class RushSoakTest : public StageTest, public ::testing::WithParamInterface<int> {};

TEST_P(RushSoakTest, RandomActionsAtRandomMomentsKeepViewAndLogicAlike) {
    StartApp();
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int deal = 0; deal < 4; ++deal) {
        std::vector<int> ids = Manager().gameLogic->GetInitialIds();
        for (int zone : {-100, -101, -102, -103, -104, -105, -106, -107, -108, -109, -110, -111, -300}) {
            ids.push_back(zone);
        }
        auto any = [&] { return ids[static_cast<std::size_t>(pick(static_cast<int>(ids.size())))]; };
        auto shown = [&](int id) { return Item(id) != nullptr && Item(id)->Owner().ActiveInHierarchy(); };
        for (int action = 0; action < 200; ++action) {
            const int kind = pick(12);
            const int id = any();
            if (kind < 6) {
                if (shown(id)) {
                    harness->Click(VisiblePoint(id));
                }
            } else if (kind < 8) {
                // Drawn before the visibility test, so a hidden card does not shift the random
                // draws that follow.
                const int to = any();
                if (shown(id) && Item(to) != nullptr) {
                    DragCard(id, platform::TestHarness::CenterOf(Item(to)->Owner()), 3, 2);
                }
            } else {
                // Kinds 8 and 9 undo, 10 asks for a hint, and 11 leaves the name null, which
                // stands for a click on the stock.
                const char* button = kind < 10 ? "UndoButton" : kind < 11 ? "HintButton" : nullptr;
                if (button == nullptr) {
                    harness->Click(platform::TestHarness::CenterOf(View().stockStack->Owner()));
                } else if (platform::GameObject::FindGlobal(button) != nullptr) {
                    Press(button);
                }
            }
            // From 0 to 13 frames; at 0 the next action follows with no frame stepped between.
            harness->Step(pick(14));
            if (action % 10 == 9) {
                WaitSettled();
                // Something may still start shortly after the table first comes to rest; the half
                // second lets it begin and the second wait lets it finish before the comparison.
                harness->StepSeconds(0.5);
                WaitSettled();
                std::vector<CardInfo> differing = Differences();
                ASSERT_TRUE(differing.empty())
                    << "deal " << deal << " action " << action << ": " << differing.front().ToString();
            }
        }
        WaitSettled();
        if (platform::GameObject::FindGlobal("NewButton") == nullptr) {
            break;  // won: the table's buttons are gone
        }
        Press("NewButton");
        harness->Step(2);
        Press("MenuRow2");  // "Winning Deal"
        WaitSettled();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RushSoakTest, ::testing::Values(1, 2, 3));

}  // namespace

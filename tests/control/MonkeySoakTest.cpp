#include <random>

#include "StageFixture.h"
#include "control/StageManager.h"
#include "diag/DebugGame.h"
#include "logic/GameLogic.h"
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
        for (int zone : {-100, -101, -102, -103, -104, -105, -106, -107, -108, -109, -110, -111, -300}) {
            ids.push_back(zone);
        }
        for (int action = 0; action < 300; ++action) {
            int kind = pick(10);
            int id = ids[static_cast<std::size_t>(pick(static_cast<int>(ids.size())))];
            if (Item(id) == nullptr || !Item(id)->Owner().ActiveInHierarchy()) {
                continue;
            }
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
            ASSERT_TRUE(differing.empty())
                << "deal " << deal << " action " << action << ": " << differing.front().ToString();
            ++checks;
        }
        Press("NewButton");
        harness->Step(2);
        Press("MenuRow2");  // "Winning Deal"
        WaitSettled();
    }
    EXPECT_GT(checks, 20 * 200);
}

}  // namespace

// The waste in draw three on the real "Stage" scene: its fan once the cards settle after draws, undos,
// recycles and solution playback, and what taps on the stock's edge, the empty waste and a covered waste
// card do.
#include <algorithm>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "control/CommandListUpdater.h"
#include "control/StageManager.h"
#include "logic/GameLogic.h"
#include "persistence/GameSettings.h"
#include "platform/RectTransform.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/CardShakerAnim.h"
#include "table/SolitaireStageViewHelperClass.h"

using platform::Vector2;

namespace {

// The order is left, right, bottom, top, and the braced return in RectOf depends on it.
struct WorldRect {
    float left, right, bottom, top;
};

WorldRect RectOf(const CardItem& item) {
    Vector2 c[4];
    item.Owner().Transform().GetWorldCorners(c);
    return {std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].x, c[1].x, c[2].x, c[3].x}),
            std::min({c[0].y, c[1].y, c[2].y, c[3].y}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
}

class WasteTest : public StageTest {
protected:
    // Call it before StartApp. The hand is captured by value because the function runs after this
    // call has returned.
    void DrawThree(bool leftHand = false) {
        configure = [leftHand](GameSettings& s) {
            s.isOneCardSet = false;
            s.isHandSet = leftHand;
        };
    }

    CardItem& WasteRoot() const { return *View().containerStack; }
    CardItem& StockRoot() const { return *View().stockStack; }
    // Ordered from the bottom of the waste to its top, so back() is the card that can be played.
    std::vector<CardItem*> WasteCards() const { return WasteRoot().getChildCardsList(); }

    // Draws while the stock has cards and takes the waste back when it is empty. Waiting here
    // means that callers read final counts and positions.
    void TapStock() {
        harness->Click(platform::TestHarness::CenterOf(StockRoot().Owner()));
        WaitSettled();
    }
    void DrawUntilEmpty() {
        // The count is checked before each tap, so the loop stops at an empty stock and does not
        // recycle it. A stock of 24 needs 8 taps of three; the limit of 30 ends the loop if taps
        // stop drawing.
        for (int i = 0; i < 30 && StockCount() > 0; ++i) {
            TapStock();
        }
        ASSERT_EQ(StockCount(), 0);
    }

    // The world point k fan steps right of the waste root's place.
    Vector2 FanPlace(int k) const {
        const platform::RectTransform& root = WasteRoot().Owner().Transform();
        const float fan = View().deckContainer->wasteFan;
        // Subtracting two transformed points drops the root's position and keeps its scale and
        // rotation, so the fan offset becomes a step in world units.
        const Vector2 step = root.TransformPoint({fan, 0}) - root.TransformPoint({0, 0});
        const platform::Vector3 at = root.Position();
        return {at.x + step.x * static_cast<float>(k), at.y + step.y * static_cast<float>(k)};
    }

    // The top three waste cards fanned one step apart to the right, every card under them on the third.
    void ExpectFan(const std::string& when) const {
        const std::vector<CardItem*> waste = WasteCards();
        const int n = static_cast<int>(waste.size());
        // Leaves the helper on a mismatch, before positions are compared against a wrong count.
        ASSERT_EQ(n, WasteCount()) << when << ": the view and the logic hold the same waste";
        for (int i = 0; i < n; ++i) {
            const int above = n - 1 - i;
            // The second term moves a short fan back so that its lowest card lies on the root. One
            // card gets step 0, two get 0 and 1, three get 0, 1 and 2; with six, the lower four
            // get 0 and the last two 1 and 2.
            const int step = std::max(0, 2 - above) - std::max(0, 3 - n);
            const Vector2 want = FanPlace(step);
            const platform::Vector3 at = waste[static_cast<size_t>(i)]->rect().Position();
            EXPECT_NEAR(at.x, want.x, 0.5f) << when << ": waste card " << above << " from the top of " << n;
            EXPECT_NEAR(at.y, want.y, 0.5f) << when << ": waste card " << above << " from the top of " << n;
        }
    }

    // The dump's two card lists.
    std::vector<std::string> Dump() const {
        // The prefixes show which side differs when two dumps are compared. The order of the cards
        // counts too, as the lists are compared item by item.
        std::vector<std::string> lines;
        for (const CardInfo& c : View().GetCardInfos()) {
            lines.push_back("view " + c.ToString());
        }
        for (const CardInfo& c : Manager().gameLogic->GetCardInfos()) {
            lines.push_back("logic " + c.ToString());
        }
        return lines;
    }
};

// Empty draws until the stock runs out; Recycle is one tap on the stock and needs it to be empty.
enum class Step { Draw, Undo, Empty, Recycle };

struct FanCase {
    const char* name;
    bool leftHand;
    std::vector<Step> steps;
};

class WasteFanTest : public WasteTest, public ::testing::WithParamInterface<FanCase> {};

TEST_P(WasteFanTest, TheWasteShowsItsTopThreeCardsFannedOnceSettled) {
    const FanCase& c = GetParam();
    DrawThree(c.leftHand);
    StartApp();
    // Makes sure the setting has reached the game, as a draw of one card would test something
    // else.
    ASSERT_FALSE(Settings().isOneCardSet);
    int n = 0;
    for (Step step : c.steps) {
        switch (step) {
            case Step::Draw:
                TapStock();
                break;
            case Step::Undo:
                Press("UndoButton");
                WaitSettled();
                break;
            case Step::Empty:
                DrawUntilEmpty();
                break;
            case Step::Recycle:
                // With cards left in the stock the same tap would draw instead of recycling.
                ASSERT_EQ(StockCount(), 0);
                TapStock();
                ASSERT_GT(StockCount(), 0) << "the empty stock takes the waste back";
                break;
        }
        // Checked after each step and not only at the end, so a failure names the first step that
        // left the fan wrong.
        ExpectFan(std::string(c.name) + " after step " + std::to_string(++n));
    }
    EXPECT_TRUE(Differences().empty());
    // The top card keeps clear of the pile right of the waste.
    const std::vector<CardItem*> waste = WasteCards();
    ASSERT_FALSE(waste.empty());
    // The fan opens to the right for both hands, but the pile it could run into differs: the first
    // foundation for the left hand, the stock otherwise.
    const CardItem& neighbour = c.leftHand ? *View().foundationStacks[0] : StockRoot();
    EXPECT_LT(RectOf(*waste.back()).right, RectOf(neighbour).left);
}

INSTANTIATE_TEST_SUITE_P(
    DrawThree, WasteFanTest,
    ::testing::Values(
        FanCase{"OneDraw", false, {Step::Draw}}, FanCase{"TwoDraws", false, {Step::Draw, Step::Draw}},
        FanCase{"ThreeDraws", false, {Step::Draw, Step::Draw, Step::Draw}},
        FanCase{"ThreeDrawsAndAnUndo", false, {Step::Draw, Step::Draw, Step::Draw, Step::Undo}},
        FanCase{"TwoDrawsAfterARecycle", false, {Step::Empty, Step::Recycle, Step::Draw, Step::Draw}},
        FanCase{"UndoOfARecycle", false, {Step::Empty, Step::Recycle, Step::Undo}},
        FanCase{"TwoDrawsLeftHanded", true, {Step::Draw, Step::Draw}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WasteTest, DuringPlaybackAtThreeTimesTheWasteShowsItsTopThreeCardsFanned) {
    DrawThree();
    StartApp();
    Press("SolutionButton");
    CommandListUpdater& player = *CommandListUpdater::instanse;
    ASSERT_TRUE(harness->StepUntil([&] { return player.queue.HasNext(); }, 600));
    Press("X3Button");
    // Stopped each time the waste has grown to a new size of four or more, once its cards settle.
    int checked = 0;
    // Keeps the last size checked, so that resuming does not pause again at once on the same
    // waste. Sizes 3, 6, 6, 5, 9 are checked at 6, 5 and 9: a smaller waste counts as new too, and
    // sizes under four leave this value alone.
    int lastSize = 0;
    // Ends after five checks, at the end of the solution or at the frame limit, whichever comes
    // first.
    for (int frame = 0; frame < 20000 && checked < 5 && player.queue.HasNext(); ++frame) {
        harness->Step(1);
        const int size = static_cast<int>(WasteCards().size());
        if (size < 4 || size == lastSize) {
            continue;
        }
        lastSize = size;
        // Playback has to stand still for the cards to come to rest; the press on X3Button below
        // resumes it at the same speed.
        Press("PauseButton");
        WaitSettled();
        ExpectFan("playback at 3x, paused at waste size " + std::to_string(size));
        ++checked;
        Press("X3Button");
    }
    EXPECT_GE(checked, 3) << "the playback paused with a waste of four or more cards";
}

TEST_F(WasteTest, ATapAtTheStocksLeftEdgeDrawsAfterTwoDraws) {
    DrawThree();
    StartApp();
    TapStock();
    TapStock();
    const int stock = StockCount();
    const int waste = WasteCount();
    ASSERT_GT(stock, 0);
    const WorldRect r = RectOf(StockRoot());
    // Three pixels inside the edge and at half height, on the side where the fan's top card lies
    // closest.
    harness->Click({r.left + 3, (r.bottom + r.top) / 2});
    WaitSettled();
    EXPECT_EQ(StockCount(), stock - 3);
    EXPECT_EQ(WasteCount(), waste + 3);
    EXPECT_TRUE(Differences().empty());
}

TEST_F(WasteTest, ATapOnTheEmptyWasteDoesNothing) {
    DrawThree();
    StartApp();
    // The tap must meet the bare waste root, so the test depends on a new game starting with no
    // card there.
    ASSERT_TRUE(WasteCards().empty());
    const std::vector<std::string> before = Dump();
    harness->Click(platform::TestHarness::CenterOf(WasteRoot().Owner()));
    WaitSettled();
    EXPECT_EQ(Dump(), before);
}

TEST_F(WasteTest, ACoveredWasteCardShakesAndNothingElseHappens) {
    DrawThree();
    StartApp();
    TapStock();
    TapStock();
    const std::vector<CardItem*> waste = WasteCards();
    ASSERT_GE(waste.size(), 3u);
    // The two covered cards of the fan show a strip as wide as the fan step, left of the card above.
    for (size_t above : {1u, 2u}) {
        // With six waste cards the first round takes index 4 under index 5, the second index 3
        // under index 4.
        CardItem* covered = waste[waste.size() - 1 - above];
        CardItem* over = waste[waste.size() - above];
        const WorldRect own = RectOf(*covered);
        const WorldRect next = RectOf(*over);
        // The visible strip must be wider than two pixels, so that the tap at its middle lands on
        // the covered card. With left edges at 100 and 130 the tap is at 115.
        ASSERT_LT(own.left + 2, next.left);
        const std::vector<std::string> before = Dump();
        harness->Click({(own.left + next.left) / 2, (own.bottom + own.top) / 2});
        // Only two frames, because the shake has to be seen while it still runs; the checks after
        // it wait for the cards to rest.
        harness->Step(2);
        auto* shaker = covered->GetComponent<CardShakerAnim>();
        ASSERT_NE(shaker, nullptr);
        EXPECT_TRUE(shaker->isShaking) << "waste card " << above << " from the top shakes";
        WaitSettled();
        // Leaves time for a delayed move to show before the dumps are compared.
        harness->StepSeconds(0.5);
        EXPECT_EQ(Dump(), before) << "waste card " << above << " from the top";
        ExpectFan("after the tap on waste card " + std::to_string(above) + " from the top");
    }
}

}  // namespace

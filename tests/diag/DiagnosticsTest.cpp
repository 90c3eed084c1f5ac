/*
 * These tests cover the diagnostic aids: the frame-time label and the checker that compares the
 * cards in the game logic with the cards in a view. The first two work on bare objects, the
 * checker reading a TableMirror as its view. The others start the whole stage through StageTest,
 * with one diagnostic switched on in the shared stage options before the fixture's own set-up and
 * the old options put back after its tear-down. The checker is judged by its log lines, so its
 * tests first establish that it is running; otherwise an empty log would prove nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StageFixture.h"
#include "content/stage/StageScene.h"
#include "control/StageManager.h"

#include "content/settings/GameSettingsAsset.h"
#include "diag/DebugGame.h"
#include "diag/FPSDisplay.h"
#include "diag/ScriptPlayer.h"
#include "logic/DealLibrary.h"
#include "logic/DealParser.h"
#include "logic/GameLogic.h"
#include "logic/TableMirror.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Text.h"

namespace {

// Each round closes a tenth of the gap to 1/60 s, so after 200 rounds about 0.9^200, or 7e-10, of
// the starting gap is left. That is far below the one decimal shown: 16.67 ms reads as 16.7.
TEST(DiagTextTest, TheFrameLabelConvergesOnSixtyFramesASecond) {
    FPSDisplay fps;
    for (int i = 0; i < 200; ++i) {
        fps.frameTime += (1.0f / 60.0f - fps.frameTime) * 0.1f;
    }
    EXPECT_EQ(FPSDisplay::Format(fps.frameTime), "16.7 ms (60 fps)");
}

TEST(DebugGameTest, ACardTurnedOnlyInTheLogicIsLoggedOnceAndFiftyOneMatch) {
    RegisterGameSettings();
    GameSettings& s = GameSettings::Instance();
    DealLibrary library(platform::Resources::LoadText(s.textAssetOneCard), true);
    auto deal = library.GetDeal(0);
    TableMirror mirror;
    GameLogic logic(DealParser::ParseDeck(deal[0]), DealParser::ParseSolution(deal[1]), &mirror);
    mirror.LayOut(logic.board);
    DebugGame debug;
    debug.viewSource = &mirror;
    debug.logicSource = &logic;
    // Capturing starts before the matching run, so the counts of one below also show that this run
    // logged neither message.
    platform::Log::Capture capture;
    EXPECT_EQ(debug.RunChecks(), 52);
    // The front card of the seventh column lies at its bottom. Toggling it in the logic leaves the
    // mirror as it was laid out, so exactly one of the 52 pairs differs.
    int hidden = logic.board.Zones[Board::FirstTableauIndex + 6].Cards.front().Id;
    logic.ToggleOpened(hidden);
    EXPECT_EQ(debug.RunChecks(), 51);
    int unequal = 0;
    int matchedLine = 0;
    for (const std::string& line : capture.Lines()) {
        unequal += line.find("Cards not equal: \nView:   ") != std::string::npos ? 1 : 0;
        matchedLine +=
            line.find("DEBUG: Mached Cards Test Error: matched count 51") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(unequal, 1);
    EXPECT_EQ(matchedLine, 1);
    // The checks above are EXPECTs, which do not return early, so the shared settings are reset
    // even when one of them fails.
    GameSettings::ResetInstance();
}

}  // namespace

namespace {

// Relative luminance of a colour, for the contrast of the frame label on its backing.
float Luminance(platform::Color c) {
    // The weights add up to 1, so white gives 1 and black 0; alpha plays no part. The label's ink
    // (0, 0, 0.5) gives about 0.036.
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// Runs the stage with the frame label switched on.
class FrameLabelTest : public StageTest {
protected:
    void SetUp() override {
        // The copy must be taken before the flag changes, or TearDown would restore the changed
        // options and leak them into later tests.
        kept = StageOptions();
        StageOptions().fpsDisplay = true;
        StageTest::SetUp();
    }
    void TearDown() override {
        // The stage is torn down while its own options still hold; only then do the earlier ones
        // return.
        StageTest::TearDown();
        StageOptions() = kept;
    }
    StageSceneOptions kept;
};

TEST_F(FrameLabelTest, TheDarkBlueLabelSitsOnALightBackingThatHoldsItsText) {
    StartApp();
    harness->Step(5);
    platform::GameObject* root = platform::GameObject::FindGlobal("FPSDisplay");
    ASSERT_NE(root, nullptr);
    auto* fps = root->GetComponent<FPSDisplay>();
    ASSERT_NE(fps, nullptr);
    ASSERT_NE(fps->label, nullptr);
    ASSERT_NE(fps->backing, nullptr) << "the label has nothing behind it";
    const platform::Color ink = fps->label->GetColor();
    EXPECT_FLOAT_EQ(ink.b, 0.5f) << "the label keeps its dark blue";
    EXPECT_FLOAT_EQ(ink.r + ink.g, 0.0f);
    const platform::Color back = fps->backing->GetColor();
    EXPECT_GE(back.a, 0.7f);
    // With the ink at about 0.036, the backing needs a luminance above roughly 0.636.
    EXPECT_GT(Luminance(back) - Luminance(ink), 0.6f);
    EXPECT_TRUE(fps->backing->Owner().ActiveInHierarchy());
    // Drawn first, so under the text.
    EXPECT_LT(fps->backing->Owner().SiblingIndex(), fps->label->Owner().SiblingIndex());

    // The backing's rectangle holds the text's box, top left at the label's corner.
    const platform::RectTransform& labelRt = fps->label->Transform();
    const platform::Rect labelRect = labelRt.GetRect();
    const platform::Vector2 text = fps->label->PreferredSize();
    ASSERT_GT(text.x, 0);
    // A rectangle's y is its lower edge, so the top is y plus height. TransformPoint takes both
    // rectangles out of their local spaces, which makes their corners comparable.
    const platform::Vector2 topLeft =
        labelRt.TransformPoint({labelRect.x, labelRect.y + labelRect.height});
    // The far corner comes from the preferred text size, not the label's own rectangle, which may
    // be larger than the text.
    const platform::Vector2 bottomRight =
        labelRt.TransformPoint({labelRect.x + text.x, labelRect.y + labelRect.height - text.y});
    const platform::RectTransform& backRt = fps->backing->Transform();
    const platform::Rect b = backRt.GetRect();
    const platform::Vector2 b0 = backRt.TransformPoint({b.x, b.y});
    const platform::Vector2 b1 = backRt.TransformPoint({b.x + b.width, b.y + b.height});
    // Sorting the corners keeps the bounds right whichever way the transform orders them.
    const float left = std::min(b0.x, b1.x), right = std::max(b0.x, b1.x);
    const float low = std::min(b0.y, b1.y), high = std::max(b0.y, b1.y);
    // Two opposite corners are enough to place an upright box; half a unit is allowed for
    // rounding.
    for (platform::Vector2 corner : {topLeft, bottomRight}) {
        EXPECT_GE(corner.x, left - 0.5f);
        EXPECT_LE(corner.x, right + 0.5f);
        EXPECT_GE(corner.y, low - 0.5f);
        EXPECT_LE(corner.y, high + 0.5f);
    }
    EXPECT_LT(right - left, text.x * 2) << "it hugs the text, not the width of the screen";
}

}  // namespace

namespace {

// Runs the stage with the table checker switched on and counts the mismatches it logs.
class TableCheckTest : public StageTest {
protected:
    void SetUp() override {
        kept = StageOptions();
        StageOptions().debugGame = true;
        StageTest::SetUp();
    }
    void TearDown() override {
        StageTest::TearDown();
        StageOptions() = kept;
    }
    // Counts the lines that carry either mismatch message; a line with both would count once.
    int CheckLines() const {
        int count = 0;
        for (const std::string& line : harness->LogLines()) {
            count += line.find("Cards not equal") != std::string::npos ||
                             line.find("Mached Cards Test Error") != std::string::npos
                         ? 1
                         : 0;
        }
        return count;
    }
    StageSceneOptions kept;
};

TEST_F(TableCheckTest, SolutionPlaybackRaisesNoTableMismatch) {
    StartApp();
    harness->StepSeconds(3.0);
    ASSERT_NE(DebugGame::instance, nullptr);
    // Without a running checker the zero count at the end would pass for the wrong reason.
    ASSERT_TRUE(DebugGame::instance->testing);
    Press("SolutionButton");
    // Long enough for the whole solution at the playback's first speed.
    harness->StepSeconds(120.0);
    EXPECT_EQ(Manager().gameLogic->board.CountInZone(Board::FirstFoundationIndex) +
                  Manager().gameLogic->board.CountInZone(Board::FirstFoundationIndex + 1) +
                  Manager().gameLogic->board.CountInZone(Board::FirstFoundationIndex + 2) +
                  Manager().gameLogic->board.CountInZone(Board::FirstFoundationIndex + 3),
              52)
        << "the playback ran to its end";
    EXPECT_EQ(CheckLines(), 0);
}

// A new deal empties the table and lays the next one a frame later: the check due in that frame waits
// for the deal instead of reporting a table with no cards.
TEST_F(TableCheckTest, ANewDealIsNotCheckedBeforeItIsLaid) {
    StartApp();
    harness->StepSeconds(3.0);
    ASSERT_TRUE(DebugGame::instance->testing);
    DebugGame::instance->timer = 1.5f;  // the check is due in the next frame
    Manager().OnNewGame();
    // Confirms that the check made due above really falls while the table is being rebuilt.
    EXPECT_FALSE(TableSettled()) << "the table is being rebuilt";
    harness->StepSeconds(3.0);
    ASSERT_TRUE(Settled());
    // CheckLines does not count this message, so it is looked for separately.
    for (const std::string& line : harness->LogLines()) {
        EXPECT_EQ(line.find("Error count cards"), std::string::npos) << line;
    }
    EXPECT_EQ(CheckLines(), 0);
}

TEST_F(TableCheckTest, AMismatchOnASettledTableIsStillLogged) {
    StartApp();
    harness->StepSeconds(3.0);
    ASSERT_EQ(CheckLines(), 0);
    const int hidden = Manager().gameLogic->board.Zones[Board::FirstTableauIndex + 6].Cards.front().Id;
    Manager().gameLogic->ToggleOpened(hidden);
    // Leaves time for another check to come due. The expected count is a minimum, so it does not
    // matter how many checks fall within this time.
    harness->StepSeconds(1.5);
    EXPECT_GE(CheckLines(), 2) << "the differing card and the matched count";
    // Turns the card back so that logic and view agree again before the stage is torn down.
    Manager().gameLogic->ToggleOpened(hidden);
}

}  // namespace

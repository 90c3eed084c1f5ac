/*
 * Checks the windows shown after a game, the medal collection and the message box by opening them
 * with known contents and reading back texts, visibility and callback counts. Some tests call the
 * pop-up manager directly, others go through the game's window hooks, which must be installed
 * first. Delays and animations advance only when the harness steps, so the place of a check
 * between two steps is part of what it tests.
 */
#include "WindowsFixture.h"
#include "control/WindowHooks.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ParticleEmitter.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/CollectionWindowScreen.h"
#include "screens/DialogWindowsBuilder.h"
#include "screens/PopUpAnimator.h"
#include "screens/PopUpManager.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScreensBridge.h"
#include "screens/ScrollWindowScreen.h"
#include "screens/WindowHooksInstaller.h"

using platform::GameObject;

namespace {
// A missing label becomes a readable mismatch in the test output instead of a crash.
std::string Label(const platform::Text* t) {
    return t ? t->GetText() : "<none>";
}
}  // namespace

TEST_F(WindowsTest, TheWinWindowErasesTheSavedGameShowsAtOnceAndClosesItselfAfterFourSeconds) {
    int cleared = 0;
    int closed = 0;
    Screens().clearSavedGame = [&] { ++cleared; };
    Manager().ShowWin([&] { ++closed; });
    // Read before any time passes: the saved game is erased on showing the window, not on closing
    // it.
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(Manager().animator->isAnimating) << "a central window does not slide";
    H().StepSeconds(1.0);
    Shot("win_window.png");
    EXPECT_GT(Manager().winEffectScreen->GetComponentInChildren<platform::ParticleEmitter>()->AliveCount(),
              0);
    // 1.0 + 2.9 = 3.9 seconds, just before the limit; the next 0.2 brings it to 4.1, just past it.
    H().StepSeconds(2.9);
    EXPECT_EQ(closed, 0);
    H().StepSeconds(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Manager().winEffectScreen->ActiveSelf());
}

TEST_F(WindowsTest, TheResultHookWritesThisGameAgainstTheBestAndNewGameRunsItsAction) {
    // Without this, showResult below would not lead to the pop-up manager's window.
    InstallWindowHooks();
    GameSettings::Instance().isGameWon = true;
    bool newBest = true;
    Screens().isNewBestTime = [&] { return newBest; };
    int newGames = 0;
    // The pairs are score, time and moves, each with this game's value first and the best one
    // second; the six labels below follow that order.
    GameWindows().showResult({{{"1,234", "2,000"}, {"02:05", "01:40"}, {"112", "98"}}}, true,
                             {WindowChoice{"New Game", 2, [&] {
                                               // The window is closed by this action, so its
                                               // disappearance at the end also depends on the
                                               // button having run it.
                                               ++newGames;
                                               PopUpManager::Instance()->Close();
                                           }}});
    auto* result = Manager().winNormalScreen->GetComponent<ResultWindowScreen>();
    EXPECT_EQ(Label(result->currentScoreText), "1,234");
    EXPECT_EQ(Label(result->bestScoreText), "2,000");
    EXPECT_EQ(Label(result->currentTimeText), "02:05");
    EXPECT_EQ(Label(result->bestTimeText), "01:40");
    EXPECT_EQ(Label(result->currentMovesText), "112");
    EXPECT_EQ(Label(result->bestMovesText), "98");
    // 0.4 seconds is before the delay ends, and 0.4 + 0.2 = 0.6 is after it.
    H().StepSeconds(0.4);
    EXPECT_FALSE(result->eff_HighScrore->ActiveSelf()) << "the record effect waits half a second";
    H().StepSeconds(0.2);
    EXPECT_TRUE(result->eff_HighScrore->ActiveSelf());
    H().StepSeconds(0.3);
    Shot("result_window.png");
    Press("New Game");
    EXPECT_EQ(newGames, 1);
    H().StepSeconds(0.5);
    EXPECT_FALSE(Manager().winNormalScreen->ActiveSelf());
}

TEST_F(WindowsTest, WithoutANewBestTimeTheRecordEffectStaysOffAndButtonsAreKeptFromTheFirstOpening) {
    GameSettings::Instance().isGameWon = true;
    std::vector<ResultLine> lines(
        3, ResultLine("1", platform::Color::White(), false, "2", platform::Color::White()));
    Manager().ShowResult(std::nullopt, lines, true,
                         {DialogChoice("New Game", 2, [] { PopUpManager::Instance()->Close(); })});
    // Twice the half-second delay, so an effect that was still on its way would have appeared by
    // now.
    H().StepSeconds(1.0);
    auto* result = Manager().winNormalScreen->GetComponent<ResultWindowScreen>();
    EXPECT_FALSE(result->eff_HighScrore->ActiveSelf());
    Press("New Game");
    H().StepSeconds(0.5);
    // The second call passes a different button, but the window must still show the one built at
    // the first opening.
    Manager().ShowResult(std::nullopt, lines, true, {DialogChoice("Other", 1, {})});
    H().StepSeconds(0.5);
    EXPECT_TRUE(IsShown("New Game"));
    EXPECT_FALSE(IsShown("Other"));
}

TEST_F(WindowsTest, TurningTheDeviceScalesTheResultWindow) {
    // Only the scale matters here, so the window is opened without rows or buttons.
    Manager().ShowResult(std::nullopt, {}, false, {});
    H().StepSeconds(0.5);
    auto& rect = Manager().winNormalScreen->Transform();
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 1.0f);
    platform::Input::SetDeviceOrientationOverride(platform::DeviceOrientation::LandscapeLeft);
    H().Step(2);
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 0.7f);
    // Turning back must restore exactly 1, which shows that the scale follows the orientation and
    // does not build up over turns.
    platform::Input::SetDeviceOrientationOverride(platform::DeviceOrientation::Portrait);
    H().Step(2);
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 1.0f);
    // The override is static and would otherwise carry over into later tests.
    platform::Input::SetDeviceOrientationOverride(platform::DeviceOrientation::Unknown);
}

TEST_F(WindowsTest, TheDailyResultShowsTheDateAndSavesTheMonthMedalWhenWon) {
    InstallWindowHooks();
    auto& settings = GameSettings::Instance();
    settings.isGameWon = true;
    // Months count from 1: 2 gives FABRUARY and 3 gives MARCH. The expected text keeps the
    // spelling the game shows.
    settings.calendarGameMonth = 2;
    settings.calendarGameDay = 7;
    int medals = 0;
    Screens().saveMedalCurrentMonth = [&] { ++medals; };
    GameWindows().showScroll("12,345", {"", "Pleace check your network connection"}, true,
                             {WindowChoice{"Continue", 1, [] { PopUpManager::Instance()->Close(); }}});
    auto* scroll = Manager().winDailyScreen->GetComponent<ScrollWindowScreen>();
    EXPECT_EQ(Label(scroll->dateText), "FABRUARY 7");
    EXPECT_TRUE(scroll->winLogoObj->ActiveSelf());
    // The medal is saved as the window is shown, before Continue is pressed.
    EXPECT_EQ(medals, 1);
    // Stops here if no head line was set, as the next line reads its content.
    ASSERT_TRUE(scroll->head.has_value());
    EXPECT_EQ(scroll->head->secondText, "12,345");
    H().StepSeconds(0.5);
    Shot("daily_result.png");
    Press("Continue");
    H().StepSeconds(0.5);
    EXPECT_FALSE(Manager().winDailyScreen->ActiveSelf());
    EXPECT_EQ(ScrollWindowScreen::DateText(3, 7), "MARCH 7");
}

TEST_F(WindowsTest, TheMedalCollectionNeedsExactlySixMedals) {
    auto* node = GameObject::Create("Collection");
    auto* collection = node->AddComponent<CollectionWindowScreen>();
    std::vector<platform::Text*> labels;
    // The component is put together by hand: six month labels, a button prefab name and a parent
    // for the buttons.
    for (int i = 0; i < 6; ++i) {
        labels.push_back(GameObject::Create("Month", node)->AddComponent<platform::Text>());
    }
    collection->monthText = labels;
    collection->buttonPref = "ChoiceButton";
    collection->buttonsRT = &node->Transform();
    // One medal fewer than there are labels. Init accepts the short list and Build rejects it,
    // which is why only Build stands inside the try.
    std::vector<CollectionWindowScreen::Medal> five(5, {nullptr, "March"});
    collection->Init("MEDALS", five, {});
    try {
        collection->Build();
        // Reached only if Build did not throw.
        ADD_FAILURE() << "five medals were accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "range error.");
    }
    std::vector<CollectionWindowScreen::Medal> six;
    for (const char* m : {"January", "Fabruary", "March", "April", "May", "June"}) {
        six.emplace_back(nullptr, m);
    }
    // The same object is filled again, so a failed Build must leave it usable.
    collection->Init("MEDALS", six, {DialogChoice("Close", 2, {})});
    collection->Build();
    // Index 5 is the sixth label, so the last medal has reached its place.
    EXPECT_EQ(labels[5]->GetText(), "June");
    EXPECT_EQ(collection->createdButtons.size(), 1u);
}

TEST_F(WindowsTest, TheMessageBoxShowsItsRowsAndHidesAfterAChoice) {
    int ok = 0;
    int cancel = 0;
    // Two actions take up rows 0 and 1, Ok and then Cancel, and the third row stays hidden.
    DialogWindowsBuilder::ShowOkCancelMessage(
        "Start over?", [&] { ++ok; }, [&] { ++cancel; });
    H().Step(2);
    Shot("message_box.png");
    auto* box = DialogWindowsBuilder::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->container->ActiveSelf());
    EXPECT_EQ(box->message->GetText(), "Start over?");
    EXPECT_TRUE(box->dialogButtons[0]->Owner().ActiveSelf());
    EXPECT_TRUE(box->dialogButtons[1]->Owner().ActiveSelf());
    EXPECT_FALSE(box->dialogButtons[2]->Owner().ActiveSelf());
    H().Click(platform::TestHarness::CenterOf(box->dialogButtons[1]->Owner()));
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(ok, 0);
    EXPECT_FALSE(box->container->ActiveSelf());

    // A row without an action is grey and only hides the box.
    DialogWindowsBuilder::ShowSimpleOkMessage("Saved.");
    // The same box is used again for the second message, so the pointer taken above still serves.
    H().Step(1);
    // 0.5 has an exact float value, so a plain comparison is enough.
    EXPECT_EQ(box->dialogButtons[0]->label->GetColor().r, 0.5f);
    H().Click(platform::TestHarness::CenterOf(box->dialogButtons[0]->Owner()));
    EXPECT_FALSE(box->container->ActiveSelf());
    // Drops the shared box so that the next test starts without it; the pointer must not be used
    // after this.
    DialogWindowsBuilder::Reset();
}

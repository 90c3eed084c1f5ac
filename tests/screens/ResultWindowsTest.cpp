/*
 * Opens the windows that end a game, then the medal collection and the message box, and checks
 * what each writes to its labels and to saved state. Objects a window works with, such as the
 * saved game, the stage manager or the table view, are assigned to its screen component before the
 * show, because much of the work happens inside that call. Some tests open through windows_, with
 * the figures as text, and others through the manager; both reach the same screens.
 */
#include "WindowsFixture.h"
#include "control/StageManager.h"
#include "orientation/DeviceOrientationHandler.h"
#include "persistence/ContinueModeGame.h"
#include "daily/CalendarStore.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/ParticleEmitter.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/CollectionWindowScreen.h"
#include "screens/DialogWindowsBuilder.h"
#include "screens/PopUpAnimator.h"
#include "screens/PopUpManager.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScrollWindowScreen.h"
#include "screens/StageWindows.h"
#include "screens/WinWindowsScreen.h"
#include "table/SolitaireStageViewHelperClass.h"

using platform::GameObject;

namespace {
std::string Label(const platform::Text* t) {
    return t ? t->GetText() : "<none>";
}
}  // namespace

TEST_F(WindowsTest, TheWinWindowErasesTheSavedGameShowsAtOnceAndClosesItselfAfterFourSeconds) {
    auto* saved = GameObject::Create("SavedGame")->AddComponent<ContinueModeGame>();
    H().Step(2);
    // Set after the two frames, so that whatever the component does at start-up cannot overwrite
    // the flag.
    saved->isDataInMatch = true;
    GameSettings::Instance().calendarData = {"deal", "solution"};
    Manager().winEffectScreen->GetComponent<WinWindowsScreen>()->continueGame = saved;
    int closed = 0;
    Manager().ShowWin([&] { ++closed; });
    // No frame has run since ShowWin, so the saved game and its deal are cleared as the window
    // opens and not when it closes. A program stopped while the window is up has nothing left to
    // resume.
    EXPECT_FALSE(saved->isDataInMatch) << "the won game is not to be resumed";
    EXPECT_EQ(GameSettings::Instance().calendarData[0], "") << "nor is its deal";
    EXPECT_FALSE(Manager().animator->isAnimating) << "a central window does not slide";
    H().StepSeconds(1.0);
    Shot("win_window.png");
    EXPECT_GT(Manager().winEffectScreen->GetComponentInChildren<platform::ParticleEmitter>()->AliveCount(),
              0);
    // 1.0 + 2.9 = 3.9 s, just short of the four seconds; the 0.2 s that follows makes 4.1 s and
    // brings the one callback.
    H().StepSeconds(2.9);
    EXPECT_EQ(closed, 0);
    H().StepSeconds(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Manager().winEffectScreen->ActiveSelf());
}

TEST_F(WindowsTest, TheResultHookWritesThisGameAgainstTheBestAndNewGameRunsItsAction) {
    GameSettings::Instance().isGameWon = true;
    auto* stage = GameObject::Create("StageManager")->AddComponent<StageManager>();
    // The record effect needs this flag as well as a won game: the next test also wins, without
    // it, and the effect stays off.
    stage->isNewBestTime = true;
    Manager().winNormalScreen->GetComponent<ResultWindowScreen>()->stageManager = stage;
    int newGames = 0;
    // Each pair is this game's figure and then the best one, in the order score, time, moves.
    windows_->ShowResult({{{"1,234", "2,000"}, {"02:05", "01:40"}, {"112", "98"}}}, true,
                             {WindowChoice{"New Game", 2, [&] {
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
    // The checks at 0.4 s and 0.6 s stand either side of the half-second delay.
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
    H().StepSeconds(1.0);
    auto* result = Manager().winNormalScreen->GetComponent<ResultWindowScreen>();
    EXPECT_FALSE(result->eff_HighScrore->ActiveSelf());
    Press("New Game");
    H().StepSeconds(0.5);
    // The second list of choices is ignored, because this window keeps the buttons made at its
    // first opening, unlike the dialog, which replaces them on each show. A caller cannot change
    // the choices by showing it again.
    Manager().ShowResult(std::nullopt, lines, true, {DialogChoice("Other", 1, {})});
    H().StepSeconds(0.5);
    EXPECT_TRUE(IsShown("New Game"));
    EXPECT_FALSE(IsShown("Other"));
}

// Turned on its side, the result window takes its landscape arrangement (wider than tall) at full size
// instead of shrinking, and turned back it is the portrait window again.
TEST_F(WindowsTest, ALandscapeLayoutRearrangesTheResultWindowAtFullSize) {
    DeviceOrientationHandler* orientation = DeviceOrientationHandler::instance();
    Manager().winNormalScreen->GetComponent<ResultWindowScreen>()->orientation = orientation;
    Manager().ShowResult(std::nullopt, {}, false, {});
    H().StepSeconds(0.5);
    auto& rect = Manager().winNormalScreen->Transform();
    auto& panel = Manager().winNormalScreen->Find("Panel")->Transform();
    const platform::Vector2 upright = panel.SizeDelta();
    // Upright, the width must be under 1.2 times the height; on its side it must be over 1.5
    // times. The two ranges do not meet, so neither arrangement can pass for the other.
    EXPECT_LT(upright.x, upright.y * 1.2f);
    // The handler's flag alone is changed here, not the size of the screen, and the open window
    // must notice it within two frames.
    orientation->isVertical = false;
    H().Step(2);
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 1.0f);
    EXPECT_GT(panel.SizeDelta().x, 1.5f * panel.SizeDelta().y) << "the figures beside the buttons";
    orientation->isVertical = true;
    H().Step(2);
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 1.0f);
    // Compared exactly, so turning the device back and forth cannot let the size drift.
    EXPECT_EQ(panel.SizeDelta().x, upright.x);
    EXPECT_EQ(panel.SizeDelta().y, upright.y);
}

TEST_F(WindowsTest, TheDailyResultShowsTheDateAndSavesTheMonthMedalWhenWon) {
    auto& settings = GameSettings::Instance();
    settings.isGameWon = true;
    settings.calendarGameMonth = 2;
    settings.calendarGameDay = 7;
    settings.calendarGameYear = 2024;
    auto* table = GameObject::Create("Stage Vew Helper")->AddComponent<SolitaireStageViewHelperClass>();
    Manager().winDailyScreen->GetComponent<ScrollWindowScreen>()->tableView = table;
    // The key counts days from zero while the settings count from one, so day 7 is looked up as 6;
    // the month stays 2.
    const std::string medalKey = CalendarStore::DayValueKey(6, 2, 2024);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(medalKey, 0), 0);
    windows_->ShowScroll("12,345", {"", "Pleace check your network connection"}, true,
                             {WindowChoice{"Continue", 1, [] { PopUpManager::Instance()->Close(); }}});
    auto* scroll = Manager().winDailyScreen->GetComponent<ScrollWindowScreen>();
    EXPECT_EQ(Label(scroll->dateText), "FABRUARY 7");
    EXPECT_TRUE(scroll->winLogoObj->ActiveSelf());
    // The medal is stored by the show itself, before any button is pressed, so leaving without
    // Continue does not lose it.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(medalKey, 0), 1) << "the won day is recorded";
    ASSERT_TRUE(scroll->head.has_value());
    EXPECT_EQ(scroll->head->secondText, "12,345");
    H().StepSeconds(0.5);
    Shot("daily_result.png");
    Press("Continue");
    H().StepSeconds(0.5);
    EXPECT_FALSE(Manager().winDailyScreen->ActiveSelf());
    // The date text takes the month counted from one: 3 gives March.
    EXPECT_EQ(ScrollWindowScreen::DateText(3, 7), "MARCH 7");
}

TEST_F(WindowsTest, TheMedalCollectionNeedsExactlySixMedals) {
    auto* node = GameObject::Create("Collection");
    auto* collection = node->AddComponent<CollectionWindowScreen>();
    std::vector<platform::Text*> labels;
    for (int i = 0; i < 6; ++i) {
        labels.push_back(GameObject::Create("Month", node)->AddComponent<platform::Text>());
    }
    collection->monthText = labels;
    collection->buttonPref = "ChoiceButton";
    collection->buttonsRT = &node->Transform();
    // One medal fewer than the six labels. Init accepts the list, and it is Build that refuses it.
    std::vector<CollectionWindowScreen::Medal> five(5, {nullptr, "March"});
    collection->Init("MEDALS", five, {});
    // A try block, since the message is checked as well as the type; the added failure is reached
    // only if Build returns normally.
    try {
        collection->Build();
        ADD_FAILURE() << "five medals were accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "range error.");
    }
    std::vector<CollectionWindowScreen::Medal> six;
    for (const char* m : {"January", "Fabruary", "March", "April", "May", "June"}) {
        six.emplace_back(nullptr, m);
    }
    // The same component is used again after the failed build, so a refused list must not prevent
    // a later correct one. The last medal must land in the last label, index 5.
    collection->Init("MEDALS", six, {DialogChoice("Close", 2, {})});
    collection->Build();
    EXPECT_EQ(labels[5]->GetText(), "June");
    EXPECT_EQ(collection->createdButtons.size(), 1u);
}

TEST_F(WindowsTest, TheMessageBoxShowsItsRowsAndHidesAfterAChoice) {
    int ok = 0;
    int cancel = 0;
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
    // Two of the rows carry OK and Cancel; the third is not needed for this message and must be
    // hidden.
    EXPECT_FALSE(box->dialogButtons[2]->Owner().ActiveSelf());
    H().Click(platform::TestHarness::CenterOf(box->dialogButtons[1]->Owner()));
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(ok, 0);
    EXPECT_FALSE(box->container->ActiveSelf());

    // A row without an action is grey and only hides the box.
    DialogWindowsBuilder::ShowSimpleOkMessage("Saved.");
    H().Step(1);
    // The choice without an action can still be pressed: grey marks it, but the click below must
    // hide the box.
    EXPECT_EQ(box->dialogButtons[0]->label->GetColor().r, 0.5f);
    H().Click(platform::TestHarness::CenterOf(box->dialogButtons[0]->Owner()));
    EXPECT_FALSE(box->container->ActiveSelf());
    // The box is reached through a static instance, so it is dropped here and not carried into
    // later tests.
    DialogWindowsBuilder::Reset();
}

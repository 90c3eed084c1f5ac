/*
 * Plays one deal to its win in the full stage scene and follows what comes after: win window,
 * result window, stored statistics, interstitial and next deal. SetUp gives the test a store of
 * its own, prepares settings and data, loads the scene and waits until the table rests; TearDown
 * takes this apart again. The single test is one long sequence, in which each stage depends on the
 * state left by the one before.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ads/AdsController.h"
#include "content/settings/GameSettingsAsset.h"
#include "content/stage/StageScene.h"
#include "content/windows/WindowsScene.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "persistence/StatsSettings.h"
#include "platform/AdsSdk.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/GameSetup.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/TestHarness.h"
#include "platform/Text.h"
#include "screens/PopUpManager.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScreensBridge.h"
#include "screens/SplashScreen.h"
#include "screens/StatsGroup.h"
#include "screens/StatsScreen.h"
#include "table/CardItem.h"
#include "table/CardMove.h"
#include "table/SolitaireStageViewHelperClass.h"

using platform::GameObject;

// The real "Stage" scene with the windows added, on a real store in a temporary folder.
class EndOfGameTest : public ::testing::Test {
protected:
    std::filesystem::path folder;
    std::unique_ptr<platform::TestHarness> harness;

    void SetUp() override {
        // Process id and test name keep parallel runs out of each other's store. A folder left
        // under the same name is deleted first, so the statistics start from nothing.
        folder = std::filesystem::temp_directory_path() /
                 ("windows_stage_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The data path and the store are set up before the data is prepared and the scene loaded,
        // since both steps work with what is stored.
        platform::Application::SetPersistentDataPath(folder);
        platform::PlayerPrefs::Open(folder / "prefs.sqlite");
        platform::AdsSdk::Reset();
        harness = std::make_unique<platform::TestHarness>(
            platform::TestHarness::Options{.width = 720, .height = 1280});
        // Drops settings left in memory by an earlier test before the assets are registered.
        GameSettings::ResetInstance();
        RegisterGameSettings();
        platform::GameSetup setup;
        setup.width = 720;
        setup.height = 1280;
        RegisterStageScenes(setup);
        // Runs before the flag below is changed, so preparing the data cannot overwrite it.
        SplashScreen::PrepareStoredData();
        // The dance has its own tests; here the result follows the win window at once.
        GameSettings::Instance().isCongratsScreenSet = false;
        platform::SceneManager::LoadSceneImmediately("Stage");
        AddWindowsToStage();
        // The manager can exist before its logic does, so the tests are chained and each pointer
        // is checked before the next is read. The wait gives up after 3000 steps.
        ASSERT_TRUE(harness->StepUntil(
            [this] { return StageManager::instance() && StageManager::instance()->gameLogic && Settled(); },
            3000));
    }
    void TearDown() override {
        // The scene goes first, while the store and the ads it works with are still there.
        harness.reset();
        AdsController::bannerView.reset();
        platform::AdsSdk::Reset();
        platform::PlayerPrefs::Close();
        GameSettings::ResetInstance();
        // The bridge is shared by the whole process; an empty one drops callbacks that may point
        // into the scene just destroyed.
        Screens() = ScreensBridge{};
        // Deleted only after the store has been closed, as the database file lies in this folder.
        std::filesystem::remove_all(folder);
    }
    // True once the table is at rest: dealt, not moving by itself, loaded, with no card in motion
    // and no loading cover. A missing view counts as not settled, so this can be polled from the
    // first frame.
    bool Settled() const {
        auto* view = SolitaireStageViewHelperClass::instance();
        if (!view || view->IsDealing() || view->isAutoMoving) {
            return false;
        }
        // Having no saved game object is fine; one that exists must have finished loading.
        if (ContinueModeGame::instance && !ContinueModeGame::instance->loadSuccess) {
            return false;
        }
        for (CardMove* move : view->Owner().GetComponentsInChildren<CardMove>()) {
            if (move->IsMoving()) {
                return false;
            }
        }
        return GameObject::FindGlobal("LoadingCover") == nullptr;
    }
    // Pictures go to the directory named by WINDOWS_SHOTS, or else to the temporary directory
    // itself. Both lie outside the test's own folder, so TearDown leaves them there.
    void Shot(const std::string& file) {
        const char* dir = std::getenv("WINDOWS_SHOTS");
        harness->Screenshot((dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) /
                            file);
    }
};

TEST_F(EndOfGameTest, AWonGameShowsTheWinWindowThenItsResultAndNewGameDealsTheNextWithAnInterstitial) {
    StageManager& manager = *StageManager::instance();
    PopUpManager& windows = *PopUpManager::Instance();
    // Copied now, because New Game replaces this entry and the two deals are compared at the end.
    const std::string firstDeal = GameSettings::Instance().calendarData[0];
    // Played by its stored solution through the command history, as a player's moves would be.
    manager.OnUserAction();
    ASSERT_NE(manager.commandFactory, nullptr);
    for (auto& command : manager.commandFactory->CreateSolutionCommands(
             manager.gameLogic->solution, GameSettings::Instance().isOneCardSet)) {
        manager.history.Execute(command, true);
        // One frame passes between commands, without waiting for the cards to arrive.
        harness->Step(1);
    }
    ASSERT_TRUE(harness->StepUntil([&] { return windows.winEffectScreen->ActiveSelf(); }, 2000));
    harness->StepSeconds(1.0);
    Shot("stage_win_window.png");
    const ScoreKeeper& keeper = *manager.GetManagerLogic();
    // Taken while the won game is still the current one; the window texts and the store are both
    // compared with these copies.
    const int score = keeper.score;
    const int moves = keeper.moves;
    const int seconds = keeper.ElapsedSeconds();
    // 1.0 + 2.8 = 3.8 seconds after the window was seen, just short of its four. The wait after
    // these checks allows 60 more steps for the change to the result.
    harness->StepSeconds(2.8);
    EXPECT_TRUE(windows.winEffectScreen->ActiveSelf()) << "the win window stays four seconds";
    EXPECT_FALSE(windows.winNormalScreen->ActiveSelf());
    ASSERT_TRUE(harness->StepUntil([&] { return windows.winNormalScreen->ActiveSelf(); }, 60));
    EXPECT_FALSE(windows.winEffectScreen->ActiveSelf());
    harness->StepSeconds(1.0);
    Shot("stage_result_window.png");

    auto* result = windows.winNormalScreen->GetComponent<ResultWindowScreen>();
    EXPECT_EQ(result->currentScoreText->GetText(), std::to_string(score));
    EXPECT_EQ(result->currentMovesText->GetText(), std::to_string(moves));
    // This game set every record of its mode: the best values are its own.
    EXPECT_EQ(result->bestScoreText->GetText(), std::to_string(score));
    EXPECT_EQ(result->bestMovesText->GetText(), std::to_string(moves));
    // Compares the two texts with each other, so the test does not depend on how a time is
    // written.
    EXPECT_EQ(result->currentTimeText->GetText(), result->bestTimeText->GetText());
    EXPECT_TRUE(result->eff_HighScrore->ActiveSelf()) << "a first win is a new best time";

    // The statistics of the win, read back from the store.
    GameObject* probe = GameObject::Create("Probe");
    // A fresh component loads from the store, so these values prove that the win was written and
    // not just held in memory.
    auto* stored = probe->AddComponent<StatsSettings>();
    stored->Load();
    // The statistics are kept per mode, and the same index picks the group in the statistics
    // window at the end.
    const int mode = ScoreKeeper::StatsMode();
    EXPECT_EQ(stored->gamesPlayed[mode], 1);
    EXPECT_EQ(stored->gamesWon[mode], 1);
    EXPECT_EQ(stored->topScore[mode], score);
    EXPECT_EQ(stored->moves[mode], moves);
    EXPECT_EQ(stored->shortestTime[mode], seconds);
    // With an empty store at the start, one win gives 1 played, 1 won and a streak of 1.
    EXPECT_EQ(stored->currentWinningStreak[mode], 1);
    EXPECT_EQ(stored->maxWinningStreak[mode], 1);
    EXPECT_EQ(stored->currentLosingStreak[mode], 0);
    GameObject::Destroy(probe);

    harness->ClickObject("New Game");
    harness->Step(2);
    auto shown = platform::AdsSdk::Presentation().fullScreen;
    ASSERT_TRUE(shown.has_value()) << "New Game shows an interstitial";
    EXPECT_EQ(shown->format, platform::AdFormat::Interstitial);
    // No player is there to dismiss the ad, so the test does it before waiting for the next deal.
    platform::AdsSdk::CloseFullScreenAd();
    // The table may already be at rest behind the result window, so the window has to be gone as
    // well.
    ASSERT_TRUE(
        harness->StepUntil([&] { return Settled() && !windows.winNormalScreen->ActiveSelf(); }, 3000));
    // Checked separately, since an empty entry would also differ from the first deal.
    EXPECT_FALSE(GameSettings::Instance().calendarData[0].empty());
    EXPECT_NE(GameSettings::Instance().calendarData[0], firstDeal) << "the next game is a new deal";
    EXPECT_FALSE(manager.GetManagerLogic()->isWon);

    // The statistics window shows the win too.
    windows.ShowStats();
    harness->StepSeconds(0.5);
    Shot("stage_stats_window.png");
    auto* stats = windows.statsScreen->GetComponent<StatsScreen>();
    EXPECT_EQ(stats->statsGroups[mode]->GamesWon->GetText(), "1");
    // One win in one game: 1 / 1 is 100%.
    EXPECT_EQ(stats->statsGroups[mode]->WinRate->GetText(), "100%");
}

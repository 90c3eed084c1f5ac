/*
 * Plays the end of a game on the full stage: winning, the windows that follow, the ads that button
 * presses call up, and the ways out to a dialog or the main menu. Each test starts on a dealt,
 * resting table, acts through clicks or direct calls, then steps frames until a window or an ad
 * shows. The stage, the windows and the settings are reached through shared instances, so SetUp
 * builds them in a fixed order and TearDown drops the harness before the world.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "TestWorld.h"
#include "ads/AdsController.h"
#include "content/settings/GameSettingsAsset.h"
#include "content/stage/StageScene.h"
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
#include "screens/DialogWindowScreen.h"
#include "screens/HUDController.h"
#include "screens/PopUpManager.h"
#include "screens/ResultWindowScreen.h"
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
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<platform::TestHarness> harness;

    void SetUp() override {
        world = std::make_unique<TestWorld>("windows_stage");
        // The store has to be open before the settings are registered and the stored data
        // prepared, and all of that comes before the scene loads.
        world->OpenStore();
        harness = std::make_unique<platform::TestHarness>(
            platform::TestHarness::Options{.width = 720, .height = 1280});
        RegisterGameSettings();
        platform::GameSetup setup;
        setup.width = 720;
        setup.height = 1280;
        RegisterStageScenes(setup);
        SplashScreen::PrepareStoredData();
        // The dance has its own tests; here the result follows the win window at once.
        GameSettings::Instance().isCongratsScreenSet = false;
        platform::SceneManager::LoadSceneImmediately("Stage");
        // The manager and its logic may not exist in the first frames, so they are tested before
        // Settled looks at the table.
        ASSERT_TRUE(harness->StepUntil(
            [this] { return StageManager::instance() && StageManager::instance()->gameLogic && Settled(); },
            3000));
    }
    void TearDown() override {
        harness.reset();
        world.reset();
    }
    // True when nothing moves the table any more: no deal, no auto-move, no card in flight, no
    // saved game still loading, no loading cover. A missing view counts as unsettled, while a
    // missing ContinueModeGame is no obstacle.
    bool Settled() const {
        auto* view = SolitaireStageViewHelperClass::instance();
        if (!view || view->IsDealing() || view->isAutoMoving) {
            return false;
        }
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
    // Pictures go to the folder named in WINDOWS_SHOTS, or to the temporary folder when it is not
    // set; no test reads them back.
    void Shot(const std::string& file) {
        const char* dir = std::getenv("WINDOWS_SHOTS");
        harness->Screenshot((dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) /
                            file);
    }
};

TEST_F(EndOfGameTest, AWonGameShowsTheWinWindowThenItsResultAndNewGameDealsTheNextWithAnInterstitial) {
    StageManager& manager = *StageManager::instance();
    PopUpManager& windows = *PopUpManager::Instance();
    // Both are taken before the win, after which the stored deal can no longer be read back.
    const std::string firstDeal = GameSettings::Instance().calendarData[0];
    const std::string caption = manager.DealCaption();
    ASSERT_EQ(caption.rfind("Deal ", 0), 0u) << "a deal of the file";
    // Played by its stored solution through the command history, as a player's moves would be.
    manager.OnUserAction();
    ASSERT_NE(manager.commandFactory, nullptr);
    for (auto& command : manager.commandFactory->CreateSolutionCommands(
             manager.gameLogic->solution, GameSettings::Instance().isOneCardSet)) {
        // Each command gets a single frame, so the next one follows while cards may still be in
        // flight.
        manager.history.Execute(command, true);
        harness->Step(1);
    }
    ASSERT_TRUE(harness->StepUntil([&] { return windows.winEffectScreen->ActiveSelf(); }, 2000));
    harness->StepSeconds(1.0);
    Shot("stage_win_window.png");
    const ScoreKeeper& keeper = *manager.GetManagerLogic();
    // Read now, before New Game deals again through the same keeper.
    const int score = keeper.score;
    const int moves = keeper.moves;
    const int seconds = keeper.ElapsedSeconds();
    // 1.0 and 2.8 seconds make 3.8, just short of the four; the result must then come within 60
    // frames.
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
    EXPECT_EQ(result->currentTimeText->GetText(), result->bestTimeText->GetText());
    EXPECT_TRUE(result->eff_HighScrore->ActiveSelf()) << "a first win is a new best time";
    ASSERT_NE(result->dealText, nullptr);
    // The won game's stored deal is gone by now; the caption still names it.
    EXPECT_EQ(result->dealText->GetText(), caption);

    // The statistics of the win, read back from the store.
    GameObject* probe = GameObject::Create("Probe");
    // A second StatsSettings that loads for itself shows what reached the store, not what the game
    // holds in memory.
    auto* stored = probe->AddComponent<StatsSettings>();
    stored->Load();
    const int mode = ScoreKeeper::StatsMode();
    EXPECT_EQ(stored->gamesPlayed[mode], 1);
    EXPECT_EQ(stored->gamesWon[mode], 1);
    EXPECT_EQ(stored->topScore[mode], score);
    EXPECT_EQ(stored->moves[mode], moves);
    EXPECT_EQ(stored->shortestTime[mode], seconds);
    EXPECT_EQ(stored->currentWinningStreak[mode], 1);
    EXPECT_EQ(stored->maxWinningStreak[mode], 1);
    EXPECT_EQ(stored->currentLosingStreak[mode], 0);
    GameObject::Destroy(probe);

    harness->ClickObject("New Game");
    harness->Step(2);
    auto shown = platform::AdsSdk::Presentation().fullScreen;
    ASSERT_TRUE(shown.has_value()) << "New Game shows an interstitial";
    EXPECT_EQ(shown->format, platform::AdFormat::Interstitial);
    // The wait for the next deal comes after closing the ad, which holds the full screen until
    // then.
    platform::AdsSdk::CloseFullScreenAd();
    // Settled alone could be true already for the won table, so the window's closing is awaited
    // with it.
    ASSERT_TRUE(
        harness->StepUntil([&] { return Settled() && !windows.winNormalScreen->ActiveSelf(); }, 3000));
    EXPECT_FALSE(GameSettings::Instance().calendarData[0].empty());
    EXPECT_NE(GameSettings::Instance().calendarData[0], firstDeal) << "the next game is a new deal";
    EXPECT_FALSE(manager.GetManagerLogic()->isWon);

    // The statistics window shows the win too.
    windows.ShowStats();
    harness->StepSeconds(0.5);
    Shot("stage_stats_window.png");
    auto* stats = windows.statsScreen->GetComponent<StatsScreen>();
    EXPECT_EQ(stats->statsGroups[mode]->GamesWon->GetText(), "1");
    EXPECT_EQ(stats->statsGroups[mode]->WinRate->GetText(), "100%");
}

namespace {
// Reduces the ad on screen to its format, or to nothing, so that tests can compare it in one step.
std::optional<platform::AdFormat> OnScreen() {
    auto shown = platform::AdsSdk::Presentation().fullScreen;
    return shown ? std::optional<platform::AdFormat>(shown->format) : std::nullopt;
}
}  // namespace

TEST_F(EndOfGameTest, TheHudButtonsShowARewardedAdOnTheirCountedPress) {
    struct Case {
        const char* button;
        int pressesToAd;
        double pause;  // a hint shows its move first
    } cases[] = {{"UndoButton", 6, 0.1}, {"HintButton", 6, 2.0}};
    harness->StepSeconds(1.5);  // the ads have loaded
    for (const Case& c : cases) {
        // The check precedes the press, so presses 1 to 5 must leave the screen free and the sixth
        // brings the ad, seen after the loop.
        for (int i = 1; i <= c.pressesToAd; ++i) {
            ASSERT_EQ(OnScreen(), std::nullopt) << c.button << " press " << i;
            harness->ClickObject(c.button);
            harness->StepSeconds(c.pause);
        }
        EXPECT_EQ(OnScreen(), platform::AdFormat::Rewarded) << c.button;
        harness->StepSeconds(5.5);
        EXPECT_TRUE(platform::AdsSdk::CloseFullScreenAd());
        harness->Step(2);
        // The shown ad is used up: the next button needs a new one, which gets 1.5 seconds to
        // load.
        AdsController::instance->RequestVideo();
        harness->StepSeconds(1.5);
    }
    // The solution button counts its presses the same way, every third one.
    auto* hud = HUDController::existing();
    ASSERT_NE(hud, nullptr);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_EQ(OnScreen(), std::nullopt) << "solution press " << i;
        // Calls the handler directly, so the button need not be on screen. Presses 1 and 2 stay
        // free of ads, the third shows one.
        hud->OnSolutionPressed();
        harness->Step(2);
    }
    EXPECT_EQ(OnScreen(), platform::AdFormat::Rewarded);
}

TEST_F(EndOfGameTest, NewGameChoicesShowThreeInterstitialsThenARewardedAd) {
    // The first and last choice are the same, yet one brings an interstitial and the other a
    // rewarded ad: the count decides, not the choice.
    const char* mix[] = {"Random Shuffle", "Restart This Game", "Winning Deal", "Random Shuffle"};
    const platform::AdFormat expected[] = {platform::AdFormat::Interstitial, platform::AdFormat::Interstitial,
                                           platform::AdFormat::Interstitial, platform::AdFormat::Rewarded};
    harness->StepSeconds(1.5);
    for (int i = 0; i < 4; ++i) {
        harness->ClickObject("NewButton");
        harness->Step(2);
        GameObject* row = nullptr;
        // Finds the row by its caption, so the test does not depend on its position; missing rows
        // and rows without text are passed over, and the search ends at the first match.
        for (int r = 0; r < 5 && !row; ++r) {
            GameObject* candidate = GameObject::FindGlobal("MenuRow" + std::to_string(r));
            auto* text = candidate ? candidate->GetComponentInChildren<platform::Text>() : nullptr;
            if (text && text->GetText() == mix[i]) {
                row = candidate;
            }
        }
        ASSERT_NE(row, nullptr) << mix[i] << " is not in the menu";
        harness->Click(platform::TestHarness::CenterOf(*row));
        harness->Step(2);
        EXPECT_EQ(OnScreen(), expected[i]) << "choice " << i + 1 << ": " << mix[i];
        if (OnScreen()) {
            harness->StepSeconds(5.5);
            platform::AdsSdk::CloseFullScreenAd();
        }
        // The next choice needs a table at rest, and the pause after it lets the next ad load.
        ASSERT_TRUE(harness->StepUntil([this] { return Settled(); }, 3000));
        harness->StepSeconds(1.5);
    }
}

TEST_F(EndOfGameTest, LeavingThePlaybackAsksDoneAndRestartDealsTheSameGameAgain) {
    StageManager& manager = *StageManager::instance();
    PopUpManager& windows = *PopUpManager::Instance();
    const std::string deal = GameSettings::Instance().calendarData[0];
    harness->ClickObject("SolutionButton");
    // Gives the playback time to start, so that the exit happens during it.
    harness->StepSeconds(2.5);
    harness->ClickObject("ExitButton");
    ASSERT_TRUE(harness->StepUntil([&] { return windows.dialogScreen->ActiveSelf(); }, 100));
    harness->StepSeconds(0.5);
    Shot("stage_dialog_done.png");
    auto* dialog = windows.dialogScreen->GetComponent<DialogWindowScreen>();
    EXPECT_EQ(dialog->headText->GetText(), "DONE");
    EXPECT_EQ(dialog->infoText->GetText(), "Would you like to start a new game?");
    ASSERT_EQ(dialog->createdButtons.size(), 2u);
    EXPECT_EQ(dialog->createdButtons[0]->Name(), "New Game");
    harness->ClickObject("Restart");
    ASSERT_TRUE(harness->StepUntil([&] { return !windows.dialogScreen->ActiveSelf() && Settled(); }, 3000));
    EXPECT_FALSE(manager.GetManagerLogic()->isWon);
    EXPECT_EQ(manager.history.Count(), 0u);
    // The deal's slot may be empty after a restart; a filled one must hold the same deal.
    EXPECT_TRUE(GameSettings::Instance().calendarData[0].empty() ||
                GameSettings::Instance().calendarData[0] == deal);
}

TEST_F(EndOfGameTest, TheHudMenuButtonBringsTheMainMenuAndPlayReturnsToTheSameGame) {
    const std::string deal = GameSettings::Instance().calendarData[0];
    // Play can be found only while the main menu is up, so its presence tells the menu from the
    // game.
    EXPECT_EQ(GameObject::FindGlobal("Play"), nullptr);
    harness->ClickObject("StatsButton");
    harness->StepSeconds(0.5);
    ASSERT_TRUE(PopUpManager::Instance()->statsScreen->ActiveSelf()) << "the HUD's statistics button";
    // The full path picks this window's button among others that may be named Back.
    harness->ClickObject("PopUpWindow/Holder/StatsScreen/Panel/Buttons/Back");
    harness->StepSeconds(0.5);
    EXPECT_FALSE(PopUpManager::Instance()->statsScreen->ActiveSelf());
    harness->ClickObject("BackButton");
    harness->Step(3);
    ASSERT_NE(GameObject::FindGlobal("Play"), nullptr);
    Shot("stage_main_menu.png");
    harness->ClickObject("Statistics");
    harness->StepSeconds(0.5);
    EXPECT_TRUE(PopUpManager::Instance()->statsScreen->ActiveSelf());
    // The device's back key closes the statistics window first; it must not go on to quit the app
    // from the menu beneath.
    harness->PressBack();
    harness->StepSeconds(0.5);
    EXPECT_FALSE(PopUpManager::Instance()->statsScreen->ActiveSelf());
    EXPECT_FALSE(platform::Application::IsQuitting());
    harness->ClickObject("Play");
    ASSERT_TRUE(harness->StepUntil([this] { return Settled(); }, 3000));
    EXPECT_EQ(GameObject::FindGlobal("Play"), nullptr);
    // The same deal string shows that Play resumed the game and dealt no new one.
    EXPECT_EQ(GameSettings::Instance().calendarData[0], deal);
}

/*
 * Runs the ads controller against the platform's ad SDK, frame by frame, and checks which ad is on
 * screen after launches, pauses, key presses and failed loads. Each test launches a controller,
 * steps a second or two so that the requested ads can load, triggers something and reads the
 * result from the SDK's presentation, the controller's flags and the log. The controller instance,
 * the banner, the SDK state and the stored preferences are shared statics, so a second launch
 * within a test has to go through Relaunch first.
 */
#include "WindowsFixture.h"
#include "ads/AdsController.h"
#include "platform/AdsSdk.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "screens/PopUpManager.h"

#include <SDL.h>

using platform::AdFormat;
using platform::Application;
using platform::AdsSdk;
using platform::GameObject;
using platform::PlayerPrefs;

class AdsTest : public WindowsTest {
protected:
    // The switches are set before the first frame is stepped, so the controller's first frame
    // already sees them.
    AdsController& Launch(bool showOpenAD = true, bool firstShowOpenAD = false) {
        GameObject* node = GameObject::Create("AdsController");
        auto* ads = node->AddComponent<AdsController>();
        ads->showOpenAD = showOpenAD;
        ads->firstShowOpenAD = firstShowOpenAD;
        H().Step(1);
        return *ads;
    }
    // Ends the running controller as a closed program would. The stored preferences are kept on
    // purpose: they make the next Launch count as a later one. References returned by an earlier
    // Launch are no longer valid afterwards.
    void Relaunch() {
        GameObject::Destroy(&AdsController::instance->Owner());
        H().Step(1);
        AdsSdk::Reset();
        // The banner is static and would otherwise outlive its controller.
        AdsController::bannerView.reset();
    }
    // Reports full-screen ads only; a visible banner still gives nullopt.
    std::optional<AdFormat> OnScreen() const {
        auto p = AdsSdk::Presentation();
        return p.fullScreen ? std::optional<AdFormat>(p.fullScreen->format) : std::nullopt;
    }
    // The time away passes between the two pause events, and the two frames after the resume let
    // an ad come up.
    void Background(double seconds) {
        H().GetEngine().RaisePause(true);
        H().StepSeconds(seconds);
        H().GetEngine().RaisePause(false);
        H().Step(2);
    }
    // Window events through SDL's queue, read by the next frame's poll.
    void PushWindowEvents(const std::vector<SDL_WindowEventID>& events) {
        // All events are queued before the one step, so a loss of focus and a minimise reach the
        // program in the same frame.
        for (SDL_WindowEventID id : events) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = static_cast<Uint8>(id);
            SDL_PushEvent(&e);
        }
        H().Step();
    }
};

TEST_F(AdsTest, TheAppOpenAdShowsFromTheSecondLaunchOn) {
    Launch();
    H().StepSeconds(2.0);
    EXPECT_EQ(OnScreen(), std::nullopt);
    // The first launch leaves this mark, and the launch after Relaunch finds it.
    EXPECT_EQ(PlayerPrefs::GetString("FirstOpenApp"), "false");
    // On a first launch the ad is not merely held back: none has been loaded.
    EXPECT_FALSE(H().Logs().Contains("Open ad loaded with response : "));
    Relaunch();
    Launch();
    H().StepSeconds(2.0);
    EXPECT_EQ(OnScreen(), AdFormat::AppOpen);
    EXPECT_TRUE(H().Logs().Contains("Open ad loaded with response : "));
    EXPECT_TRUE(AdsController::instance->isShowingAd);
    AdsSdk::CloseFullScreenAd();
    H().Step(2);
    EXPECT_FALSE(AdsController::instance->isShowingAd);
}

TEST_F(AdsTest, WithFirstShowTheAppOpenAdShowsOnTheFirstLaunchAndWithoutShowOpenAdNever) {
    Launch(true, true);
    H().StepSeconds(2.0);
    EXPECT_EQ(OnScreen(), AdFormat::AppOpen);
    AdsSdk::CloseFullScreenAd();
    Relaunch();
    // Marks the launch as a later one, so that the missing ad can only be due to showOpenAD being
    // off.
    PlayerPrefs::SetString("FirstOpenApp", "false");
    Launch(false, false);
    H().StepSeconds(2.0);
    EXPECT_EQ(OnScreen(), std::nullopt);
}

TEST_F(AdsTest, AResumeShowsAnInterstitialOnlyAfterMoreThanASecondAway) {
    // App-open ads are switched off so that an ad seen after a resume can only be the
    // interstitial.
    Launch(false);
    H().StepSeconds(2.0);
    EXPECT_TRUE(H().Logs().Contains("Interstitial ad loaded with response : "));
    Background(0.5);
    EXPECT_EQ(OnScreen(), std::nullopt);
    Background(2.0);
    EXPECT_EQ(OnScreen(), AdFormat::Interstitial);
    // Away again while the ad is up: the pause was the ad's, nothing more shows.
    int notReady = H().Logs().Count("Interstitial is not ready yet");
    Background(2.0);
    EXPECT_EQ(H().Logs().Count("Interstitial is not ready yet"), notReady);
    // An absence under an ad must leave no start time behind, or a later resume could count it.
    EXPECT_EQ(AdsController::instance->pausedAt, 0);
    AdsSdk::CloseFullScreenAd();
    H().Step(2);
    EXPECT_FALSE(AdsController::instance->isShowingAd);
    // The next interstitial was requested as the first one showed.
    H().StepSeconds(1.5);
    ASSERT_NE(AdsController::instance->interstitialAd, nullptr);
    EXPECT_TRUE(AdsController::instance->interstitialAd->CanShowAd());
}

TEST_F(AdsTest, FocusOnAnotherWindowIsNoTimeAwayButAMinimisedWindowIs) {
    Launch(false);
    H().StepSeconds(2.0);
    ASSERT_TRUE(H().Logs().Contains("Interstitial ad loaded with response : "));
    struct Case {
        const char* what;
        std::vector<SDL_WindowEventID> away, back;
        std::optional<AdFormat> shown;
    };
    // The order matters: the first case leaves the screen empty, while the second ends with an ad
    // up, which would spoil any case after it.
    const Case cases[] = {
        {"focus on another window", {SDL_WINDOWEVENT_FOCUS_LOST}, {SDL_WINDOWEVENT_FOCUS_GAINED}, std::nullopt},
        {"minimised",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED},
         {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
         AdFormat::Interstitial},
    };
    for (const Case& c : cases) {
        PushWindowEvents(c.away);
        H().StepSeconds(2.0);
        PushWindowEvents(c.back);
        H().Step(2);
        EXPECT_EQ(OnScreen(), c.shown) << c.what;
        EXPECT_EQ(AdsController::instance->isShowingAd, c.shown.has_value()) << c.what;
    }
}

// The back key (a real Escape through the engine) over a full-screen ad: it closes the ad once the close
// button shows and does nothing before; the program never quits, and a dialog beneath stays open.
TEST_F(AdsTest, EscapeOverAFullScreenAdClosesItOnlyOnceItsCloseButtonShows) {
    auto& ads = Launch(false);
    H().StepSeconds(2.0);
    // The dialog lies under the ads for the whole test. Had an Escape reached it or the quit
    // handling, the checks on dialogScreen or IsQuitting would fail.
    Manager().ShowDialog("RESET STATS", "Delete all stats data.\nAre you sure?",
                         {DialogChoice("Ok", 2, [] { PopUpManager::Instance()->Close(); })});
    H().StepSeconds(0.5);
    ads.ShowRewardBasedVideo();
    H().Step(2);
    ASSERT_EQ(OnScreen(), AdFormat::Rewarded);
    ASSERT_EQ(GameObject::FindGlobal("Ad Close"), nullptr) << "the countdown runs";
    H().PressKey(SDL_SCANCODE_ESCAPE);
    H().Step(2);
    EXPECT_EQ(OnScreen(), AdFormat::Rewarded);
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_TRUE(Manager().dialogScreen->ActiveSelf());

    // Six seconds outlast the countdown, after which the close button exists and Escape may act.
    H().StepSeconds(6.0);
    ASSERT_NE(GameObject::FindGlobal("Ad Close"), nullptr);
    H().PressKey(SDL_SCANCODE_ESCAPE);
    H().Step(2);
    EXPECT_EQ(OnScreen(), std::nullopt);
    EXPECT_EQ(GameObject::FindGlobal("Ad Screen"), nullptr);
    EXPECT_FALSE(ads.isShowingAd);
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_TRUE(Manager().dialogScreen->ActiveSelf()) << "only the ad closed";

    // An interstitial has its close button at once.
    ads.ShowInterstitial();
    H().Step(2);
    ASSERT_EQ(OnScreen(), AdFormat::Interstitial);
    H().PressKey(SDL_SCANCODE_ESCAPE);
    H().Step(2);
    EXPECT_EQ(OnScreen(), std::nullopt);
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_TRUE(Manager().dialogScreen->ActiveSelf());
}

TEST_F(AdsTest, ARewardedAdPaysItsCallbackOnlyWhenOneWasReady) {
    // Set before the launch, so that the very first requests fail.
    AdsSdk::Settings().offline = true;
    auto& ads = Launch(false);
    H().StepSeconds(2.0);
    EXPECT_TRUE(H().Logs().Contains("Rewarded ad failed to load an ad with error : "));
    EXPECT_TRUE(H().Logs().Contains("interstitial ad failed to load an ad with error : "));
    int rewards = 0;
    ads.ShowRewardBasedVideo([&] { ++rewards; });
    ads.ShowInterstitial();
    // As long as the wait that pays the reward further down, so the zero is not just a matter of
    // checking too early.
    H().StepSeconds(6.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(OnScreen(), std::nullopt);
    EXPECT_TRUE(H().Logs().Contains("Interstitial is not ready yet"));

    AdsSdk::Settings().offline = false;
    // The failed load is followed by an explicit request, and the wait after it gives the ad time
    // to arrive.
    ads.RequestVideo();
    H().StepSeconds(1.5);
    ads.ShowRewardBasedVideo([&] { ++rewards; });
    EXPECT_EQ(OnScreen(), AdFormat::Rewarded);
    H().StepSeconds(6.0);
    // Exactly one: the callback handed over while offline was dropped, not kept and paid along
    // with this ad.
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(H().Logs().Contains("Rewarded ad rewarded the user. Type: Reward, amount: 1."));
}

TEST_F(AdsTest, TheBannerLoadsAtStartAndFollowsItsSwitchAndVisibility) {
    auto& ads = Launch(false);
    H().StepSeconds(1.5);
    ASSERT_NE(AdsController::bannerView, nullptr);
    EXPECT_TRUE(H().Logs().Contains("HandleAdLoaded event received"));
    // Compared with the switch itself rather than a fixed value, so the check holds whichever way
    // showBanner is set by default.
    EXPECT_EQ(AdsController::bannerView->IsVisible(), ads.showBanner)
        << "shown at start only when switched on";
    ads.VisbileBanner(true);
    EXPECT_TRUE(AdsController::bannerView->IsVisible());
    ads.VisbileBanner(false);
    EXPECT_FALSE(AdsController::bannerView->IsVisible());
    // The banner was hidden just above, so its return must come from ShowBanner with the switch
    // on.
    ads.showBanner = true;
    ads.ShowBanner();
    EXPECT_TRUE(AdsController::bannerView->IsVisible());
}

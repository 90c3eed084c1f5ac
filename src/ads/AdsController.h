#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/AdsSdk.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
class DeviceOrientationHandler;

// The one way the game shows advertisements: it keeps one loaded ad of each full-screen format ready,
// shows an interstitial, a rewarded ad or the app-open ad on request, keeps the banner, and shows an
// interstitial when the player comes back after more than a second in the background.
class AdsController : public platform::Component {
public:
    static AdsController* instance;

    platform::AdPosition bannerPosition = platform::AdPosition::Bottom;
    std::string openAdUnitIdAndroid, bannerUnitIdAndroid, interstitialUnitIdAndroid, rewardedUnitIdAndroid;
    std::string appIdIos, bannerUnitIdIos, interstitialUnitIdIos, rewardedUnitIdIos;
    bool showGUI = false;
    bool showBanner = true;
    bool showOpenAD = true;
    bool firstShowOpenAD = false;

    static std::unique_ptr<platform::BannerView> bannerView;
    std::shared_ptr<platform::AppOpenAd> appOpenAd;
    std::shared_ptr<platform::InterstitialAd> interstitialAd;
    std::shared_ptr<platform::RewardedAd> rewardedAd;
    bool isShowingAd = false;
    float pausedAt = 0;
    float minBackgroundSeconds = 1;
    // The handler whose orientation changes ask for fresh full-screen ads; none skips them.
    DeviceOrientationHandler* orientation = nullptr;

    static const std::string& OutputMessage() { return outputMessage; }
    static void SetOutputMessage(std::string message);

    // The controller's ad values from the "AdsControllerSettings" asset, when one is registered.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    // Keeps the test panel's output line current.
    void Update() override;

    void ShowInterstitial();
    void ShowRewardBasedVideo(std::function<void()> callback = {});
    void VisbileBanner(bool visible);
    void ShowBanner();
    // The height of the banner strip on screen, in window pixels; 0 while none shows.
    float BannerHeightPixels() const;
    void ShowOpenAD();
    void RequestVideo();

    void RequestBanner();
    void DestroyBanner();
    void RequestInterstitial();
    void DestroyInterstitial();
    void RequestRewarded();
    void RequestAppOpen();

    // The rows of the schedule whose counting lives with their callers.
    // A device orientation change: fresh interstitial and rewarded ads.
    void OnOrientationChanged();
    // Starting a daily-challenge game from the calendar.
    void OnDailyGameStarted();
    // Unlocking a play background: the reward callback runs once the ad has paid out.
    void ShowForUnlock(std::function<void()> onRewarded);

private:
    static inline std::string outputMessage;
    int orientationSubscription = 0;
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::Text> panelOutput;
    mutable platform::Ref<platform::GameObject> bannerStrip;
    void BuildTestPanel();
};

/*
 * Loads and shows the banner, interstitial, rewarded and app-open ads of a scene. Awake copies the
 * settings, then Start initialises the SDK and requests the ads; loading finishes in callbacks
 * that store each ad in its member, where the Show methods look for it. Showing a full-screen ad
 * raises isShowingAd, which keeps OnApplicationPause from taking the ad's own pause for the player
 * leaving the game. The banner is static and is carried over to the next controller, while the
 * other ads are destroyed with this one.
 */
#include "ads/AdsController.h"

#include <algorithm>
#include <cstdio>

#include "ads/AdsControllerSettings.h"
#include "orientation/DeviceOrientationHandler.h"
#include "platform/AdsHousePresenter.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/Time.h"

using platform::AdError;
using platform::AdRequest;
using platform::Log;

// Null until a controller has run to the end of its Start, and again once that controller is
// destroyed.
AdsController* AdsController::instance = nullptr;
// Shared by all controllers: Start requests a banner when there is none or the old one was
// destroyed, and otherwise goes on with the one it finds.
std::unique_ptr<platform::BannerView> AdsController::bannerView;

namespace {
constexpr const char* kFirstOpenApp = "FirstOpenApp";
}

void AdsController::SetOutputMessage(std::string message) {
    outputMessage = std::move(message);
}

// Without the settings asset the members keep the values they were built with. The copy has to be
// done before Start, which reads the unit ids and the show flags.
void AdsController::Awake() {
    if (!platform::Resources::Has("AdsControllerSettings")) {
        return;
    }
    auto s = AdsControllerSettings::Load();
    bannerPosition = s->bannerPosition;
    openAdUnitIdAndroid = s->openAdUnitIdAndroid;
    bannerUnitIdAndroid = s->bannerUnitIdAndroid;
    interstitialUnitIdAndroid = s->interstitialUnitIdAndroid;
    rewardedUnitIdAndroid = s->rewardedUnitIdAndroid;
    appIdIos = s->appIdIos;
    bannerUnitIdIos = s->bannerUnitIdIos;
    interstitialUnitIdIos = s->interstitialUnitIdIos;
    rewardedUnitIdIos = s->rewardedUnitIdIos;
    showGUI = s->showGUI;
    showBanner = s->showBanner;
    showOpenAD = s->showOpenAD;
    firstShowOpenAD = s->firstShowOpenAD;
}

void AdsController::Start() {
    if (orientation != nullptr) {
        orientationSubscription =
            orientation->OnOrientationAdsRefresh.AddListener([this] { OnOrientationChanged(); });
    }
    platform::AdsHousePresenter::Install();
    platform::AdsSdk::SetiOSAppPauseOnBackground(true);
    platform::AdsSdk::Initialize();
    // The app-open ad is held back on the first start unless firstShowOpenAD is set. A missing key
    // reads as "true", meaning first start, and "false" is stored for later ones, so the old value
    // must be read before the write. While showOpenAD is off the key is not written, and the first
    // start with it on still counts as the first.
    if (showOpenAD) {
        std::string first = platform::PlayerPrefs::HasKey(kFirstOpenApp)
                                ? platform::PlayerPrefs::GetString(kFirstOpenApp)
                                : std::string("true");
        platform::PlayerPrefs::SetString(kFirstOpenApp, "false");
        if (firstShowOpenAD || first != "true") {
            RequestAppOpen();
        }
    }
    // After this bannerView is not null, which the Show and Hide calls below rely on.
    if (!bannerView || bannerView->IsDestroyed()) {
        RequestBanner();
    }
    if (showBanner) {
        bannerView->Show();
    } else {
        bannerView->Hide();
    }
    RequestRewarded();
    RequestInterstitial();
    instance = this;
    if (showGUI) {
        BuildTestPanel();
    }
}

void AdsController::OnDestroy() {
    // Another controller may already have put itself here, and its pointer must not be cleared.
    if (instance == this) {
        instance = nullptr;
    }
    // The handler outlives the scene.
    if (orientation != nullptr && !DeviceOrientationHandler::destroyed) {
        orientation->OnOrientationAdsRefresh.RemoveListener(orientationSubscription);
    }
    if (panel) {
        platform::GameObject::Destroy(panel.Get());
    }
    // The loaded ads die with the controller; their callbacks hold it.
    if (interstitialAd) {
        interstitialAd->Destroy();
    }
    if (rewardedAd) {
        rewardedAd->Destroy();
    }
    if (appOpenAd) {
        appOpenAd->Destroy();
    }
    // The banner lives on, but its closed listener captures this controller as a plain pointer and
    // would call into a dead object.
    if (bannerView) {
        bannerView->OnAdFullScreenContentClosed.RemoveAllListeners();
    }
}

// Shows an interstitial when the player returns after more than minBackgroundSeconds away. Left at
// 100 and back at 130, the 30 seconds are compared with that limit, and an equal value is not
// enough. A pausedAt of 0 means that no pause is recorded.
void AdsController::OnApplicationPause(bool paused) {
    // A full-screen ad can pause the application itself; forgetting the time here keeps its end
    // from bringing up another ad.
    if (isShowingAd) {
        pausedAt = 0;
        return;
    }
    double now = platform::Time::RealtimeSinceStartup();
    if (paused) {
        pausedAt = static_cast<float>(now);
        return;
    }
    if (pausedAt > 0 && now - pausedAt > minBackgroundSeconds) {
        ShowInterstitial();
    }
}

void AdsController::Update() {
    // panelOutput is empty unless the test panel was built. The comparison avoids setting the same
    // text again every frame.
    if (panelOutput && panelOutput->GetText() != outputMessage) {
        panelOutput->SetText(outputMessage);
    }
}

void AdsController::ShowInterstitial() {
    if (interstitialAd && interstitialAd->CanShowAd()) {
        isShowingAd = true;
        interstitialAd->Show();
        RequestInterstitial();
        return;
    }
    Log::Info("Interstitial is not ready yet");
}

// The callback runs when the reward is granted, not when the ad closes. If no ad is ready, the
// method returns and the callback is dropped without being run, so callers must not count on it.
void AdsController::ShowRewardBasedVideo(std::function<void()> callback) {
    if (!rewardedAd || !rewardedAd->CanShowAd()) {
        return;
    }
    isShowingAd = true;
    rewardedAd->Show([callback = std::move(callback)](platform::Reward reward) {
        if (callback) {
            callback();
        }
        char amount[32];
        // %g prints a whole amount without trailing zeros: 10 becomes "10", where std::to_string
        // would give "10.000000".
        std::snprintf(amount, sizeof amount, "%g", reward.amount);
        Log::Info("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + amount + ".");
    });
}

// Follows its argument and ignores the showBanner setting, unlike ShowBanner.
void AdsController::VisbileBanner(bool visible) {
    if (!bannerView) {
        return;
    }
    bannerView->Hide();
    if (visible) {
        bannerView->Show();
    }
}

void AdsController::ShowBanner() {
    if (!bannerView) {
        return;
    }
    if (showBanner) {
        bannerView->Show();
    } else {
        bannerView->Hide();
    }
}

// Height of the banner strip on screen, or 0 while no banner is loaded and visible or its strip is
// missing or inactive.
float AdsController::BannerHeightPixels() const {
    if (!bannerView || !bannerView->IsLoaded() || !bannerView->IsVisible()) {
        return 0;
    }
    // The strip as the stand-in draws it; its place on screen is the room it takes. Looked up once:
    // this is asked every frame.
    if (!bannerStrip) {
        bannerStrip = platform::GameObject::FindGlobal("House Ads/Ad Banner");
    }
    if (!bannerStrip || !bannerStrip->ActiveInHierarchy()) {
        return 0;
    }
    platform::Vector2 corners[4];
    bannerStrip->Transform().GetWorldCorners(corners);
    // Taking the lowest and highest of the four corners makes the result independent of their
    // order: corners at y 0, 100, 100 and 0 give 100.
    float low = corners[0].y;
    float high = corners[0].y;
    for (const platform::Vector2& corner : corners) {
        low = std::min(low, corner.y);
        high = std::max(high, corner.y);
    }
    return high - low;
}

void AdsController::ShowOpenAD() {
    if (appOpenAd && appOpenAd->CanShowAd()) {
        isShowingAd = true;
        appOpenAd->Show();
    }
}

void AdsController::RequestVideo() {
    RequestInterstitial();
    RequestRewarded();
}

// Also called by the banner's own closed event, so that a new banner follows one whose full-screen
// content was closed.
void AdsController::RequestBanner() {
    DestroyBanner();
    bannerView = std::make_unique<platform::BannerView>(bannerUnitIdAndroid, platform::AdSize::Banner(),
                                                        bannerPosition);
    bannerView->OnBannerAdLoaded.AddListener([] { Log::Info("HandleAdLoaded event received"); });
    bannerView->OnAdFullScreenContentOpened.AddListener([] { Log::Info("HandleAdOpened event received"); });
    bannerView->OnAdFullScreenContentClosed.AddListener([this] {
        Log::Info("HandleAdClosed event received");
        RequestBanner();
    });
    bannerView->LoadAd(AdRequest{});
}

// Resetting the pointer matters as much as Destroy: the other banner methods test it and then do
// nothing, and BannerHeightPixels returns 0.
void AdsController::DestroyBanner() {
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
}

void AdsController::DestroyInterstitial() {
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
}

void AdsController::RequestInterstitial() {
    DestroyInterstitial();
    // The load can finish after the controller is gone, so the callbacks hold a Ref and test it
    // instead of capturing this. An ad that arrives too late has no owner and is destroyed on the
    // spot.
    platform::Ref<AdsController> self(this);
    platform::InterstitialAd::Load(
        interstitialUnitIdAndroid, AdRequest{},
        [self](std::shared_ptr<platform::InterstitialAd> ad, std::optional<AdError> error) {
            if (error || !ad) {
                Log::Error("interstitial ad failed to load an ad with error : " +
                           (error ? error->ToString() : ""));
                return;
            }
            Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
            if (!self) {
                ad->Destroy();
                return;
            }
            self->interstitialAd = ad;
            ad->OnAdFullScreenContentClosed.AddListener([self] {
                if (self) {
                    self->isShowingAd = false;
                }
            });
            ad->OnAdFullScreenContentFailed.AddListener([](AdError e) {
                Log::Error("Interstitial ad failed to open full screen content with error : " + e.ToString());
            });
        });
}

// Drops the rewarded ad in hand before asking for another, so until the load succeeds
// ShowRewardBasedVideo does nothing. After a failed load the member stays empty and no new attempt
// is made here.
void AdsController::RequestRewarded() {
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    platform::Ref<AdsController> self(this);
    platform::RewardedAd::Load(
        rewardedUnitIdAndroid, AdRequest{},
        [self](std::shared_ptr<platform::RewardedAd> ad, std::optional<AdError> error) {
            if (error || !ad) {
                Log::Error("Rewarded ad failed to load an ad with error : " +
                           (error ? error->ToString() : ""));
                return;
            }
            Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
            if (!self) {
                ad->Destroy();
                return;
            }
            self->rewardedAd = ad;
            // Lowers the flag raised by ShowRewardBasedVideo, so that later pauses count as the
            // player leaving again. The Ref is tested once more because the ad may close after the
            // controller is destroyed.
            ad->OnAdFullScreenContentClosed.AddListener([self] {
                if (self) {
                    self->isShowingAd = false;
                }
            });
        });
}

// The app-open ad has no separate trigger: it is shown as soon as it has loaded, at whatever
// moment that is.
void AdsController::RequestAppOpen() {
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    platform::Ref<AdsController> self(this);
    platform::AppOpenAd::Load(
        openAdUnitIdAndroid, AdRequest{},
        [self](std::shared_ptr<platform::AppOpenAd> ad, std::optional<AdError> error) {
            if (error || !ad) {
                Log::Error("Open ad failed to load an ad with error : " + (error ? error->ToString() : ""));
                return;
            }
            Log::Info("Open ad loaded with response : " + ad->GetResponseInfo().ToString());
            if (!self) {
                ad->Destroy();
                return;
            }
            // Must be stored before ShowOpenAD below, which takes the ad from this member.
            self->appOpenAd = ad;
            ad->OnAdFullScreenContentClosed.AddListener([self] {
                if (self) {
                    self->isShowingAd = false;
                }
            });
            self->ShowOpenAD();
        });
}

// Replaces both the interstitial and the rewarded ad, even if they were loaded and not yet shown;
// the banner is left as it is.
void AdsController::OnOrientationChanged() {
    RequestVideo();
}

// Passes no callback, so the reward is logged and has no other effect.
void AdsController::OnDailyGameStarted() {
    ShowRewardBasedVideo();
}

void AdsController::ShowForUnlock(std::function<void()> onRewarded) {
    ShowRewardBasedVideo(std::move(onRewarded));
}

// Builds a panel of buttons that call the ad methods by hand, plus a line of text that Update
// fills from outputMessage. Sizes are fractions of the screen measured once here, so the panel
// does not follow a later change of screen size.
void AdsController::BuildTestPanel() {
    using namespace platform;
    GameObject* root = GameObject::Create("AdsTestPanel");
    // One below the order of the ads' canvas, so that an ad covers the panel.
    root->AddComponent<Canvas>()->SetSortingOrder(AdsHousePresenter::CanvasSortingOrder - 1);
    panel = root;
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // x and y are fractions from the top left corner, while the anchor is at the bottom left,
    // hence h - y * h. On a 1000 by 2000 screen the first button has its top left at (100, 1900)
    // and is 350 by 300, so it ends at 1600; the next starts at 1550, leaving a gap of 50.
    auto addButton = [&](const char* label, float x, float y, std::function<void()> action) {
        GameObject* node = GameObject::Create(label, root);
        auto& rt = node->Transform();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 1});
        rt.SetSizeDelta({0.35f * w, 0.15f * h});
        rt.SetAnchoredPosition({x * w, h - y * h});
        node->AddComponent<Image>()->SetColor({0.15f, 0.15f, 0.2f, 0.85f});
        node->AddComponent<Button>()->onClick.AddListener(std::move(action));
        GameObject* caption = GameObject::Create("Label", node);
        caption->Transform().SetAnchors({0, 0}, {1, 1});
        caption->Transform().SetSizeDelta({0, 0});
        auto* text = caption->AddComponent<Text>();
        text->SetText(label);
        text->SetFontSize(static_cast<int>(0.035f * w));
        text->SetAlignment(TextAnchor::MiddleCenter);
        // The caption fills the whole button, so it is kept out of hit testing and the press
        // reaches the button beneath.
        text->SetRaycastTarget(false);
    };
    addButton("Request\nBanner", 0.10f, 0.05f, [this] { RequestBanner(); });
    addButton("Destroy\nBanner", 0.10f, 0.225f, [this] { DestroyBanner(); });
    addButton("Request\nInterstitial", 0.10f, 0.40f, [this] { RequestInterstitial(); });
    addButton("Show\nInterstitial", 0.10f, 0.575f, [this] { ShowInterstitial(); });
    addButton("Destroy\nInterstitial", 0.10f, 0.75f, [this] { DestroyInterstitial(); });
    addButton("Request\nRewarded Video", 0.55f, 0.05f, [this] { RequestRewarded(); });
    addButton("Show\nRewarded Video", 0.55f, 0.225f, [this] { ShowRewardBasedVideo(); });
    GameObject* output = GameObject::Create("Output", root);
    auto& rt = output->Transform();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 1});
    rt.SetSizeDelta({0.35f * w, 0.05f * h});
    rt.SetAnchoredPosition({0.55f * w, h - 0.925f * h});
    auto* text = output->AddComponent<Text>();
    text->SetFontSize(static_cast<int>(0.035f * w));
    text->SetRaycastTarget(false);
    // Kept for Update, which starts writing messages once this is set.
    panelOutput = text;
}

#pragma once

#include "platform/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// A local stand-in for an ads SDK. It serves house ads only: loads finish after a short delay on
// the SDK's own clock (stepped by AdsSdk::Update), full-screen ads stay on screen until their close
// button is pressed, and switches make it offline or make loads or shows fail. Every result and
// event is delivered from AdsSdk::Update on the main thread, never from inside the call that caused it.

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
    int width = 320;
    int height = 50;
    // The standard banner, 320 × 50.
    static AdSize Banner() { return {320, 50}; }
};

// Targeting is not modelled: every request is the same.
struct AdRequest {};

class AdError {
public:
    static constexpr int InternalError = 0;
    static constexpr int InvalidRequest = 1;
    static constexpr int NetworkError = 2;
    static constexpr int NoFill = 3;
    static constexpr int ShowFailed = 4;

    AdError(int code, std::string message) : code_(code), message_(std::move(message)) {}
    int GetCode() const { return code_; }
    const std::string& GetMessage() const { return message_; }
    std::string GetDomain() const { return "house-ads"; }
    // "Code: 2, Domain: house-ads, Message: ..."
    std::string ToString() const;

private:
    int code_;
    std::string message_;
};

struct ResponseInfo {
    std::string responseId;
    std::string adapter = "HouseAds";
    std::string unitId;
    // A compact JSON object of the three members.
    std::string ToString() const;
};

struct Reward {
    std::string type = "Reward";
    double amount = 1;
};

// The switches of the stand-in; AdsSdk::Settings() returns the live ones.
struct AdsSettings {
    float loadDelaySeconds = 1.0f;  // a load's time from request to result
    bool offline = false;           // loads fail with a network error
    bool failLoads = false;         // loads fail with no fill
    bool failShows = false;         // full-screen ads fail to open
    float rewardSeconds = 5.0f;     // a rewarded ad's countdown to its reward and close button
    float expirySeconds = 3600.0f;  // a loaded full-screen ad can no longer be shown after this
    Reward reward;                  // what rewarded ads grant
};

// What is on screen, for whatever draws it.
struct AdsPresentation {
    struct FullScreen {
        AdFormat format = AdFormat::Interstitial;  // Banner: the page a tapped banner opens
        std::string unitId;
        int creative = 0;       // which house promo to draw
        float secondsLeft = 0;  // of a rewarded ad's countdown
        bool closable = true;   // the close button is there
        bool rewardEarned = false;
    };
    struct Strip {
        AdPosition position = AdPosition::Bottom;
        AdSize size;
        std::string unitId;
        int creative = 0;
    };
    std::optional<FullScreen> fullScreen;
    std::optional<Strip> banner;
};

// Draws the presentation and reports the player's presses back through AdsSdk::CloseFullScreenAd
// and AdsSdk::ClickBanner.
class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    // Called whenever what is on screen changes, and every step of a countdown.
    virtual void Present(const AdsPresentation& presentation) = 0;
};

class AdsSdk {
public:
    // Loads requested before this wait, and start their delay once it is called.
    static void Initialize();
    static bool IsInitialized();
    // Recorded only: no platform here pauses the application for an ad.
    static void SetiOSAppPauseOnBackground(bool pause);
    static bool IOSAppPauseOnBackground();

    static AdsSettings& Settings();
    // Advances the SDK's clock by dt real seconds: finishes due loads, runs countdowns, and delivers
    // every pending result and event.
    static void Update(float dt);
    // Not owned; null for none. What is on screen is presented to it at once.
    static void SetPresenter(IAdPresenter* presenter);
    static IAdPresenter* Presenter();
    static AdsPresentation Presentation();

    // The player's presses. Close succeeds only while the close button is shown.
    static bool CloseFullScreenAd();
    static bool ClickBanner();
    static bool IsShowingFullScreen();
    static int PendingLoadCount();
    // Seconds on the SDK's clock.
    static double Now();

    // Forgets every ad, banner, pending load and event and restores the default settings
    // (the presenter stays).
    static void Reset();
};

// A full-screen ad of any format. Shown at most once; Destroy while it is on screen leaves it up
// until it is closed, and its closed event still comes.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdFormat Format() const { return format_; }
    const std::string& UnitId() const { return unitId_; }
    // Loaded, not shown yet, not destroyed, not expired, and no other full-screen ad on screen.
    bool CanShowAd() const;
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    ResponseInfo GetResponseInfo() const { return response_; }

    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<AdError> OnAdFullScreenContentFailed;

protected:
    FullScreenAd(AdFormat format, std::string unitId, ResponseInfo response, int creative);
    void ShowWith(std::function<void(Reward)> onReward);

private:
    friend struct AdsInternals;
    AdFormat format_;
    std::string unitId_;
    ResponseInfo response_;
    int creative_;
    double loadedAt_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class InterstitialAd : public FullScreenAd {
public:
    // Exactly one of the two is set.
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    void Show();

private:
    using FullScreenAd::FullScreenAd;
};

class RewardedAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    // The callback gets the reward once the countdown has run out; closing earlier is not offered.
    void Show(std::function<void(Reward)> onUserEarnedReward);

private:
    using FullScreenAd::FullScreenAd;
};

class AppOpenAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    void Show();

private:
    using FullScreenAd::FullScreenAd;
};

// A banner strip. Shown by default once loaded; Hide and Show switch it; Destroy (or destruction)
// removes it and stops its events. A tap on the strip opens a full-screen promo page.
class BannerView {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // A new load replaces one still running.
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool IsLoaded() const;
    bool IsVisible() const;
    bool IsDestroyed() const;
    const std::string& UnitId() const { return unitId_; }
    AdSize Size() const { return size_; }
    AdPosition Position() const { return position_; }
    ResponseInfo GetResponseInfo() const;

    Event<> OnBannerAdLoaded;
    Event<AdError> OnBannerAdLoadFailed;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;

private:
    friend struct AdsInternals;
    uint64_t id_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
};

}  // namespace platform

/*
 * Drives the ad SDK through loading, showing, closing and destroying ads, and checks the events
 * and the picture each step leaves behind. Time moves when a test calls AdsSdk::Update, mostly
 * through Run, so delays, countdowns and expiry fall on known frames. The SDK's state is static
 * and shared by the tests, so the fixture resets it around each one, and some tests reset it again
 * between cases. What should be drawn goes to the recording presenter, whose last presentation the
 * assertions read, while listeners count the events that a later Update delivers.
 */
#include "platform/AdsSdk.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Records what the SDK asks to be drawn.
class RecordingPresenter : public IAdPresenter {
public:
    void Present(const AdsPresentation& presentation) override {
        ++calls;
        // Keeps a copy, so a test can still read the latest picture after the SDK call has
        // returned.
        last = presentation;
    }
    int calls = 0;
    AdsPresentation last;
};

class AdsSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        // Reset also takes back initialisation, so Initialize has to follow it before a load can
        // finish.
        AdsSdk::Reset();
        AdsSdk::Initialize();
        AdsSdk::Settings().loadDelaySeconds = 1.0f;
        AdsSdk::SetPresenter(&presenter_);
    }
    void TearDown() override {
        // The SDK's static state outlives the fixture, while presenter_ is a member of it, so the
        // pointer is taken back before the fixture goes away.
        AdsSdk::SetPresenter(nullptr);
        AdsSdk::Reset();
        Log::SetQuiet(false);
    }
    // Steps the SDK's clock in frames of 1/16 s, which add up without rounding.
    static void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame: 0.9375 s gives 15.5 and so
        // 15 frames, 1 s gives 16.5 and so 16.
        for (int i = 0; i < static_cast<int>(seconds * 16 + 0.5f); ++i) {
            AdsSdk::Update(0.0625f);
        }
    }
    // Returns null when the load fails, so callers assert on the result before using it. The
    // callback writes to a local by reference, so the load delay must not exceed the one second
    // that is run here.
    template <class Ad>
    static std::shared_ptr<Ad> LoadNow(const std::string& unit = "unit") {
        std::shared_ptr<Ad> loaded;
        Ad::Load(unit, AdRequest{}, [&](std::shared_ptr<Ad> ad, std::optional<AdError>) { loaded = ad; });
        Run(1.0f);
        return loaded;
    }
    RecordingPresenter presenter_;
};

// The result a load of one format reported: the ad or the error code, and when.
struct LoadResult {
    int results = 0;
    bool gotAd = false;
    // -1 means no error, both before a report and after a successful load; results and gotAd tell
    // the two apart.
    int errorCode = -1;
};

// Starts one load and returns at once; the result fills in during later updates. The callbacks
// share ownership of it, so it stays valid for as long as they exist. A banner's view must live
// until its load reports, so it moves into the caller's vector, whereas the other formats hand
// their ad to the callback, which only checks it for null.
std::shared_ptr<LoadResult> StartLoad(AdFormat format, const std::string& unit,
                                      std::vector<std::unique_ptr<BannerView>>& banners) {
    auto result = std::make_shared<LoadResult>();
    auto report = [result](bool ad, int errorCode) {
        ++result->results;
        result->gotAd = ad;
        result->errorCode = errorCode;
    };
    auto code = [](const std::optional<AdError>& error) { return error ? error->GetCode() : -1; };
    switch (format) {
        case AdFormat::Interstitial:
            InterstitialAd::Load(unit, {},
                                 [report, code](auto ad, auto error) { report(ad != nullptr, code(error)); });
            break;
        case AdFormat::Rewarded:
            RewardedAd::Load(unit, {},
                             [report, code](auto ad, auto error) { report(ad != nullptr, code(error)); });
            break;
        case AdFormat::AppOpen:
            AppOpenAd::Load(unit, {},
                            [report, code](auto ad, auto error) { report(ad != nullptr, code(error)); });
            break;
        case AdFormat::Banner: {
            auto banner = std::make_unique<BannerView>(unit, AdSize::Banner(), AdPosition::Bottom);
            // A banner reports success and failure through separate events instead of one
            // callback. Both listeners are added before LoadAd, so neither outcome can be missed.
            banner->OnBannerAdLoaded.AddListener([report] { report(true, -1); });
            banner->OnBannerAdLoadFailed.AddListener(
                [report](AdError error) { report(false, error.GetCode()); });
            banner->LoadAd({});
            banners.push_back(std::move(banner));
            break;
        }
    }
    return result;
}

TEST_F(AdsSdkTest, EveryFormatLoadsAfterTheDelayOrFailsWithTheSwitchedError) {
    struct Case {
        const char* name;
        bool offline;
        bool failLoads;
        std::string unit;
        int errorCode;  // -1: loads
    };
    const Case cases[] = {
        {"online", false, false, "unit", -1},
        {"offline", true, false, "unit", AdError::NetworkError},
        {"failing loads", false, true, "unit", AdError::NoFill},
        {"offline wins over failing", true, true, "unit", AdError::NetworkError},
        {"empty unit id", false, false, "", AdError::InvalidRequest},
    };
    const AdFormat formats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen,
                                AdFormat::Banner};
    for (const Case& c : cases) {
        for (AdFormat format : formats) {
            SCOPED_TRACE(std::string(c.name) + ", format " + std::to_string(static_cast<int>(format)));
            // Each pair of case and format starts from a fresh SDK, so a switch or a pending load
            // from the previous pair cannot change the result.
            AdsSdk::Reset();
            AdsSdk::Initialize();
            AdsSdk::Settings().loadDelaySeconds = 1.0f;
            AdsSdk::Settings().offline = c.offline;
            AdsSdk::Settings().failLoads = c.failLoads;
            std::vector<std::unique_ptr<BannerView>> banners;
            std::shared_ptr<LoadResult> result = StartLoad(format, c.unit, banners);
            // Stops one frame short of the delay: 15 frames of 0.0625 s make 0.9375 s, so the next
            // single frame has to bring the result. Failures wait just as long, even the one for
            // an empty unit id.
            Run(0.9375f);
            EXPECT_EQ(result->results, 0) << "a result came before the delay";
            Run(0.0625f);
            EXPECT_EQ(result->results, 1);
            // One column gives both expectations: a negative code means an ad must arrive, any
            // other code means none may.
            EXPECT_EQ(result->gotAd, c.errorCode < 0);
            EXPECT_EQ(result->errorCode, c.errorCode);
            Run(2.0f);
            EXPECT_EQ(result->results, 1) << "a load reported twice";
            EXPECT_EQ(AdsSdk::PendingLoadCount(), 0);
        }
    }
}

TEST_F(AdsSdkTest, LoadsRequestedBeforeInitialisingWaitForIt) {
    // Undoes the fixture's Initialize, so the load has to stay pending through the three seconds
    // of updates that follow, and then finish within one second of initialising.
    AdsSdk::Reset();
    bool loaded = false;
    InterstitialAd::Load("unit", {}, [&](auto ad, auto) { loaded = ad != nullptr; });
    Run(3.0f);
    EXPECT_FALSE(loaded);
    AdsSdk::Initialize();
    Run(1.0f);
    EXPECT_TRUE(loaded);
}

TEST_F(AdsSdkTest, InterstitialOpensStaysUntilClosedAndIsSpentAfterwards) {
    auto ad = LoadNow<InterstitialAd>();
    ASSERT_TRUE(ad);
    EXPECT_NE(ad->GetResponseInfo().ToString().find("\"UnitId\":\"unit\""), std::string::npos);
    int opened = 0, closed = 0;
    std::vector<std::string> failures;
    ad->OnAdFullScreenContentOpened.AddListener([&] { ++opened; });
    ad->OnAdFullScreenContentClosed.AddListener([&] { ++closed; });
    ad->OnAdFullScreenContentFailed.AddListener([&](AdError e) { failures.push_back(e.GetMessage()); });
    // Loaded before the first ad is shown, so its CanShowAd separates a busy screen from a spent
    // ad: false while the first is up, true again once that one has closed.
    auto second = LoadNow<InterstitialAd>();

    ASSERT_TRUE(ad->CanShowAd());
    // Show changes the picture before it returns, but the opened event is held back until the next
    // Update. Code that reacts to the event therefore never runs inside the Show call.
    ad->Show();
    ASSERT_TRUE(presenter_.last.fullScreen.has_value()) << "the ad appears at once";
    EXPECT_EQ(presenter_.last.fullScreen->format, AdFormat::Interstitial);
    EXPECT_TRUE(presenter_.last.fullScreen->closable);
    EXPECT_EQ(opened, 0) << "events come from Update, not from inside Show";
    AdsSdk::Update(0.1f);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(second->CanShowAd()) << "another full-screen ad is on screen";

    Run(30.0f);
    EXPECT_TRUE(AdsSdk::IsShowingFullScreen()) << "it waits for the player";
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(AdsSdk::CloseFullScreenAd());
    EXPECT_FALSE(presenter_.last.fullScreen.has_value());
    AdsSdk::Update(0.1f);
    EXPECT_EQ(closed, 1);
    // The return value says whether there was an ad to close, so a second call in a row gives
    // false.
    EXPECT_FALSE(AdsSdk::CloseFullScreenAd());

    EXPECT_FALSE(ad->CanShowAd());
    // Showing a spent ad opens nothing: it turns into one failure message, and opened stays at 1.
    ad->Show();
    AdsSdk::Update(0.1f);
    EXPECT_EQ(failures, std::vector<std::string>{"The ad has already been shown."});
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(second->CanShowAd());
}

TEST_F(AdsSdkTest, DestroyingTheAdOnScreenStillEndsWithItsClosedEvent) {
    // Requesting the next interstitial while one shows destroys the one on screen.
    auto ad = LoadNow<InterstitialAd>();
    int closed = 0;
    ad->OnAdFullScreenContentClosed.AddListener([&] { ++closed; });
    ad->Show();
    ad->Destroy();
    // The weak pointer watches the ad without keeping it alive. After the reset below the test
    // owns nothing, so an ad that still delivers its closed event must have been held by the SDK.
    std::weak_ptr<InterstitialAd> watch = ad;
    ad.reset();
    AdsSdk::Update(0.1f);
    EXPECT_TRUE(AdsSdk::IsShowingFullScreen());
    EXPECT_TRUE(AdsSdk::CloseFullScreenAd());
    AdsSdk::Update(0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(watch.expired()) << "the SDK lets go of the ad once it is closed";
}

TEST_F(AdsSdkTest, AdsThatCannotShowReportFailedToOpenAndShowNothing) {
    struct Case {
        const char* name;
        std::function<void(InterstitialAd&)> spoil;
        // CanShowAd foresees a destroyed or expired ad, but not a failure switched on for the show
        // itself, so that case says true and still fails.
        bool canShow;  // what the ad says before the attempt
        const char* message;
    };
    const Case cases[] = {
        {"destroyed", [](InterstitialAd& ad) { ad.Destroy(); }, false, "The ad has been destroyed."},
        {"expired", [](InterstitialAd&) { Run(61.0f); }, false, "The ad has expired."},
        {"shows switched to fail", [](InterstitialAd&) { AdsSdk::Settings().failShows = true; }, true,
         "The ad failed to show full-screen content."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsSdk::Reset();
        AdsSdk::Initialize();
        // Set before loading and far above the second that LoadNow runs, so the ad is still fresh
        // when handed out. The expired case then runs 61 s against this limit of 60.
        AdsSdk::Settings().expirySeconds = 60.0f;
        auto ad = LoadNow<InterstitialAd>();
        ASSERT_TRUE(ad);
        std::vector<AdError> failures;
        ad->OnAdFullScreenContentFailed.AddListener([&](AdError e) { failures.push_back(e); });
        c.spoil(*ad);
        EXPECT_EQ(ad->CanShowAd(), c.canShow);
        ad->Show();
        AdsSdk::Update(0.1f);
        EXPECT_FALSE(AdsSdk::IsShowingFullScreen());
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].GetMessage(), c.message);
    }
}

TEST_F(AdsSdkTest, RewardedAdGrantsTheRewardAfterItsCountdownAndOnlyThenOffersClose) {
    AdsSdk::Settings().reward = Reward{"coins", 3};
    auto ad = LoadNow<RewardedAd>();
    ASSERT_TRUE(ad);
    std::vector<Reward> rewards;
    int closed = 0;
    ad->OnAdFullScreenContentClosed.AddListener([&] { ++closed; });
    ad->Show([&](Reward r) { rewards.push_back(r); });
    ASSERT_TRUE(presenter_.last.fullScreen.has_value());
    EXPECT_FALSE(presenter_.last.fullScreen->closable);
    // No Update has run since Show, so the whole countdown is still left.
    EXPECT_FLOAT_EQ(presenter_.last.fullScreen->secondsLeft, 5.0f);

    // 79 frames of 0.0625 s make 4.9375 s, which leaves exactly one frame of the five seconds.
    // That last frame must both grant the reward and make the ad closable.
    Run(4.9375f);
    EXPECT_TRUE(rewards.empty());
    EXPECT_FLOAT_EQ(presenter_.last.fullScreen->secondsLeft, 0.0625f);
    EXPECT_FALSE(AdsSdk::CloseFullScreenAd()) << "no close button during the countdown";
    Run(0.0625f);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].type, "coins");
    EXPECT_EQ(rewards[0].amount, 3);
    EXPECT_TRUE(presenter_.last.fullScreen->closable);
    EXPECT_TRUE(presenter_.last.fullScreen->rewardEarned);
    Run(2.0f);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(AdsSdk::CloseFullScreenAd());
    AdsSdk::Update(0.1f);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsSdkTest, BannerStripFollowsLoadShowHideAndDestroy) {
    auto banner = std::make_unique<BannerView>("strip", AdSize::Banner(), AdPosition::Top);
    int loaded = 0, opened = 0, closed = 0;
    banner->OnBannerAdLoaded.AddListener([&] { ++loaded; });
    banner->OnAdFullScreenContentOpened.AddListener([&] { ++opened; });
    banner->OnAdFullScreenContentClosed.AddListener([&] { ++closed; });
    banner->LoadAd({});
    Run(0.5f);
    banner->LoadAd({});  // the newer load replaces the first
    // At 1.0 s the first load would have been due. Nothing is reported, because the second load,
    // requested at 0.5 s, waits its own full second and comes due at 1.5 s.
    Run(0.5f);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(presenter_.last.banner.has_value());
    Run(0.5f);
    EXPECT_EQ(loaded, 1);
    ASSERT_TRUE(presenter_.last.banner.has_value());
    EXPECT_EQ(presenter_.last.banner->position, AdPosition::Top);
    EXPECT_EQ(presenter_.last.banner->size.height, 50);

    // Hide and Show act on the picture at once, with no Update between, and the loaded ad survives
    // hiding: Show brings it back without another load.
    banner->Hide();
    EXPECT_FALSE(presenter_.last.banner.has_value());
    EXPECT_FALSE(AdsSdk::ClickBanner()) << "a hidden banner cannot be tapped";
    banner->Show();
    EXPECT_TRUE(presenter_.last.banner.has_value());

    // A tap opens full-screen content that carries the banner's format, and its opened and closed
    // events go to the banner's own listeners.
    EXPECT_TRUE(AdsSdk::ClickBanner());
    ASSERT_TRUE(presenter_.last.fullScreen.has_value());
    EXPECT_EQ(presenter_.last.fullScreen->format, AdFormat::Banner);
    AdsSdk::Update(0.1f);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(AdsSdk::CloseFullScreenAd());
    AdsSdk::Update(0.1f);
    EXPECT_EQ(closed, 1);

    // Destroy comes while this load is pending, so it has to remove the strip and also silence the
    // load, which would otherwise raise loaded to 2.
    banner->LoadAd({});
    banner->Destroy();
    EXPECT_FALSE(presenter_.last.banner.has_value());
    Run(2.0f);
    EXPECT_EQ(loaded, 1) << "a destroyed banner reports nothing more";
    banner.reset();
    EXPECT_FALSE(presenter_.last.banner.has_value());
}

TEST_F(AdsSdkTest, ResetLeavesLiveBannersInertAndNewOnesDistinct) {
    auto old = std::make_unique<BannerView>("old", AdSize::Banner(), AdPosition::Bottom);
    AdsSdk::Reset();
    AdsSdk::Initialize();
    auto fresh = std::make_unique<BannerView>("fresh", AdSize::Banner(), AdPosition::Bottom);
    fresh->LoadAd({});
    // This banner was made before the Reset, so its destructor runs against an SDK that has
    // started over. It must not take the new banner or its pending load with it.
    old.reset();
    Run(1.0f);
    EXPECT_TRUE(fresh->IsLoaded());
    ASSERT_TRUE(presenter_.last.banner.has_value());
    EXPECT_EQ(presenter_.last.banner->unitId, "fresh");
}

}  // namespace

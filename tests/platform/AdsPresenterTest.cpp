/*
 * Checks the full-screen and banner ads that AdsHousePresenter draws over a running game. A test
 * loads an ad, steps the harness past the loading delay, shows the ad, then finds its parts by
 * object name, reads pixels or clicks. A red page that counts its clicks lies beneath, so both
 * drawing order and swallowed presses can be seen. The ad SDK is shared state and is reset before
 * and after each test.
 */
#include "platform/AdsHousePresenter.h"
#include "platform/AdsSdk.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/TestHarness.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <memory>

#include "ScreenRects.h"

using namespace platform;

namespace {

// The pixel value of the opaque red that fills the game page.
constexpr uint32_t kRed = 0xFFFF0000;

// Sets up the game page, the presenter and a 720 by 1280 screen for each test.
class AdsPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdsSdk::Reset();
        AdsSdk::Initialize();
        // Load steps 0.6 seconds for this reason; a longer delay would make it return null.
        AdsSdk::Settings().loadDelaySeconds = 0.5f;
        // The game's own screen: a red page with a button all over it.
        GameObject* game = GameObject::Create("Game");
        // A high sorting order for the game, so the ad has to be placed above it to be seen at
        // all.
        game->AddComponent<Canvas>()->SetSortingOrder(100);
        GameObject* page = GameObject::Create("Game Page", game);
        // Anchors at both corners with no extra size stretch the page over the whole canvas.
        page->Transform().SetAnchors({0, 0}, {1, 1});
        page->Transform().SetSizeDelta({0, 0});
        page->AddComponent<Image>()->SetColor(Color(1, 0, 0, 1));
        page->AddComponent<Button>()->onClick.AddListener([this] { ++gameClicks_; });
        ASSERT_NE(AdsHousePresenter::Install(), nullptr);
        EXPECT_EQ(AdsHousePresenter::Install(), AdsSdk::Presenter()) << "installed once";
        h_.Step();
    }
    void TearDown() override { AdsSdk::Reset(); }

    template <class Ad>
    std::shared_ptr<Ad> Load() {
        // The callback writes to this local variable by reference, so the frames that let it run
        // are stepped before returning. The result stays null if no ad arrives, and the tests
        // assert on it first.
        std::shared_ptr<Ad> loaded;
        Ad::Load("house", AdRequest{}, [&](std::shared_ptr<Ad> ad, std::optional<AdError>) { loaded = ad; });
        h_.StepSeconds(0.6);
        return loaded;
    }
    const std::string& TextOf(const std::string& node) {
        return TestHarness::FindObject(node).GetComponent<Text>()->GetText();
    }
    static bool Shown(const std::string& node) { return GameObject::FindGlobal(node) != nullptr; }

    TestHarness h_{TestHarness::Options{.width = 720, .height = 1280}};
    int gameClicks_ = 0;
    // Near the edge, where the red page shows until an ad covers the screen to its corners.
    const Vector2 corner_{8, 8};
    const Vector2 middle_{360, 640};
};

TEST_F(AdsPresenterTest, InterstitialCoversTheGameAndSwallowsPressesUntilClosed) {
    auto ad = Load<InterstitialAd>();
    ASSERT_TRUE(ad);
    int closed = 0;
    ad->OnAdFullScreenContentClosed.AddListener([&] { ++closed; });
    EXPECT_EQ(h_.PixelAt(corner_), kRed);

    ad->Show();
    h_.Step();
    ASSERT_TRUE(Shown("Ad Screen"));
    EXPECT_EQ(TextOf("Ad Label Text"), "Advertisement");
    EXPECT_FALSE(TextOf("Ad Headline").empty());
    EXPECT_TRUE(Shown("Ad Close"));
    EXPECT_NE(h_.PixelAt(corner_), kRed) << "the ad is drawn over the game";
    EXPECT_NE(h_.PixelAt(TestHarness::CenterOf(TestHarness::FindObject("Ad Promo"))), kRed);

    // The game's button lies under this point too, so a press let through would be counted. The
    // same click after closing must count, which shows that the button works.
    h_.Click(middle_);
    EXPECT_EQ(gameClicks_, 0) << "a press on the ad reached the game";
    h_.ClickObject("Ad Close");
    h_.Step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown("Ad Screen"));
    EXPECT_EQ(h_.PixelAt(corner_), kRed);
    h_.Click(middle_);
    EXPECT_EQ(gameClicks_, 1);
}

// 44 points on each side, a point being the screen's shorter side / 360 (2 px here), the size every
// other control a player presses has; the page is laid out on the shorter side, so upright or on its
// side it is the same size.
TEST_F(AdsPresenterTest, TheCloseButtonIsAFingertipOnEachSide) {
    auto ad = Load<InterstitialAd>();
    ASSERT_TRUE(ad);
    ad->Show();
    h_.Step();
    ASSERT_TRUE(Shown("Ad Close"));
    const Rect close = screen_rects::WorldRect(TestHarness::FindObject("Ad Close").Transform());
    // 44 points at 2 pixels each make 88 pixels.
    const float fingertip = 44 * 720 / 360.0f;
    EXPECT_GE(close.width, fingertip) << screen_rects::Describe(close);
    EXPECT_GE(close.height, fingertip) << screen_rects::Describe(close);
    EXPECT_TRUE(screen_rects::Inside(close, Rect{0, 0, 720, 1280})) << screen_rects::Describe(close);
}

TEST_F(AdsPresenterTest, RewardedAdCountsDownThenRewardsAndOffersClose) {
    auto ad = Load<RewardedAd>();
    ASSERT_TRUE(ad);
    int rewards = 0;
    ad->Show([&](Reward) { ++rewards; });
    // Long frames keep the countdown quick to step through.
    h_.SetFrameSeconds(0.25);
    h_.Step();
    ASSERT_TRUE(Shown("Ad Screen"));
    EXPECT_FALSE(Shown("Ad Close"));
    EXPECT_EQ(TextOf("Ad Countdown"), "Reward in 5 s");
    h_.StepSeconds(2.25);
    EXPECT_EQ(TextOf("Ad Countdown"), "Reward in 3 s");
    EXPECT_EQ(rewards, 0);
    h_.StepSeconds(2.5);
    EXPECT_EQ(rewards, 1);
    ASSERT_TRUE(Shown("Ad Close"));
    EXPECT_EQ(TextOf("Ad Countdown"), "");
    h_.ClickObject("Ad Close");
    EXPECT_FALSE(AdsSdk::IsShowingFullScreen());
    // Closing the ad must not pay the reward again.
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsPresenterTest, BannerIsAMarkedStripAtItsEdgeAndATapOpensItsPage) {
    struct Case {
        AdPosition position;
        float edgeY;  // the strip's outer edge in world space
    };
    // World y grows upwards, so the bottom edge is 0 and the top edge 1280.
    for (const Case& c : {Case{AdPosition::Bottom, 0.0f}, Case{AdPosition::Top, 1280.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.position));
        auto banner = std::make_unique<BannerView>("strip", AdSize::Banner(), c.position);
        int opened = 0, closed = 0;
        banner->OnAdFullScreenContentOpened.AddListener([&] { ++opened; });
        banner->OnAdFullScreenContentClosed.AddListener([&] { ++closed; });
        banner->LoadAd({});
        h_.Step();
        // The banner is still loading, as the delay has not passed after one frame.
        EXPECT_FALSE(Shown("Ad Banner"));
        h_.StepSeconds(0.6);
        ASSERT_TRUE(Shown("Ad Banner"));
        EXPECT_EQ(TextOf("Ad Banner Mark Text"), "Ad");

        Vector2 corners[4];
        TestHarness::FindObject("Ad Banner").Transform().GetWorldCorners(corners);
        // Corner 0 is at the bottom and corner 1 at the top, so each position is measured on the
        // side that touches the screen edge.
        const float outer = c.edgeY == 0 ? corners[0].y : corners[1].y;
        EXPECT_NEAR(outer, c.edgeY, 0.5f);
        EXPECT_NEAR(corners[2].x - corners[0].x, 720, 0.5f) << "the strip spans the width";
        // 50 dp on a 360 dp wide screen of 720 pixels.
        EXPECT_NEAR(corners[1].y - corners[0].y, 100, 0.5f);

        h_.ClickObject("Ad Banner");
        h_.Step();
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(gameClicks_, 0);
        ASSERT_TRUE(Shown("Ad Screen"));
        // Closing the opened page returns to the strip, so the closed event is expected just once.
        h_.ClickObject("Ad Close");
        h_.Step();
        EXPECT_EQ(closed, 1);

        banner->Hide();
        h_.Step();
        EXPECT_FALSE(Shown("Ad Banner"));
        // Ends this banner before the next case looks up the same object names.
        banner.reset();
    }
}

}  // namespace

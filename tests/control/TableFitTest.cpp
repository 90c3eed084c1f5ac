// The table fits the window above the HUD's bottom panel and the banner, on every size and aspect.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "screens/PopUpManager.h"
#include "screens/ResultButtonIniter.h"
#include "ads/AdsController.h"
#include "persistence/ContinueModeGame.h"
#include "orientation/DeviceOrientationHandler.h"
#include "platform/AdsSdk.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectTransform.h"
#include "screens/HUDBottomPanel.h"
#include "screens/HUDController.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

using platform::GameObject;
using platform::Vector2;

namespace {

// A rectangle in window pixels, y up.
struct Box {
    // WorldBox fills these four in this order from a braced list, so reordering them would swap
    // edges without a compile error.
    float left, bottom, right, top;
    // Edges that touch, or share less than half a pixel, do not count as an overlap, which leaves
    // room for rounding. With right at 100 and o.left at 99.6 the test 99.6 < 99.5 fails, so the
    // boxes are apart; with o.left at 99 they overlap if the vertical ranges also do.
    bool Overlaps(const Box& o) const {
        return left < o.right - 0.5f && o.left < right - 0.5f && bottom < o.top - 0.5f && o.bottom < top - 0.5f;
    }
};

// Starts as a point at the first corner and widens to take in the others, so the result does not
// depend on the order in which the corners come.
Box WorldBox(const platform::RectTransform& rt) {
    Vector2 c[4];
    rt.GetWorldCorners(c);
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vector2& p : c) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    }
    return b;
}

// One card of the stored JSON. Only the id and the open flag vary here; the two other numbers are
// zero for each card.
std::string Record(int id, bool open) {
    return "{\"id\":" + std::to_string(id) + ",\"bestPlaceId\":0,\"parentID\":0,\"isOpen\":" +
           (open ? "true" : "false") + "}";
}

// A stored position whose last column holds 6 face-down cards under a run of 13 face-up ones, king
// of spades to ace of spades; the six other columns hold one face-up card each, the stock and the waste the rest.
std::string LongColumnPiles() {
    // The three lists must stay disjoint, or a card would be stored twice. In the run, (id - 1) %
    // 13 falls by one at each step: 12 for 52, 11 for 25, 10 for 37, down to 0 for 40.
    const std::vector<int> down{1, 3, 4, 5, 7, 8};
    const std::vector<int> run{52, 25, 37, 10, 48, 21, 33, 6, 44, 17, 29, 2, 40};
    const std::vector<int> singles{9, 11, 12, 13, 14, 15};
    // Holds 6 + 13 + 6 = 25 ids, which leaves 27 of the 52 for the stock and the waste.
    std::set<int> used(down.begin(), down.end());
    used.insert(run.begin(), run.end());
    used.insert(singles.begin(), singles.end());
    std::string json = "{\"private_ad\":[";
    // Appends one pile to the JSON. The comma goes before a pile, not after it, so only the first
    // call may pass true; otherwise the array would be malformed.
    auto group = [&json](int pileId, const std::vector<std::string>& records, bool first) {
        json += std::string(first ? "" : ",") + "{\"id\":" + std::to_string(pileId) + ",\"dataCardResumes\":[";
        for (size_t i = 0; i < records.size(); ++i) {
            json += (i ? "," : "") + records[i];
        }
        json += "]}";
    };
    std::vector<std::string> stock;
    std::vector<std::string> waste;
    // Unused ids go in ascending order: the first 24 face down to the stock, the remaining 3 face
    // up to the waste. Both size checks are made before the push, so pile and open flag agree at
    // the boundary too.
    for (int id = 1; id <= 52; ++id) {
        if (!used.count(id)) {
            (stock.size() < 24 ? stock : waste).push_back(Record(id, stock.size() >= 24));
        }
    }
    group(-100, stock, true);
    group(-300, waste, false);
    // Piles -101 to -104 hold no card but are still written, each with an empty list.
    for (int f = 0; f < 4; ++f) {
        group(-101 - f, {}, false);
    }
    for (int t = 0; t < 6; ++t) {
        group(-105 - t, {Record(singles[static_cast<size_t>(t)], true)}, false);
    }
    // The face-down cards are listed before the run, so the list goes from the bottom of the
    // column to its top; the test relies on this when it expects the last card to be open.
    std::vector<std::string> last;
    for (int id : down) {
        last.push_back(Record(id, false));
    }
    for (int id : run) {
        last.push_back(Record(id, true));
    }
    group(-111, last, false);
    return json + "]}";
}

// One test parameter. The name becomes the last part of the test's name, so it must be unique
// within a suite and made of letters and digits.
struct Window {
    int width;
    int height;
    bool banner;  // the ads stand-in serves the banner
    const char* name;
};

// Lets the test framework print a parameter by its name in its messages rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const Window& w) {
    return out << w.name;
}

// Shared by three suites through the aliases below. The framework takes the suite's name from the
// alias written in TEST_P, so each suite can be instantiated with windows of its own.
class TableFitTest : public StageTest, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        // The base goes first, so that its own set-up cannot overwrite the values set below. They
        // have to be in place before a test calls StartApp.
        StageTest::SetUp();
        width = GetParam().width;
        height = GetParam().height;
        adsOnline = GetParam().banner;
        render = true;
    }
    // Looked up anew on each call, because a test may stop and restart the app, after which an old
    // reference would dangle. Call it only while the app runs.
    static HUDController& Hud() {
        return *platform::TestHarness::FindObject("HUD").GetComponent<HUDController>();
    }
    // The bottom panel of the orientation shown.
    Box Panel() const {
        // A square window would count as landscape here, as only a strictly taller one takes the
        // first panel.
        HideBottomPanelAnim* panel = width < height ? Hud().bottomPanel : Hud().bottomPanelLandscape;
        return WorldBox(*panel->targetPanel);
    }
    // The banner strip as the ads stand-in draws it, when it is on screen.
    static const GameObject* Banner() { return GameObject::FindGlobal("House Ads/Ad Banner"); }
    // Draws one more frame before the capture. The assertion leaves only this helper: a failed
    // screenshot fails the test but does not stop it.
    void Shot(const std::string& name) {
        harness->Step(1);
        const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
        ASSERT_TRUE(harness->Screenshot(file));
        std::cout << "screenshot " << file.string() << "\n";
    }
    // Size and banner are part of the name so that the windows of one run do not overwrite each
    // other's picture, as in table_fit_long_column_720x900_banner.png.
    std::string ShotName(const char* what) const {
        return std::string("table_fit_") + what + "_" + std::to_string(width) + "x" + std::to_string(height) +
               (adsOnline ? "_banner" : "") + ".png";
    }
};

using LongColumnTest = TableFitTest;
using BannerTest = TableFitTest;

TEST_P(LongColumnTest, EveryCardOfALongColumnEndsAboveTheBottomPanelAndTheBanner) {
    if (width > height) {
        configure = [](GameSettings& s) { s.orientationType = OrientationType::Auto; };  // the landscape table
    }
    // The position is written between two launches: the first is closed before the test opens the
    // preferences, and the test closes them again before the second launch reads them.
    StartApp();
    StopApp();
    platform::PlayerPrefs::Open(folder / "prefs.sqlite");
    platform::PlayerPrefs::SetString(ContinueModeGame::KeyPiles, LongColumnPiles());
    platform::PlayerPrefs::Close();
    StartApp();
    // The banner's load, the respacing and its short slide.
    harness->StepSeconds(2.5);
    if (platform::AdsSdk::IsShowingFullScreen()) {
        Press("Ad Close");  // the second launch's app-open ad
        harness->Step(2);
    }
    WaitSettled();
    // Index 6 is the seventh column, the one stored as pile -111.
    const CardItem* root = View().tableuStacks[6];
    const std::vector<CardItem*> column = root->getChildCardsList();
    // The log has to be printed before the size assertion, which leaves the test at once when it
    // fails.
    if (column.size() != 19u) {
        for (const std::string& line : harness->LogLines()) {
            std::cout << line << "\n";
        }
    }
    ASSERT_EQ(column.size(), 19u) << "the stored long column was not restored";
    ASSERT_TRUE(column.back()->isOppened);

    const Box panel = Panel();
    const GameObject* banner = Banner();
    // The landscape windows of this suite are all listed without a banner, so adsOnline alone
    // gives the expected answer.
    ASSERT_EQ(banner != nullptr, adsOnline) << "the banner shows exactly when served in portrait";
    // With y up, the larger top is the stricter limit. A panel top at 200 and a banner top at 110
    // give a floor of 200.
    const float floor = banner != nullptr ? std::max(panel.top, WorldBox(banner->Transform()).top) : panel.top;
    // Turns the spacings 90 and 40, given in layout units, into window pixels: at a scale of 0.5
    // they are 45 and 20.
    const float scale = root->rect().LossyScale().y;
    float previousTop = WorldBox(column.front()->rect()).top;
    for (size_t i = 0; i < column.size(); ++i) {
        const Box card = WorldBox(column[i]->rect());
        EXPECT_GE(card.bottom, floor - 0.5f) << "card " << i + 1 << " of the column reaches down to "
                                             << card.bottom << ", the panel's top is at " << panel.top;
        // The first card has none before it, and the step to the second is not checked.
        // previousTop is still updated for both, so the check at i = 2 measures from the second
        // card.
        if (i >= 2) {
            // Never wider than the spacing short columns keep.
            const float step = previousTop - card.top;
            // The card above sets the gap, not the card itself. At i = 6, the first open card, the
            // one above is face down and the limit is 40; from i = 7 on it is 90.
            const float widest = (column[i - 1]->isOppened ? 90.0f : 40.0f) * scale;
            EXPECT_LE(step, widest + 0.5f) << "card " << i + 1;
            EXPECT_GT(step, 0.0f) << "card " << i + 1 << " does not lie lower than the one under it";
        }
        previousTop = card.top;
    }
    Shot(ShotName("long_column"));
}

// Of the portrait windows, 720 by 900 is the lowest for its width, and with the banner it leaves
// the column the least room.
INSTANTIATE_TEST_SUITE_P(Windows, LongColumnTest,
                         ::testing::Values(Window{720, 1280, false, "Phone"},
                                           Window{1536, 2048, false, "Tablet"},
                                           Window{720, 900, false, "ShortWindow"},
                                           Window{720, 1280, true, "PhoneWithBanner"},
                                           Window{720, 900, true, "ShortWindowWithBanner"},
                                           Window{1280, 720, false, "Landscape"},
                                           Window{2048, 1536, false, "TabletLandscape"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BannerTest, TheBannerShowsInPortraitOverNoCardAndNoButtonAndIsHiddenInLandscape) {
    StartApp();
    if (width > height) {
        // The handler holds the layout at portrait; a landscape layout is what it announces then.
        DeviceOrientationHandler* handler = DeviceOrientationHandler::instance();
        // The flag is set before the event is sent, so a listener that reads the handler finds the
        // same orientation as the one it is passed.
        handler->isVertical = false;
        handler->OnVerticalOrientationChanged.Invoke(false);
    }
    // The banner's load and the table's move to its places.
    harness->StepSeconds(3.5);
    WaitSettled();
    ASSERT_NE(AdsController::bannerView, nullptr);
    const bool portrait = width < height;
    ASSERT_EQ(View().IsVertical(), portrait);
    const GameObject* banner = Banner();
    // Visibility is checked twice, by what the banner view reports and by whether its strip exists
    // in the scene.
    EXPECT_EQ(AdsController::bannerView->IsVisible(), portrait);
    ASSERT_EQ(banner != nullptr, portrait) << "shown in portrait, hidden in landscape";
    // In landscape there is no strip to measure, and banner is null below this point.
    if (!portrait) {
        return;
    }
    const Box strip = WorldBox(banner->Transform());
    EXPECT_NEAR(strip.bottom, 0, 0.5f) << "the strip lies at the foot of the window";
    for (const auto& [id, item] : View().cardsById) {
        if (item->Owner().ActiveInHierarchy()) {
            EXPECT_FALSE(WorldBox(item->rect()).Overlaps(strip)) << item->Owner().Name();
        }
    }
    // Counted so that the loop cannot pass by finding no buttons at all.
    int buttons = 0;
    for (platform::Button* button :
         platform::TestHarness::FindObject("HUD").GetComponentsInChildren<platform::Button>(false)) {
        if (button->Owner().ActiveInHierarchy()) {
            ++buttons;
            EXPECT_FALSE(WorldBox(button->Owner().Transform()).Overlaps(strip)) << button->Owner().Name();
        }
    }
    EXPECT_GE(buttons, 7) << "the bottom panel's buttons were looked at";
    EXPECT_GE(Panel().bottom, strip.top - 0.5f) << "the bottom panel sits above the strip";
    Shot(ShotName("banner"));

    // The buttons above the strip take the press, not the strip.
    Press("NewButton");
    harness->Step(3);
    EXPECT_FALSE(platform::AdsSdk::IsShowingFullScreen());
    EXPECT_NE(GameObject::FindGlobal("GameMenu"), nullptr) << "the new-game button opens its menu";
}

using WindowBannerTest = TableFitTest;

// A window opened over the table in portrait lies above the banner, so none of its buttons is under it.
TEST_P(WindowBannerTest, NoButtonOfAWindowLiesUnderTheBanner) {
    StartApp();
    harness->StepSeconds(3.5);
    WaitSettled();
    const GameObject* banner = Banner();
    ASSERT_NE(banner, nullptr);
    const Box strip = WorldBox(banner->Transform());
    struct Opened {
        const char* opener;
        // A pointer to member, so that the window is read from the manager after the press rather
        // than when this table is built.
        GameObject* PopUpManager::*window;
    };
    for (const Opened& o : {Opened{"StatsButton", &PopUpManager::statsScreen},
                            Opened{"OptionsButton", &PopUpManager::settingScreen}}) {
        Press(o.opener);
        harness->StepSeconds(1.5);
        // An ad that comes up with the press is closed first, so that the window is looked at
        // without it.
        if (platform::AdsSdk::IsShowingFullScreen()) {
            Press("Ad Close");
            harness->StepSeconds(1.5);
        }
        ASSERT_NE(PopUpManager::Instance(), nullptr);
        GameObject* window = PopUpManager::Instance()->*o.window;
        ASSERT_NE(window, nullptr) << o.opener;
        ASSERT_TRUE(window->ActiveInHierarchy()) << o.opener << " opened its window";
        // Plain buttons and the windows' choice buttons.
        std::vector<GameObject*> pressable;
        for (platform::Button* button : window->GetComponentsInChildren<platform::Button>(false)) {
            pressable.push_back(&button->Owner());
        }
        for (ResultButtonIniter* choice : window->GetComponentsInChildren<ResultButtonIniter>(false)) {
            pressable.push_back(&choice->Owner());
        }
        int buttons = 0;
        for (GameObject* button : pressable) {
            ++buttons;
            EXPECT_FALSE(WorldBox(button->Transform()).Overlaps(strip)) << o.opener << ": " << button->Name();
        }
        EXPECT_GE(buttons, 3) << o.opener << " opened a window with buttons";
        Shot(std::string("window_banner_") + o.opener + "_" + std::to_string(width) + "x" + std::to_string(height) +
             ".png");
        // Closes this window before the next opener, a button of the table's HUD, is pressed.
        harness->PressBack();
        harness->StepSeconds(1.5);
    }
}

// Both windows are portrait with the banner served, since the test asserts that a strip exists.
INSTANTIATE_TEST_SUITE_P(Portrait, WindowBannerTest,
                         ::testing::Values(Window{720, 1280, true, "Phone"}, Window{1536, 2048, true, "Tablet"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The landscape window has the banner served as well, so its absence there comes from the
// orientation and not from a missing ad.
INSTANTIATE_TEST_SUITE_P(Orientations, BannerTest,
                         ::testing::Values(Window{720, 1280, true, "Phone"},
                                           Window{1536, 2048, true, "Tablet"},
                                           Window{1280, 720, true, "Landscape"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

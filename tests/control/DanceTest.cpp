// The win dance on the real "Stage" scene: a won game's dance, its end by a tap or by itself, the
// setting that skips it, the figure counter, and the figures' geometry.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "content/figures/DanceFigures.h"
#include "control/StageManager.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/TestHarness.h"
#include "platform/Time.h"
#include "screens/HUDController.h"
#include "screens/PopUpManager.h"
#include "table/CardItem.h"
#include "table/DanceIniter.h"
#include "table/DanceManager.h"
#include "table/DancePathSet.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

// Distance from p to the closed polyline, in the figure's own units.
float DistanceToPolyline(const DancePointSet& pts, DancePoint p) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < pts.size(); ++i) {
        const DancePoint a = pts[i];
        const DancePoint b = pts[(i + 1) % pts.size()];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len2 = dx * dx + dy * dy;
        float u = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0f;
        u = std::fmax(0.0f, std::fmin(1.0f, u));
        best = std::fmin(best, std::hypot(a.x + dx * u - p.x, a.y + dy * u - p.y));
    }
    return best;
}

}  // namespace

class DanceTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        configure = [this](GameSettings& s) {
            s.isCongratsScreenSet = congrats;
            s.danceCurrentCounter = counter;
        };
    }
    bool congrats = true;
    int counter = 0;

    Dance::DanceManager& Dancer() const { return *View().dance->manager; }
    PopUpManager& Windows() const { return *PopUpManager::Instance(); }

    int ActiveDanceCards() const {
        int n = 0;
        for (platform::GameObject* card : Dancer().cardObj) {
            n += card->ActiveInHierarchy() ? 1 : 0;
        }
        return n;
    }
    int ActiveTableCards() const {
        int n = 0;
        for (int id = 1; id <= 52; ++id) {
            n += Item(id)->Owner().ActiveInHierarchy() ? 1 : 0;
        }
        return n;
    }
    // Plays the stored solution through the command history, as a player's moves would be, until the
    // win window shows.
    void WinGame() {
        StageManager& manager = Manager();
        manager.OnUserAction();
        ASSERT_NE(manager.commandFactory, nullptr);
        for (auto& command :
             manager.commandFactory->CreateSolutionCommands(manager.gameLogic->solution, Settings().isOneCardSet)) {
            manager.history.Execute(command, true);
            harness->Step(1);
        }
        ASSERT_TRUE(harness->StepUntil([&] { return Windows().winEffectScreen->ActiveSelf(); }, 2000));
    }
    // Every running dance card lies on its track's polyline, scaled to the dance area, and on the screen.
    void ExpectCardsOnTheFigure() const {
        const Dance::DanceManager& d = Dancer();
        const platform::Vector2 area = d.AreaSize();
        ASSERT_GT(area.x, 0);
        ASSERT_GT(area.y, 0);
        for (int t = 0; t < d.pathSet.TrackCount(); ++t) {
            for (int k = 0; k < d.pathSet.cardCounts[static_cast<size_t>(t)]; ++k) {
                const int index = d.pathSet.FirstCard(t) + k;
                const platform::Vector2 place = d.CardPlace(index);
                DancePointSet scaled = d.pathSet.pointSets[static_cast<size_t>(t)];
                for (DancePoint& q : scaled) {
                    q = {q.x * area.x, q.y * area.y};
                }
                // Within a screen pixel: the cards are put on whole pixels.
                EXPECT_LT(DistanceToPolyline(scaled, {place.x, place.y}), 1.5f)
                    << "card " << index << " of track " << t;
                const platform::Vector3 world = d.cardRT[static_cast<size_t>(index)]->Position();
                EXPECT_TRUE(world.x > 0 && world.x < static_cast<float>(width) && world.y > 0 &&
                            world.y < static_cast<float>(height))
                    << "card " << index << " at " << world.x << "," << world.y;
            }
        }
    }
};

TEST_F(DanceTest, AWonGameDancesAndATapGoesOnToTheResultWithTheTableBack) {
    StartApp();
    WinGame();
    ASSERT_TRUE(harness->StepUntil([&] { return Dancer().isRunning; }, 300)) << "the dance follows the win window";
    EXPECT_EQ(ActiveDanceCards(), 52);
    EXPECT_EQ(ActiveTableCards(), 0);
    auto* hud = HUDController::instance();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->triggerFull->ActiveInHierarchy()) << "the tap catcher covers the screen";
    EXPECT_EQ(Settings().danceCurrentCounter, 1);
    EXPECT_FALSE(Windows().winNormalScreen->ActiveSelf());

    harness->SetFrameSeconds(0.25);
    harness->StepSeconds(5.0);
    EXPECT_TRUE(Dancer().isLooping);
    ExpectCardsOnTheFigure();
    harness->SetFrameSeconds(1.0 / 45.0);
    harness->Click({static_cast<float>(width) / 2, static_cast<float>(height) / 2});
    harness->Step(2);
    EXPECT_TRUE(Windows().winNormalScreen->ActiveSelf()) << "a tap goes on at once";
    EXPECT_FALSE(hud->triggerFull->ActiveSelf());
    EXPECT_TRUE(Dancer().isScattering) << "the cards still leave the screen";
    harness->StepSeconds(0.6);
    EXPECT_FALSE(Dancer().isRunning);
    EXPECT_EQ(ActiveDanceCards(), 0);
    EXPECT_EQ(ActiveTableCards(), 52);
    EXPECT_TRUE(Differences().empty()) << "the table's cards are where they were";
}

TEST_F(DanceTest, WithoutATapTheResultComesAfterFlyInLoopAndScatter) {
    StartApp();
    WinGame();
    ASSERT_TRUE(harness->StepUntil([&] { return Dancer().isRunning; }, 300));
    const double start = platform::Time::TimeSinceStart();
    harness->SetFrameSeconds(0.1);
    ASSERT_TRUE(harness->StepUntil([&] { return Windows().winNormalScreen->ActiveSelf(); }, 400));
    const double took = platform::Time::TimeSinceStart() - start;
    EXPECT_GE(took, 22.5);
    EXPECT_LE(took, 23.5);
    EXPECT_FALSE(Dancer().isRunning);
    EXPECT_EQ(ActiveDanceCards(), 0);
    EXPECT_EQ(ActiveTableCards(), 52);
}

TEST_F(DanceTest, TheSettingOffSkipsTheDance) {
    congrats = false;
    StartApp();
    WinGame();
    bool danced = false;
    ASSERT_TRUE(harness->StepUntil(
        [&] {
            danced = danced || Dancer().isRunning;
            return Windows().winNormalScreen->ActiveSelf();
        },
        300));
    EXPECT_FALSE(danced);
    EXPECT_EQ(Settings().danceCurrentCounter, 0) << "no dance, no figure used up";
    EXPECT_EQ(ActiveTableCards(), 52);
}

// The game goes on exactly once, whether a tap comes during the fly-in, during the loop, or never.
TEST_F(DanceTest, TheGameGoesOnOnceWhicheverEndComesFirst) {
    StartApp();
    struct Case {
        double tapAt;  // seconds into the dance; negative: no tap
        double earliest;  // game time into the dance
        double latest;
    };
    for (const Case c : {Case{0.5, 0.5, 0.75}, Case{12.0, 12.0, 12.25}, Case{-1, 22.5, 23.5}}) {
        SCOPED_TRACE(c.tapAt);
        int goneOn = 0;
        View().ShowDance([&] { ++goneOn; });
        ASSERT_TRUE(Dancer().isRunning);
        const double start = platform::Time::TimeSinceStart();
        harness->SetFrameSeconds(0.1);
        if (c.tapAt >= 0) {
            harness->StepSeconds(c.tapAt);
            EXPECT_EQ(goneOn, 0);
            Press("TriggerFull");
        }
        ASSERT_TRUE(harness->StepUntil([&] { return goneOn > 0; }, 300));
        const double took = platform::Time::TimeSinceStart() - start;
        EXPECT_GE(took, c.earliest);
        EXPECT_LE(took, c.latest);
        harness->StepSeconds(1.5);  // past the scatter and any second end
        EXPECT_EQ(goneOn, 1);
        EXPECT_FALSE(Dancer().isRunning);
        EXPECT_EQ(ActiveTableCards(), 52);
        harness->SetFrameSeconds(1.0 / 45.0);
    }
}

TEST_F(DanceTest, TheCounterAdvancesWrapsAtTheTotalAndIsStored) {
    counter = 29;
    StartApp();
    ASSERT_EQ(Settings().danceTotalCounter, 31);
    const AnimationSettings figures = figures::BuildAnimationSettings();
    for (const int expected : {29, 30, 0}) {
        SCOPED_TRACE(expected);
        ASSERT_EQ(Settings().danceCurrentCounter, expected);
        View().ShowDance([] {});
        const DancePathSet want = DancePathSet::ForCounter(expected, figures);
        ASSERT_EQ(Dancer().pathSet.TrackCount(), want.TrackCount());
        EXPECT_EQ(Dancer().pathSet.cardCounts, want.cardCounts);
        EXPECT_EQ(Dancer().pathSet.pointSets[0].size(), want.pointSets[0].size());
        Press("TriggerFull");
        harness->StepSeconds(0.6);
        EXPECT_FALSE(Dancer().isRunning);
    }
    EXPECT_EQ(Settings().danceCurrentCounter, 1);
    configure = nullptr;  // the next run reads the store
    RestartApp();
    EXPECT_EQ(Settings().danceCurrentCounter, 1) << "the counter is kept with the settings";
}

// A counter no figure answers starts no dance: the table stays hidden under the catcher until a tap.
TEST_F(DanceTest, ACounterWithoutAFigureWaitsForATap) {
    counter = 31;
    StartApp();
    int goneOn = 0;
    View().ShowDance([&] { ++goneOn; });
    EXPECT_FALSE(Dancer().isRunning);
    harness->StepSeconds(1.0);
    EXPECT_EQ(goneOn, 0);
    EXPECT_EQ(ActiveTableCards(), 0);
    Press("TriggerFull");
    harness->Step(2);
    EXPECT_EQ(goneOn, 1);
    EXPECT_EQ(ActiveTableCards(), 52);
}

// The figures scale to the dance area of a phone and of a tablet: the cards run on the figure, on screen.
class DanceScreenTest : public DanceTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(DanceScreenTest, TheCardsRunOnTheFigureInsideTheScreen) {
    width = GetParam().first;
    height = GetParam().second;
    counter = 19;  // the most tracks
    // A screen wider than tall is a device held in landscape: the layout follows it.
    configure = [](GameSettings& s) { s.orientationType = OrientationType::Auto; };
    StartApp();
    View().ShowDance([] {});
    harness->SetFrameSeconds(0.25);
    for (int i = 0; i < 3; ++i) {
        harness->StepSeconds(5.0);
        ASSERT_TRUE(Dancer().isLooping);
        ExpectCardsOnTheFigure();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DanceScreenTest,
                         ::testing::Values(std::pair{720, 1280}, std::pair{1536, 2048}, std::pair{1280, 720}));

// A screen's world rectangle of a node: x0, y0, x1, y1 (y up).
std::array<float, 4> WorldBox(const platform::RectTransform& rt) {
    platform::Vector2 c[4];
    rt.GetWorldCorners(c);
    std::array<float, 4> box{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const platform::Vector2& p : c) {
        box = {std::fmin(box[0], p.x), std::fmin(box[1], p.y), std::fmax(box[2], p.x), std::fmax(box[3], p.y)};
    }
    return box;
}
bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

// In portrait, on a phone and a tablet, and with portrait held in a landscape window (the table fitted
// into a column in its middle), no dance card on the figure covers the foundations, the stock or
// the waste, which stay on the screen, nor the band at the foot kept for the HUD's bottom panel and the banner.
class DancePortraitTest : public DanceScreenTest {};

TEST_P(DancePortraitTest, TheFigureKeepsClearOfTheTopRowAndTheFloor) {
    width = GetParam().first;
    height = GetParam().second;
    StartApp();
    View().ShowDance([] {});
    harness->SetFrameSeconds(0.25);
    std::vector<std::pair<std::string, std::array<float, 4>>> kept;
    for (CardItem* root : View().foundationStacks) {
        kept.emplace_back(root->Owner().Name(), WorldBox(root->rect()));
    }
    kept.emplace_back("stock", WorldBox(View().stockStack->rect()));
    kept.emplace_back("waste", WorldBox(View().containerStack->rect()));
    ASSERT_NE(View().tableFloor, nullptr);
    kept.emplace_back("floor", WorldBox(*View().tableFloor));
    for (int figure = 0; figure < 31; ++figure) {  // the figures reach every edge of the area
        View().dance->manager->DirectStop();
        Settings().danceCurrentCounter = figure;
        View().ShowDance([] {});
        harness->StepSeconds(figure == 2 ? 16.0 : 8.0);  // the perimeter: every card out after its lap
        ASSERT_TRUE(Dancer().isLooping) << "figure " << figure;
        for (int i = 0; i < Dance::DanceManager::CardCount; ++i) {
            const std::array<float, 4> card = WorldBox(*Dancer().cardRT[static_cast<size_t>(i)]);
            for (const auto& [name, box] : kept) {
                EXPECT_FALSE(Overlap(card, box)) << "figure " << figure << ", card " << i << " over " << name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DancePortraitTest,
                         ::testing::Values(std::pair{720, 1280}, std::pair{1536, 2048}, std::pair{1280, 720}));

// Turning the device or resizing the window mid-dance lays the dance out again: the figure is scaled to
// the new area and the cards run on it at the table's card size; cards in flight from the foundations
// fly to the start of the new figure.
struct Resize {
    int fromW, fromH, toW, toH;
    double at;  // seconds into the dance
};
class DanceResizeTest : public DanceTest, public ::testing::WithParamInterface<Resize> {};

TEST_P(DanceResizeTest, TheCardsFollowTheFigureToTheNewScreen) {
    const Resize r = GetParam();
    width = r.fromW;
    height = r.fromH;
    counter = 19;
    StartApp();
    View().ShowDance([] {});
    harness->SetFrameSeconds(0.25);
    harness->StepSeconds(r.at);
    const platform::Vector2 before = Dancer().AreaSize();
    width = r.toW;
    height = r.toH;
    if (platform::Renderer* renderer = harness->GetEngine().GetRenderer()) {
        renderer->Resize(width, height);
    }
    harness->GetEngine().OnScreenResized(width, height);
    harness->Step(1);
    const Dance::DanceManager& d = Dancer();
    const platform::Vector2 after = d.AreaSize();
    EXPECT_TRUE(after.x != before.x || after.y != before.y) << "the area follows the screen";
    if (d.isFlyingIn) {
        int flying = 0;
        for (int t = 0; t < d.pathSet.TrackCount(); ++t) {
            const DancePoint start = d.pathSet.pointSets[static_cast<size_t>(t)][0];
            for (int k = 0; k < d.pathSet.cardCounts[static_cast<size_t>(t)]; ++k) {
                const DanceFlight& f = d.flights[static_cast<size_t>(d.pathSet.FirstCard(t) + k)];
                if (f.flying) {
                    ++flying;
                    EXPECT_NEAR(f.to.x, start.x * after.x, 0.5f) << "track " << t;
                    EXPECT_NEAR(f.to.y, start.y * after.y, 0.5f) << "track " << t;
                }
            }
        }
        EXPECT_GT(flying, 0);
        harness->StepSeconds(2.0);
        ASSERT_TRUE(d.isLooping);
    }
    ExpectCardsOnTheFigure();
    harness->StepSeconds(2.0);  // the table's own roots settle on the new shape a second after a turn
    ExpectCardsOnTheFigure();
    const platform::Vector2 scale = View().ConvertSizeCard(View().IsVertical());
    for (platform::RectTransform* card : d.cardRT) {
        EXPECT_NEAR(card->LocalScale().x, scale.x, 1e-4f);
        EXPECT_NEAR(card->LocalScale().y, scale.y, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DanceResizeTest,
                         ::testing::Values(Resize{720, 1280, 1536, 2048, 8.0}, Resize{1536, 2048, 720, 1280, 8.0},
                                           Resize{720, 1280, 1280, 720, 8.0}, Resize{720, 1280, 1536, 2048, 1.5},
                                           Resize{1536, 2048, 720, 1280, 1.5}));

TEST(DanceFigures, EveryFigureHas52CardsAndIsUsable) {
    const AnimationSettings figures = figures::BuildAnimationSettings();
    for (int c = 0; c < DancePathSet::FigureCount; ++c) {
        SCOPED_TRACE(c);
        DancePathSet set = DancePathSet::ForCounter(c, figures);
        EXPECT_EQ(set.CardCount(), 52);
        EXPECT_TRUE(set.Prepare());
    }
    EXPECT_EQ(DancePathSet::ForCounter(-1, figures).TrackCount(), 0);
    EXPECT_EQ(DancePathSet::ForCounter(31, figures).TrackCount(), 0);
    DancePathSet empty;
    empty.AddTrack({}, 52, 5);
    EXPECT_FALSE(empty.Prepare()) << "a track without length";
    DancePathSet noPeriod;
    noPeriod.AddTrack(figures.Star, 52, 0);
    EXPECT_FALSE(noPeriod.Prepare());
}

TEST(DanceFigures, APointAlongATrackLiesOnItsPolyline) {
    const AnimationSettings figures = figures::BuildAnimationSettings();
    struct Case {
        int counter;
        int track;
        float f;
    };
    for (const Case c : {Case{0, 0, 0.0f}, Case{0, 0, 0.37f}, Case{1, 2, 0.5f}, Case{2, 0, 0.999f},
                         Case{19, 5, 0.25f}, Case{22, 0, 0.8f}, Case{30, 0, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.counter) + "/" + std::to_string(c.track) + "@" + std::to_string(c.f));
        DancePathSet set = DancePathSet::ForCounter(c.counter, figures);
        ASSERT_TRUE(set.Prepare());
        const DancePointSet& pts = set.pointSets[static_cast<size_t>(c.track)];
        const DancePoint p = set.PointAt(c.track, c.f);
        EXPECT_LT(DistanceToPolyline(pts, p), 1e-4f);
        if (c.f == 0.0f || c.f == 1.0f) {
            EXPECT_NEAR(p.x, pts[0].x, 1e-4f) << "both ends of a lap are point 0";
            EXPECT_NEAR(p.y, pts[0].y, 1e-4f);
        }
        std::vector<DancePoint> cards;
        set.CardPositions(c.track, c.f, cards);
        ASSERT_EQ(static_cast<int>(cards.size()), set.cardCounts[static_cast<size_t>(c.track)]);
        // The last card holds the lead point; each card before it is 1/n further along.
        EXPECT_NEAR(cards.back().x, p.x, 1e-5f);
        EXPECT_NEAR(cards.back().y, p.y, 1e-5f);
        const float n = static_cast<float>(cards.size());
        float next = c.f + (n - 1) / n;
        next -= next > 1.0f ? 1.0f : 0.0f;
        const DancePoint first = set.PointAt(c.track, next);
        EXPECT_NEAR(cards.front().x, first.x, 1e-4f);
        EXPECT_NEAR(cards.front().y, first.y, 1e-4f);
    }
}

TEST(DanceFlight, AnIdleFlightCannotStep) {
    DanceFlight flight;
    EXPECT_THROW(flight.Step(0.02f), std::logic_error);
    flight.Start({0, 0}, {10, 20}, 0.6f);
    const platform::Vector2 half = flight.Step(0.3f);
    EXPECT_NEAR(half.x, 5, 1e-4);
    EXPECT_NEAR(half.y, 10, 1e-4);
    const platform::Vector2 end = flight.Step(0.4f);
    EXPECT_NEAR(end.x, 10, 1e-4);
    EXPECT_FALSE(flight.flying);
    EXPECT_FALSE(flight.done);
}

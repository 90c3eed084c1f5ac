/*
 * Checks the device identifier, the opening of URLs, the screen and clock values, the random
 * generator and the mapping from window points to drawable pixels. Much of what is tested is
 * static state, so the tests set their own starting point first, with a data folder, a harness or
 * a seed. Expected values are then worked out from that start.
 */
#include "platform/Application.h"
#include "platform/DrawableScale.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/TestHarness.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform;

TEST(ApplicationTest, TheDeviceIdentifierIsMadeOnceAndKeptInTheDataFolder) {
    // The process id keeps test runs at the same time out of each other's folder, and remove_all
    // clears what an earlier process with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("engine-app-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Application::SetPersistentDataPath(dir);
    std::string first = Application::DeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    Application::SetPersistentDataPath(dir);  // as a new run would
    EXPECT_EQ(Application::DeviceUniqueIdentifier(), first);
    {
        // The inner block closes the stream, so the damaged text is in the file before the
        // identifier is read again.
        std::ofstream damaged(dir / "device-id", std::ios::trunc);
        damaged << "not an id";
    }
    // Setting the path makes the next call go back to the file, even though the folder is the
    // same. The damaged content is then replaced by a new identifier instead of being returned.
    Application::SetPersistentDataPath(dir);
    std::string fresh = Application::DeviceUniqueIdentifier();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, first);
    std::filesystem::remove_all(dir);
}

TEST(ApplicationTest, OnlyConfiguredAddressesAreOpened) {
    TestHarness h({.render = false});
    Application::SetAllowedUrlPrefixes({"market://details?id=", "https://example.org/privacy"});
    // The capture still counts lines while the log is quiet, which the count of refusals below
    // relies on.
    Log::Capture capture;
    Log::SetQuiet(true);
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"market://details?id=com.example.game", true},
        {"https://example.org/privacy", true},
        {"https://example.org/other", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Application::OpenURL(c.url), c.opened);
    }
    Log::SetQuiet(false);
    // Three refused addresses came after this one, so a refusal leaves the last opened address as
    // it was.
    EXPECT_EQ(Application::LastOpenedUrl(), "https://example.org/privacy");
    EXPECT_EQ(capture.Count("OpenURL refused"), 3);
    Application::SetAllowedUrlPrefixes({});
}

TEST(ApplicationTest, TheScreenAndClockStartFromTheHarness) {
    TestHarness h({.width = 300, .height = 500, .frameSeconds = 0.25, .render = false});
    EXPECT_EQ(Screen::Width(), 300);
    EXPECT_EQ(Screen::Height(), 500);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 300, 500}));
    h.Step(3);
    EXPECT_EQ(Time::FrameCount(), 3);
    // Three frames of 0.25 s make 0.75 s, and 0.25 has an exact binary form, so the sum carries no
    // rounding error.
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.75);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.75);
    h.SetFrameSeconds(2.0);  // a stall is capped at the maximum delta
    h.Step();
    EXPECT_NEAR(Time::DeltaTime(), Time::MaximumDeltaTime(), 1e-6);
}

TEST(ApplicationTest, NextSeedFollowsTheSeedAndLeavesTheEngineSequenceAlone) {
    Random::InitState(42);
    const uint32_t a = Random::NextSeed();
    const uint32_t b = Random::NextSeed();
    EXPECT_NE(a, b);
    const int drawn = Random::Range(0, 1 << 30);
    Random::InitState(42);
    // The first draw came after two seeds were taken, this one before any, and they still agree.
    // The two seeds below then repeat although a draw now precedes them, so neither sequence moves
    // the other.
    EXPECT_EQ(Random::Range(0, 1 << 30), drawn) << "taking seeds does not move the engine's sequence";
    EXPECT_EQ(Random::NextSeed(), a);
    EXPECT_EQ(Random::NextSeed(), b);
    Random::InitState(43);
    EXPECT_NE(Random::NextSeed(), a);
}

TEST(ApplicationTest, RandomIsSeedableAndKeepsItsRanges) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(Random::Range(0, 52));
    }
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Random::Range(0, 52), first[i]);
    }
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-3, 3);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 3);
        // The upper bound of an integer range is left out, so 2 is the highest value of Range(-3,
        // 3), and it must turn up within 2000 draws. The float range may return its upper bound.
        sawTop |= v == 2;
        float f = Random::Range(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawTop);
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

// A window of points over a drawable of pixels (a high-DPI display at a scale of 2): a pointer at a
// window point lands on the drawable pixel under it, y turned up from the bottom.
TEST(DrawableScaleTest, WindowPointsLandOnTheDrawablePixelsUnderThem) {
    struct Case {
        int windowW, windowH, drawableW, drawableH;
        float x, y;
        float worldX, worldY;
    };
    const Case cases[] = {
        {640, 360, 1280, 720, 0, 0, 0, 720},          // top left
        {640, 360, 1280, 720, 100, 50, 200, 620},     // scale 2
        {640, 360, 1280, 720, 640, 360, 1280, 0},     // bottom right
        {360, 640, 720, 1280, 180, 320, 360, 640},    // a portrait window, its centre
        {1280, 720, 1280, 720, 100, 50, 100, 670},    // no scale
        {500, 400, 1000, 1000, 250, 100, 500, 750},   // the two axes apart
        {0, 0, 1280, 720, 10, 20, 10, 700},           // no window size yet: points as pixels
    };
    for (const Case& c : cases) {
        const platform::DrawableScale scale =
            platform::DrawableScale::Of(c.windowW, c.windowH, c.drawableW, c.drawableH);
        // Each axis has its own scale, and y is turned over after scaling. For 500 x 400 over 1000
        // x 1000, the point (250, 100) gives x = 250 * 2 = 500 and y = 1000 - 100 * 2.5 = 750.
        const platform::Vector2 world = scale.ToWorld(c.x, c.y, c.drawableH);
        EXPECT_FLOAT_EQ(world.x, c.worldX) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(world.y, c.worldY) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
    }
}

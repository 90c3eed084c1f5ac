#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TestWorld.h"
#include "persistence/CalendarDate.h"
#include "platform/TestHarness.h"

class PopUpManager;
class StageWindows;
class StatsSettings;

// The engine headless at 720 × 1280, a fresh store in its own temporary folder, the designers' settings,
// the painted interface art, the sound system, the pop-up canvas with every window, the windows as the
// game opens them, a statistics component and a fixed today.
class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    PopUpManager& Manager();
    StatsSettings& Stats() { return *stats_; }
    platform::TestHarness& H() { return *harness_; }
    // Presses and releases on the named object's centre; fails the test when it is not on screen.
    void Press(const std::string& name);
    bool IsShown(const std::string& name) const;
    // A screenshot in the test output folder (WINDOWS_SHOTS or the temporary folder), for review.
    void Shot(const std::string& file);

    std::unique_ptr<TestWorld> world_;
    std::filesystem::path folder_;
    CalendarDate today_{2024, 3, 12};
    std::unique_ptr<platform::TestHarness> harness_;
    StatsSettings* stats_ = nullptr;
    StageWindows* windows_ = nullptr;
};

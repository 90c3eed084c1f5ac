#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TestWorld.h"

#include "persistence/CalendarDate.h"
#include "persistence/ADLockData.h"
#include "persistence/GameSettings.h"

// A fresh preference store in its own temporary folder, the designers' "GameSettings" asset,
// and a fixed today.
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the store and opens it again, and loads a fresh settings asset: what a new run sees.
    void Restart();
    void SetToday(CalendarDate date);
    GameSettings& Settings() { return GameSettings::Instance(); }
    std::filesystem::path StorePath() const { return folder_ / "prefs.sqlite"; }

    // Four backgrounds: two free, one after 3 ads with overlay 1, one after 5 ads.
    static PlayBackgrounds FourBackgrounds();

    std::unique_ptr<TestWorld> world_;
    std::filesystem::path folder_;
    CalendarDate today_{2024, 3, 31};
};

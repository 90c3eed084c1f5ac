/*
 * Gives each test a preference store in its own folder and a date it controls; a restart reopens
 * the same file, so saved values carry over while the settings are registered anew.
 */
#include "RecordsFixture.h"

#include "content/settings/GameSettingsAsset.h"
#include "platform/PlayerPrefs.h"

using platform::PlayerPrefs;

void RecordsTest::SetUp() {
    world_ = std::make_unique<TestWorld>("records");
    folder_ = world_->Folder();
    PlayerPrefs::Open(StorePath());
    RegisterGameSettings();
    // The source reads today_ at each call, so SetToday needs no new registration; destroying
    // world_ unhooks it before the fixture goes.
    CalendarDate::SetTodaySource([this] { return today_; });
}

void RecordsTest::TearDown() {
    world_.reset();
}

void RecordsTest::Restart() {
    PlayerPrefs::Close();
    PlayerPrefs::Open(StorePath());
    RegisterGameSettings();
}

void RecordsTest::SetToday(CalendarDate date) {
    today_ = date;
}

PlayBackgrounds RecordsTest::FourBackgrounds() {
    return PlayBackgrounds{4, {{0, 0}, {0, 0}, {3, 1}, {5, 0}}};
}

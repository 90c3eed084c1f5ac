/*
 * Gives each record test an empty store in its own folder and a date the test chooses. The today
 * source reads the fixture's field at each call, so SetToday takes effect at once.
 */
#include "RecordsFixture.h"

#include <unistd.h>

#include "content/settings/GameSettingsAsset.h"
#include "platform/PlayerPrefs.h"

using platform::PlayerPrefs;

void RecordsTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        "records_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name();
    // Parameterized tests have slashes in their names, which would split the folder name into
    // nested paths.
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    folder_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    PlayerPrefs::Open(StorePath());
    RegisterGameSettings();
    CalendarDate::SetTodaySource([this] { return today_; });
}

void RecordsTest::TearDown() {
    // The source captures this fixture, so it must not outlive it.
    CalendarDate::SetTodaySource(nullptr);
    PlayerPrefs::Close();
    GameSettings::ResetInstance();
    std::filesystem::remove_all(folder_);
}

// Reopens the store without clearing the folder, so what was saved is read back.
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

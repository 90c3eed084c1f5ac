/*
 * Isolates a test by clearing the game's process-wide state at both ends of its life and handing
 * it an empty folder. The store starts closed, and the destructor closes it even if the test did
 * not.
 */
#include "TestWorld.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "ads/AdsController.h"
#include "persistence/CalendarDate.h"
#include "persistence/GameSettings.h"
#include "platform/AdsSdk.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "screens/WindowSettings.h"

TestWorld::TestWorld(const std::string& prefix) {
    ForgetProcessState();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test programs running in parallel out of each other's folders.
    std::string name = prefix + "_" + std::to_string(getpid());
    if (info != nullptr) {
        name += std::string("_") + info->test_suite_name() + "_" + info->name();
    }
    // Parameterised tests have slashes in their names, which would nest folders: "Fits/0" becomes
    // "Fits_0".
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    folder_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
}

TestWorld::~TestWorld() {
    // Closes the store before its file is deleted with the folder.
    ForgetProcessState();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void TestWorld::OpenStore() {
    platform::Application::SetPersistentDataPath(folder_);
    platform::PlayerPrefs::Open(StorePath());
}

void TestWorld::CloseStore() {
    platform::PlayerPrefs::Close();
}

void TestWorld::ForgetProcessState() {
    platform::PlayerPrefs::Close();
    GameSettings::ResetInstance();
    CalendarDate::SetTodaySource(nullptr);
    AdsController::bannerView.reset();
    platform::AdsSdk::Reset();
    platform::Resources::ClearTemplates();
    WindowSettings::Forget();
}

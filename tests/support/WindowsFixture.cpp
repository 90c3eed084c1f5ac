/*
 * Builds the pop-up windows on a bare harness, without the "Stage" scene, for tests that press
 * buttons by name and look at what is shown. SetUp opens the store and settings, starts the
 * engine, registers the art and templates, and only then creates the nodes that use them. TearDown
 * goes the other way, engine first.
 */
#include "WindowsFixture.h"

#include <cstdlib>

#include "ads/AdsController.h"
#include "content/art/ArtAssets.h"
#include "content/settings/GameSettingsAsset.h"
#include "content/stage/TableView.h"
#include "content/windows/WindowsContent.h"
#include "persistence/GameSettings.h"
#include "persistence/StatsSettings.h"
#include "platform/AdsSdk.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectTransform.h"
#include "screens/PopUpManager.h"
#include "screens/StageWindows.h"
#include "screens/WindowSettings.h"

using namespace platform;

void WindowsTest::SetUp() {
    world_ = std::make_unique<TestWorld>("windows");
    folder_ = world_->Folder();
    world_->OpenStore();
    RegisterGameSettings();
    CalendarDate::SetTodaySource([this] { return today_; });
    harness_ = std::make_unique<TestHarness>(TestHarness::Options{.width = 720, .height = 1280});
    RegisterArtAssets(720, 1280);
    // The windows' buttons play their clicks through the game's sound system.
    RegisterTableTemplates();
    RegisterWindowsContent();
    GameObject* statsNode = GameObject::Create("Stats");
    stats_ = statsNode->AddComponent<StatsSettings>();
    GameObject* popUps = BuildPopUpWindow();
    windows_ = popUps->AddComponent<StageWindows>();
    // No scene wires the two components here, so the link is set by hand before the first frame
    // runs.
    windows_->popUps = popUps->GetComponent<PopUpManager>();
    harness_->Step(2);
}

void WindowsTest::TearDown() {
    harness_.reset();
    world_.reset();
}

PopUpManager& WindowsTest::Manager() {
    auto* manager = PopUpManager::Instance();
    EXPECT_NE(manager, nullptr);
    return *manager;
}

void WindowsTest::Press(const std::string& name) {
    // Checked first so that a missing button fails with its name; the ASSERT ends only Press, not
    // the test that called it.
    ASSERT_TRUE(IsShown(name)) << name << " is not on screen";
    harness_->ClickObject(name);
}

bool WindowsTest::IsShown(const std::string& name) const {
    // Being found by name is the whole test: position, size and overlap are not looked at.
    return GameObject::FindGlobal(name) != nullptr;
}

void WindowsTest::Shot(const std::string& file) {
    // WINDOWS_SHOTS picks the output folder, which is not created here; unset, shots go to the
    // system's temporary folder and outlive the test.
    const char* dir = std::getenv("WINDOWS_SHOTS");
    std::filesystem::path out = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
    EXPECT_TRUE(harness_->Screenshot(out / file));
}

// The start-up as a player sees it, on a fresh store: the first frame is the whole loading cover
// with its words, and the change to "Stage" and the deal beneath the cover change no pixel, so no
// frame is drawn or presented until the cover goes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestWorld.h"
#include "content/settings/GameSettingsAsset.h"
#include "content/stage/StageScene.h"
#include "persistence/GameSettings.h"
#include "platform/AdsSdk.h"
#include "platform/GameObject.h"
#include "platform/GameSetup.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/TestHarness.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

// Light pixels (the words) in the middle band of the screen.
int WordPixels(const std::vector<uint32_t>& pixels, int width, int height) {
    int light = 0;
    for (int y = height * 2 / 5; y < height * 3 / 5; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            light += ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200;
        }
    }
    return light;
}

TEST(StartupCover, TheFirstFrameIsTheWholeCoverAndTheDealBeneathItDrawsNothing) {
    TestWorld world("control");
    world.OpenStore();
    platform::AdsSdk::Reset();
    platform::AdsSdk::Settings().offline = true;
    auto harness = std::make_unique<platform::TestHarness>(platform::TestHarness::Options{});
    GameSettings::ResetInstance();
    RegisterGameSettings();
    platform::GameSetup setup;
    setup.width = 720;
    setup.height = 1280;
    RegisterStageScenes(setup);
    // The diagnostic overlay of a development build is drawn over the cover on purpose.
    const bool fpsDisplay = StageOptions().fpsDisplay;
    StageOptions().fpsDisplay = false;
    platform::SceneManager::LoadSceneImmediately(setup.startScene);
    harness->Step();
    platform::Renderer& renderer = *harness->GetEngine().GetRenderer();
    const std::vector<uint32_t> first = renderer.ReadPixels();
    EXPECT_GT(WordPixels(first, renderer.Width(), renderer.Height()), 100) << "\"Loading...\" in the first frame";
    const int64_t presented = renderer.FramesPresented();

    // The change of scene draws the new cover (its words rasterised again) at most twice; the deal
    // that runs beneath it for dozens of frames draws nothing.
    bool dealtBeneath = false;
    int underCover = 0;
    int64_t presentedWhileDealing = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        const int64_t before = renderer.FramesPresented();
        harness->Step();
        if (platform::GameObject::FindGlobal("LoadingCover") == nullptr) {
            if (SolitaireStageViewHelperClass::instance() != nullptr) {
                break;  // the cover is gone
            }
            continue;  // the start-up scene still
        }
        ++underCover;
        auto* view = SolitaireStageViewHelperClass::instance();
        if (view != nullptr && view->IsDealing()) {
            dealtBeneath = true;
            presentedWhileDealing += renderer.FramesPresented() - before;
        }
    }
    EXPECT_GT(underCover, 10);
    EXPECT_TRUE(dealtBeneath);
    EXPECT_LE(presentedWhileDealing, 2);
    EXPECT_LE(renderer.FramesPresented(), presented + 2) << "frames drawn under the cover";
    harness->Step();
    EXPECT_GT(renderer.FramesPresented(), presented) << "the table shown once the cover goes";
    EXPECT_NE(renderer.ReadPixels(), first) << "the table, no longer the cover";
    harness.reset();
    GameSettings::ResetInstance();
    StageOptions().fpsDisplay = fpsDisplay;
}

}  // namespace

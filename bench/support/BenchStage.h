#pragma once

// The real "Stage" scene headless on a store of its own, dealt and settled: what the stage benchmarks measure.
#include <filesystem>
#include <memory>
#include <string>

#include "content/settings/GameSettingsAsset.h"
#include "content/stage/StageScene.h"
#include "control/StageManager.h"
#include "diag/ScriptPlayer.h"
#include "persistence/GameSettings.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/GameSetup.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/TestHarness.h"
#include "table/SolitaireStageViewHelperClass.h"

struct BenchStage {
    std::filesystem::path folder;
    std::unique_ptr<platform::TestHarness> harness;

    // A folder <temp>/<name> for the store, emptied first and removed at the end.
    // window: a real window (the display's) drawn with that renderer instead of the offscreen surface.
    explicit BenchStage(const std::string& name, int width = 720, int height = 1280, bool window = false,
                        platform::RendererChoice renderer = platform::RendererChoice::Software)
        : folder(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::Log::SetQuiet(true);
        platform::Application::SetPersistentDataPath(folder);
        platform::PlayerPrefs::Open(folder / "prefs.sqlite");
        platform::TestHarness::Options options;
        options.frameSeconds = 1.0 / 60.0;
        options.width = width;
        options.height = height;
        options.window = window;
        options.renderer = renderer;
        harness = std::make_unique<platform::TestHarness>(options);
        RegisterGameSettings();
        platform::GameSetup setup;
        setup.width = options.width;
        setup.height = options.height;
        RegisterStageScenes(setup);
        platform::SceneManager::LoadSceneImmediately("Startup");
        harness->StepUntil([] { return Dealt(); }, 2000);
    }
    ~BenchStage() {
        harness.reset();
        platform::PlayerPrefs::Close();
        GameSettings::ResetInstance();
        std::filesystem::remove_all(folder);
    }
    // Dealt, restored, the cover gone and no card moving or turning.
    static bool Dealt() {
        auto* manager = StageManager::instance();
        return manager != nullptr && manager->gameLogic && SolitaireStageViewHelperClass::instance() != nullptr &&
               TableSettled();
    }
};

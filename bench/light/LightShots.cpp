// Screenshots of the same game in each render path, for looking at and comparing pixel for pixel:
//   light_shots OUTDIR [PATH...]   PATH: offscreen (headless), software (the window's surface),
//                                  accelerated (the window through the accelerated renderer)
// For each: the dealt table, a card dragged half-way, and the win window; the window paths need a
// display (xvfb-run). Then, for each shot, how many pixels differ from the first path's.
#include "BenchStage.h"

#include <cstdio>
#include <string>
#include <vector>

#include <cairo.h>

#include "logic/CommandFactory.h"
#include "persistence/GameSettings.h"
#include "control/StageManager.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "screens/PopUpManager.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

const char* const kShots[] = {"dealt", "drag", "win"};

bool Shoot(BenchStage& stage, const std::string& file) {
    platform::Renderer& renderer = *stage.harness->GetEngine().GetRenderer();
    renderer.CaptureNextFrame();  // a window's accelerated frame is kept as it is shown
    stage.harness->Step();
    return renderer.SavePng(file);
}

bool ShootPath(const std::string& dir, const std::string& path) {
    bool window = path != "offscreen";
    auto choice = path == "accelerated" ? platform::RendererChoice::Accelerated : platform::RendererChoice::Software;
    BenchStage stage("light_shots", 720, 1280, window, choice);
    std::string prefix = dir + "/" + path + "_";
    bool ok = Shoot(stage, prefix + "dealt.png");

    auto* view = SolitaireStageViewHelperClass::instance();
    CardItem* top = view->tableuStacks.back()->getChildestItem();
    const platform::RectTransform& rt = top->Owner().Transform();
    platform::Vector2 start = rt.TransformPoint(rt.GetRect().Center());
    stage.harness->Press(start);
    for (int i = 1; i <= 6; ++i) {
        stage.harness->MoveTo({start.x - 50.0f * i, start.y - 60.0f * i});
    }
    ok = Shoot(stage, prefix + "drag.png") && ok;
    stage.harness->Release({start.x, start.y});
    stage.harness->StepUntil([] { return BenchStage::Dealt(); }, 600);

    StageManager& manager = *StageManager::instance();
    manager.OnUserAction();
    for (auto& command : manager.commandFactory->CreateSolutionCommands(manager.gameLogic->solution,
                                                                         GameSettings::Instance().isOneCardSet)) {
        manager.history.Execute(command, true);
        stage.harness->Step(1);
    }
    PopUpManager& windows = *PopUpManager::Instance();
    if (!stage.harness->StepUntil([&] { return windows.winEffectScreen->ActiveSelf(); }, 3000)) {
        std::fprintf(stderr, "light_shots: %s: no win window\n", path.c_str());
        return false;
    }
    stage.harness->StepSeconds(1.0);
    return Shoot(stage, prefix + "win.png") && ok;
}

// Pixels that differ between two PNGs of the same size; -1 when they cannot be compared.
long Differing(const std::string& a, const std::string& b) {
    cairo_surface_t* x = cairo_image_surface_create_from_png(a.c_str());
    cairo_surface_t* y = cairo_image_surface_create_from_png(b.c_str());
    long differing = -1;
    if (cairo_surface_status(x) == CAIRO_STATUS_SUCCESS && cairo_surface_status(y) == CAIRO_STATUS_SUCCESS &&
        cairo_image_surface_get_width(x) == cairo_image_surface_get_width(y) &&
        cairo_image_surface_get_height(x) == cairo_image_surface_get_height(y)) {
        differing = 0;
        int w = cairo_image_surface_get_width(x), h = cairo_image_surface_get_height(x);
        for (int row = 0; row < h; ++row) {
            auto* p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(x) +
                                                        row * cairo_image_surface_get_stride(x));
            auto* q = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(y) +
                                                        row * cairo_image_surface_get_stride(y));
            for (int col = 0; col < w; ++col) {
                differing += (p[col] & 0xFFFFFF) != (q[col] & 0xFFFFFF);
            }
        }
    }
    cairo_surface_destroy(x);
    cairo_surface_destroy(y);
    return differing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: light_shots OUTDIR [offscreen|software|accelerated]...\n");
        return 2;
    }
    std::string dir = argv[1];
    std::vector<std::string> paths;
    for (int i = 2; i < argc; ++i) {
        paths.emplace_back(argv[i]);
    }
    if (paths.empty()) {
        paths = {"offscreen", "software", "accelerated"};
    }
    bool ok = true;
    for (const std::string& path : paths) {
        ok = ShootPath(dir, path) && ok;
    }
    for (size_t k = 1; k < paths.size(); ++k) {
        for (const char* shot : kShots) {
            long d = Differing(dir + "/" + paths[0] + "_" + shot + ".png", dir + "/" + paths[k] + "_" + shot + ".png");
            std::printf("%s %s against %s: %ld pixels differ\n", shot, paths[k].c_str(), paths[0].c_str(), d);
        }
    }
    return ok ? 0 : 1;
}

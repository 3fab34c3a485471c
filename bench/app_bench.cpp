// Start-up and screen costs of the game itself, headless.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/game.h"
#include "engine/device/date.h"
#include "engine/harness/temp_dir.h"
#include "engine/runtime/runtime.h"

namespace {

std::filesystem::path freshSaveDir() {
    auto dir = engine::makeTempDir("velmora_bench");
    if (dir.empty()) std::abort();
    return dir;
}

engine::RuntimeConfig benchConfig(const std::filesystem::path& saveDir) {
    engine::RuntimeConfig config;
    config.renderer.windowWidth = 640;  // 2 pixels per content unit
    config.renderer.windowHeight = 960;
    config.renderer.headless = true;
    config.renderer.assetDir = VELMORA_ASSET_DIR;
    config.saveDir = saveDir;
    config.seed = 1;
    config.date = engine::parseDate("2026-12-27");
    return config;
}

// Everything from an empty process state to the title screen's first drawn frame: SDL and
// the renderer, the globals and team table, the save loader on a first start, the title's
// build, one frame and its drawing.
void BM_StartToTitleFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const auto dir = freshSaveDir();
        state.ResumeTiming();
        {
            auto runtime = std::make_unique<engine::Runtime>(benchConfig(dir));
            auto game = std::make_unique<velmora::Game>(*runtime);
            game->start();
            runtime->step(1);
            runtime->render();
            state.PauseTiming();
            game.reset();
            runtime.reset();
        }
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToTitleFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// One main-menu frame, drawn, once the menu has settled.
void BM_MenuFrame(benchmark::State& state) {
    const auto dir = freshSaveDir();
    {
        engine::Runtime runtime(benchConfig(dir));
        velmora::Game game(runtime);
        game.start();
        runtime.step(2);
        game.globals().global_isEligible = false;
        game.changeScene("menu");
        runtime.step(120);
        for (auto _ : state) {
            runtime.step(1);
            runtime.render();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

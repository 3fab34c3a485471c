// Frame costs of the event screens' fling-scrolled lists, drawn headless at 2 pixels per unit:
// team selection with 32 slots and the team picker while a fling moves them, and the picker's
// opening with all its rows built afresh.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/game.h"
#include "engine/device/date.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"

namespace {

std::filesystem::path freshSaveDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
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

// Team selection of a cup with `slots` slots, each filled by the random draw.
void openTeamSelection(velmora::Game& game, engine::Runtime& runtime, int slots) {
    velmora::Globals& g = game.globals();
    g.globalChallengeType = slots == 2 ? "friendly" : "cup";
    g.globalNumberOfTeams = slots;
    g.globalGroupStage = false;
    game.changeScene("teamselection");
    runtime.step(60);
    game.scenes().current()->call("randomizeTeams");
    runtime.step(1);
}

// A finger held on the list and moved 6 units a frame, back and forth, keeps a fling running
// and the rows moving on every frame.
class SteadyDrag {
public:
    SteadyDrag(engine::Runtime& runtime, float x) : runtime_(runtime), x_(x) {
        runtime_.input().pushTouch(engine::TouchPhase::Began, engine::Input::kMouseTouch, x_, y_);
    }
    void next() {
        if (y_ <= 120 || y_ >= 420) step_ = -step_;
        y_ += step_;
        runtime_.input().pushTouch(engine::TouchPhase::Moved, engine::Input::kMouseTouch, x_, y_);
    }

private:
    engine::Runtime& runtime_;
    float x_, y_ = 400, step_ = -6;
};

void BM_TeamSelection32SlotsFlingFrame(benchmark::State& state) {
    const auto dir = freshSaveDir();
    {
        engine::Runtime runtime(benchConfig(dir));
        velmora::Game game(runtime);
        game.start();
        runtime.step(2);
        openTeamSelection(game, runtime, 32);
        SteadyDrag drag(runtime, 40);
        for (auto _ : state) {
            drag.next();
            runtime.step(1);
            runtime.render();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TeamSelection32SlotsFlingFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PickerFlingFrame(benchmark::State& state) {
    const auto dir = freshSaveDir();
    {
        engine::Runtime runtime(benchConfig(dir));
        velmora::Game game(runtime);
        game.start();
        runtime.step(2);
        openTeamSelection(game, runtime, 2);
        game.openOverlay("selectoneteam", 0);
        runtime.step(2);
        SteadyDrag drag(runtime, 30);
        for (auto _ : state) {
            drag.next();
            runtime.step(1);
            runtime.render();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PickerFlingFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The frame in which the picker is built, shown and drawn; the world cup's has 80 rows.
void BM_PickerOpening(benchmark::State& state) {
    const auto dir = freshSaveDir();
    {
        engine::Runtime runtime(benchConfig(dir));
        velmora::Game game(runtime);
        game.start();
        runtime.step(2);
        game.globals().global_worldCup = state.range(0) == 80;
        openTeamSelection(game, runtime, 2);
        for (auto _ : state) {
            game.openOverlay("selectoneteam", 0);
            runtime.step(1);
            runtime.render();
            state.PauseTiming();
            game.closeOverlay(0);
            runtime.step(2);
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PickerOpening)
    ->Arg(72)
    ->Arg(80)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

// Start-up and screen costs of the game itself, headless.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_support.h"

namespace {

using bench_support::BenchGame;

// Everything from an empty process state to the title screen's first drawn frame: SDL and
// the renderer, the globals and team table, the save loader on a first start, the title's
// build, one frame and its drawing.
void BM_StartToTitleFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<engine::TempDir>("velmora_bench");
        state.ResumeTiming();
        {
            auto runtime = std::make_unique<engine::Runtime>(bench_support::benchConfig(dir->path()));
            auto game = std::make_unique<velmora::Game>(*runtime);
            game->start();
            runtime->step(1);
            runtime->render();
            state.PauseTiming();
            game.reset();
            runtime.reset();
        }
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToTitleFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// One main-menu frame, drawn, once the menu has settled.
void BM_MenuFrame(benchmark::State& state) {
    BenchGame b;
    b.game().start();
    b.runtime().step(2);
    b.globals().global_isEligible = false;
    b.game().changeScene("menu");
    b.runtime().step(120);
    bench_support::settle(b.runtime());
    for (auto _ : state) bench_support::stepAndDraw(b.runtime());
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

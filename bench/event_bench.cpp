// Frame costs of the event screens' fling-scrolled lists, drawn headless at 2 pixels per unit:
// team selection with 32 slots and the team picker while a fling moves them, and the picker's
// opening with all its rows built afresh.

#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "engine/input/input.h"

namespace {

using bench_support::BenchGame;

// Team selection of a cup with `slots` slots, each filled by the random draw, its title
// scrolled in: the screen as a player finds it once it has settled.
void openTeamSelection(velmora::Game& game, engine::Runtime& runtime, int slots) {
    velmora::Globals& g = game.globals();
    g.globalChallengeType = slots == 2 ? "friendly" : "cup";
    g.globalNumberOfTeams = slots;
    g.globalGroupStage = false;
    game.changeScene("teamselection");
    runtime.step(120);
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
    BenchGame b;
    b.game().start();
    b.runtime().step(2);
    openTeamSelection(b.game(), b.runtime(), 32);
    bench_support::settle(b.runtime());
    SteadyDrag drag(b.runtime(), 40);
    for (auto _ : state) {
        drag.next();
        bench_support::stepAndDraw(b.runtime());
    }
}
BENCHMARK(BM_TeamSelection32SlotsFlingFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PickerFlingFrame(benchmark::State& state) {
    BenchGame b;
    b.game().start();
    b.runtime().step(2);
    openTeamSelection(b.game(), b.runtime(), 2);
    b.game().openOverlay("selectoneteam", 0);
    b.runtime().step(2);
    bench_support::settle(b.runtime());
    SteadyDrag drag(b.runtime(), 30);
    for (auto _ : state) {
        drag.next();
        bench_support::stepAndDraw(b.runtime());
    }
}
BENCHMARK(BM_PickerFlingFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The frame in which the picker is built, shown and drawn; the world cup's has 80 rows.
void BM_PickerOpening(benchmark::State& state) {
    BenchGame b;
    b.game().start();
    b.runtime().step(2);
    b.globals().global_worldCup = state.range(0) == 80;
    openTeamSelection(b.game(), b.runtime(), 2);
    for (auto _ : state) {
        bench_support::timedFrame([&] {
            b.game().openOverlay("selectoneteam", 0);
            b.runtime().step(1);
            b.runtime().render();
        });
        state.PauseTiming();
        b.game().closeOverlay(0);
        b.runtime().step(2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PickerOpening)
    ->Arg(72)
    ->Arg(80)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

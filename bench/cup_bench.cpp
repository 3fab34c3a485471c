// Frame costs of the cup screen of 32 computer teams, drawn headless at 2 pixels per unit: the
// knockout view of a finished cup without groups (62 slots, their flags placed), the managers
// view while it glides, and a press of PLAY NEXT MATCH with the frame that draws its booking.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/bench_support.h"
#include "engine/input/input.h"
#include "tournament/cup.h"

namespace {

using bench_support::BenchGame;
using bench_support::buttonPoint;
using bench_support::pressAndDraw;

// Teams 1..32, all computer teams, as the menu and team selection leave them; then the screen.
velmora::cup& openCup(velmora::Game& game, engine::Runtime& runtime, bool groups) {
    game.changeScene("menu");
    runtime.step(60);
    velmora::Globals& g = game.globals();
    g.globalChallengeType = "cup";
    g.globalNumberOfTeams = 32;
    g.globalGroupStage = groups;
    bench_support::computerLineUp(g, 32);
    game.changeScene("cup");
    runtime.step(60);
    auto* cup = dynamic_cast<velmora::cup*>(game.scenes().find("cup"));
    if (!cup) std::abort();
    return *cup;
}

void BM_Cup32KnockoutFrame(benchmark::State& state) {
    BenchGame b;
    engine::Runtime& runtime = b.runtime();
    b.game().start();
    runtime.step(2);
    openCup(b.game(), runtime, false);
    const engine::Vec2 play = buttonPoint(runtime, "submenu_buttons_play next match");
    for (int m = 0; m < 31; ++m) pressAndDraw(runtime, play);
    pressAndDraw(runtime, buttonPoint(runtime, "submenu_buttons_knockout chart"));
    runtime.step(60);
    bench_support::settle(runtime);
    for (auto _ : state) bench_support::stepAndDraw(runtime);
}
BENCHMARK(BM_Cup32KnockoutFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A finger's flick keeps the 32-team list gliding; each frame re-lays the window and draws.
void BM_Cup32ManagersGlideFrame(benchmark::State& state) {
    BenchGame b;
    engine::Runtime& runtime = b.runtime();
    b.game().start();
    runtime.step(2);
    velmora::cup& cup = openCup(b.game(), runtime, false);
    const engine::Vec2 play = buttonPoint(runtime, "submenu_buttons_play next match");
    for (int m = 0; m < 16; ++m) pressAndDraw(runtime, play);
    pressAndDraw(runtime, buttonPoint(runtime, "submenu_buttons_manager points"));
    runtime.step(60);
    float dy = -20;
    auto flick = [&] {
        engine::Input& input = runtime.input();
        input.pushTouch(engine::TouchPhase::Began, engine::Input::kMouseTouch, 150, 250);
        runtime.step(1);
        input.pushTouch(engine::TouchPhase::Moved, engine::Input::kMouseTouch, 150, 250 + dy);
        runtime.step(1);
        input.pushTouch(engine::TouchPhase::Ended, engine::Input::kMouseTouch, 150, 250 + dy);
        runtime.step(1);
        dy = -dy;
    };
    bench_support::settle(runtime);
    flick();
    for (auto _ : state) {
        if (cup.scroll().count == 0) {
            state.PauseTiming();
            flick();
            state.ResumeTiming();
        }
        bench_support::stepAndDraw(runtime);
    }
}
BENCHMARK(BM_Cup32ManagersGlideFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Between computer teams: simulated, booked, the view on display refreshed, the result block
// started, the frame drawn. A finished cup starts anew.
void BM_Cup32PlayNextMatchPress(benchmark::State& state) {
    BenchGame b;
    engine::Runtime& runtime = b.runtime();
    b.game().start();
    runtime.step(2);
    openCup(b.game(), runtime, true);
    engine::Vec2 play = buttonPoint(runtime, "submenu_buttons_play next match");
    for (auto _ : state) {
        if (velmora::cupIsOver(b.globals())) {
            state.PauseTiming();
            openCup(b.game(), runtime, true);
            play = buttonPoint(runtime, "submenu_buttons_play next match");
            state.ResumeTiming();
        }
        bench_support::timedFrame([&] { pressAndDraw(runtime, play); });
    }
}
BENCHMARK(BM_Cup32PlayNextMatchPress)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

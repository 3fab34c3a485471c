// Frame costs of the league screen of a 16-team double league between computer teams, drawn
// headless at 2 pixels per unit: the table view and the manager table after two rounds (every
// row with its arrow), and a press of PLAY NEXT MATCH with the frame that draws its booking.

#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

namespace {

using bench_support::BenchGame;
using bench_support::buttonPoint;
using bench_support::pressAndDraw;

// Teams 1..16, all computer teams, as the menu and team selection leave them; then the screen.
void openLeague(velmora::Game& game, engine::Runtime& runtime) {
    velmora::Globals& g = game.globals();
    g.globalChallengeType = "league";
    g.globalNumberOfTeams = 16;
    g.globalRoundRobin = "double";
    g.globalLeagueRound = 1;
    g.globalMatchesPlayedInTheRound = 0;
    for (int slot = 1; slot <= 16; ++slot) {
        g.globalTeamArray[slot] = slot;
        g.globalPlayerDifficulty[slot] = "MEDIUM";
        velmora::teamRecord& t = g.globalTeamsData[slot];
        t.M = t.W = t.D = t.L = t.Gf = t.Ga = t.Gd = t.P = 0;
        t.managerPoint = t.managerPointPerformance = t.managerPointPosition = 0;
        t.computer = true;
        t.position = t.prevPosition = t.managerPosition = t.prevManagerPosition = slot;
    }
    game.changeScene("league");
    runtime.step(60);
}

void viewFrame(benchmark::State& state, const char* viewButton) {
    BenchGame b;
    engine::Runtime& runtime = b.runtime();
    b.game().start();
    runtime.step(2);
    openLeague(b.game(), runtime);
    const engine::Vec2 play = buttonPoint(runtime, "submenu_buttons_play next match");
    for (int m = 0; m < 16; ++m) pressAndDraw(runtime, play);
    pressAndDraw(runtime, buttonPoint(runtime, viewButton));
    runtime.step(60);
    bench_support::settle(runtime);
    for (auto _ : state) bench_support::stepAndDraw(runtime);
}

void BM_League16TableFrame(benchmark::State& state) {
    viewFrame(state, "submenu_buttons_league table");
}
BENCHMARK(BM_League16TableFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_League16ManagersFrame(benchmark::State& state) {
    viewFrame(state, "submenu_buttons_manager points");
}
BENCHMARK(BM_League16ManagersFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Between computer teams: simulated, booked, the table (and at a round's end the manager
// table) refreshed, the result block started, the frame drawn. A finished league starts anew.
void BM_League16PlayNextMatchPress(benchmark::State& state) {
    BenchGame b;
    engine::Runtime& runtime = b.runtime();
    b.game().start();
    runtime.step(2);
    openLeague(b.game(), runtime);
    engine::Vec2 play = buttonPoint(runtime, "submenu_buttons_play next match");
    for (auto _ : state) {
        if (b.globals().globalMatchID > 240) {
            state.PauseTiming();
            b.game().changeScene("menu");
            runtime.step(60);
            openLeague(b.game(), runtime);
            play = buttonPoint(runtime, "submenu_buttons_play next match");
            state.ResumeTiming();
        }
        bench_support::timedFrame([&] { pressAndDraw(runtime, play); });
    }
}
BENCHMARK(BM_League16PlayNextMatchPress)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

// Whole events of computer teams without a screen: a 32-team cup with groups created,
// simulated and booked to its winner, and all 240 matches of a 16-team double league.
#include <benchmark/benchmark.h>

#include "core/globals.h"
#include "core/startup_data.h"
#include "engine/device/random.h"
#include "tournament/cup_plan.h"
#include "tournament/cup_rules.h"
#include "tournament/league_rules.h"

namespace {

using velmora::Globals;
using velmora::matchRecord;
using velmora::teamRecord;

// The line-up as team selection leaves it: slots 1..n, every team the computer's.
Globals lineUp(int n) {
    Globals g(engine::ContentSize{320, 480});
    velmora::loadTeamsTable(g, VELMORA_ASSET_DIR);
    g.globalNumberOfTeams = n;
    g.globalCupRound = 1;
    // Slot and team number are the same here, so slot 5 holds team 5, and its current and previous
    // places in both rankings also start at 5.
    for (int slot = 1; slot <= n; ++slot) {
        g.globalTeamArray[slot] = slot;
        g.globalPlayerDifficulty[slot] = "MEDIUM";
        teamRecord& t = g.globalTeamsData[slot];
        t.position = t.prevPosition = t.managerPosition = t.prevManagerPosition = slot;
    }
    return g;
}

void BM_Cup32GroupsToTheWinner(benchmark::State& state) {
    Globals start = lineUp(32);
    start.globalGroupStage = true;
    // Seeded once outside the loop, so the draws run on from one iteration to the next and
    // successive cups can differ.
    engine::Random random(1);
    for (auto _ : state) {
        // The copy is made off the clock; each iteration needs an unplayed line-up, because the
        // cup is created and booked in g itself.
        state.PauseTiming();
        Globals g = start;
        state.ResumeTiming();
        velmora::createCup(g);
        velmora::MatchResult last;
        // The call in the condition does the work, one match a turn, until a result other than
        // simulated comes back. That alone does not prove a winner, hence the check after the
        // loop.
        while (velmora::playNextCupMatch(g, last, velmora::drawsFrom(random)).kind ==
               velmora::DispatchKind::simulated) {
        }
        if (!velmora::cupIsOver(g)) state.SkipWithError("the cup did not finish");
        benchmark::DoNotOptimize(g.globalWinnerID);
    }
}
BENCHMARK(BM_Cup32GroupsToTheWinner)->Unit(benchmark::kMillisecond);

void BM_League16DoubleAll240(benchmark::State& state) {
    Globals start = lineUp(16);
    start.globalRoundRobin = "double";
    engine::Random random(1);
    for (auto _ : state) {
        state.PauseTiming();
        Globals g = start;
        state.ResumeTiming();
        velmora::createLeague(g);
        int matches = 0;
        velmora::MatchResult last;
        while (velmora::playNextLeagueMatch(g, last, g.global_SilverCoins,
                                            {g.global_outdoorMatchPrice, g.global_indoorMatchPrice},
                                            velmora::drawsFrom(random))
                   .kind == velmora::DispatchKind::simulated)
            ++matches;
        // Each of 16 teams meets 15 others twice, 16 * 15 / 2 * 2 = 240, so a loop that stopped
        // early shows up here.
        if (matches != 240) state.SkipWithError("the league did not play 240 matches");
    }
}
BENCHMARK(BM_League16DoubleAll240)->Unit(benchmark::kMillisecond);

}  // namespace

// The rules' share of a match frame with an extra in force: the extras' per-frame step, the
// goal-rush charge and the time-wasting step, on the game's own generator.
#include <benchmark/benchmark.h>

#include "core/globals.h"
#include "engine/device/random.h"
#include "match/extras.h"
#include "match/goal_rush.h"
#include "match/random_source.h"
#include "match/time_wasting.h"

namespace {

// Draws until extraID is in force, then times the rule steps on one set of states carried from
// iteration to iteration. The draw has no limit on tries, so extraID must be one that drawExtra
// can yield.
void rulesFrame(benchmark::State& state, int extraID) {
    // The fixed seed gives the same sequence of random numbers on each run.
    engine::Random random(7);
    velmora::EngineRandomSource rng(random);
    velmora::Globals g;
    velmora::ExtrasState extras = velmora::freshExtrasState({});
    velmora::GoalRushState rush;
    velmora::setUpGoalRush(rush, true);
    velmora::TimeWastingState wasting;
    // Draw until the wanted extra is in force.
    velmora::ExtraDrawSituation draw;
    draw.area = 1;
    draw.lastTouchBy = 1;
    while (extras.extraID != extraID) velmora::drawExtra(extras, g, draw, rng);

    velmora::ExtrasFrameSituation frame;
    frame.gameIsOn = true;
    frame.p1LimitUp = 242;
    frame.p2LimitUp = 238;
    velmora::TimeWastingSituation tw;
    tw.gameIsOn = true;
    tw.p1LimitUp = 242;
    tw.p2LimitUp = 238;
    long n = 0;
    for (auto _ : state) {
        ++n;
        // Sweeps the ball from 100 up to 379, then starts over: n = 279 gives 379, n = 280 gives
        // 100.
        const float y = 100 + static_cast<float>(n % 280);
        frame.ball = {160, y};
        frame.velocity = {120, 300};
        benchmark::DoNotOptimize(velmora::updateExtrasFrame(extras, frame, rng));
        benchmark::DoNotOptimize(velmora::chargeGoalRush(rush, y));
        // Match time advances by one frame per iteration, however long the iteration really took.
        tw.now = static_cast<double>(n) * engine::kFrameMs;
        tw.ballY = y;
        benchmark::DoNotOptimize(velmora::timeWastingStep(wasting, tw));
        // Flags raised by the steps above are answered in the same iteration, so this handling is
        // part of the measured time.
        if (wasting.isYellowCardBeingGiven) velmora::giveTimeWastingCard(wasting, {});
        if (rush.goalRushIsOn) velmora::goalRushAtPeriodEnd(rush);
    }
}

void BM_ExtrasRulesFramePhantomBalls(benchmark::State& state) {
    rulesFrame(state, velmora::kPhantomBalls);
}
void BM_ExtrasRulesFrameTeleport(benchmark::State& state) {
    rulesFrame(state, velmora::kTeleportThree);
}
BENCHMARK(BM_ExtrasRulesFramePhantomBalls);
BENCHMARK(BM_ExtrasRulesFrameTeleport);

}  // namespace

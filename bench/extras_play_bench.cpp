// A match frame with an extra of many objects in force, headless: PHANTOM BALLS (ten more
// bodies) or TELEPORT (three portals turning and catching), both sides chasing the ball.
// Without drawing (goal: under 200 us) and drawn at two pixels per content unit (median under
// 3 ms; median_cpu_ms is this thread's CPU time, which a loaded machine inflates less).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/bench_support.h"
#include "tests/support/match_support.h"

namespace {

using bench_support::medianOf;
using engine::threadCpuMs;
using testing_support::BallChaser;
using testing_support::GameHarness;

// A match with extras on, both sides chasing the ball, and `extraID` kept in force: whenever a
// goal's reset ends it, the token is laid on the ball until the draw gives it again.
struct ExtrasMatch {
    explicit ExtrasMatch(int id) : extraID(id) {
        testing_support::setHandOver(h.g(), {});
        h.g().globalExtras = true;
        h.driver().open("play");
        play = dynamic_cast<velmora::play*>(h.game().scenes().find("play"));
        p1 = std::make_unique<BallChaser>(h, *play, 1, 1);
        p2 = std::make_unique<BallChaser>(h, *play, 2, 2);
        testing_support::kickOff(h, *play);
        for (int i = 0; i < 60; ++i) frame();
        keep();
    }
    bool inForce() const {
        const velmora::ExtrasState& e = play->extras().extras();
        return e.extraIsActivated && e.extraID == extraID;
    }
    void keep() {
        for (int tries = 0; tries < 400 && !inForce(); ++tries) {
            velmora::ExtrasState& e = play->extras().extras();
            e.extrasToken = {play->ball().image->x, play->ball().image->y, 0, 0.7f};
            play->extras().applyAll();
            h.driver().frames(2);
            e.extrasToken = {-100, -100, 0, 0.7f};
            play->extras().applyAll();
            h.driver().frames(1);
        }
    }
    void frame() {
        p1->steer();
        p2->steer();
        h.driver().frames(1);
    }
    bool over() const { return play->state().gamePhase >= velmora::kRegularTimeOver; }

    int extraID;
    GameHarness h;
    velmora::play* play = nullptr;
    std::unique_ptr<BallChaser> p1, p2;
};

void matchFrame(benchmark::State& state, int extraID, bool drawn) {
    auto m = std::make_unique<ExtrasMatch>(extraID);
    std::vector<double> times, cpu;
    long inForce = 0, frames = 0;
    for (auto _ : state) {
        m->frame();
        ++frames;
        inForce += m->inForce() ? 1 : 0;
        if (drawn) {
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = threadCpuMs();
            bench_support::timedFrame([&] { m->h.runtime().render(); });
            cpu.push_back(threadCpuMs() - c0);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        if (!m->inForce() || m->over()) {
            state.PauseTiming();
            if (m->over()) m = std::make_unique<ExtrasMatch>(extraID);
            m->keep();
            state.ResumeTiming();
        }
    }
    state.counters["in_force"] = frames ? static_cast<double>(inForce) / static_cast<double>(frames) : 0;
    if (drawn) {
        state.counters["median_ms"] = medianOf(times);
        state.counters["median_cpu_ms"] = medianOf(cpu);
    }
}

void BM_MatchFramePhantomBalls(benchmark::State& state) {
    matchFrame(state, velmora::kPhantomBalls, false);
}
void BM_MatchFrameTeleport(benchmark::State& state) {
    matchFrame(state, velmora::kTeleportThree, false);
}
void BM_MatchFramePhantomBallsDrawn(benchmark::State& state) {
    matchFrame(state, velmora::kPhantomBalls, true);
}
void BM_MatchFrameTeleportDrawn(benchmark::State& state) {
    matchFrame(state, velmora::kTeleportThree, true);
}
BENCHMARK(BM_MatchFramePhantomBalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchFrameTeleport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchFramePhantomBallsDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchFrameTeleportDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

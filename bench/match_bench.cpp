// The match's costs, headless: one frame of play without drawing (goal: under 100 us), one
// frame drawn at two pixels per content unit (median under 2.5 ms), and a whole 90-minute grass
// match played by the ball-chasing helper on both sides, without drawing (under 0.5 s, peak
// memory under 64 MiB; run it alone for the memory figure:
// --benchmark_filter=BM_WholeGrassMatch), and a whole one of the helper against the computer
// at EXPERT, without drawing (under 1 s).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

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

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
}

// A match under way: kicked off, both sides chasing the ball.
struct RunningMatch {
    RunningMatch() : play(testing_support::openMatch(h)), p1(h, *play, 1, 1), p2(h, *play, 2, 2) {
        testing_support::kickOff(h, *play);
        for (int i = 0; i < 120; ++i) frame();
    }
    void frame() {
        p1.steer();
        p2.steer();
        h.driver().frames(1);
    }
    GameHarness h;
    velmora::play* play;
    BallChaser p1, p2;
};

// Frames of play only: a match that has ended is replaced by a fresh one, off the clock.
void BM_MatchFrame(benchmark::State& state) {
    auto m = std::make_unique<RunningMatch>();
    for (auto _ : state) {
        m->frame();
        if (m->play->state().gamePhase >= velmora::kRegularTimeOver) {
            state.PauseTiming();
            m.reset();
            m = std::make_unique<RunningMatch>();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

void BM_MatchFrameDrawn(benchmark::State& state) {
    auto m = std::make_unique<RunningMatch>();
    bench_support::settle(m->h.runtime());
    std::vector<double> times, cpu;
    for (auto _ : state) {
        m->frame();
        if (m->play->state().gamePhase >= velmora::kRegularTimeOver) {
            state.PauseTiming();
            m.reset();
            m = std::make_unique<RunningMatch>();
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = threadCpuMs();
        bench_support::timedFrame([&] { m->h.runtime().render(); });
        cpu.push_back(threadCpuMs() - c0);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["median_ms"] = medianOf(times);
    state.counters["median_cpu_ms"] = medianOf(cpu);
}
BENCHMARK(BM_MatchFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_WholeGrassMatch(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto m = std::make_unique<RunningMatch>();
        state.ResumeTiming();
        frames = BallChaser::run(m->h, {&m->p1, &m->p2}, 60 * 200,
                                 [&] { return m->play->state().gamePhase >= velmora::kMatchOver; });
        state.PauseTiming();
        benchmark::DoNotOptimize(m->play->state().player1Goals);
        m.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["peak_MiB"] = peakMiB();
}
BENCHMARK(BM_WholeGrassMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WholeGrassMatchAgainstTheComputer(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto h = std::make_unique<GameHarness>();
        testing_support::MatchSetup setup;
        setup.againstCPU = true;
        setup.homeDifficulty = "EXPERT";
        velmora::play* play = testing_support::openMatch(*h, setup);
        testing_support::kickOff(*h, *play);
        BallChaser chaser(*h, *play, 1, 1);
        state.ResumeTiming();
        frames = BallChaser::run(*h, {&chaser}, 60 * 200,
                                 [&] { return play->state().gamePhase >= velmora::kMatchOver; });
        state.PauseTiming();
        benchmark::DoNotOptimize(play->state().player2Goals);
        h.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_WholeGrassMatchAgainstTheComputer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

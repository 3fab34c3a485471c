// The computer opponent's frame: a fixed handful of arithmetic and one table lookup.

#include <benchmark/benchmark.h>

#include <array>

#include "match/cpu_opponent.h"

namespace {

// A spread of ball runs, so every target rule is taken in turn.
void BM_CpuOpponentFrame(benchmark::State& state) {
    constexpr std::array<std::array<double, 4>, 6> kRuns = {{{100, 300, 100, -250},
                                                             {200, 300, 0, -300},
                                                             {100, 200, 10, -50},
                                                             {120, 200, 0, 100},
                                                             {160, 180, 50, 100},
                                                             {160, 185, 0, 0}}};
    velmora::CpuSituation s;
    s.playerLevel = "EXPERT";
    s.teamLevel = 5;
    s.gameIsOn = true;
    s.stickX = 150;
    s.stickY = 150;
    s.baseSpeed = 315;
    s.divider = s.dividerBase = 250;
    velmora::CpuMemory memory;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& run = kRuns[i++ % kRuns.size()];
        s.ballX = run[0];
        s.ballY = run[1];
        s.ballVX = run[2];
        s.ballVY = run[3];
        const velmora::CpuFrame f = velmora::cpuOpponentFrame(s, memory);
        memory = f.next;
        benchmark::DoNotOptimize(f.forceX);
    }
}
BENCHMARK(BM_CpuOpponentFrame);

}  // namespace

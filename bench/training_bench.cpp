// The goalkeeper training, headless: one frame of a busy stage (five shooters, 100 ms between
// launches) without and with drawing at two pixels per content unit, and a ten-stage run with
// the keeper helper of the driven tests. Goals: under 150 us, under 3 ms median, under 1 s.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_support.h"
#include "engine/harness/driver.h"
#include "tests/support/keeper_helper.h"
#include "training/playimproveskills.h"

namespace {

// A game brought straight to the training with the hub's hand-over and the easy level.
class Training {
public:
    Training() : driver_(std::make_unique<engine::Driver>(game_.runtime())) {
        game_.game().start();
        velmora::Globals& g = game_.globals();
        g.globalChallengeType = "improveskillsGK";
        g.globalNumberOfTeams = 2;
        g.globalHomeTeam = g.globalTeamArray[1] = 7;
        g.globalAwayTeam = g.globalTeamArray[2] = 6;
        g.globalPlayerDifficulty[1] = g.globalPlayerDifficulty[2] = "EASY";
        g.globalIsAgainstCPU = true;
        game_.game().changeScene("playimproveskills");
        driver_->wait(600);
    }

    velmora::playimproveskills& scene() {
        return *dynamic_cast<velmora::playimproveskills*>(game_.game().scenes().find("playimproveskills"));
    }
    engine::Runtime& runtime() { return game_.runtime(); }
    engine::Driver& driver() { return *driver_; }

    // START STAGE as the player presses it once it is back in the middle, then the countdown.
    void startStage() {
        const std::string label = velmora::training::startStageLabel(scene().state().trainingBallStage);
        for (int i = 0; i < 600; ++i) {
            engine::DisplayObject* text = driver_->findByLabel(label);
            if (text && text->parent() && text->parent()->x == game_.globals().centreX) break;
            driver_->frames(1);
        }
        driver_->tapLabel(label);
        driver_->wait(2700);
    }
    // A fresh run at the given stage, its first balls in flight.
    void playStage(int stage) {
        scene().run().initNewGameGK();
        scene().run().setStage(stage);
        startStage();
        driver_->wait(500);
    }

private:
    bench_support::BenchGame game_;
    // Declared after the game, so it goes first.
    std::unique_ptr<engine::Driver> driver_;
};

// Frames of a stage in play; once it ends (or the run does) the stage starts afresh.
void frames(benchmark::State& state, bool draw) {
    const int stage = static_cast<int>(state.range(0));
    Training t;
    t.playStage(stage);
    if (draw) bench_support::settle(t.runtime());
    for (auto _ : state) {
        const auto& s = t.scene().state();
        if (s.stageBreak || s.runIsOver) {
            state.PauseTiming();
            t.playStage(stage);
            state.ResumeTiming();
        }
        bench_support::timedFrame([&] {
            t.runtime().step(1);
            if (draw) t.runtime().render();
        });
    }
}

// Stage 1: one shooter; stage 58: five shooters, four of them turned, 100 ms between launches.
void BM_TrainingFrame(benchmark::State& state) {
    frames(state, false);
}
BENCHMARK(BM_TrainingFrame)
    ->Arg(1)
    ->Arg(58)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_TrainingFrameDrawn(benchmark::State& state) {
    frames(state, true);
}
BENCHMARK(BM_TrainingFrameDrawn)
    ->Arg(1)
    ->Arg(58)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// From START STAGE 1 to the end of stage 10, the keeper helper in goal.
void BM_TenStageRunWithTheKeeperHelper(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<Training>();
        testing_support::KeeperHelper keeper(t->driver());
        state.ResumeTiming();
        const auto& s = t->scene().state();
        while (s.trainingBallStage <= 10 && !s.runIsOver) {
            if (s.stageBreak) {
                keeper.release();
                t->startStage();
            } else {
                keeper.frame();
            }
        }
        state.counters["saves"] = s.trainingScoreGK;
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TenStageRunWithTheKeeperHelper)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

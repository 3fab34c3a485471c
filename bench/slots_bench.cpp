// The save and load overlay over six saved 16-team double leagues, drawn headless at 2 pixels
// per unit: the frame in which it is built with every slot read and checked, and one league
// saved into its slot (the record from the globals and the whole file written atomically).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_support.h"
#include "core/slot_files.h"
#include "tests/support/saved_events.h"

namespace {

using bench_support::BenchGame;

// The game in a 16-team double league half way through, with six such leagues saved.
void enterSixSavedLeagues(velmora::Game& game, engine::Runtime& runtime) {
    game.start();
    runtime.step(2);
    velmora::Globals& g = game.globals();
    testing_support::enterEvent(g, testing_support::leagueInProgress(16, "double", 120));
    for (int slot = 1; slot <= 6; ++slot)
        g.global_SavedDataLeaguesArray[static_cast<std::size_t>(slot - 1)] =
            velmora::eventSlotRecord(g, velmora::EventKind::league, slot);
    game.changeScene("menu");
    runtime.step(60);
}

void BM_SaveLoadOverlayOpeningOverSixLeagues(benchmark::State& state) {
    BenchGame b;
    velmora::Game& game = b.game();
    engine::Runtime& runtime = b.runtime();
    enterSixSavedLeagues(game, runtime);
    for (auto _ : state) {
        bench_support::timedFrame([&] {
            game.globals().global_DataSaveLoadType = "leagueLoad";
            game.openOverlay("data_save_load", 0);
            runtime.step(1);
            runtime.render();
        });
        state.PauseTiming();
        if (game.scenes().overlayName() != "data_save_load") state.SkipWithError("the overlay did not open");
        game.closeOverlay(0);
        runtime.step(2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveLoadOverlayOpeningOverSixLeagues)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_SaveOneOfSixLeagues(benchmark::State& state) {
    BenchGame b;
    enterSixSavedLeagues(b.game(), b.runtime());
    for (auto _ : state) {
        if (!velmora::saveEventSlot(b.globals(), b.game().storage(), velmora::EventKind::league, 3))
            state.SkipWithError("the save failed");
    }
    state.counters["file_kB"] =
        static_cast<double>(std::filesystem::file_size(b.saveDir() / "data_leagues.json")) / 1024;
}
BENCHMARK(BM_SaveOneOfSixLeagues)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

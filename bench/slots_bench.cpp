// The save and load overlay over six saved 16-team double leagues, drawn headless at 2 pixels
// per unit: the frame in which it is built with every slot read and checked, and one league
// saved into its slot (the record from the globals and the whole file written atomically).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/game.h"
#include "core/slot_files.h"
#include "engine/device/date.h"
#include "engine/runtime/runtime.h"
#include "tests/support/saved_events.h"

namespace {

std::filesystem::path freshSaveDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

engine::RuntimeConfig benchConfig(const std::filesystem::path& saveDir) {
    engine::RuntimeConfig config;
    config.renderer.windowWidth = 640;
    config.renderer.windowHeight = 960;
    config.renderer.headless = true;
    config.renderer.assetDir = VELMORA_ASSET_DIR;
    config.saveDir = saveDir;
    config.seed = 1;
    config.date = engine::parseDate("2026-12-27");
    return config;
}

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
    const auto dir = freshSaveDir();
    {
        engine::Runtime runtime(benchConfig(dir));
        velmora::Game game(runtime);
        enterSixSavedLeagues(game, runtime);
        for (auto _ : state) {
            game.globals().global_DataSaveLoadType = "leagueLoad";
            game.openOverlay("data_save_load", 0);
            runtime.step(1);
            runtime.render();
            state.PauseTiming();
            if (game.scenes().overlayName() != "data_save_load")
                state.SkipWithError("the overlay did not open");
            game.closeOverlay(0);
            runtime.step(2);
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveLoadOverlayOpeningOverSixLeagues)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_SaveOneOfSixLeagues(benchmark::State& state) {
    const auto dir = freshSaveDir();
    {
        engine::Runtime runtime(benchConfig(dir));
        velmora::Game game(runtime);
        enterSixSavedLeagues(game, runtime);
        for (auto _ : state) {
            if (!velmora::saveEventSlot(game.globals(), game.storage(), velmora::EventKind::league, 3))
                state.SkipWithError("the save failed");
        }
        state.counters["file_kB"] =
            static_cast<double>(std::filesystem::file_size(dir / "data_leagues.json")) / 1024;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveOneOfSixLeagues)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

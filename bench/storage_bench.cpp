// Saving a table and loading it back: a slot file of about 200 KB, the largest the game writes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/harness/temp_dir.h"
#include "engine/storage/storage.h"

namespace {

// Adds rows until the serialised array reaches 204800 bytes, so the row count follows from the
// text length. The whole array is serialised again before each row, which is slow but happens
// outside the timed loop.
engine::Json tableOfAbout200KB() {
    engine::Json teams = engine::Json::array();
    for (int i = 0; teams.dump().size() < 200 * 1024; ++i) {
        teams.push_back({{"name", "TEAM " + std::to_string(i)},
                         {"colours", {0.68, 0.61, 0.0, 1.0}},
                         {"players", {i % 11, i % 7, i % 5, i % 3}},
                         {"points", i * 3},
                         {"control", i % 2 == 0 ? "computer" : "human"}});
    }
    return {{"slots", teams}};
}

void BM_StorageSaveAndLoad200KB(benchmark::State& state) {
    const engine::TempDir dir("velmora_bench");
    engine::Storage storage(dir.path());
    const engine::Json table = tableOfAbout200KB();
    for (auto _ : state) {
        if (!storage.save("data_teams.json", table)) state.SkipWithError("save failed");
        // Each iteration reads back the file it has just written, so the time covers one save and
        // one load.
        auto back = storage.load("data_teams.json");
        benchmark::DoNotOptimize(back);
    }
    // The table's size counts once per iteration, although each pass both writes and reads it.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(table.dump().size()));
}
BENCHMARK(BM_StorageSaveAndLoad200KB)->Unit(benchmark::kMillisecond);

}  // namespace

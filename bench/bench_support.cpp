/*
 * Sets up a headless game for the benchmarks and helps them press buttons and time frames.
 * BenchGame builds the save folder, then the runtime, then the game, and leaves starting it to the
 * caller. Timed work goes through countFrameWork, which marks it for callgrind and adds to one
 * frame counter shared by the whole process.
 */
#include "bench/bench_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/device/date.h"
#include "engine/input/input.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VELMORA_BENCH_CALLGRIND 1
#endif

namespace bench_support {

namespace {

// Frames counted under callgrind; printed once the run ends.
struct FrameCounter {
    long frames = 0;
    ~FrameCounter() {
#ifdef VELMORA_BENCH_CALLGRIND
        if (RUNNING_ON_VALGRIND) std::fprintf(stderr, "callgrind: %ld timed frames collected\n", frames);
#endif
    }
};
FrameCounter counter;

}  // namespace

engine::RuntimeConfig benchConfig(const std::filesystem::path& saveDir) {
    engine::RuntimeConfig config;
    config.renderer.windowWidth = 640;  // 2 pixels per content unit
    config.renderer.windowHeight = 960;
    config.renderer.headless = true;
    config.renderer.assetDir = VELMORA_ASSET_DIR;
    config.saveDir = saveDir;
    // A fixed seed and date keep the random draws and the calendar the same from run to run.
    config.seed = 1;
    config.date = engine::parseDate("2026-12-27");
    return config;
}

BenchGame::BenchGame() : dir_("velmora_bench") {
    // Stops before a runtime is built on an empty save path.
    if (dir_.path().empty()) std::abort();
    runtime_ = std::make_unique<engine::Runtime>(benchConfig(dir_.path()));
    game_ = std::make_unique<velmora::Game>(*runtime_);
}

BenchGame::~BenchGame() {
    // The game goes before the runtime it unhooks itself from.
    game_.reset();
    runtime_.reset();
}

engine::Vec2 buttonPoint(engine::Runtime& runtime, const std::string& name) {
    std::function<engine::DisplayObject*(engine::DisplayObject&)> find = [&](engine::DisplayObject& o) {
        // Visibility is tested on the object itself; the children of a hidden group are still
        // searched.
        if (o.myName == name && o.isVisible) return &o;
        if (auto* group = dynamic_cast<engine::Group*>(&o))
            for (const auto& child : group->children())
                if (engine::DisplayObject* hit = find(*child)) return hit;
        // The cast gives both returns one type, which the lambda's deduced return type needs.
        return static_cast<engine::DisplayObject*>(nullptr);
    };
    engine::DisplayObject* o = find(*runtime.stage());
    if (!o) std::abort();
    const engine::Bounds b = o->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

void pressAndDraw(engine::Runtime& runtime, engine::Vec2 at) {
    runtime.input().pushTouch(engine::TouchPhase::Began, engine::Input::kMouseTouch, at.x, at.y);
    runtime.input().pushTouch(engine::TouchPhase::Ended, engine::Input::kMouseTouch, at.x, at.y);
    runtime.step(1);
    runtime.render();
}

void settle(engine::Runtime& runtime) {
    for (int i = 0; i < 2; ++i) {
        runtime.step(1);
        runtime.render();
    }
}

void countFrameWork(void (*work)(void*), void* data) {
#ifdef VELMORA_BENCH_CALLGRIND
    // This flips the collecting state, so it must be off beforehand (--collect-atstart=no); the
    // second toggle turns it off again.
    CALLGRIND_TOGGLE_COLLECT;
#endif
    work(data);
#ifdef VELMORA_BENCH_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
    ++counter.frames;
}

void computerLineUp(velmora::Globals& g, int teams) {
    for (int slot = 1; slot <= teams; ++slot) {
        g.globalTeamArray[slot] = slot;
        g.globalPlayerDifficulty[slot] = "MEDIUM";
        velmora::teamRecord& t = g.globalTeamsData[slot];
        t.computer = true;
        t.position = t.prevPosition = t.managerPosition = t.prevManagerPosition = slot;
    }
}

double medianOf(std::vector<double>& values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // An even count gives the upper of the two middle values, not their mean: 1, 2, 3, 4 gives 3.
    return values[values.size() / 2];
}

}  // namespace bench_support

#pragma once
// What the game's screen benchmarks share: a headless game at two pixels per content unit on a
// save folder of its own, finding and pressing buttons, and the frames they time.
//
// The timed frames also mark themselves for callgrind, whose instruction counts stay steady on
// a busy machine where milliseconds do not. Run one benchmark under
//   valgrind --tool=callgrind --collect-atstart=no build/bench/velmora-bench --benchmark_filter=NAME
// and divide the collected instructions by the frame count printed at the end.

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/game.h"
#include "engine/harness/temp_dir.h"
#include "engine/runtime/runtime.h"

namespace bench_support {

// 640 x 960 headless (2 pixels per unit), the built assets, seed 1, the benchmarks' date.
engine::RuntimeConfig benchConfig(const std::filesystem::path& saveDir);

// A runtime and a game over a fresh save folder, removed with it; not yet started.
class BenchGame {
public:
    BenchGame();
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    velmora::Game& game() { return *game_; }
    velmora::Globals& globals() { return game_->globals(); }
    const std::filesystem::path& saveDir() const { return dir_.path(); }

private:
    engine::TempDir dir_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<velmora::Game> game_;
};

// The middle of the visible object named `name` on the stage; aborts when there is none.
engine::Vec2 buttonPoint(engine::Runtime& runtime, const std::string& name);

// Press and release in one frame: the release acts, the frame draws it.
void pressAndDraw(engine::Runtime& runtime, engine::Vec2 at);

// Two frames stepped and drawn before the timed ones: the first drawing of a screen loads its
// images and sets its texts, which no later frame repeats.
void settle(engine::Runtime& runtime);

// Runs the work of one timed frame, counted by callgrind when it runs under it.
void countFrameWork(void (*work)(void*), void* data);
template <class F>
void timedFrame(F&& work) {
    countFrameWork([](void* f) { (*static_cast<std::remove_reference_t<F>*>(f))(); }, &work);
}

// Slots 1..teams hold teams 1..teams, every one the computer's at MEDIUM, in their slot order.
void computerLineUp(velmora::Globals& g, int teams);

// The middle value (sorts `values`); 0 for none.
double medianOf(std::vector<double>& values);

// One frame stepped and drawn, timed.
inline void stepAndDraw(engine::Runtime& runtime) {
    timedFrame([&] {
        runtime.step(1);
        runtime.render();
    });
}

}  // namespace bench_support

// Frame by frame with every frame drawn, as a window draws them (640 x 1136, 2 pixels per
// unit): 10 s of the title, the scene changes from the menu to event setup and from team
// selection to the match (every frame from the tap to the settled new screen), and the year
// list of the birth-date picker gliding. Each row's p50_ms, p99_ms and max_ms are thread-CPU
// milliseconds per frame, steady on a busy machine; the goal is p99 at most 3 ms. As in a window,
// a change readies its new scene over the frames that follow it, and the scene-change rows step
// their frames a sixtieth of a second apart, so decoding on its thread takes the frames it would.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_support.h"
#include "core/game.h"
#include "engine/harness/driver.h"
#include "engine/harness/temp_dir.h"
#include "engine/runtime/runtime.h"
#include "tournament/cup.h"

namespace {

// A started game drawing every frame in a 640 x 1136 frame, on a save folder of its own.
class WindowGame {
public:
    WindowGame() : dir_("velmora_bench") {
        engine::RuntimeConfig config = bench_support::benchConfig(dir_.path());
        config.renderer.windowHeight = 1136;
        config.renderEveryFrame = true;
        config.readyChangesInFrame = false;
        runtime_ = std::make_unique<engine::Runtime>(config);
        game_ = std::make_unique<velmora::Game>(*runtime_);
        driver_ = std::make_unique<engine::Driver>(*runtime_);
        game_->start();
    }
    ~WindowGame() {
        driver_.reset();
        game_.reset();
        runtime_.reset();
    }
    engine::Runtime& runtime() { return *runtime_; }
    velmora::Game& game() { return *game_; }
    engine::Driver& driver() { return *driver_; }
    void tapLabel(const std::string& label) {
        if (!driver_->tapLabel(label)) std::abort();
    }
    // Steps until no change or fade runs: readying a scene takes real time on its thread.
    void settle() {
        for (int i = 0; i < 5000 && game_->scenes().busy(); ++i) {
            runtime_->step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    engine::TempDir dir_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<velmora::Game> game_;
    std::unique_ptr<engine::Driver> driver_;
};

// Frame times gathered over a row's iterations.
class FrameTimes {
public:
    // Paced: each frame begins a sixtieth of a second after the last, as a window's do.
    explicit FrameTimes(bool paced = false) : paced_(paced) {}
    void step(engine::Runtime& runtime, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            if (paced_) std::this_thread::sleep_until(next_);
            next_ = std::chrono::steady_clock::now() + std::chrono::microseconds(16667);
            const double start = engine::threadCpuMs();
            bench_support::timedFrame([&] { runtime.step(1); });
            ms_.push_back(engine::threadCpuMs() - start);
        }
    }
    void report(benchmark::State& state) {
        std::sort(ms_.begin(), ms_.end());
        auto at = [&](double p) {
            return ms_.empty() ? 0 : ms_[std::min(ms_.size() - 1, static_cast<size_t>(p * ms_.size()))];
        };
        state.counters["p50_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = ms_.empty() ? 0 : ms_.back();
        state.counters["frames"] = static_cast<double>(ms_.size());
    }

private:
    bool paced_;
    std::chrono::steady_clock::time_point next_{};
    std::vector<double> ms_;
};

void BM_WindowTitle10s(benchmark::State& state) {
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<WindowGame>();
        g->runtime().step(2);
        g->settle();  // the title's images are in and its fade is done
        state.ResumeTiming();
        times.step(g->runtime(), 600);
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
    times.report(state);
}
BENCHMARK(BM_WindowTitle10s)->Unit(benchmark::kMillisecond)->Iterations(2);

// Steps from the tap until no change or fade runs and the new screen is up.
void stepUntilSettled(WindowGame& g, FrameTimes& times, const std::string& scene) {
    for (int i = 0; i < 600 && (g.game().scenes().busy() || g.game().scenes().currentName() != scene); ++i)
        times.step(g.runtime());
    times.step(g.runtime(), 2);
}

// The main menu, past the gates, settled.
std::unique_ptr<WindowGame> atMenu() {
    auto g = std::make_unique<WindowGame>();
    g->runtime().step(2);
    g->game().globals().global_isEligible = false;
    g->game().changeScene("menu");
    g->settle();
    g->driver().wait(1500);
    return g;
}

void BM_WindowSceneChangeMenuToSetup(benchmark::State& state) {
    FrameTimes times(true);
    for (auto _ : state) {
        state.PauseTiming();
        auto g = atMenu();
        g->driver().tap(320.0f / 6, 568 - 42);  // the quick menu's slider
        g->driver().wait(600);
        g->settle();
        state.ResumeTiming();
        engine::Input& input = g->runtime().input();
        input.pushTouch(engine::TouchPhase::Began, engine::Input::kMouseTouch, 160, 195);  // friendly
        times.step(g->runtime());
        input.pushTouch(engine::TouchPhase::Ended, engine::Input::kMouseTouch, 160, 195);
        times.step(g->runtime());
        stepUntilSettled(*g, times, "leagueandcupsetup");
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
    times.report(state);
}
BENCHMARK(BM_WindowSceneChangeMenuToSetup)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WindowSceneChangeTeamSelectionToMatch(benchmark::State& state) {
    FrameTimes times(true);
    for (auto _ : state) {
        state.PauseTiming();
        auto g = atMenu();
        g->driver().tap(320.0f / 6, 568 - 42);
        g->driver().tap(160, 195);
        g->driver().wait(600);
        g->settle();
        g->tapLabel("submenu_buttons_team selection");
        g->driver().wait(600);
        g->settle();
        g->tapLabel("submenu_buttons_random teams");
        g->driver().wait(600);
        g->settle();
        g->driver().tap(110, 325);  // the warning's own random-teams button
        g->driver().wait(800);
        g->settle();
        g->driver().tap(272, 149);  // slot 1 played by a person
        g->driver().wait(300);
        g->settle();
        const engine::Vec2 play = bench_support::buttonPoint(g->runtime(), "submenu_buttons_play match");
        state.ResumeTiming();
        engine::Input& input = g->runtime().input();
        input.pushTouch(engine::TouchPhase::Began, engine::Input::kMouseTouch, play.x, play.y);
        times.step(g->runtime());
        input.pushTouch(engine::TouchPhase::Ended, engine::Input::kMouseTouch, play.x, play.y);
        times.step(g->runtime());
        stepUntilSettled(*g, times, "play");
        state.PauseTiming();
        if (g->game().scenes().currentName() != "play") std::abort();
        g.reset();
        state.ResumeTiming();
    }
    times.report(state);
}
BENCHMARK(BM_WindowSceneChangeTeamSelectionToMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

// Flung down five times, each let glide for two thirds of a second.
void BM_WindowYearListGlide(benchmark::State& state) {
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<WindowGame>();
        g->driver().wait(8000);
        g->settle();
        g->tapLabel("Press to start");
        g->driver().wait(600);
        g->settle();
        g->tapLabel("YES, I ACCEPT");
        g->driver().wait(600);
        g->settle();
        g->tapLabel("SET YEAR");
        g->driver().wait(500);
        g->settle();
        if (g->game().scenes().overlayName() != "setbirthdate") std::abort();
        state.ResumeTiming();
        engine::Input& input = g->runtime().input();
        for (int fling = 0; fling < 5; ++fling) {
            for (int i = 0; i <= 6; ++i) {
                const auto phase = i == 0   ? engine::TouchPhase::Began
                                   : i == 6 ? engine::TouchPhase::Ended
                                            : engine::TouchPhase::Moved;
                input.pushTouch(phase, engine::Input::kMouseTouch, 152, 200 + 40.0f * i / 6);
                times.step(g->runtime());
            }
            times.step(g->runtime(), 40);
        }
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
    times.report(state);
}
BENCHMARK(BM_WindowYearListGlide)->Unit(benchmark::kMillisecond)->Iterations(2);

// The process's peak resident memory since it was last reset, in MiB.
double peakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

// A whole cup of 32 computer teams, every frame drawn: from the menu through team selection's
// worth of set-up to the cup screen, each of its 31 matches booked with the frames between,
// and each of its views shown. peak_rss_mib is the process's peak resident memory over it
// (reset first, so the rows run before do not count).
void BM_WindowWholeCupPeakMemory(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";
        auto g = atMenu();
        velmora::Globals& globals = g->game().globals();
        globals.globalChallengeType = "cup";
        globals.globalNumberOfTeams = 32;
        globals.globalGroupStage = true;
        bench_support::computerLineUp(globals, 32);
        g->game().changeScene("cup");
        g->driver().wait(1000);
        g->settle();
        for (int m = 0; m < 200 && !velmora::cupIsOver(globals); ++m) {
            g->tapLabel("submenu_buttons_play next match");
            g->driver().wait(500);
            g->settle();
        }
        for (const char* view : {"submenu_buttons_knockout chart", "submenu_buttons_manager points"}) {
            g->tapLabel(view);
            g->driver().wait(1000);
            g->settle();
        }
        peak = std::max(peak, peakResidentMiB());
        g.reset();
    }
    state.counters["peak_rss_mib"] = peak;
}
BENCHMARK(BM_WindowWholeCupPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

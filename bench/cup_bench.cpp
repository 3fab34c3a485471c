// Frame costs of the cup screen of 32 computer teams, drawn headless at 2 pixels per unit: the
// knockout view of a finished cup without groups (62 slots, their flags placed), the managers
// view while it glides, and a press of PLAY NEXT MATCH with the frame that draws its booking.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "core/game.h"
#include "engine/device/date.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "tournament/cup.h"

namespace {

std::filesystem::path freshSaveDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

engine::RuntimeConfig benchConfig(const std::filesystem::path& saveDir) {
    engine::RuntimeConfig config;
    config.renderer.windowWidth = 640;  // 2 pixels per content unit
    config.renderer.windowHeight = 960;
    config.renderer.headless = true;
    config.renderer.assetDir = VELMORA_ASSET_DIR;
    config.saveDir = saveDir;
    config.seed = 1;
    config.date = engine::parseDate("2026-12-27");
    return config;
}

// Teams 1..32, all computer teams, as the menu and team selection leave them; then the screen.
velmora::CupScene& openCup(velmora::Game& game, engine::Runtime& runtime, bool groups) {
    game.changeScene("menu");
    runtime.step(60);
    velmora::Globals& g = game.globals();
    g.globalChallengeType = "cup";
    g.globalNumberOfTeams = 32;
    g.globalGroupStage = groups;
    for (int slot = 1; slot <= 32; ++slot) {
        g.globalTeamArray[slot] = slot;
        g.globalPlayerDifficulty[slot] = "MEDIUM";
        velmora::teamRecord& t = g.globalTeamsData[slot];
        t.computer = true;
        t.position = t.prevPosition = t.managerPosition = t.prevManagerPosition = slot;
    }
    game.changeScene("cup");
    runtime.step(60);
    auto* cup = dynamic_cast<velmora::CupScene*>(game.scenes().find("cup"));
    if (!cup) std::abort();
    return *cup;
}

engine::Vec2 buttonPoint(engine::Runtime& runtime, const std::string& name) {
    std::function<engine::DisplayObject*(engine::DisplayObject&)> find = [&](engine::DisplayObject& o) {
        if (o.myName == name && o.isVisible) return &o;
        if (auto* group = dynamic_cast<engine::Group*>(&o))
            for (const auto& child : group->children())
                if (engine::DisplayObject* hit = find(*child)) return hit;
        return static_cast<engine::DisplayObject*>(nullptr);
    };
    engine::DisplayObject* o = find(*runtime.stage());
    if (!o) std::abort();
    const engine::Bounds b = o->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// Press and release in one frame: the release acts, the frame draws it.
void pressAndDraw(engine::Runtime& runtime, engine::Vec2 at) {
    runtime.input().pushTouch(engine::TouchPhase::Began, engine::Input::kMouseTouch, at.x, at.y);
    runtime.input().pushTouch(engine::TouchPhase::Ended, engine::Input::kMouseTouch, at.x, at.y);
    runtime.step(1);
    runtime.render();
}

void BM_Cup32KnockoutFrame(benchmark::State& state) {
    const auto dir = freshSaveDir();
    {
        engine::Runtime runtime(benchConfig(dir));
        velmora::Game game(runtime);
        game.start();
        runtime.step(2);
        openCup(game, runtime, false);
        const engine::Vec2 play = buttonPoint(runtime, "submenu_buttons_play next match");
        for (int m = 0; m < 31; ++m) pressAndDraw(runtime, play);
        pressAndDraw(runtime, buttonPoint(runtime, "submenu_buttons_knockout chart"));
        runtime.step(60);
        for (auto _ : state) {
            runtime.step(1);
            runtime.render();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Cup32KnockoutFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A finger's flick keeps the 32-team list gliding; each frame re-lays the window and draws.
void BM_Cup32ManagersGlideFrame(benchmark::State& state) {
    const auto dir = freshSaveDir();
    {
        engine::Runtime runtime(benchConfig(dir));
        velmora::Game game(runtime);
        game.start();
        runtime.step(2);
        velmora::CupScene& cup = openCup(game, runtime, false);
        const engine::Vec2 play = buttonPoint(runtime, "submenu_buttons_play next match");
        for (int m = 0; m < 16; ++m) pressAndDraw(runtime, play);
        pressAndDraw(runtime, buttonPoint(runtime, "submenu_buttons_manager points"));
        runtime.step(60);
        float dy = -20;
        auto flick = [&] {
            engine::Input& input = runtime.input();
            input.pushTouch(engine::TouchPhase::Began, engine::Input::kMouseTouch, 150, 250);
            runtime.step(1);
            input.pushTouch(engine::TouchPhase::Moved, engine::Input::kMouseTouch, 150, 250 + dy);
            runtime.step(1);
            input.pushTouch(engine::TouchPhase::Ended, engine::Input::kMouseTouch, 150, 250 + dy);
            runtime.step(1);
            dy = -dy;
        };
        flick();
        for (auto _ : state) {
            if (cup.scroll().count == 0) {
                state.PauseTiming();
                flick();
                state.ResumeTiming();
            }
            runtime.step(1);
            runtime.render();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Cup32ManagersGlideFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Between computer teams: simulated, booked, the view on display refreshed, the result block
// started, the frame drawn. A finished cup starts anew.
void BM_Cup32PlayNextMatchPress(benchmark::State& state) {
    const auto dir = freshSaveDir();
    {
        engine::Runtime runtime(benchConfig(dir));
        velmora::Game game(runtime);
        game.start();
        runtime.step(2);
        openCup(game, runtime, true);
        engine::Vec2 play = buttonPoint(runtime, "submenu_buttons_play next match");
        for (auto _ : state) {
            if (velmora::cupIsOver(game.globals())) {
                state.PauseTiming();
                openCup(game, runtime, true);
                play = buttonPoint(runtime, "submenu_buttons_play next match");
                state.ResumeTiming();
            }
            pressAndDraw(runtime, play);
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Cup32PlayNextMatchPress)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

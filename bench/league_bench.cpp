// Frame costs of the league screen of a 16-team double league between computer teams, drawn
// headless at 2 pixels per unit: the table view and the manager table after two rounds (every
// row with its arrow), and a press of PLAY NEXT MATCH with the frame that draws its booking.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "core/game.h"
#include "engine/device/date.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"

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

// Teams 1..16, all computer teams, as the menu and team selection leave them; then the screen.
void openLeague(velmora::Game& game, engine::Runtime& runtime) {
    velmora::Globals& g = game.globals();
    g.globalChallengeType = "league";
    g.globalNumberOfTeams = 16;
    g.globalRoundRobin = "double";
    g.globalLeagueRound = 1;
    g.globalMatchesPlayedInTheRound = 0;
    for (int slot = 1; slot <= 16; ++slot) {
        g.globalTeamArray[slot] = slot;
        g.globalPlayerDifficulty[slot] = "MEDIUM";
        velmora::teamRecord& t = g.globalTeamsData[slot];
        t.M = t.W = t.D = t.L = t.Gf = t.Ga = t.Gd = t.P = 0;
        t.managerPoint = t.managerPointPerformance = t.managerPointPosition = 0;
        t.computer = true;
        t.position = t.prevPosition = t.managerPosition = t.prevManagerPosition = slot;
    }
    game.changeScene("league");
    runtime.step(60);
}

// The middle of the button with this name.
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

// Press and release in one frame: the release books the next match, the frame draws it.
void pressAndDraw(engine::Runtime& runtime, engine::Vec2 at) {
    runtime.input().pushTouch(engine::TouchPhase::Began, engine::Input::kMouseTouch, at.x, at.y);
    runtime.input().pushTouch(engine::TouchPhase::Ended, engine::Input::kMouseTouch, at.x, at.y);
    runtime.step(1);
    runtime.render();
}

void viewFrame(benchmark::State& state, const char* viewButton) {
    const auto dir = freshSaveDir();
    {
        engine::Runtime runtime(benchConfig(dir));
        velmora::Game game(runtime);
        game.start();
        runtime.step(2);
        openLeague(game, runtime);
        const engine::Vec2 play = buttonPoint(runtime, "submenu_buttons_play next match");
        for (int m = 0; m < 16; ++m) pressAndDraw(runtime, play);
        pressAndDraw(runtime, buttonPoint(runtime, viewButton));
        runtime.step(60);
        for (auto _ : state) {
            runtime.step(1);
            runtime.render();
        }
    }
    std::filesystem::remove_all(dir);
}

void BM_League16TableFrame(benchmark::State& state) {
    viewFrame(state, "submenu_buttons_league table");
}
BENCHMARK(BM_League16TableFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_League16ManagersFrame(benchmark::State& state) {
    viewFrame(state, "submenu_buttons_manager points");
}
BENCHMARK(BM_League16ManagersFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Between computer teams: simulated, booked, the table (and at a round's end the manager
// table) refreshed, the result block started, the frame drawn. A finished league starts anew.
void BM_League16PlayNextMatchPress(benchmark::State& state) {
    const auto dir = freshSaveDir();
    {
        engine::Runtime runtime(benchConfig(dir));
        velmora::Game game(runtime);
        game.start();
        runtime.step(2);
        openLeague(game, runtime);
        engine::Vec2 play = buttonPoint(runtime, "submenu_buttons_play next match");
        for (auto _ : state) {
            if (game.globals().globalMatchID > 240) {
                state.PauseTiming();
                game.changeScene("menu");
                runtime.step(60);
                openLeague(game, runtime);
                play = buttonPoint(runtime, "submenu_buttons_play next match");
                state.ResumeTiming();
            }
            pressAndDraw(runtime, play);
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_League16PlayNextMatchPress)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

#pragma once
// A whole game, headless, for driven tests: a temporary save folder, a fixed seed and date,
// the engine's Driver to tap and swipe as a player would, and screenshots into build/screens.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/game.h"
#include "engine/device/date.h"
#include "engine/harness/driver.h"
#include "engine/runtime/runtime.h"
#include "tests/support/errors_fail_test.h"

namespace testing_support {

struct HarnessOptions {
    int windowWidth = 640, windowHeight = 960;  // pixels; the content area follows from the shape
    std::string date = "2026-12-27";
    std::uint64_t seed = 1;
    // Runs start-up (the title screen and its save loader) at construction.
    bool start = true;
    // An existing save folder to use instead of a fresh one (kept afterwards).
    std::filesystem::path saveDir;
    // Every error the game logs (an unknown scene or method, a missing asset, a failed save)
    // fails the test. A test that provokes one on purpose takes it in a LogCapture of its own.
    bool errorsFail = true;
};

// How long a wait for a condition may take, and how long it takes at least: the floor keeps
// a later screenshot on the frame it was taken at when the condition comes sooner (a title
// scrolling in, a match's clock), while a slower game is still waited for.
struct WaitLimits {
    double atLeastMs = 0;
    double maxMs = 5000;
};

class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    velmora::Game& game() { return *game_; }
    velmora::Globals& g() { return game_->globals(); }
    engine::Runtime& runtime() { return *runtime_; }
    engine::Driver& driver() { return *driver_; }
    const std::filesystem::path& saveDir() const { return saveDir_; }
    std::string scene() const { return driver_->sceneName(); }
    std::string overlay() const { return driver_->overlayName(); }

    // Changes to the scene and steps until the change has settled; false if it never does.
    bool open(const std::string& scene, engine::SceneParams params = engine::SceneParams::object());
    // Steps frames until the predicate holds, at most maxMs of game time.
    bool waitUntil(const std::function<bool()>& predicate, double maxMs = 5000) {
        return driver_->waitUntil(predicate, maxMs);
    }
    // The same within the limits: at most maxMs, and never fewer than atLeastMs.
    bool waitUntil(const std::function<bool()>& predicate, WaitLimits limits);
    // Steps until the scene is on screen and its change has settled (no change or fade runs).
    bool waitForScene(const std::string& scene, WaitLimits limits = {});
    // Steps until this overlay is open ("": none is) and no change or fade runs.
    bool waitForOverlay(const std::string& overlay, WaitLimits limits = {});
    // Steps until the object stands where it stood a frame before: a flicked list has coasted
    // to rest.
    bool waitUntilStill(const engine::DisplayObject& object, WaitLimits limits = {});

    // Writes build/screens/<name>.png.
    bool shot(const std::string& name);

private:
    std::unique_ptr<ErrorsFailTest> errorsFail_;
    std::filesystem::path saveDir_;
    bool ownsSaveDir_ = false;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<velmora::Game> game_;
    std::unique_ptr<engine::Driver> driver_;
};

// Globals as start-up leaves them before the save files: start values and the team table.
velmora::Globals startGlobals(const engine::ContentSize& content = {});

// A fresh empty folder under the system's temp folder.
std::filesystem::path makeTempDir(const std::string& prefix);

}  // namespace testing_support

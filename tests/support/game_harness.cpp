/*
 * Builds a headless game on top of a runtime, steps it through the driver and takes it apart
 * again. The scene, overlay and stillness waits all come down to one bounded wait, which tests a
 * condition through the driver and then pads with frames up to the floor. A failed start-up or
 * team table load is reported as a test failure, and the object is still handed to the test.
 */
#include "tests/support/game_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/startup_data.h"
#include "engine/harness/temp_dir.h"

namespace testing_support {

std::filesystem::path makeTempDir(const std::string& prefix) {
    return engine::makeTempDir(prefix);
}

GameHarness::GameHarness(HarnessOptions options) {
    // Made before the runtime and the game, so errors logged while they are built and started
    // already count. As the first member declared it is also destroyed last.
    if (options.errorsFail) errorsFail_ = std::make_unique<ErrorsFailTest>();
    if (options.saveDir.empty()) {
        saveDir_ = makeTempDir("velmora_game");
        ownsSaveDir_ = true;
    } else {
        saveDir_ = options.saveDir;
    }
    engine::RuntimeConfig config;
    config.renderer.windowWidth = options.windowWidth;
    config.renderer.windowHeight = options.windowHeight;
    config.renderer.headless = true;
    config.renderer.assetDir = VELMORA_ASSET_DIR;
    config.saveDir = saveDir_;
    config.seed = options.seed;
    config.date = engine::parseDate(options.date);
    runtime_ = std::make_unique<engine::Runtime>(config);
    game_ = std::make_unique<velmora::Game>(*runtime_);
    driver_ = std::make_unique<engine::Driver>(*runtime_);
    if (options.start) {
        std::string error;
        if (!game_->start(&error)) ADD_FAILURE() << "start-up failed: " << error;
        driver_->frames(1);
    }
}

GameHarness::~GameHarness() {
    // The driver and the game were built on the runtime, so it goes after them, and the folder is
    // removed once none of the three is left to use it.
    driver_.reset();
    game_.reset();
    runtime_.reset();
    if (ownsSaveDir_) {
        // With an error_code a failed removal is ignored; an exception leaving a destructor would
        // end the test program.
        std::error_code ec;
        std::filesystem::remove_all(saveDir_, ec);
    }
}

velmora::Globals startGlobals(const engine::ContentSize& content) {
    velmora::Globals g(content);
    std::string error;
    if (!velmora::loadTeamsTable(g, VELMORA_ASSET_DIR, &error)) ADD_FAILURE() << error;
    return g;
}

bool GameHarness::open(const std::string& scene, engine::SceneParams params) {
    return driver_->open(scene, std::move(params));
}

bool GameHarness::waitUntil(const std::function<bool()>& predicate, WaitLimits limits) {
    const std::int64_t start = runtime_->clock().frame();
    const bool held = driver_->waitUntil(predicate, limits.maxMs);
    // Frames the wait already took count towards the floor: if the floor is 36 frames and the
    // condition held after 10, 26 more follow; after 50, none. The padding also runs after a
    // timeout, and the result dates from before it.
    const auto stepped = static_cast<int>(runtime_->clock().frame() - start);
    driver_->frames(std::max(0, engine::Driver::framesFor(limits.atLeastMs) - stepped));
    return held;
}

bool GameHarness::waitForScene(const std::string& scene, WaitLimits limits) {
    engine::SceneManager& scenes = runtime_->scenes();
    return waitUntil([&] { return !scenes.busy() && scenes.currentName() == scene; }, limits);
}

bool GameHarness::waitForOverlay(const std::string& overlay, WaitLimits limits) {
    engine::SceneManager& scenes = runtime_->scenes();
    return waitUntil([&] { return !scenes.busy() && scenes.overlayName() == overlay; }, limits);
}

bool GameHarness::waitUntilStill(const engine::DisplayObject& object, WaitLimits limits) {
    // Empty at the first check, so one sighting never counts as still. The positions must then
    // match exactly, without a tolerance.
    std::optional<engine::Vec2> before;
    return waitUntil(
        [&] {
            const engine::Vec2 now = object.localToContent(0, 0);
            const bool still = before && before->x == now.x && before->y == now.y;
            before = now;
            return still;
        },
        limits);
}

bool GameHarness::shot(const std::string& name) {
    return driver_->screenshot(VELMORA_SCREENS_DIR, name);
}

}  // namespace testing_support

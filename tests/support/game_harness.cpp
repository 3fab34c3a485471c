#include "tests/support/game_harness.h"

#include <cstdlib>

namespace testing_support {

std::filesystem::path makeTempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

GameHarness::GameHarness(HarnessOptions options) {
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
        game_->start();
        driver_->frames(1);
    }
}

GameHarness::~GameHarness() {
    // Scenes hold the Game: the runtime (and with it every scene) goes first.
    driver_.reset();
    runtime_.reset();
    game_.reset();
    if (ownsSaveDir_) {
        std::error_code ec;
        std::filesystem::remove_all(saveDir_, ec);
    }
}

bool GameHarness::shot(const std::string& name) {
    return driver_->screenshot(VELMORA_SCREENS_DIR, name);
}

}  // namespace testing_support

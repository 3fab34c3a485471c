#pragma once
// The scene manager of a real headless runtime, stepped by the runtime's own frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"

namespace engine::testing {

using Log = std::vector<std::string>;

// Logs every lifecycle step as "name:step"; hooks let a test act inside a step.
class LogScene : public Scene {
public:
    LogScene(SceneEnv& env, Log& log, std::string tag) : Scene(env), log_(log), tag_(std::move(tag)) {
        log_.push_back(tag_ + ":load");
    }
    void create(const SceneParams& params) override {
        log_.push_back(tag_ + ":create");
        if (onCreate) onCreate(params);
    }
    void show(Phase phase, const SceneParams&) override {
        log_.push_back(tag_ + (phase == Phase::Will ? ":show will" : ":show did"));
        if (phase == Phase::Will && onShowWill) onShowWill();
        if (phase == Phase::Did && onShowDid) onShowDid();
    }
    void hide(Phase phase) override {
        log_.push_back(tag_ + (phase == Phase::Will ? ":hide will" : ":hide did"));
        if (phase == Phase::Will && onHideWill) onHideWill();
    }
    void destroy() override { log_.push_back(tag_ + ":destroy"); }

    std::function<void(const SceneParams&)> onCreate;
    std::function<void()> onShowWill, onShowDid, onHideWill;

private:
    Log& log_;
    std::string tag_;
};

struct SceneFixture : ::testing::Test {
    static RuntimeConfig config() {
        RuntimeConfig c;
        c.renderer.headless = true;
        c.renderer.windowWidth = 320;
        c.renderer.windowHeight = 480;
        c.renderer.assetDir = VELMORA_ASSET_DIR;
        c.saveDir = std::filesystem::path(::testing::TempDir()) / "scene_test_save";
        return c;
    }
    // Before the runtime: discarding the scenes at its end still logs.
    Log log;
    Runtime rt{config()};
    const Clock& clock = rt.clock();
    Timers& timers = rt.timers();
    Tweens& tweens = rt.tweens();
    FrameListeners& frames = rt.frames();
    Input& input = rt.input();
    PhysicsWorld& physics = rt.physics();
    GroupRef stage = rt.stage();
    SceneManager& scenes = rt.scenes();
    // Set before a scene is built to reach into it.
    std::function<void(LogScene&)> onBuild;

    void defineLogScene(const std::string& name) {
        scenes.define(name, [this, name](SceneEnv& env) {
            auto scene = std::make_unique<LogScene>(env, log, name);
            if (onBuild) onBuild(*scene);
            return scene;
        });
    }
    void frame(int n = 1) { rt.step(n); }
    LogScene* scene(const std::string& name) { return dynamic_cast<LogScene*>(scenes.find(name)); }
};

}  // namespace engine::testing

#pragma once
// A scene manager on its own clock, stepped frame by frame as the runtime does it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_manager.h"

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
    // Before the manager: discarding the scenes at its end still logs.
    Log log;
    Clock clock;
    Timers timers{clock};
    Tweens tweens{clock};
    FrameListeners frames;
    Input input;
    GroupRef stage = std::make_shared<Group>();
    SceneManager scenes{clock, timers, tweens, frames, input, stage};
    // Set before a scene is built to reach into it.
    std::function<void(LogScene&)> onBuild;

    void defineLogScene(const std::string& name) {
        scenes.define(name, [this, name](SceneEnv& env) {
            auto scene = std::make_unique<LogScene>(env, log, name);
            if (onBuild) onBuild(*scene);
            return scene;
        });
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.advance();
            input.dispatch(stage);
            timers.update();
            frames.run(clock.now());
            tweens.update();
            scenes.applyPending();
            sweepRemoved();
        }
    }
    LogScene* scene(const std::string& name) { return dynamic_cast<LogScene*>(scenes.find(name)); }
};

}  // namespace engine::testing

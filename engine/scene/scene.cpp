#include "engine/scene/scene.h"

#include "engine/core/log.h"

namespace engine {

Scene::Scene(SceneEnv& env) : env_(env), view_(std::make_shared<Group>()) {}

Scene::~Scene() = default;

bool Scene::call(const std::string& method, const SceneParams& args) {
    auto it = methods_.find(method);
    if (it == methods_.end()) {
        log(LogLevel::Error, "scene ", name_, " has no method ", method);
        return false;
    }
    SceneMethod fn = it->second;  // the method may redefine itself
    fn(args);
    return true;
}

TimerHandle Scene::timer(double delayMs, TimerCallback fn, int iterations) {
    return env_.timers.add(delayMs, std::move(fn), iterations, this);
}

TweenHandle Scene::tween(const DisplayRef& target, TweenParams params) {
    return env_.tweens.to(target, std::move(params), this);
}

FrameHandle Scene::onFrame(FrameCallback fn) {
    return env_.frames.add(std::move(fn), this);
}

void Scene::pause() {
    if (paused_) return;
    paused_ = true;
    env_.timers.pauseOwner(this);
    env_.tweens.pauseOwner(this);
    env_.frames.pauseOwner(this);
}

void Scene::resume() {
    if (!paused_) return;
    paused_ = false;
    env_.timers.resumeOwner(this);
    env_.tweens.resumeOwner(this);
    env_.frames.resumeOwner(this);
}

ListenerHandle Scene::onKey(KeyListener fn) {
    return env_.input.addKeyListener(std::move(fn), this);
}

ListenerHandle Scene::onSystem(SystemListener fn) {
    return env_.input.addSystemListener(std::move(fn), this);
}

ListenerHandle Scene::onStageTouch(TouchListener fn) {
    return env_.input.addTouchListener(std::move(fn), this);
}

}  // namespace engine

/*
 * Registers a scene's timers, tweens, frame callbacks, bodies and input listeners with the
 * services in its SceneEnv, passing the scene itself as owner. That pointer lets pause and resume
 * act on the scene's work as a group. Emitters are advanced by a frame callback registered the
 * same way, so they follow the scene's pauses too.
 */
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

// Pauses do not nest: one resume undoes any number of them. Bodies and input listeners are not
// touched here.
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

PhysicsBodyRef Scene::addBody(const DisplayRef& object, const BodyDef& def) {
    return env_.physics.addBody(object, def, this);
}

EmitterRef Scene::addEmitter(EmitterDefinition definition, Group* into, std::uint64_t seed) {
    auto emitter = std::make_shared<Emitter>(std::move(definition), seed);
    (into ? *into : view()).insert(emitter);
    // The list holds weak pointers, so entries of freed emitters are dropped before it grows.
    std::erase_if(emitters_, [](const std::weak_ptr<Emitter>& e) { return e.expired(); });
    emitters_.push_back(emitter);
    // The callback needs its own handle to unregister, but onFrame returns that only afterwards,
    // hence the shared slot filled late.
    auto handle = std::make_shared<FrameHandle>();
    *handle = onFrame([this, handle, weak = std::weak_ptr<Emitter>(emitter)](double) {
        auto e = weak.lock();
        if (!e || e->isDead()) {
            env_.frames.remove(*handle);  // the game removed it: nothing left to advance
            return;
        }
        // The callback's argument is the clock's time, not a delta, so the fixed step is used.
        e->update(kFrameMs);
    });
    return emitter;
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

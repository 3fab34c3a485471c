#pragma once
// A screen of the game: a view group, the four lifecycle steps, and what it owns: the timers,
// tweens, listeners, physics bodies and emitters made through it, paused and resumed together
// and all gone when the scene is discarded. The constructor is the module load: it runs when
// the scene is first entered, and again after a discard.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/display_object.h"
#include "engine/input/input.h"
#include "engine/particles/emitter.h"
#include "engine/physics/physics_world.h"
#include "engine/time/clock.h"
#include "engine/time/frame_listeners.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"

namespace engine {

class SceneManager;

enum class Phase { Will, Did };

// Parameters of an overlay opening or of a method call; a JSON object, empty by default.
using SceneParams = nlohmann::json;
using SceneMethod = std::function<void(const SceneParams& args)>;

// What every scene is built with: the engine services it may use. A game hands its own context
// to its scenes through their factories.
struct SceneEnv {
    SceneManager& scenes;
    const Clock& clock;
    Timers& timers;
    Tweens& tweens;
    FrameListeners& frames;
    Input& input;
    PhysicsWorld& physics;
    DisplayRef stage;
};

class Scene {
public:
    explicit Scene(SceneEnv& env);
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Once, right after the constructor, before the first show: fill the view. Params are
    // those of the opening (overlays) or of the change that first entered the scene.
    virtual void create(const SceneParams& params) { (void)params; }
    // Will: the view is in place but not yet on screen (before the transition); set up
    // positions and start listeners here. Did: fully on screen, after the transition; start
    // animations and sounds here. May ask for scene changes; they apply after this frame.
    virtual void show(Phase phase, const SceneParams& params) {
        (void)phase;
        (void)params;
    }
    // Will: about to leave the screen (before the transition); stop what must not run
    // hidden. Did: off screen; the scene stays alive and keeps its state unless discarded.
    // An overlay calls methods of the scene beneath in its Will phase.
    virtual void hide(Phase phase) { (void)phase; }
    // The scene is being discarded: release what the view and owned things do not cover.
    // Every service still stands. Its owned timers, tweens, listeners, bodies and emitters are
    // cancelled and its view removed right after.
    virtual void destroy() {}

    const std::string& name() const { return name_; }
    Group& view() { return *view_; }
    const GroupRef& viewRef() const { return view_; }
    SceneEnv& env() { return env_; }
    // The scene beneath, while this scene is open as an overlay; else nullptr.
    Scene* parent() const { return parent_; }

    // Named methods that an overlay may call on the scene beneath it.
    void defineMethod(const std::string& method, SceneMethod fn) { methods_[method] = std::move(fn); }
    // False (and a console line) when the scene has no such method.
    bool call(const std::string& method, const SceneParams& args = {});
    bool hasMethod(const std::string& method) const { return methods_.count(method) != 0; }

    // Owned by this scene: stopped when it is discarded.
    TimerHandle timer(double delayMs, TimerCallback fn, int iterations = 1);
    TweenHandle tween(const DisplayRef& target, TweenParams params);
    FrameHandle onFrame(FrameCallback fn);
    ListenerHandle onKey(KeyListener fn);
    ListenerHandle onSystem(SystemListener fn);
    ListenerHandle onStageTouch(TouchListener fn);
    // A body on the object (null: a body nothing draws, such as an invisible wall), removed
    // with the scene. See PhysicsWorld::addBody.
    PhysicsBodyRef addBody(const DisplayRef& object, const BodyDef& def);
    // An emitter put into `into` (the view when null), advanced every frame of the scene, so it
    // pauses with it; removed with the scene wherever it sits.
    EmitterRef addEmitter(EmitterDefinition definition, Group* into = nullptr, std::uint64_t seed = 1);

    // Stops the scene's timers, tweens and frame listeners (and what it starts meanwhile),
    // each keeping its time left; resume() lets them go on. Key, system and touch listeners
    // keep listening, so a paused scene still hears the back key and app resume. Twice is once.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

private:
    friend class SceneManager;
    SceneEnv& env_;
    std::string name_;
    GroupRef view_;
    Scene* parent_ = nullptr;
    bool paused_ = false;
    std::map<std::string, SceneMethod> methods_;
    std::vector<std::weak_ptr<Emitter>> emitters_;
};

}  // namespace engine

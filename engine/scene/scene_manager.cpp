#include "engine/scene/scene_manager.h"

#include "engine/core/log.h"

namespace engine {

namespace {

// Invisible, yet takes every touch anywhere: under a modal overlay and over a running change.
// It keeps what it took to the touch's end, so the lift of a finger that landed on it reaches
// nothing once it has gone.
class TouchSwallower : public DisplayObject {
public:
    TouchSwallower() {
        isVisible = false;
        isHitTestable = true;
        addTouchListener([this](const TouchEvent& e) {
            if (e.phase == TouchPhase::Began) e.setFocus(this);
            return true;
        });
    }
    bool hitsSelf(float, float) const override { return true; }
    bool hitsLocal(Vec2) const override { return true; }
};

// A queue that keeps growing (two scenes sending each other on in their show steps) must
// not hang the frame; the rest waits for the next one.
constexpr int kMaxRequestsPerFrame = 64;

}  // namespace

// Holds an overlay's view; shut, nothing within it takes a touch (the overlay is closing).
class SceneManager::TouchGate : public Group {
public:
    bool open = true;
    bool passesToChildren(float, float) const override { return open; }
    bool passesToChildrenLocal(Vec2) const override { return open; }
};

SceneManager::SceneManager(const Clock& clock, Timers& timers, Tweens& tweens, FrameListeners& frames,
                           Input& input, PhysicsWorld& physics, const GroupRef& stage)
    : env_{*this, clock, timers, tweens, frames, input, physics, stage},
      layer_(std::make_shared<Group>()),
      blocker_(std::make_shared<TouchSwallower>()) {
    if (stage) {
        stage->insert(layer_);
        stage->insert(blocker_);
    }
    // TouchSwallower starts out hit-testable; left so, it would take touches before any change had
    // begun. setBlocking turns it on and off from here.
    blocker_->isHitTestable = false;
}

SceneManager::~SceneManager() {
    discardAll();
}

void SceneManager::discardAll() {
    queue_.clear();
    env_.tweens.cancelOwned(this);
    transitionFinish_ = nullptr;
    current_ = nullptr;
    if (overlay_) {
        overlay_->destroy();
        discard(std::move(overlay_));
    }
    if (overlayHolder_) overlayHolder_->removeSelf();
    overlayHolder_.reset();
    overlayGate_.reset();
    for (auto& [_, scene] : scenes_) {
        scene->destroy();
        discard(std::move(scene));
    }
    scenes_.clear();
    transitioning_ = false;
    startWhenLoaded_ = nullptr;
}

const SceneFactory* SceneManager::factoryFor(const std::string& name) const {
    if (auto it = local_.find(name); it != local_.end()) return &it->second;
    return SceneRegistry::global().find(name);
}

bool SceneManager::known(const std::string& name, const char* what) const {
    if (isRegistered(name)) return true;
    log(LogLevel::Error, "scenes: no ", what, " named \"", name, "\"");
    return false;
}

// True means queued, not done. Asked from a callback during applyPending, the change may still run
// in that same loop if no transition starts first.
bool SceneManager::changeScene(const std::string& name, SceneParams params) {
    if (!known(name, "scene")) return false;
    queue_.emplace_back(Change{name, std::move(params)});
    return true;
}

bool SceneManager::discardScene(const std::string& name) {
    if (!known(name, "scene")) return false;
    queue_.emplace_back(Discard{name});
    return true;
}

bool SceneManager::openOverlay(const std::string& name, OverlayOptions options) {
    if (!known(name, "overlay")) return false;
    queue_.emplace_back(OpenOverlay{name, std::move(options)});
    return true;
}

void SceneManager::closeOverlay(double timeMs) {
    // From the moment it is asked to close, the overlay takes no more touches, even later
    // ones of the same frame.
    stopOverlayInput();
    queue_.emplace_back(CloseOverlay{timeMs});
}

void SceneManager::stopOverlayInput() {
    if (!overlayGate_ || !overlayGate_->open) return;
    overlayGate_->open = false;
    env_.input.cancelTouches(overlayHolder_.get());
}

std::string SceneManager::currentName() const {
    return current_ ? current_->name() : std::string();
}

std::string SceneManager::overlayName() const {
    return overlay_ ? overlay_->name() : std::string();
}

Scene* SceneManager::find(const std::string& name) const {
    if (overlay_ && overlay_->name() == name) return overlay_.get();
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.get();
}

void SceneManager::setBlocking(bool on) {
    blocker_->isHitTestable = on;
}

void SceneManager::applyPending() {
    if (applying_) return;
    applying_ = true;
    if (startWhenLoaded_ && !(imagesLoading_ && imagesLoading_())) {
        auto start = std::move(startWhenLoaded_);
        startWhenLoaded_ = nullptr;
        start();
    }
    // A transition whose view was removed under it stops quietly; finish the change anyway.
    if (transitioning_ && !startWhenLoaded_ && !env_.tweens.isActive(transitionTween_)) completeTransition();
    for (int done = 0; !transitioning_ && !queue_.empty() && done < kMaxRequestsPerFrame; ++done) {
        Request request = std::move(queue_.front());
        queue_.pop_front();
        if (auto* g = std::get_if<Change>(&request))
            doChange(*g);
        else if (auto* r = std::get_if<Discard>(&request))
            doDiscard(r->name);
        else if (auto* s = std::get_if<OpenOverlay>(&request))
            doOpenOverlay(*s);
        else
            doCloseOverlay(std::get<CloseOverlay>(request).timeMs);
    }
    applying_ = false;
}

// The name is set after the constructor returns, so name() is still empty inside a scene's
// constructor and filled in by create. Callers must check for null.
std::unique_ptr<Scene> SceneManager::build(const std::string& name) {
    const SceneFactory* factory = factoryFor(name);
    if (!factory) {
        log(LogLevel::Error, "scenes: no scene named \"", name, "\"");
        return nullptr;
    }
    auto scene = (*factory)(env_);
    if (scene) scene->name_ = name;
    return scene;
}

void SceneManager::doChange(Change& request) {
    if (overlay_) {
        // A change closes the overlay at once, as if its close had been asked first.
        doCloseOverlay(0);
    }
    Scene* to = nullptr;
    if (auto it = scenes_.find(request.name); it != scenes_.end()) {
        to = it->second.get();
    } else {
        auto built = build(request.name);
        if (!built) return;
        to = built.get();
        scenes_[request.name] = std::move(built);
        layer_->insert(to->viewRef());
        to->view().isVisible = false;
        to->create(request.params);
        // create may have asked to discard the scene right away; that waits in the queue.
    }
    Scene* from = current_;
    if (from == to) return;  // already on screen: nothing to change
    // Whatever fingers are down began on the screen being left: none of them reaches the next.
    env_.input.cancelTouches();
    current_ = to;
    layer_->insert(to->viewRef());  // moves it above the scene it replaces
    const bool animated = transition_.effect != TransitionEffect::None && transition_.timeMs > 0;
    if (from) from->hide(Phase::Will);
    to->view().alpha = animated ? 0.0f : 1.0f;
    to->view().isVisible = true;
    to->show(Phase::Will, request.params);
    if (imageLoader_) imageLoader_(to->viewRef());
    if (!animated) {
        finishChange(from, to, request.params);
        return;
    }

    setBlocking(true);
    // Each scene fades as one picture: the one being left as it stood, the one entering drawn
    // whole and laid over it, so a frame blends two pictures rather than every part of both.
    if (from) from->view().fade = DisplayObject::Fade::Frozen;
    to->view().fade = DisplayObject::Fade::Whole;
    const double total = transition_.timeMs;
    const bool cross = transition_.effect == TransitionEffect::CrossFade;
    auto start = [this, from, to, total, cross, params = request.params] {
        // Fade: the old view out in the first half, the new one in over the second.
        if (from) {
            TweenParams out;
            out.alpha = 0;
            out.time = cross ? total : total / 2;
            env_.tweens.to(from->viewRef(), out, this);
        }
        TweenParams in;
        in.alpha = 1;
        in.delay = cross ? 0 : total / 2;
        in.time = cross ? total : total / 2;
        runTransition(to->viewRef(), in, [this, from, to, params] { finishChange(from, to, params); });
    };
    // The fade waits for the new scene's images, so none of its frames decodes one; the scene
    // being left stays on screen, as its frozen picture, meanwhile.
    if (imagesLoading_ && imagesLoading_()) {
        transitioning_ = true;
        startWhenLoaded_ = std::move(start);
        return;
    }
    start();
}

void SceneManager::runTransition(const DisplayRef& target, TweenParams params, std::function<void()> finish) {
    transitioning_ = true;
    transitionFinish_ = std::move(finish);
    params.onComplete = [this](DisplayObject&) { completeTransition(); };
    transitionTween_ = env_.tweens.to(target, std::move(params), this);
}

// Reached from the tween's onComplete, or from applyPending when the tween is no longer active.
// The state is cleared before finish runs, so a second call finds nothing left to do.
void SceneManager::completeTransition() {
    transitioning_ = false;
    auto finish = std::move(transitionFinish_);
    transitionFinish_ = nullptr;
    if (finish) finish();
}

void SceneManager::finishChange(Scene* from, Scene* to, const SceneParams& params) {
    setBlocking(false);
    if (from) {
        from->view().isVisible = false;
        from->view().alpha = 1;
        from->view().fade = DisplayObject::Fade::Parts;
        from->hide(Phase::Did);
    }
    to->view().alpha = 1;
    to->view().fade = DisplayObject::Fade::Parts;
    to->show(Phase::Did, params);
}

void SceneManager::doDiscard(const std::string& name) {
    if (overlay_ && overlay_->name() == name) {
        doCloseOverlay(0);
        return;
    }
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return;
    auto scene = std::move(it->second);
    scenes_.erase(it);
    if (current_ == scene.get()) current_ = nullptr;
    if (overlay_ && overlay_->parent_ == scene.get()) overlay_->parent_ = nullptr;
    env_.input.cancelTouches(scene->viewRef().get());
    scene->destroy();
    discard(std::move(scene));
}

// Taken by value, so the scene is deleted on return, after the services were told to drop what it
// owns. Emitters are removed one by one because they may sit outside the view; the weak pointers
// skip those already gone.
void SceneManager::discard(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    const Owner owner = scene.get();
    env_.timers.cancelOwned(owner);
    env_.tweens.cancelOwned(owner);
    env_.frames.removeOwned(owner);
    env_.input.removeOwned(owner);
    env_.physics.removeOwned(owner);
    for (auto& weak : scene->emitters_)
        if (auto emitter = weak.lock()) emitter->removeSelf();
    scene->view().removeSelf();
}

void SceneManager::doOpenOverlay(OpenOverlay& request) {
    if (overlay_) doCloseOverlay(0);
    auto built = build(request.name);
    if (!built) return;
    overlay_ = std::move(built);
    overlay_->parent_ = current_;
    // Mostly still while the overlay is up, and the first thing drawn: its screen is kept.
    if (current_) current_->view().cacheAsScreen = true;
    overlayHolder_ = std::make_shared<Group>();
    if (request.options.isModal) overlayHolder_->insert(std::make_shared<TouchSwallower>());
    overlayGate_ = overlayHolder_->insert(std::make_shared<TouchGate>());
    overlayGate_->insert(overlay_->viewRef());
    layer_->insert(overlayHolder_);
    Scene* overlay = overlay_.get();
    overlay->create(request.options.params);
    const bool animated = request.options.timeMs > 0;
    overlayHolder_->alpha = animated ? 0.0f : 1.0f;
    overlay->show(Phase::Will, request.options.params);
    if (!animated) {
        overlay->show(Phase::Did, request.options.params);
        return;
    }
    TweenParams in;
    in.alpha = 1;
    in.time = request.options.timeMs;
    auto start = [this, overlay, in, params = request.options.params] {
        runTransition(overlayHolder_, in, [this, overlay, params] {
            if (overlay_.get() == overlay) overlay->show(Phase::Did, params);
        });
    };
    // As a scene's fade does, the overlay's waits for its images and its first drawing.
    if (imageLoader_) imageLoader_(overlayHolder_);
    if (imagesLoading_ && imagesLoading_()) {
        transitioning_ = true;
        startWhenLoaded_ = std::move(start);
        return;
    }
    start();
}

void SceneManager::doCloseOverlay(double timeMs) {
    if (!overlay_) return;
    stopOverlayInput();
    overlay_->hide(Phase::Will);
    if (timeMs <= 0) {
        finishCloseOverlay();
        return;
    }
    TweenParams out;
    out.alpha = 0;
    out.time = timeMs;
    runTransition(overlayHolder_, out, [this] { finishCloseOverlay(); });
}

void SceneManager::finishCloseOverlay() {
    if (!overlay_) return;
    auto overlay = std::move(overlay_);
    if (overlay->parent_) overlay->parent_->view().cacheAsScreen = false;
    overlay->hide(Phase::Did);
    overlay->destroy();
    discard(std::move(overlay));
    if (overlayHolder_) {
        // Fingers that landed on it while it faded out lift onto nothing.
        env_.input.cancelTouches(overlayHolder_.get());
        overlayHolder_->removeSelf();
    }
    overlayHolder_.reset();
    overlayGate_.reset();
}

}  // namespace engine

#pragma once
// Builds, shows, hides and discards the named scenes and the one overlay. Every request
// (change, discard, overlay open or close) is queued and applied between frames in the order
// asked, so a scene may discard itself or the scene being left from its own callbacks.
//
// A change: [build: constructor, create] -> old hide(Will) -> new show(Will) -> transition
// -> old hide(Did) -> new show(Did). The scene left stays alive, hidden, with its state.
// An overlay: built fresh at each opening, faded in over the scene beneath (which keeps
// running but takes no touches while the overlay is modal); closing: hide(Will) (where it may
// call methods of the scene beneath and ask for a change), fade out, hide(Did), discard.
//
// Touches: an overlay asked to close takes no more of them from that moment, and the ones
// held on it are cancelled; a change cancels every touch that is down when it starts, so a
// finger that began on the scene being left never reaches the next one (the rest of it, until
// it lifts, goes nowhere); a discarded scene's touches go the same way.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"

namespace engine {

enum class TransitionEffect { None, Fade, CrossFade };

// The one set of options every scene change uses.
struct TransitionOptions {
    TransitionEffect effect = TransitionEffect::Fade;
    double timeMs = 0;
};

struct OverlayOptions {
    bool isModal = true;
    double timeMs = 0;  // fade in; closing takes the time given to closeOverlay
    SceneParams params = SceneParams::object();
};

class SceneManager {
public:
    SceneManager(const Clock& clock, Timers& timers, Tweens& tweens, FrameListeners& frames, Input& input,
                 PhysicsWorld& physics, const GroupRef& stage);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // A factory for this manager only; it takes precedence over the global registry.
    void define(const std::string& name, SceneFactory factory) { local_[name] = std::move(factory); }
    bool isRegistered(const std::string& name) const { return factoryFor(name) != nullptr; }

    void setTransition(TransitionOptions options) { transition_ = options; }
    // Called with a scene's view, or a fading overlay's, once it is shown, before its
    // transition's first frame, so its images are loaded and its first drawing readied then
    // rather than by the fade's frames; the fade starts once `loading` says all is ready.
    void setImageLoader(std::function<void(const DisplayRef&)> loader, std::function<bool()> loading = {}) {
        imageLoader_ = std::move(loader);
        imagesLoading_ = std::move(loading);
    }
    const TransitionOptions& transition() const { return transition_; }

    // Names are checked when asked for: an unknown one is logged as an error and nothing is
    // queued (false).
    bool changeScene(const std::string& name, SceneParams params = SceneParams::object());
    // Destroys and forgets the scene; its next entry builds it again from scratch. A known
    // scene that is not built is nothing to discard.
    bool discardScene(const std::string& name);
    // One overlay at a time: opening another closes the first at once.
    bool openOverlay(const std::string& name, OverlayOptions options = {});
    void closeOverlay(double timeMs = 0);

    // The scene on screen (the one being entered during a change); "" before the first.
    std::string currentName() const;
    // The open overlay's name, "" when none is open.
    std::string overlayName() const;
    Scene* current() const { return current_; }
    Scene* overlay() const { return overlay_.get(); }
    // A built scene by name (overlays included), nullptr when not built.
    Scene* find(const std::string& name) const;
    // A change or overlay fade is running, or requests wait.
    bool busy() const { return transitioning_ || !queue_.empty(); }

    // Destroys every built scene and the overlay at once, each with its destroy step, so an
    // owner can tear them down while the services they use still stand.
    void discardAll();

    // The runtime calls this between frames.
    void applyPending();

private:
    class TouchGate;
    struct Change {
        std::string name;
        SceneParams params;
    };
    struct Discard {
        std::string name;
    };
    struct OpenOverlay {
        std::string name;
        OverlayOptions options;
    };
    struct CloseOverlay {
        double timeMs;
    };
    using Request = std::variant<Change, Discard, OpenOverlay, CloseOverlay>;

    const SceneFactory* factoryFor(const std::string& name) const;
    // Logs an error for a name nothing defines.
    bool known(const std::string& name, const char* what) const;
    std::unique_ptr<Scene> build(const std::string& name);
    void doChange(Change& request);
    void finishChange(Scene* from, Scene* to, const SceneParams& params);
    void doDiscard(const std::string& name);
    void doOpenOverlay(OpenOverlay& request);
    void doCloseOverlay(double timeMs);
    void finishCloseOverlay();
    // The overlay takes no new touches and gives up those it holds.
    void stopOverlayInput();
    void discard(std::unique_ptr<Scene> scene);
    void setBlocking(bool on);
    // Runs one tween as the running change; the queue waits until finish has run.
    void runTransition(const DisplayRef& target, TweenParams params, std::function<void()> finish);
    void completeTransition();

    SceneEnv env_;
    GroupRef layer_;      // scene views, then the overlay on top
    DisplayRef blocker_;  // takes every touch while a change runs
    std::map<std::string, SceneFactory> local_;
    std::map<std::string, std::unique_ptr<Scene>> scenes_;
    Scene* current_ = nullptr;
    std::unique_ptr<Scene> overlay_;
    GroupRef overlayHolder_;  // the modal swallower, then the gate with the overlay's view
    std::shared_ptr<TouchGate> overlayGate_;
    TransitionOptions transition_;
    std::deque<Request> queue_;
    bool transitioning_ = false;
    TweenHandle transitionTween_;
    std::function<void()> transitionFinish_;
    bool applying_ = false;
    std::function<void(const DisplayRef&)> imageLoader_;
    std::function<bool()> imagesLoading_;
    std::function<void()> startWhenLoaded_;  // a change's fade, waiting for its images
};

}  // namespace engine

#pragma once
// The input queue and its dispatch. SDL events and the test harness both push raw touches,
// keys and app events here; dispatch() delivers them in order once per frame: a touch goes to
// its focused object, else to the objects under it from the top down until one consumes it,
// else to the stage-level touch listeners. Touches may lie outside the content area. A touch
// that is cancelled (cancelTouches) is the game's no more: the rest of it, until it lifts,
// goes nowhere.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/input/key.h"
#include "engine/input/system_event.h"
#include "engine/input/touch.h"
#include "engine/time/owner.h"

namespace engine {

using KeyListener = std::function<bool(const KeyEvent&)>;  // true consumes the key
using SystemListener = std::function<void(SystemEvent)>;
using ListenerHandle = Handle<struct InputListenerTag>;

// Front listeners hear keys before every other, in the order added: a view the platform lays
// over the whole game takes the back key as a phone's own screens do, before the game sees it.
enum class ListenerOrder { Normal, Front };

class Input : public TouchFocus {
public:
    // The mouse (and a harness finger) is touch 0; SDL fingers get ids from 1 up.
    static constexpr int kMouseTouch = 0;

    void pushTouch(TouchPhase phase, int id, float x, float y);
    void pushKey(KeyPhase phase, std::string keyName);
    // Repeats of the same state are dropped: a second suspend while suspended raises nothing.
    void pushSystem(SystemEvent event);
    std::size_t pending() const { return queue_.size(); }
    bool suspended() const { return suspended_; }

    // Whether SDL finger events are real touches; off, only the mouse (touch 0) counts.
    // Turned off, the fingers still down (every touch but the mouse) are cancelled, so no
    // button stays pressed by a finger whose release will never arrive.
    void setMultitouch(bool on);
    bool multitouch() const { return multitouch_; }
    // SDL's finger ids are large and reused: the game sees small ids from 1 while a finger is
    // down. The id is given back when the finger lifts.
    int fingerTouchId(std::int64_t finger, bool lifted);

    // Stage-level touch listeners get touches that no object consumed.
    ListenerHandle addTouchListener(TouchListener listener, Owner owner = nullptr);
    ListenerHandle addKeyListener(KeyListener listener, Owner owner = nullptr,
                                  ListenerOrder order = ListenerOrder::Normal);
    ListenerHandle addSystemListener(SystemListener listener, Owner owner = nullptr);
    void removeListener(ListenerHandle handle);
    void removeOwned(Owner owner);
    // Key, system and stage-touch listeners not removed.
    std::size_t listenerCount() const;

    void setFocus(DisplayObject* object, int touchId) override;
    DisplayObject* focusOf(int touchId) const;

    // Takes the touches that are down away from what they were on, for a screen that goes
    // (a scene being left, an overlay closing): each one's focused object hears Cancelled
    // where the touch last was, the focus is dropped, and the rest of the touch is delivered
    // to nobody. With `within`, only the touches focused on it or on something inside it.
    // Safe from inside a touch listener.
    void cancelTouches(const DisplayObject* within = nullptr);

    // Delivers what was queued before the call; anything a listener pushes waits a frame.
    void dispatch(const DisplayRef& stage);

private:
    struct RawTouch {
        TouchPhase phase;
        int id;
        float x, y;
    };
    using Queued = std::variant<RawTouch, KeyEvent, SystemEvent>;
    struct Listener {
        std::uint64_t id = 0;
        Owner owner = nullptr;
        bool removed = false;
        std::variant<TouchListener, KeyListener, SystemListener> callback;
        ListenerOrder order = ListenerOrder::Normal;
    };
    struct TouchState {
        float xStart = 0, yStart = 0;
        float x = 0, y = 0;  // last seen
        std::weak_ptr<DisplayObject> focus;
        bool cancelled = false;  // taken from the game until it lifts
    };

    void deliverTouch(const DisplayRef& stage, const RawTouch& raw);
    bool deliverKey(const KeyEvent& key);
    void deliverSystem(SystemEvent event);
    ListenerHandle addListener(Listener listener);
    template <class F, class Fn>
    bool forEachListener(Fn&& fn);

    std::vector<Queued> queue_;
    std::vector<Listener> listeners_;
    std::map<int, TouchState> touches_;
    std::map<std::int64_t, int> fingerIds_;
    std::uint64_t nextId_ = 1;
    int dispatching_ = 0;
    bool multitouch_ = false;
    bool suspended_ = false;
};

}  // namespace engine

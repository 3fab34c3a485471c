/*
 * Queues raw touches, keys and app events, and hands them out in push order when dispatch runs.
 * Each touch keeps an entry in touches_ from its first delivery until it ends, holding its start
 * point, last point, focus and whether it was cancelled; deliverTouch chooses the receiver from
 * that entry. Callbacks may add or remove listeners, move focus or cancel touches in the middle of
 * a delivery, so removal only marks a listener, and dispatch erases the marked ones once no walk
 * is running.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/display/hit_test.h"

namespace engine {

void Input::pushTouch(TouchPhase phase, int id, float x, float y) {
    // A point that is not a number hits nothing and would poison xStart; it counts as far away.
    if (!std::isfinite(x)) x = -1e9f;
    if (!std::isfinite(y)) y = -1e9f;
    queue_.emplace_back(RawTouch{phase, id, x, y});
}

void Input::pushKey(KeyPhase phase, std::string keyName) {
    queue_.emplace_back(KeyEvent{phase, std::move(keyName)});
}

// The state flips at the push, not at delivery, so suspended() can be ahead of what listeners have
// heard. A suspend and a resume within one frame are both queued and heard in that order.
void Input::pushSystem(SystemEvent event) {
    const bool suspend = event == SystemEvent::ApplicationSuspend;
    if (suspend == suspended_) return;
    suspended_ = suspend;
    queue_.emplace_back(event);
}

// Replaces the placeholder id 0 the callers pass. Ids count up from 1 and are not reused, so an
// old handle cannot remove a newer listener.
ListenerHandle Input::addListener(Listener listener) {
    listener.id = nextId_++;
    listeners_.push_back(std::move(listener));
    return ListenerHandle{listeners_.back().id};
}

ListenerHandle Input::addTouchListener(TouchListener listener, Owner owner) {
    return addListener(Listener{0, owner, false, std::move(listener)});
}

ListenerHandle Input::addKeyListener(KeyListener listener, Owner owner, ListenerOrder order) {
    return addListener(Listener{0, owner, false, std::move(listener), order});
}

ListenerHandle Input::addSystemListener(SystemListener listener, Owner owner) {
    return addListener(Listener{0, owner, false, std::move(listener)});
}

// Only marks the entry: erasing here would shift the indexes under a forEachListener walk that may
// be calling us.
void Input::removeListener(ListenerHandle handle) {
    for (auto& l : listeners_)
        if (l.id == handle.id) l.removed = true;
}

void Input::removeOwned(Owner owner) {
    // A null owner means unowned; without this check it would match every listener added without
    // one.
    if (!owner) return;
    for (auto& l : listeners_)
        if (l.owner == owner) l.removed = true;
}

std::size_t Input::listenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.removed; }));
}

void Input::setFocus(DisplayObject* object, int touchId) {
    auto& state = touches_[touchId];
    // Held weakly, so focus does not keep a removed object alive; focusOf and deliverTouch check
    // for a freed or dead one.
    state.focus = object ? object->weak_from_this() : std::weak_ptr<DisplayObject>{};
}

DisplayObject* Input::focusOf(int touchId) const {
    auto it = touches_.find(touchId);
    if (it == touches_.end()) return nullptr;
    auto focused = it->second.focus.lock();
    return focused && !focused->isDead() ? focused.get() : nullptr;
}

void Input::cancelTouches(const DisplayObject* within) {
    const auto inside = [within](const DisplayObject* object) {
        for (; object; object = object->parent())
            if (object == within) return true;
        return false;
    };
    // Gathered first: a listener hearing Cancelled may focus or unfocus touches.
    std::vector<std::pair<int, DisplayRef>> heard;
    for (auto& [id, state] : touches_) {
        if (state.cancelled) continue;
        DisplayRef focused = state.focus.lock();
        if (focused && focused->isDead()) focused.reset();
        // Without `within` an unfocused touch is cancelled too, though no object hears of it.
        if (within && !(focused && inside(focused.get()))) continue;
        // Marked in this first pass, before any listener runs, so a nested cancelTouches skips the
        // touch and no object hears Cancelled twice for it.
        state.cancelled = true;
        state.focus.reset();
        if (focused) heard.emplace_back(id, std::move(focused));
    }
    for (auto& [id, object] : heard) {
        auto it = touches_.find(id);
        if (it == touches_.end()) continue;
        const TouchState& state = it->second;
        TouchEvent event;
        event.phase = TouchPhase::Cancelled;
        event.x = state.x;
        event.y = state.y;
        event.xStart = state.xStart;
        event.yStart = state.yStart;
        event.id = id;
        event.target = object.get();
        event.focus = this;
        object->dispatchTouch(event);
        // The listener may have focused the touch again while hearing Cancelled; that focus is
        // dropped too.
        if (auto after = touches_.find(id); after != touches_.end()) after->second.focus.reset();
    }
}

// Calls fn on each live listener of kind F added before the walk began, front ones first,
// until fn returns true.
template <class F, class Fn>
bool Input::forEachListener(Fn&& fn) {
    // A depth count, since a listener may start another walk. While it is above zero, dispatch
    // leaves marked listeners in place and the indexes below stay valid.
    ++dispatching_;
    bool consumed = false;
    const std::size_t count = listeners_.size();
    for (ListenerOrder order : {ListenerOrder::Front, ListenerOrder::Normal}) {
        for (std::size_t i = 0; i < count && !consumed; ++i) {
            // Checked at each step, so a listener removed by an earlier one in the same walk is
            // not called.
            if (listeners_[i].removed || listeners_[i].order != order) continue;
            if (auto* callback = std::get_if<F>(&listeners_[i].callback)) {
                F copy = *callback;  // the list may grow while it runs
                consumed = fn(copy);
            }
        }
    }
    --dispatching_;
    return consumed;
}

void Input::setMultitouch(bool on) {
    if (multitouch_ && !on) {
        // Sent through the queue, at each touch's last point, so focused objects hear it at a
        // later delivery and not inside this call.
        for (const auto& [id, state] : touches_)
            if (id != kMouseTouch) pushTouch(TouchPhase::Cancelled, id, state.x, state.y);
        fingerIds_.clear();
    }
    multitouch_ = on;
}

int Input::fingerTouchId(std::int64_t finger, bool lifted) {
    auto it = fingerIds_.find(finger);
    int id = 1;
    if (it != fingerIds_.end()) {
        id = it->second;
    } else {
        // Takes the smallest id not in use: with fingers on 1 and 2, lifting the first frees 1,
        // and the next new finger gets 1 while the other keeps 2.
        while (std::any_of(fingerIds_.begin(), fingerIds_.end(),
                           [&](const auto& entry) { return entry.second == id; }))
            ++id;
        fingerIds_[finger] = id;
    }
    // Freed at once although the lift is yet to be delivered; the queue keeps order, so the old
    // touch's end still comes before a new touch pushed later with the same id.
    if (lifted) fingerIds_.erase(finger);
    return id;
}

void Input::deliverTouch(const DisplayRef& stage, const RawTouch& raw) {
    // A touch first seen after its start (the window gained focus mid-press) starts here.
    const bool known = touches_.count(raw.id) != 0;
    // operator[] creates the entry, so `known` has to be read before this line.
    auto& state = touches_[raw.id];
    const bool last = raw.phase == TouchPhase::Ended || raw.phase == TouchPhase::Cancelled;
    // Began resets even an existing entry, so a cancelled touch whose end never came cannot
    // swallow the next press. A press at (100, 200) moved to (130, 200) reports xStart 100 and x
    // 130.
    if (raw.phase == TouchPhase::Began || !known) {
        state = TouchState{};
        state.xStart = raw.x;
        state.yStart = raw.y;
    } else if (state.cancelled) {
        if (last) touches_.erase(raw.id);
        return;
    }
    state.x = raw.x;
    state.y = raw.y;
    TouchEvent event;
    event.phase = raw.phase;
    event.x = raw.x;
    event.y = raw.y;
    event.xStart = state.xStart;
    event.yStart = state.yStart;
    event.id = raw.id;
    event.focus = this;

    bool delivered = false;
    if (auto focused = state.focus.lock(); focused && !focused->isDead()) {
        // A focused object gets every later phase alone, consumed or not.
        event.target = focused.get();
        focused->dispatchTouch(event);
        delivered = true;
    }
    // Null for a missing stage or one that is not a Group; the touch then goes straight to the
    // stage-level listeners.
    auto* root = dynamic_cast<Group*>(stage.get());
    if (!delivered && root) {
        // Held for the walk, so a listener that detaches an object cannot free it under us.
        std::vector<DisplayRef> under;
        for (auto* object : hitTest(*root, raw.x, raw.y))
            if (auto ref = object->weak_from_this().lock()) under.push_back(std::move(ref));
        for (const auto& object : under) {
            if (object->isDead() || !object->hasTouchListeners()) continue;  // removed by an earlier listener
            event.target = object.get();
            if (object->dispatchTouch(event)) {
                delivered = true;
                break;
            }
        }
    }
    if (!delivered) {
        event.target = nullptr;
        forEachListener<TouchListener>([&](TouchListener& l) { return l(event); });
    }
    // Erased by id and after delivery, so focusOf still answers while the release is being
    // handled.
    if (last) touches_.erase(raw.id);
}

bool Input::deliverKey(const KeyEvent& key) {
    return forEachListener<KeyListener>([&](KeyListener& l) { return l(key); });
}

void Input::deliverSystem(SystemEvent event) {
    forEachListener<SystemListener>([&](SystemListener& l) {
        l(event);
        // Never consumes, so one listener cannot keep a suspend or resume from the others.
        return false;
    });
}

void Input::dispatch(const DisplayRef& stage) {
    std::vector<Queued> batch;
    // Emptying the queue first lets listeners push while the batch is walked, without growing the
    // vector under the loop.
    batch.swap(queue_);
    for (const auto& item : batch) {
        if (auto* t = std::get_if<RawTouch>(&item))
            deliverTouch(stage, *t);
        else if (auto* k = std::get_if<KeyEvent>(&item))
            deliverKey(*k);
        else
            deliverSystem(std::get<SystemEvent>(item));
    }
    // The one place marked listeners are erased; a dispatch called from inside a listener leaves
    // them for the outer one.
    if (dispatching_ == 0) std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
}

}  // namespace engine

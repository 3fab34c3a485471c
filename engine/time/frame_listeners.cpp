/*
 * Keeps per-frame callbacks in a list that run walks by index. Removing only marks an entry, and
 * run erases the marked ones when it ends, so indexes stay valid while callbacks change the list.
 * Pausing flags the owner's entries and also records the owner, which add checks for new ones.
 */
#include "engine/time/frame_listeners.h"

#include <algorithm>

namespace engine {

FrameHandle FrameListeners::add(FrameCallback callback, Owner owner) {
    entries_.push_back(Entry{nextId_++, owner, false, std::make_shared<FrameCallback>(std::move(callback)),
                             pausedOwners_.contains(owner)});
    return FrameHandle{entries_.back().id};
}

void FrameListeners::remove(FrameHandle handle) {
    for (auto& e : entries_)
        if (e.id == handle.id) e.removed = true;
}

void FrameListeners::removeOwned(Owner owner) {
    // Null stands for no owner; matching on it would remove every unowned listener.
    if (!owner) return;
    pausedOwners_.remove(owner);
    for (auto& e : entries_)
        if (e.owner == owner) e.removed = true;
}

void FrameListeners::pauseOwner(Owner owner) {
    // Pauses don't nest: a repeated one stops here, and a single resume ends them.
    if (!pausedOwners_.add(owner)) return;
    for (auto& e : entries_)
        if (e.owner == owner) e.paused = true;
}

void FrameListeners::resumeOwner(Owner owner) {
    if (!pausedOwners_.remove(owner)) return;
    for (auto& e : entries_)
        if (e.owner == owner) e.paused = false;
}

bool FrameListeners::isActive(FrameHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.removed; });
}

std::size_t FrameListeners::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void FrameListeners::run(double nowMs) {
    ++running_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || entries_[i].paused) continue;
        auto callback = entries_[i].callback;  // the vector may grow while it runs
        (*callback)(nowMs);
    }
    // A callback may call run again; only the outermost call erases, as erasing in an inner one
    // would shift entries under the outer loop's index.
    if (--running_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace engine

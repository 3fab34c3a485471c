#pragma once
// Who a timer, tween or listener belongs to, so that discarding the owner (a scene, an
// overlay) stops everything it started. nullptr: owned by nobody, lives until cancelled.

#include <cstdint>
#include <vector>

namespace engine {

using Owner = const void*;

// The owners whose things are paused as a whole (a paused scene): what they start meanwhile
// starts paused too.
class PausedOwners {
public:
    bool contains(Owner owner) const {
        for (Owner o : owners_)
            if (o == owner) return true;
        return false;
    }
    // False when it already was (or was not) paused.
    bool add(Owner owner) {
        if (!owner || contains(owner)) return false;
        owners_.push_back(owner);
        return true;
    }
    bool remove(Owner owner) {
        for (auto it = owners_.begin(); it != owners_.end(); ++it)
            if (*it == owner) {
                owners_.erase(it);
                return true;
            }
        return false;
    }

private:
    std::vector<Owner> owners_;
};

// An id that stays unique for the whole run; 0 is "none".
template <class Tag>
struct Handle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const Handle&, const Handle&) = default;
};

}  // namespace engine

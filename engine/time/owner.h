#pragma once
// Who a timer, tween or listener belongs to, so that discarding the owner (a scene, an
// overlay) stops everything it started. nullptr: owned by nobody, lives until cancelled.

#include <cstdint>

namespace engine {

using Owner = const void*;

// An id that stays unique for the whole run; 0 is "none".
template <class Tag>
struct Handle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const Handle&, const Handle&) = default;
};

}  // namespace engine

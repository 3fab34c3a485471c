#pragma once
// The game's one time source: a virtual clock that advances exactly one frame (1000/60 ms)
// per step, whatever the wall clock does, so runs are repeatable.

#include <cstdint>

#include "engine/core/types.h"

namespace engine {

class Clock {
public:
    // Milliseconds since the run began, computed from the frame count so it never drifts.
    double now() const { return static_cast<double>(frame_) * kFrameMs; }
    std::int64_t frame() const { return frame_; }
    void advance() { ++frame_; }

private:
    std::int64_t frame_ = 0;
};

}  // namespace engine

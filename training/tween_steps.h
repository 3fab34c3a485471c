#pragma once
// The few linear moves and fades the training's blocks and scene make, as one-liners.

#include <optional>

#include "engine/time/tweens.h"

namespace velmora::training {

inline engine::TweenParams fadeTo(float alpha, double timeMs, double delayMs = 0) {
    engine::TweenParams p;
    p.alpha = alpha;
    p.time = timeMs;
    p.delay = delayMs;
    return p;
}

inline engine::TweenParams slideTo(std::optional<float> x, std::optional<float> y, double timeMs,
                                   double delayMs = 0) {
    engine::TweenParams p;
    p.x = x;
    p.y = y;
    p.time = timeMs;
    p.delay = delayMs;
    return p;
}

}  // namespace velmora::training

#pragma once
// Turns SDL's events into the input queue's touches, keys and app events.

#include <functional>

#include "engine/core/types.h"

union SDL_Event;

namespace engine {

class Input;

struct WindowMapping {
    // Window position (SDL's mouse coordinates) to content coordinates.
    std::function<Vec2(float wx, float wy)> toContent;
    int windowWidth = 0, windowHeight = 0;  // for SDL's normalised finger positions
};

// Pushes what the event means for the game; false when it is none of input's business
// (quit, resize and the like are the runtime's).
bool translateSdlEvent(const SDL_Event& event, const WindowMapping& mapping, Input& input);

}  // namespace engine

#pragma once
// A touch as listeners see it: its phase, where it is now and where it began, in content
// coordinates, and a way to focus it on one object (which then gets all its later phases).

#include "engine/core/types.h"

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Implemented by the input dispatcher; header-only so widgets can take focus without
// linking the input library.
class TouchFocus {
public:
    // object nullptr gives the touch back to normal top-down dispatch.
    virtual void setFocus(DisplayObject* object, int touchId) = 0;

protected:
    ~TouchFocus() = default;
};

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    float x = 0, y = 0;
    float xStart = 0, yStart = 0;
    int id = 0;  // the mouse is touch 0
    // The object whose listener is being called; nullptr for stage-level listeners.
    DisplayObject* target = nullptr;
    TouchFocus* focus = nullptr;

    void setFocus(DisplayObject* object) const {
        if (focus) focus->setFocus(object, id);
    }
};

}  // namespace engine

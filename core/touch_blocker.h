#pragma once
// The full-screen invisible layer under a screen's controls.

#include <functional>
#include <memory>
#include "core/globals.h"
#include "engine/display/shapes.h"
#include "engine/input/touch.h"

namespace velmora {

// A content-sized invisible rectangle that still takes touches, with no listener of its own:
// the body of a touch blocker, or a layer over a swiped screen's controls.
std::shared_ptr<engine::Rect> insertTouchCatcher(const Globals& g, engine::Group& parent);

// A touch catcher laid above a screen's background and below its controls: a touch that
// misses every control lands here and can never slide onto a control. Screens with swiping
// get every phase through `passOn`.
class TouchBlocker {
public:
    TouchBlocker(const Globals& g, engine::Group& parent);
    // The rectangle's listener refers to this object, so it stays where it was built.
    TouchBlocker(const TouchBlocker&) = delete;
    TouchBlocker& operator=(const TouchBlocker&) = delete;
    // The listener is active only while the screen is shown (show "will" to hide "will").
    void setActive(bool active) { active_ = active; }
    bool active() const { return active_; }
    std::function<void(const engine::TouchEvent&)> passOn;
    engine::Rect& rect() { return *rect_; }

private:
    bool onTouch(const engine::TouchEvent& e);
    std::shared_ptr<engine::Rect> rect_;
    bool active_ = false;
    bool focused_ = false;
};

}  // namespace velmora

/*
 * Draws a box with a tick and flips its state when the touch that began on it is released inside
 * the box. The touch id and focus are held from press to release, so other touches are ignored
 * meanwhile unless they begin here too. setState() updates the look before the listener hears of
 * the change.
 */
#include "engine/widget/switch.h"

#include <algorithm>

namespace engine {

Switch::Switch(float size, bool initiallyOn) : size_(size) {
    anchorChildren = true;
    box_ = insert(std::make_shared<RoundedRect>(size, size, size * 0.15f));
    // Size 24 gives a frame of 2 and a tick of 3; the minimums keep small boxes visible.
    box_->strokeWidth = std::max(1.0f, size / 12);
    const float s = size / 2;
    tick_ = insert(std::make_shared<Line>(
        std::vector<Vec2>{{-s * 0.55f, 0}, {-s * 0.15f, s * 0.45f}, {s * 0.6f, -s * 0.5f}}));
    tick_->strokeWidth = std::max(2.0f, size / 8);
    setState(initiallyOn);
    addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

void Switch::setState(bool on) {
    on_ = on;
    tick_->isVisible = on;
    tick_->strokeColor = tickColor;
    box_->setFillColor(boxColor);
    box_->strokeColor = frameColor;
}

bool Switch::onTouch(const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) {
        touchId_ = e.id;
        e.setFocus(this);
        return true;
    }
    if (e.id != touchId_) return false;
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
        touchId_ = -1;
        e.setFocus(nullptr);
        // A cancelled touch only lets go of the focus and never flips the state.
        if (e.phase == TouchPhase::Ended &&
            transformBounds(contentTransform(), localBox()).contains(e.x, e.y)) {
            setState(!on_);
            if (onPress) {
                auto listener = onPress;
                listener(*this, on_);
            }
        }
    }
    return true;
}

}  // namespace engine

/*
 * Keeps touches that miss the controls from reaching anything else, by tracking one press on an
 * invisible rectangle. A press takes the focus when it begins and gives it back when it ends or is
 * cancelled.
 */
#include "core/touch_blocker.h"

namespace velmora {

std::shared_ptr<engine::Rect> insertTouchCatcher(const Globals& g, engine::Group& parent) {
    auto rect = parent.insert(std::make_shared<engine::Rect>(g.width, g.height));
    rect->x = g.centreX;
    rect->y = g.centreY;
    rect->isVisible = false;
    rect->isHitTestable = true;
    return rect;
}

TouchBlocker::TouchBlocker(const Globals& g, engine::Group& parent) {
    rect_ = insertTouchCatcher(g, parent);
    rect_->myName = "touchBlocker";
    rect_->addTouchListener([this](const engine::TouchEvent& e) { return onTouch(e); });
}

bool TouchBlocker::onTouch(const engine::TouchEvent& e) {
    if (!active_) return false;
    bool consumed = true;
    switch (e.phase) {
        case engine::TouchPhase::Began:
            e.setFocus(rect_.get());
            focused_ = true;
            break;
        case engine::TouchPhase::Moved:
            // A move whose press did not begin here is left for other objects.
            consumed = focused_;
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (focused_) {
                e.setFocus(nullptr);
                focused_ = false;
            } else {
                consumed = false;
            }
            break;
    }
    // Runs after the focus has been updated, and skips phases that were not consumed.
    if (consumed && passOn) passOn(e);
    return consumed;
}

}  // namespace velmora

/*
 * Makes labelled buttons from a base image name, and switches display objects between shown and
 * hidden.
 */
#include "training/image_button.h"

namespace velmora::training {

std::shared_ptr<PressButton> labelButton(Game& game, const Globals& g, const std::string& base, float width,
                                         float height, const std::string& label, float labelSize,
                                         PressForm form, std::function<void()> action) {
    PressButtonSpec spec;
    // The base "button_base_100x40" leads to "button_base_100x40_default.png" and
    // "button_base_100x40_over.png".
    spec.defaultFile = base + "_default.png";
    spec.overFile = base + "_over.png";
    spec.width = width;
    spec.height = height;
    spec.label = label;
    spec.labelSize = labelSize;
    spec.form = form;
    return PressButton::create(game, g, spec, std::move(action));
}

void setShown(engine::DisplayObject& object, bool shown) {
    object.isVisible = shown;
    object.alpha = shown ? 1.0f : 0.0f;
    // Objects that are not buttons give a null cast and change only in visibility and alpha.
    if (auto* button = dynamic_cast<engine::Button*>(&object)) button->isEnabled = shown;
}

}  // namespace velmora::training

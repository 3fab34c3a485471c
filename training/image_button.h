#pragma once
// The training's labelled buttons and its show-and-hide; image buttons are core's `imageButton`.

#include <functional>
#include <memory>
#include <string>

#include "core/press_button.h"

namespace velmora::training {

// A labelled button on one of the button bases.
std::shared_ptr<PressButton> labelButton(Game& game, const Globals& g, const std::string& base, float width,
                                         float height, const std::string& label, float labelSize,
                                         PressForm form, std::function<void()> action);

// Shown and touchable, or hidden and out of reach of every touch.
void setShown(engine::DisplayObject& object, bool shown);

}  // namespace velmora::training

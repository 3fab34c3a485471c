#pragma once
// The training's image buttons: a picture and its "_over" twin, named after the picture so a
// script or a test presses it by that name.

#include <functional>
#include <memory>
#include <string>

#include "core/press_button.h"

namespace velmora::training {

// `image` without ".png"; the pressed look is image + "_over.png".
std::shared_ptr<PressButton> imageButton(Game& game, const Globals& g, const std::string& image, float width,
                                         float height, PressForm form, std::function<void()> action);

// A labelled button on one of the button bases.
std::shared_ptr<PressButton> labelButton(Game& game, const Globals& g, const std::string& base, float width,
                                         float height, const std::string& label, float labelSize,
                                         PressForm form, std::function<void()> action);

// Shown and touchable, or hidden and out of reach of every touch.
void setShown(engine::DisplayObject& object, bool shown);

}  // namespace velmora::training

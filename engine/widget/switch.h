#pragma once
// An on/off checkbox: a box that shows a tick while on. A press that is released on the box
// flips it and tells the listener the new state.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/line.h"
#include "engine/display/shapes.h"
#include "engine/input/touch.h"

namespace engine {

class Switch : public Group {
public:
    explicit Switch(float size = 24, bool initiallyOn = false);

    Color boxColor{0.15f, 0.15f, 0.15f, 1}, frameColor{1, 1, 1, 1}, tickColor{0.2f, 0.9f, 0.2f, 1};
    std::function<void(Switch&, bool isOn)> onPress;

    bool isOn() const { return on_; }
    // Changes the state without calling the listener; colours set above apply from here.
    void setState(bool on);

    Bounds localBox() const override { return {-size_ / 2, -size_ / 2, size_ / 2, size_ / 2}; }

private:
    bool onTouch(const TouchEvent& e);
    float size_;
    bool on_ = false;
    int touchId_ = -1;
    std::shared_ptr<RoundedRect> box_;
    std::shared_ptr<Line> tick_;
};

using SwitchRef = std::shared_ptr<Switch>;

}  // namespace engine

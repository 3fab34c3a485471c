#pragma once
// A press-release button: an image pair (default and pressed) or a shape, with an optional
// label. The pressed look shows while the finger that pressed it is on it. The listener gets
// every phase of that touch and whether it is within the button's bounds and inside every
// clipping container above it; the button takes the touch's focus when pressed, so it sees
// the release wherever it happens.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/input/touch.h"

namespace engine {

class Button;

struct ButtonEvent {
    TouchPhase phase = TouchPhase::Began;
    bool isWithinBounds = false;
    float x = 0, y = 0, xStart = 0, yStart = 0;
    Button* target = nullptr;
};

struct ButtonOptions {
    enum class Form { Image, Rect, RoundedRect };
    Form form = Form::Image;
    float width = 100, height = 40;
    // Image form.
    std::string defaultFile, overFile;
    // Shape forms.
    Color fillDefault{0.2f, 0.2f, 0.2f, 1}, fillOver{0.4f, 0.4f, 0.4f, 1};
    Color strokeDefault{1, 1, 1, 1}, strokeOver{1, 1, 1, 1};
    float strokeWidth = 0, cornerRadius = 0;
    // Label; no font means no label.
    std::string label, font;
    float fontSize = 14;
    Color labelDefault{1, 1, 1, 1}, labelOver{0.95f, 0.96f, 0, 1};
    bool embossed = true;
    // Return value is ignored: the button consumes every phase of its own touch.
    std::function<void(const ButtonEvent&)> onEvent;
};

class Button : public Group {
public:
    explicit Button(const ButtonOptions& options);
    static std::shared_ptr<Button> create(const ButtonOptions& options);

    bool isEnabled = true;

    void setLabel(const std::string& text);
    std::string getLabel() const;
    Text* labelText() const { return label_.get(); }
    bool isPressed() const { return pressed_; }
    void setOnEvent(std::function<void(const ButtonEvent&)> f) { options_.onEvent = std::move(f); }

    // The button's own box, centred on its position, whatever its label's size.
    Bounds localBox() const override {
        return {-options_.width / 2, -options_.height / 2, options_.width / 2, options_.height / 2};
    }

private:
    bool onTouch(const TouchEvent& e);
    void showPressed(bool pressed);

    ButtonOptions options_;
    std::shared_ptr<Image> default_, over_;
    std::shared_ptr<Shape> shape_;
    std::shared_ptr<Text> label_;
    bool pressed_ = false;
    int touchId_ = -1;  // the touch that pressed it, -1 when none
};

using ButtonRef = std::shared_ptr<Button>;

}  // namespace engine

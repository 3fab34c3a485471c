/*
 * Builds a button from child objects and turns one finger's touch into a pressed look and listener
 * calls. The constructor makes the children and registers onTouch, which follows a touch from its
 * begin to its end or cancel by the id kept in touchId_. Each accepted phase first updates the
 * look through showPressed, then reaches the listener, so a listener that asks isPressed() sees
 * the new state.
 */
#include "engine/widget/button.h"

#include "engine/display/hit_test.h"

namespace engine {

Button::Button(const ButtonOptions& options) : options_(options) {
    anchorChildren = true;
    const float w = options.width, h = options.height;
    switch (options.form) {
        case ButtonOptions::Form::Image:
            default_ = insert(std::make_shared<Image>(options.defaultFile, w, h));
            // With no pressed image given, the default file serves both states and a press changes
            // nothing on screen.
            over_ = insert(std::make_shared<Image>(
                options.overFile.empty() ? options.defaultFile : options.overFile, w, h));
            over_->isVisible = false;
            over_->loadsAhead = true;
            break;
        case ButtonOptions::Form::Rect:
            shape_ = insert(std::make_shared<Rect>(w, h));
            break;
        case ButtonOptions::Form::RoundedRect:
            shape_ = insert(std::make_shared<RoundedRect>(w, h, options.cornerRadius));
            break;
    }
    if (shape_) shape_->strokeWidth = options.strokeWidth;
    if (!options.font.empty()) {
        if (options.embossed)
            label_ = std::make_shared<EmbossedText>(options.label, options.font, options.fontSize);
        else
            label_ = std::make_shared<Text>(options.label, options.font, options.fontSize);
        insert(label_);
    }
    // Shape and label get their colours only here, so this must come after both are made.
    showPressed(false);
    addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

std::shared_ptr<Button> Button::create(const ButtonOptions& options) {
    return std::make_shared<Button>(options);
}

void Button::setLabel(const std::string& text) {
    // Kept even when there is no font and so no label object; getLabel reads this copy.
    options_.label = text;
    if (label_) label_->setText(text);
}

std::string Button::getLabel() const {
    return options_.label;
}

void Button::showPressed(bool pressed) {
    pressed_ = pressed;
    if (default_) default_->isVisible = !pressed;
    if (over_) over_->isVisible = pressed;
    if (shape_) {
        shape_->setFillColor(pressed ? options_.fillOver : options_.fillDefault);
        shape_->strokeColor = pressed ? options_.strokeOver : options_.strokeDefault;
    }
    if (label_) label_->color = pressed ? options_.labelOver : options_.labelDefault;
}

bool Button::onTouch(const TouchEvent& e) {
    if (!isEnabled) return false;
    // Only the part of the button that can be seen counts: a list row scrolled half out of its
    // container is not pressed through the clipped half.
    const bool within = transformBounds(contentTransform(), localBox()).contains(e.x, e.y) &&
                        withinAncestorClips(*this, e.x, e.y);
    if (e.phase == TouchPhase::Began) {
        touchId_ = e.id;
        e.setFocus(this);
    } else if (e.id != touchId_) {
        // A touch that began elsewhere and slid on does not press the button.
        return false;
    }
    switch (e.phase) {
        case TouchPhase::Began:
            showPressed(true);
            break;
        case TouchPhase::Moved:
            // touchId_ is kept while the finger is off the button, so sliding back on shows it
            // pressed again.
            showPressed(within);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            touchId_ = -1;
            e.setFocus(nullptr);
            // The look resets wherever the finger lifts; the listener tells a release on the
            // button from one outside by isWithinBounds.
            showPressed(false);
            break;
    }
    if (options_.onEvent) {
        // Copy: the listener may remove this button.
        auto listener = options_.onEvent;
        // The copy also stays valid if the listener calls setOnEvent. No member may be read after
        // this call.
        listener(ButtonEvent{e.phase, within, e.x, e.y, e.xStart, e.yStart, this});
    }
    return true;
}

}  // namespace engine

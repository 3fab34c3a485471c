/*
 * Turns a spec into an engine button and decides which releases run its action. The factories lead
 * to the constructor, which passes the converted options to the base class and routes its events
 * to handle(). There each phase updates the press flag, then onPhase sees the event, and the
 * action runs last.
 */
#include "core/press_button.h"

#include <cmath>

namespace velmora {

namespace {

engine::ButtonOptions buttonOptions(const Globals& g, const PressButtonSpec& spec) {
    engine::ButtonOptions o;
    o.form = engine::ButtonOptions::Form::Image;
    o.width = spec.width;
    o.height = spec.height;
    o.defaultFile = spec.defaultFile;
    o.overFile = spec.overFile;
    // Without a label the font is left unset too; the label size and colours are filled in
    // regardless.
    if (!spec.label.empty()) {
        o.label = spec.label;
        o.font = g.myFont2;
    }
    o.fontSize = spec.labelSize;
    o.labelDefault = spec.labelColour;
    o.labelOver = {0.95f, 0.96f, 0, 1};
    o.embossed = true;
    return o;
}

}  // namespace

PressButton::PressButton(Game& game, const Globals& g, const PressButtonSpec& spec,
                         std::function<void()> action)
    : engine::Button(buttonOptions(g, spec)), game_(game), spec_(spec), action_(std::move(action)) {
    setOnEvent([this](const engine::ButtonEvent& e) { handle(e); });
    // An image button is found by its image's name, as a script or a test names it.
    if (spec.label.empty()) myName = imageButtonName(spec.defaultFile);
}

std::string imageButtonName(const std::string& file) {
    constexpr std::string_view kPng = ".png";
    // The strict comparison keeps a bare ".png" whole, so the name never becomes empty; "play.png"
    // gives "play".
    if (file.size() > kPng.size() && file.ends_with(kPng)) return file.substr(0, file.size() - kPng.size());
    return file;
}

std::shared_ptr<PressButton> PressButton::create(Game& game, const Globals& g, const PressButtonSpec& spec,
                                                 std::function<void()> action) {
    return std::make_shared<PressButton>(game, g, spec, std::move(action));
}

std::shared_ptr<PressButton> imageButton(Game& game, const Globals& g, const std::string& image, float width,
                                         float height, PressForm form, std::function<void()> action) {
    PressButtonSpec spec;
    spec.defaultFile = image + ".png";
    spec.overFile = image + "_over.png";
    spec.width = width;
    spec.height = height;
    spec.form = form;
    return PressButton::create(game, g, spec, std::move(action));
}

void PressButton::handle(const engine::ButtonEvent& e) {
    const bool flagged = spec_.form == PressForm::Flagged;
    bool act = false;
    switch (e.phase) {
        case engine::TouchPhase::Began:
            game_.playClick();
            if (flagged) started_on_the_button = true;
            break;
        case engine::TouchPhase::Moved:
            // Distance counts from where the press began, in either direction. With a limit of 10,
            // a move from 100 to 110 keeps the flag and one to 111 clears it; moving back does not
            // restore it.
            if (flagged && spec_.cancelOnHorizontalMove > 0 &&
                std::fabs(e.x - e.xStart) > spec_.cancelOnHorizontalMove)
                started_on_the_button = false;
            break;
        case engine::TouchPhase::Ended:
            // A press slid off the button and lifted elsewhere is a change of mind.
            act = e.isWithinBounds && (!flagged || started_on_the_button);
            // Cleared only after act has read it, so the next press must set it anew.
            started_on_the_button = false;
            break;
        case engine::TouchPhase::Cancelled:
            started_on_the_button = false;
            break;
    }
    // act is already settled here, so an onPhase that changes the flag cannot alter this release.
    if (onPhase) onPhase(e);
    if (act && action_) action_();
}

}  // namespace velmora

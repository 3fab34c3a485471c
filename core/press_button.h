#pragma once
// The press-release button every screen uses.

#include <functional>
#include <memory>
#include <string>
#include "core/game.h"
#include "engine/widget/button.h"

namespace velmora {

// Both forms act only on a release over the button.
enum class PressForm {
    Plain,    // the action on every release over it
    Flagged,  // the action only when the press also began on the button (`started_on_the_button`)
};

struct PressButtonSpec {
    std::string defaultFile = "button_base_200x40_default.png";
    std::string overFile = "button_base_200x40_over.png";
    float width = 200, height = 40;
    std::string label;  // empty: an image button without a label
    float labelSize = 16;
    engine::Color labelColour{1, 1, 1, 1};  // while not pressed
    PressForm form = PressForm::Plain;
    // Main-menu carousel entries: a horizontal move of more than this clears the flag.
    float cancelOnHorizontalMove = 0;  // 0: off
};

// The `myName` of an image button: its image's file name without ".png".
std::string imageButtonName(const std::string& file);

// A press-release button: the click on "began", `action` on a release over it as the form allows.
// `onPhase`, when given, sees every phase too (the carousel feeds its swipe from it).
class PressButton : public engine::Button {
public:
    PressButton(Game& game, const Globals& g, const PressButtonSpec& spec, std::function<void()> action);
    static std::shared_ptr<PressButton> create(Game& game, const Globals& g, const PressButtonSpec& spec,
                                               std::function<void()> action);
    bool started_on_the_button = false;
    std::function<void(const engine::ButtonEvent&)> onPhase;

private:
    void handle(const engine::ButtonEvent& e);
    Game& game_;
    PressButtonSpec spec_;
    std::function<void()> action_;
};

// An image button: `image` without ".png", its pressed look image + "_over.png".
std::shared_ptr<PressButton> imageButton(Game& game, const Globals& g, const std::string& image, float width,
                                         float height, PressForm form, std::function<void()> action);

}  // namespace velmora

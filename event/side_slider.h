#pragma once
// The side slider of a fling-scrolled list, and the touch feed every such screen shares: the
// pass-through rectangle over the rows and buttons, the backstop under them, and the buttons
// themselves all feed the list's scroll samples; the slider takes its own touches.

#include <memory>

#include "core/fling_list.h"
#include "engine/display/display_object.h"
#include "engine/display/shapes.h"
#include "engine/input/touch.h"
#include "engine/widget/button.h"

namespace velmora {

// Rail, band (the picker's guest share; 0 for none) and knob, bottom to top, centred at
// (x, rail centre). The whole group is the slider's touch target.
class SideSlider : public engine::Group {
public:
    SideSlider(FlingList& list, float x, float width, float bandShare);

    double sliderHeight() const { return list_->track().height; }
    double smallSliderHeight() const { return SliderTrack::kKnobHeight; }
    double slidePosTop() const { return list_->track().slidePosTop(); }
    double slidePosBottom() const { return list_->track().slidePosBottom(); }

    // The list it stands for; a screen that rebuilds its list at each show points it anew.
    void follow(FlingList& list);
    // The knob where the list's model has it.
    void placeKnob();
    void highlightSlider();
    void removeHighlightSlider();

    engine::Rect& knob() { return *knob_; }
    engine::Rect& rail() { return *rail_; }

private:
    bool onTouch(const engine::TouchEvent& e);
    void layOut();

    FlingList* list_;
    float bandShare_;
    engine::RectRef rail_, band_, knob_;
};

// createSideSlider(x, y, width, height): the track's numbers are the list's.
std::shared_ptr<SideSlider> createSideSlider(FlingList& list, float x, float width, float bandShare = 0);

// What the pass-through rectangle and the backstop do with every phase they see.
void feedListTouch(FlingList& list, SideSlider* slider, const engine::TouchEvent& e);
// What a button of such a screen adds to its own press-release behaviour.
void feedListButton(FlingList& list, const engine::ButtonEvent& e);

}  // namespace velmora

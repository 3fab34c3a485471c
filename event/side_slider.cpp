/*
 * Draws a vertical slider and drives it from a FlingList, which owns the track's size and the
 * knob's position; the rectangles here are redrawn from it and hold no position of their own. A
 * touch goes to the list first, as a grab, drag or release, and then the knob is placed from the
 * list's answer. Two free functions turn touches and button phases elsewhere on the screen into
 * scroll samples for the same list.
 */
#include "event/side_slider.h"

#include <algorithm>

namespace velmora {

namespace {

const engine::Color kRailFill{1, 1, 1, 0.7f};
const engine::Color kRailHeld{0, 0.8f, 0, 0.7f};
const engine::Color kRailStroke{0, 0.6f, 0, 1};
const engine::Color kBandFill{1, 1, 1, 0.9f};
const engine::Color kBandHeld{0.8f, 0.8f, 0.8f, 0.9f};
const engine::Color kKnobFill{0, 0.2f, 0, 1};

}  // namespace

SideSlider::SideSlider(FlingList& list, float x, float width, float bandShare)
    : list_(&list), bandShare_(bandShare) {
    rail_ = insert(std::make_shared<engine::Rect>(width, 1.0f));
    rail_->x = x;
    rail_->setFillColor(kRailFill);
    rail_->setStrokeColor(kRailStroke);
    rail_->strokeWidth = 2;
    band_ = insert(std::make_shared<engine::Rect>(width, 1.0f));
    band_->x = x;
    band_->setFillColor(kBandFill);
    band_->isVisible = bandShare > 0;
    knob_ = insert(std::make_shared<engine::Rect>(width - 4, static_cast<float>(SliderTrack::kKnobHeight)));
    knob_->x = x;
    knob_->setFillColor(kKnobFill);
    layOut();
    addTouchListener([this](const engine::TouchEvent& e) { return onTouch(e); });
}

std::shared_ptr<SideSlider> createSideSlider(FlingList& list, float x, float width, float bandShare) {
    return std::make_shared<SideSlider>(list, x, width, bandShare);
}

void SideSlider::follow(FlingList& list) {
    // A bare pointer is kept, so the list must outlive the slider or be replaced by another call
    // here. The new list may have another track, hence the full layout.
    list_ = &list;
    layOut();
}

void SideSlider::layOut() {
    const SliderTrack& track = list_->track();
    const float h = static_cast<float>(track.height);
    rail_->setSize(rail_->width(), h);
    rail_->y = static_cast<float>(track.centreY);
    // The band rests on the rail's bottom.
    const float bandHeight = std::max(1.0f, h * bandShare_);
    band_->setSize(band_->width(), bandHeight);
    // Positions are centres and y grows downwards: with h = 200 and a share of 0.25 the band is 50
    // high and sits 100 - 25 = 75 below the rail's centre.
    band_->y = static_cast<float>(track.centreY) + h / 2 - bandHeight / 2;
    placeKnob();
}

void SideSlider::placeKnob() {
    knob_->y = static_cast<float>(list_->knobY());
}

void SideSlider::highlightSlider() {
    rail_->setFillColor(kRailHeld);
    band_->setFillColor(kBandHeld);
}

void SideSlider::removeHighlightSlider() {
    rail_->setFillColor(kRailFill);
    band_->setFillColor(kBandFill);
}

bool SideSlider::onTouch(const engine::TouchEvent& e) {
    switch (e.phase) {
        case engine::TouchPhase::Began:
            // Focus taken here has to be given back on Ended and Cancelled alike, or later touches
            // would stay tied to the slider.
            e.setFocus(this);
            list_->grabKnob(e.yStart);
            highlightSlider();
            break;
        case engine::TouchPhase::Moved:
            list_->dragKnob(e.y);
            // Set again on each move, since feedListTouch() may have cleared it meanwhile.
            highlightSlider();
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            e.setFocus(nullptr);
            list_->releaseKnob();
            removeHighlightSlider();
            break;
    }
    placeKnob();
    return true;
}

void feedListTouch(FlingList& list, SideSlider* slider, const engine::TouchEvent& e) {
    switch (e.phase) {
        case engine::TouchPhase::Began:
            list.beginScrollSample(e.x, e.y);
            break;
        case engine::TouchPhase::Moved:
            list.addScrollSample(e.x, e.y);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            list.releaseKnob();
            // The slider may be null, for a caller that has none.
            if (slider) slider->removeHighlightSlider();
            break;
    }
}

void feedListButton(FlingList& list, const engine::ButtonEvent& e) {
    if (e.phase == engine::TouchPhase::Began) list.beginScrollSample(e.xStart, e.yStart);
    if (e.phase == engine::TouchPhase::Moved) list.addScrollSample(e.x, e.y);
}

}  // namespace velmora

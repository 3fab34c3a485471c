/*
 * Turns touch movement into a decaying count, and that count into a list offset kept between
 * -maxScroll_ and 0. sample() only sets the count; the offset moves in frameStep(). During a
 * slider drag the handle's percentage sets the offset instead, and otherwise the offset sets the
 * handle.
 */
#include "gates/date_list.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// maxScroll_ must stay declared before offset_, because clampOffset reads it during
// initialisation.
DateListScroll::DateListScroll(double maxScroll, double startOffset)
    : maxScroll_(std::max(0.0, maxScroll)), offset_(clampOffset(startOffset)) {
    frameStep();  // the handle starts where the list stands
}

double DateListScroll::clampOffset(double offset) const {
    return std::clamp(offset, -maxScroll_, 0.0);
}

void DateListScroll::restartSampler(double y) {
    samples_[0] = y;
    samples_[1] = y;
    phase_ = 0;
    count_ = 0;
}

void DateListScroll::sample(double y) {
    const double previous = samples_[phase_];
    phase_ = 1 - phase_;
    samples_[phase_] = y;
    const double delta = std::clamp(y - previous, -kMaxDelta, kMaxDelta);
    // A finger moving up gives a positive count: the list runs on towards its end.
    count_ = static_cast<int>(std::lround(-5 * delta));
}

void DateListScroll::frameStep() {
    if (dragging_) {
        // Clears the count, so no earlier fling resumes when the slider is released.
        restartSampler(0);
        offset_ = clampOffset(-std::ceil(maxScroll_ * percent_ / 100.0));
        return;
    }
    if (count_ > 0) {
        // Counting down first, 100 moves the list 19.8 units, then 19.6, and 990 in all unless the
        // end stops it.
        --count_;
        offset_ = std::max(offset_ - count_ / 5.0, -maxScroll_);
    } else if (count_ < 0) {
        ++count_;
        offset_ = std::min(offset_ - count_ / 5.0, 0.0);
    }
    // Slider and list meet in whole percent; products before quotients keep exact cases exact.
    const double p = maxScroll_ > 0 ? std::ceil(100 * offset_ / maxScroll_) : 0;
    // Halfway, p is -50, so the handle lands at 103 + 140 = 243 and percent_ becomes 50.
    moveSmallSlider(slidePosTop - std::ceil(p * kHandleTravel / 100));
}

void DateListScroll::sliderGrab(double y) {
    dragging_ = true;
    moveSmallSlider(y);
}

void DateListScroll::sliderDrag(double y) {
    moveSmallSlider(y);
}

void DateListScroll::moveSmallSlider(double y) {
    handleY_ = std::clamp(y, slidePosTop, slidePosBottom);
    percent_ = static_cast<int>(std::ceil((handleY_ - slidePosTop) * 100 / kHandleTravel));
}

PickerList pickerList(const std::string& dateField, const engine::DateTime& today) {
    PickerList list;
    if (dateField == "day") {
        list.rows = 31;
    } else if (dateField == "month") {
        list.rows = 12;
    } else if (dateField == "year") {
        YearRange years = birthYearRange(today);
        list.rows = years.count();
        list.firstValue = years.first;
    } else {
        return list;
    }
    // Twelve months give 52 * 12 - 270 = 354; a list shorter than the span gets 0 and cannot
    // scroll.
    list.maxScroll = std::max(0.0, kPickerRowPitch * list.rows - kPickerVisibleSpan);
    if (dateField == "year") list.startOffset = -std::max(0.0, list.maxScroll - kPickerYearEndGap);
    return list;
}

}  // namespace velmora

/*
 * Turns touch moves into a decaying fling count, and each frame turns that count, or the held
 * knob's percent, into a clamped list offset. While the knob is free the offset drives it; while
 * it is held it drives the offset. Touch moves leave the offset alone, so nothing scrolls until
 * frameStep runs.
 */
#include "core/fling_list.h"

#include <algorithm>

namespace velmora {

FlingList::FlingList(double limit, SliderTrack track, double offset)
    : limit_(std::max(0.0, limit)), track_(track), offset_(0), knobY_(track.slidePosTop()) {
    setOffset(offset);
    frameStep();  // the knob starts where the list stands
}

double FlingList::clampOffset(double offset) const {
    return std::clamp(offset, -limit_, 0.0);
}

double FlingList::clampKnob(double y) const {
    return std::clamp(y, track_.slidePosTop(), track_.slidePosBottom());
}

void FlingList::setOffset(double offset) {
    offset_ = clampOffset(offset);
}

void FlingList::beginScrollSample(double, double y) {
    previousY_ = y;
    count_ = 0;
}

void FlingList::addScrollSample(double, double y) {
    if (knobHeld_) {
        count_ = 0;
        moveSmallSlider(clampKnob(y));
        return;
    }
    const double step = std::clamp(y - previousY_, -kMaxStep, kMaxStep);
    previousY_ = y;
    // A finger moving up gives a positive count; an exact half rounds up.
    count_ = static_cast<int>(std::floor(-5 * step + 0.5));
}

bool FlingList::frameStep() {
    // Also keeps a limit of 0 away from the division by limit_ below.
    if (!scrolls()) {
        count_ = 0;
        return false;
    }
    if (knobHeld_) {
        // Zeroes the count so no earlier fling resumes on release.
        beginScrollSample(0, 0);
        offset_ = clampOffset(-std::ceil(limit_ * percent_ / 100));
        return true;
    }
    bool moved = false;
    if (count_ > 0) {
        // The count drops before use: a full fling of 100 first moves 99 / 5 = 19.8 units, and 990
        // in all if no bound stops it.
        --count_;
        offset_ = std::max(offset_ - count_ / 5.0, -limit_);
        moved = true;
    } else if (count_ < 0) {
        ++count_;
        offset_ = std::min(offset_ - count_ / 5.0, 0.0);
        moved = true;
    }
    // The knob and the list meet in whole percent; products before quotients keep the ends exact.
    const double p = std::ceil(100 * offset_ / limit_);
    // p runs from 0 to -100, hence the minus: offset -50 of limit 200 with a travel of 160 gives p
    // = -25 and a knob 40 below the top.
    moveSmallSlider(track_.slidePosTop() - std::ceil(p * track_.travel() / 100));
    return moved;
}

void FlingList::grabKnob(double y) {
    knobHeld_ = true;
    moveSmallSlider(clampKnob(y));
}

void FlingList::dragKnob(double y) {
    moveSmallSlider(clampKnob(y));
}

void FlingList::moveSmallSlider(double y) {
    knobY_ = std::min(y, track_.slidePosBottom());
    percent_ = static_cast<int>(std::ceil((knobY_ - track_.slidePosTop()) * 100 / track_.travel()));
}

}  // namespace velmora

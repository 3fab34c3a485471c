#pragma once
// The scrolling of the birth-date picker's list as plain numbers: the swipe sampler, the
// momentum that carries a fling on after the finger lifts, and the side slider that stands for
// the list's offset. The overlay feeds it touches and one step per frame and lays its rows out
// from offset(); nothing here draws.

#include <string>

#include "core/birthdayClass.h"
#include "engine/device/date.h"

namespace velmora {

// Where the list's rows stand and which of them are shown.
struct DateListLayout {
    static constexpr double kFirstRowY = 133;  // the first row at list offset 0
    static constexpr double kRowPitch = 52;
    // A row is shown only while its y lies strictly inside this band.
    static constexpr double kShownAbove = 53, kShownBelow = 423;

    // Row 1 is the first row.
    static double rowY(int row, double offset) { return kFirstRowY + offset + kRowPitch * (row - 1); }
    static bool rowShown(double y) { return y > kShownAbove && y < kShownBelow; }
};

class DateListScroll {
public:
    // The side slider's track: centred at y 243, 300 tall, a 20-tall handle whose centre stays
    // 10 units inside each end.
    static constexpr double kTrackCentreY = 243, kTrackHeight = 300, kHandleHeight = 20;
    static constexpr double slidePosTop = kTrackCentreY - kTrackHeight / 2 + kHandleHeight / 2;
    static constexpr double slidePosBottom = kTrackCentreY + kTrackHeight / 2 - kHandleHeight / 2;
    static constexpr double kHandleTravel = kTrackHeight - kHandleHeight;  // 280
    // One sample step is clamped to this many units, so the strongest fling has count 100.
    static constexpr double kMaxDelta = 20;

    DateListScroll(double maxScroll, double startOffset);

    // A touch begins anywhere but on the slider: a running fling stops at once.
    void restartSampler(double y);
    // A move sample of that touch: its vertical step sets the fling's strength and direction.
    void sample(double y);

    // Once per frame: a fling carries the list on, the handle follows the list, or, while the
    // slider is dragged, the list follows the handle.
    void frameStep();

    // Slider touches; the y is clamped to the handle's travel.
    void sliderGrab(double y);
    void sliderDrag(double y);
    void sliderRelease() { dragging_ = false; }
    // Places the handle at y (within its travel) and sets the percentage from it.
    void moveSmallSlider(double y);

    double offset() const { return offset_; }
    double maxScroll() const { return maxScroll_; }
    int momentum() const { return count_; }
    bool dragging() const { return dragging_; }
    double handleY() const { return handleY_; }
    int sliderPercent() const { return percent_; }

private:
    double clampOffset(double offset) const;

    double maxScroll_;
    double offset_;
    int count_ = 0;
    // Two sample slots used alternately; each new sample is compared with the other slot.
    double samples_[2] = {0, 0};
    int phase_ = 0;
    bool dragging_ = false;
    double handleY_ = slidePosTop;
    int percent_ = 0;
};

// One picker list: its rows and the scroll numbers that follow from the row count.
struct PickerList {
    int rows = 0;
    int firstValue = 1;
    double startOffset = 0;  // 0 puts the first row at the top; negative scrolls down
    double maxScroll = 0;
};
// The scroll range follows the rows' spacing in the list itself.
inline constexpr double kPickerRowPitch = DateListLayout::kRowPitch;
inline constexpr double kPickerVisibleSpan = 270;
// The year list opens this far short of its end, so the latest years are in view.
inline constexpr double kPickerYearEndGap = 24;

// For "day", "month" or "year"; any other word gives an empty list.
PickerList pickerList(const std::string& dateField, const engine::DateTime& today);

}  // namespace velmora

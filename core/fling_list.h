#pragma once
// The fling-scrolled list as plain numbers: a finger anywhere on the screen pushes the list
// with momentum, the list stops at its two bounds, a side slider stands for the offset and can
// be dragged to set it, and a press on a row stays a tap until the finger has moved more than
// 10 units up or down. A screen feeds it touches and one step per frame and lays its rows out
// from offset(); nothing here draws. Every such list of the game (team selection, the team
// picker, the unlocking screen, the cup's manager list) runs on this one model.

#include <cmath>

namespace velmora {

// Rows of every such list stand this far apart.
inline constexpr double kListRowPitch = 52;
// A press that travels further than this vertically has become a scroll.
inline constexpr double kListTapSlop = 10;

// The slider's rail: where it stands and how tall it is. The knob's centre travels between
// 10 units inside either end.
struct SliderTrack {
    static constexpr double kKnobHeight = 20;
    double centreY = 0;
    double height = 0;

    double slidePosTop() const { return centreY - height / 2 + kKnobHeight / 2; }
    double slidePosBottom() const { return centreY + height / 2 - kKnobHeight / 2; }
    double travel() const { return height - kKnobHeight; }
};

class FlingList {
public:
    // One sample step counts at most this many units, so the strongest fling has count 100.
    static constexpr double kMaxStep = 20;

    // A limit of 0 (or less) is a list that fits its window: it never moves and has no slider.
    FlingList(double limit, SliderTrack track, double offset = 0);

    double offset() const { return offset_; }
    // Held within [-limit, 0]; the knob follows on the next frame step.
    void setOffset(double offset);
    double limit() const { return limit_; }
    bool scrolls() const { return limit_ > 0; }
    const SliderTrack& track() const { return track_; }

    // Frames of momentum left: positive runs the rows up, towards the list's end.
    int flingCount() const { return count_; }
    bool knobHeld() const { return knobHeld_; }
    int knobPercent() const { return percent_; }
    double knobY() const { return knobY_; }

    // A touch begins anywhere but on the slider: a running fling stops at once.
    void beginScrollSample(double x, double y);
    // A move of that touch: its vertical step from the last sample sets the fling.
    void addScrollSample(double x, double y);

    // Once per frame. True when the offset may have moved, so the rows want laying out again
    // (a fling is running or the knob is held); the knob's place is kept up on every frame.
    bool frameStep();

    // Slider touches; y is held within the knob's travel.
    void grabKnob(double y);
    void dragKnob(double y);
    void releaseKnob() { knobHeld_ = false; }
    // Puts the knob's centre at y (never past the bottom of its travel) and takes the knob
    // percent from it.
    void moveSmallSlider(double y);

private:
    double clampOffset(double offset) const;
    double clampKnob(double y) const;

    double limit_;
    SliderTrack track_;
    double offset_;
    int count_ = 0;
    double previousY_ = 0;
    bool knobHeld_ = false;
    int percent_ = 0;
    double knobY_;
};

// A press on one row: it stays a tap until it has moved more than kListTapSlop units
// vertically from where it began, and a move back never makes it one again.
class RowPress {
public:
    void begin() { pressed_ = true; }
    // alwaysTap: the list where every press ends as a tap, however far it was dragged.
    void move(double yStart, double y, bool alwaysTap = false) {
        if (alwaysTap) {
            pressed_ = true;
        } else if (std::fabs(y - yStart) > kListTapSlop) {
            pressed_ = false;
        }
    }
    // True when the release is a tap.
    bool end() {
        const bool tap = pressed_;
        pressed_ = false;
        return tap;
    }
    void cancel() { pressed_ = false; }
    bool pressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

// Windows: which rows of a list are shown at an offset.
// An index window shows n rows from this one (counting from 1).
inline int indexWindowFirst(double offset) {
    return static_cast<int>(std::floor(std::fabs(offset) / kListRowPitch)) + 1;
}
inline bool inIndexWindow(int row, double offset, int n) {
    const int first = indexWindowFirst(offset);
    return row >= first && row < first + n;
}
// A band window shows what lies strictly between `above` units above the top line and
// `below` units below it.
inline bool inBandWindow(double y, double topLine, double above, double below) {
    return y > topLine - above && y < topLine + below;
}

}  // namespace velmora

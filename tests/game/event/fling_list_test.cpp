// The fling-scrolled list's numbers: momentum, bounds, taps against scrolls, the slider, the
// windows and each list's scroll limit.

#include "core/fling_list.h"

#include <gtest/gtest.h>

#include "event/list_numbers.h"

namespace {

using velmora::FlingList;
using velmora::RowPress;
using velmora::SliderTrack;

const SliderTrack kTrack{198, 200};  // team selection's: rail 200 tall at the box's centre

// Frames until the fling has run out; returns how many ran with momentum.
int settle(FlingList& list) {
    int frames = 0;
    while (list.flingCount() != 0 && frames < 500) {
        list.frameStep();
        ++frames;
    }
    list.frameStep();
    return frames;
}

TEST(FlingList, AFlingRunsItsCountDownAndMovesCountTimesCountLessOneOverTen) {
    struct Case {
        double from, to;  // one move sample
        int count;
        double moved;  // total, upwards positive
    };
    const Case cases[] = {
        {300, 293, 35, 119},     // 7 units up: 6.8, 6.6, ... 0
        {300, 250, 100, 990},    // more than 20 counts as 20: the longest fling
        {300, 320, -100, -990},  // and downwards
        {300, 299.5, 3, 0.6},    // 2.5 rounds up to 3
        {300, 300.5, -2, -0.2},  // and -2.5 to -2
    };
    for (const Case& c : cases) {
        FlingList list(5000, kTrack, -2000);
        list.beginScrollSample(100, c.from);
        list.addScrollSample(100, c.to);
        EXPECT_EQ(list.flingCount(), c.count) << c.from << " -> " << c.to;
        if (c.count == 35) {
            list.frameStep();
            EXPECT_NEAR(list.offset(), -2000 - 6.8, 1e-9);
            list.frameStep();
            EXPECT_NEAR(list.offset(), -2000 - 6.8 - 6.6, 1e-9);
        }
        const int frames = settle(list) + (c.count == 35 ? 2 : 0);
        EXPECT_EQ(frames, std::abs(c.count)) << c.from << " -> " << c.to;
        EXPECT_NEAR(list.offset(), -2000 - c.moved, 1e-9) << c.from << " -> " << c.to;
    }
}

TEST(FlingList, ANewTouchOrAnXOnlyMoveStopsAFling) {
    for (bool xOnly : {false, true}) {
        FlingList list(5000, kTrack, -2000);
        list.beginScrollSample(100, 300);
        list.addScrollSample(100, 280);
        for (int f = 0; f < 10; ++f) list.frameStep();
        const double moved = list.offset();
        ASSERT_LT(moved, -2000);
        if (xOnly) {
            list.addScrollSample(150, 280);  // the finger went sideways only
        } else {
            list.beginScrollSample(40, 400);
        }
        EXPECT_EQ(list.flingCount(), 0);
        for (int f = 0; f < 30; ++f) EXPECT_FALSE(list.frameStep());
        EXPECT_DOUBLE_EQ(list.offset(), moved);
    }
}

TEST(FlingList, StopsAtBothBoundsWhileTheCountRunsOut) {
    FlingList list(210, kTrack);
    list.beginScrollSample(0, 300);
    list.addScrollSample(0, 250);
    EXPECT_EQ(settle(list), 100);
    EXPECT_DOUBLE_EQ(list.offset(), -210);
    list.beginScrollSample(0, 250);
    list.addScrollSample(0, 300);
    settle(list);
    EXPECT_DOUBLE_EQ(list.offset(), 0);
}

// Lists that fit their window (two or four slots) never move and never work out a knob place,
// which would divide by a limit of 0.
TEST(FlingList, AListThatFitsNeverMoves) {
    FlingList list(0, kTrack);
    list.beginScrollSample(0, 300);
    list.addScrollSample(0, 250);
    for (int f = 0; f < 120; ++f) EXPECT_FALSE(list.frameStep());
    EXPECT_EQ(list.offset(), 0);
    list.grabKnob(kTrack.slidePosBottom());
    for (int f = 0; f < 3; ++f) EXPECT_FALSE(list.frameStep());
    EXPECT_EQ(list.offset(), 0);
    EXPECT_FALSE(list.scrolls());
}

TEST(FlingList, TheKnobAndTheOffsetMeetInWholePercent) {
    struct Case {
        double knobY;  // where the finger holds the knob
        int percent;
        double offset;  // of a 1459 list
    };
    const double top = kTrack.slidePosTop(), bottom = kTrack.slidePosBottom();  // 108 and 288
    const Case cases[] = {
        {top, 0, 0},
        {bottom, 100, -1459},
        {top - 30, 0, 0},           // above the travel counts as its top
        {bottom + 50, 100, -1459},  // below it as its bottom
        {top + 90, 50, -730},       // ceil(1459 / 2)
        {top + 1, 1, -15},          // ceil(1 / 180 x 100) = 1; ceil(14.59) = 15
    };
    for (const Case& c : cases) {
        FlingList list(1459, kTrack);
        list.grabKnob(c.knobY);
        EXPECT_EQ(list.knobPercent(), c.percent) << c.knobY;
        EXPECT_TRUE(list.frameStep());
        EXPECT_DOUBLE_EQ(list.offset(), c.offset) << c.knobY;
        // Released, the list stays where the knob put it and the knob follows the list.
        list.releaseKnob();
        EXPECT_FALSE(list.frameStep());
        EXPECT_DOUBLE_EQ(list.offset(), c.offset) << c.knobY;
        EXPECT_EQ(list.knobPercent(), c.percent) << c.knobY;
    }
}

TEST(FlingList, TheKnobFollowsTheList) {
    FlingList list(1459, kTrack);
    for (double offset : {0.0, -1459.0, -729.5, -14.59}) {
        list.setOffset(offset);
        list.frameStep();
        // p = ceil(offset / limit x 100), the knob that many hundredths of its travel down.
        const double p = std::ceil(100 * offset / 1459);
        EXPECT_DOUBLE_EQ(list.knobY(), kTrack.slidePosTop() - std::ceil(p * 180 / 100)) << offset;
    }
    list.setOffset(-1459);
    list.frameStep();
    EXPECT_DOUBLE_EQ(list.knobY(), kTrack.slidePosBottom());
    EXPECT_EQ(list.knobPercent(), 100);
}

TEST(FlingList, WhileTheKnobIsHeldMovesSteerItAndNoFlingStarts) {
    FlingList list(1459, kTrack);
    list.grabKnob(kTrack.slidePosTop());
    list.addScrollSample(0, kTrack.slidePosBottom() + 40);
    EXPECT_EQ(list.flingCount(), 0);
    EXPECT_EQ(list.knobPercent(), 100);
    list.frameStep();
    EXPECT_DOUBLE_EQ(list.offset(), -1459);
}

TEST(RowPress, StaysATapUpToTenUnitsAndNeverBecomesOneAgain) {
    struct Case {
        double moves[2];
        bool alwaysTap;
        bool tap;
    };
    const Case cases[] = {
        {{10, 10}, false, true},                                  // exactly 10 units down
        {{-10, -10}, false, true},                                // and up
        {{10.5, 10.5}, false, false}, {{10.5, 0}, false, false},  // back at the start point: still a scroll
        {{200, 200}, true, true},  // a friendly's slot: every press ends as a tap
    };
    for (const Case& c : cases) {
        RowPress press;
        press.begin();
        for (double dy : c.moves) press.move(100, 100 + dy, c.alwaysTap);
        EXPECT_EQ(press.end(), c.tap) << c.moves[0] << ", " << c.moves[1];
        EXPECT_FALSE(press.end());
    }
    RowPress cancelled;
    cancelled.begin();
    cancelled.cancel();
    EXPECT_FALSE(cancelled.end());
}

TEST(ListWindows, IndexAndBandWindows) {
    using velmora::inBandWindow;
    using velmora::indexWindowFirst;
    using velmora::inIndexWindow;
    EXPECT_EQ(indexWindowFirst(0), 1);
    EXPECT_EQ(indexWindowFirst(-51.9), 1);
    EXPECT_EQ(indexWindowFirst(-52), 2);
    EXPECT_EQ(indexWindowFirst(-1459), 29);
    EXPECT_TRUE(inIndexWindow(32, -1459, 5));
    EXPECT_FALSE(inIndexWindow(28, -1459, 5));
    EXPECT_TRUE(inIndexWindow(5, 0, 5));
    EXPECT_FALSE(inIndexWindow(6, 0, 5));
    // Strictly inside: 50 above and 200 below a top line at 120.
    EXPECT_FALSE(inBandWindow(70, 120, 50, 200));
    EXPECT_TRUE(inBandWindow(70.5, 120, 50, 200));
    EXPECT_TRUE(inBandWindow(319.5, 120, 50, 200));
    EXPECT_FALSE(inBandWindow(320, 120, 50, 200));
}

TEST(ListNumbers, EveryInstancesLimit) {
    using velmora::PickerListNumbers;
    using velmora::SlotListNumbers;
    const struct {
        int slots;
        bool groups;
        double limit;
    } slotLists[] = {{2, false, 0},     {4, false, 0},  {8, false, 210}, {16, false, 624},
                     {32, false, 1459}, {8, true, 270}, {16, true, 744}, {32, true, 1699}};
    for (const auto& c : slotLists) {
        const double limit = SlotListNumbers::limit(c.slots, c.groups);
        EXPECT_EQ(limit, c.limit) << c.slots << (c.groups ? " with groups" : "");
        EXPECT_EQ(SlotListNumbers::hasSlider(c.slots), c.limit > 0) << c.slots;
        if (c.slots > 4) {
            // The last row comes to rest 153 to 156 units below the top line.
            const double rest = SlotListNumbers::homeBelowTopLine(c.slots, c.groups) - limit;
            EXPECT_GE(rest, 153) << c.slots;
            EXPECT_LE(rest, 156) << c.slots;
        }
    }
    EXPECT_EQ(SlotListNumbers::headerBelowTopLine(1), -10);
    EXPECT_EQ(SlotListNumbers::headerBelowTopLine(2), 4 * 52 + 60 - 40);
    EXPECT_EQ(PickerListNumbers::limit(false, 72, true), 3520);
    EXPECT_EQ(PickerListNumbers::limit(true, 80, true), 50 * 80 - 60);
    EXPECT_EQ(PickerListNumbers::limit(true, 80, false), 50 * 79 - 60);
    EXPECT_EQ(PickerListNumbers::homeBelowTopLine(54), 53 * 52);
    EXPECT_EQ(PickerListNumbers::homeBelowTopLine(55), 54 * 52 + 40);
    EXPECT_EQ(velmora::UnlockListNumbers::kLimit, 1144);
}

}  // namespace

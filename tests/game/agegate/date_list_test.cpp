#include "gates/date_list.h"

#include <gtest/gtest.h>

#include "core/birthdayClass.h"

namespace {

using velmora::DateListLayout;
using velmora::DateListScroll;

// Runs frames until the fling has died out.
void settle(DateListScroll& scroll) {
    for (int i = 0; i < 200 && scroll.momentum() != 0; ++i) scroll.frameStep();
    scroll.frameStep();
}

// A finger moving from y0 to y1 in one sample, then lifted.
void fling(DateListScroll& scroll, double y0, double y1) {
    scroll.restartSampler(y0);
    scroll.sample(y1);
}

TEST(DateListScroll, TheStrongestFlingMovesNineHundredNinetyUnits) {
    DateListScroll scroll(6074, -3000);
    fling(scroll, 300, 250);  // a 50-unit step counts as 20
    EXPECT_EQ(scroll.momentum(), 100);
    settle(scroll);
    EXPECT_DOUBLE_EQ(scroll.offset(), -3990);

    fling(scroll, 250, 262);  // 12 units down: count -60 carries the list back 354 units
    EXPECT_EQ(scroll.momentum(), -60);
    settle(scroll);
    EXPECT_DOUBLE_EQ(scroll.offset(), -3990 + 354);
}

TEST(DateListScroll, AFlingNeverCarriesTheListBeyondEitherEnd) {
    struct Case {
        double maxScroll, start, y0, y1, expected;
    };
    const Case cases[] = {
        {354, -300, 300, 200, -354},  // month list flung past its end
        {354, -50, 200, 300, 0},      // and past its start
        {1342, 0, 200, 300, 0},       // already at the top, flung down
        {6334, -6310, 300, 200, -6334},
    };
    for (const Case& c : cases) {
        DateListScroll scroll(c.maxScroll, c.start);
        for (int i = 0; i < 4; ++i) {
            fling(scroll, c.y0, c.y1);
            for (int f = 0; f < 120; ++f) {
                scroll.frameStep();
                ASSERT_LE(scroll.offset(), 0);
                ASSERT_GE(scroll.offset(), -c.maxScroll);
            }
        }
        EXPECT_DOUBLE_EQ(scroll.offset(), c.expected) << "max " << c.maxScroll << " start " << c.start;
    }
}

TEST(DateListScroll, ANewTouchStopsARunningFling) {
    DateListScroll scroll(1342, 0);
    fling(scroll, 300, 280);
    for (int f = 0; f < 10; ++f) scroll.frameStep();
    const double moved = scroll.offset();
    ASSERT_LT(moved, 0);
    scroll.restartSampler(200);
    EXPECT_EQ(scroll.momentum(), 0);
    for (int f = 0; f < 30; ++f) scroll.frameStep();
    EXPECT_DOUBLE_EQ(scroll.offset(), moved);
}

TEST(DateListScroll, SliderAndListMeetInWholePercent) {
    struct Case {
        double handleY;
        int percent;
        double offset;  // of a 1342 list
    };
    const Case cases[] = {
        {DateListScroll::slidePosTop, 0, 0},
        {DateListScroll::slidePosTop - 40, 0, 0},  // above the track: held at its top
        {DateListScroll::slidePosBottom, 100, -1342},
        {DateListScroll::slidePosBottom + 90, 100, -1342},
        {243, 50, -671},
        {DateListScroll::slidePosTop + 28, 10, -135},  // ceil(134.2)
    };
    for (const Case& c : cases) {
        DateListScroll scroll(1342, 0);
        scroll.sliderGrab(c.handleY);
        scroll.frameStep();
        EXPECT_EQ(scroll.sliderPercent(), c.percent) << c.handleY;
        EXPECT_DOUBLE_EQ(scroll.offset(), c.offset) << c.handleY;
        EXPECT_EQ(scroll.momentum(), 0);
        // Let go: the handle now follows the list and stays where it was.
        const double handle = scroll.handleY();
        scroll.sliderRelease();
        scroll.frameStep();
        EXPECT_NEAR(scroll.handleY(), handle, 3) << c.handleY;
    }
}

TEST(DateListScroll, TheHandleFollowsTheList) {
    DateListScroll atTop(6334, 0);
    EXPECT_DOUBLE_EQ(atTop.handleY(), DateListScroll::slidePosTop);
    DateListScroll atEnd(6334, -6334);
    EXPECT_DOUBLE_EQ(atEnd.handleY(), DateListScroll::slidePosBottom);
    DateListScroll half(1000, -500);
    EXPECT_DOUBLE_EQ(half.handleY(), 243);
}

TEST(DateListLayout, TheYearListOpensWithTheLatestYearsInTheBand) {
    const auto years = velmora::pickerList("year", engine::DateTime{2026, 12, 27});
    const int rows = years.rows;
    ASSERT_EQ(rows, 127);
    DateListScroll scroll(years.maxScroll, years.startOffset);
    const double last = DateListLayout::rowY(rows, scroll.offset());
    EXPECT_DOUBLE_EQ(last, 375);
    EXPECT_TRUE(DateListLayout::rowShown(last));
    EXPECT_TRUE(DateListLayout::rowShown(DateListLayout::rowY(rows - 6, scroll.offset())));   // 63
    EXPECT_FALSE(DateListLayout::rowShown(DateListLayout::rowY(rows - 7, scroll.offset())));  // 11
    // The band's edges themselves are outside it.
    EXPECT_FALSE(DateListLayout::rowShown(53));
    EXPECT_FALSE(DateListLayout::rowShown(423));
}

}  // namespace

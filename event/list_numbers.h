#pragma once
// The numbers of this subsystem's fling-scrolled lists: where each list's first row stands,
// how far it scrolls, what it shows at a time and where its slider stands. The arithmetic
// itself is core/fling_list.h.

#include "core/fling_list.h"

namespace velmora {

// Team selection's slot list, inside a box of 300 by 250.
struct SlotListNumbers {
    static constexpr double kTopLineAboveBoxCentre = 78;
    static constexpr double kGroupGap = 30;          // group g's rows lie 30 x g lower
    static constexpr double kHeaderAboveGroup = 40;  // a group header above its first row
    static constexpr double kBandAbove = 50, kBandBelow = 200;
    static constexpr int kIndexWindowRows = 5;
    static constexpr double kSliderHeight = 200;
    // Rows stand this far left of centre once the slider is shown.
    static constexpr double kRowsLeftWithSlider = 8;

    // The scroll limit for a line-up of `slots` (2 to 32), with or without groups of four.
    static double limit(int slots, bool groups);
    // A slider is shown only for a list that scrolls, that is above 4 slots.
    static bool hasSlider(int slots) { return slots > 4; }
    // Home y of slot k (from 1) below the top line, its group's gap included.
    static double homeBelowTopLine(int slot, bool groups);
    // Home y of group g's header (from 1) below the top line.
    static double headerBelowTopLine(int group) {
        return homeBelowTopLine(4 * group - 3, true) - kHeaderAboveGroup;
    }
};

// The team picker's list, inside a box of 300 by 376.
struct PickerListNumbers {
    static constexpr double kTopLineAboveBoxCentre = 110;
    static constexpr int kMainPoolRows = 54;
    static constexpr double kGuestGap = 40;  // the guest part starts this much lower
    static constexpr double kHeaderAbovePart = 40;
    static constexpr double kBandAbove = 80, kBandBelow = 290;
    static constexpr double kSliderHeight = 300;
    static constexpr double kSliderAboveBoxCentre = 20;
    static constexpr double kRowsLeft = 8;
    // The band marks the guest rows' share of the rail.
    static constexpr double kBandShare = 0.25, kBandShareWorldCup = 0.32;

    // Outside the world cup: 50 per row less 80. In the world cup 50 per row of its 80 less
    // 60, one row fewer while its last guest row is hidden.
    static double limit(bool worldCup, int rows, bool lastWorldCupRowShown);
    // Home y of display position k (from 1) below the top line.
    static double homeBelowTopLine(int position) {
        return (position - 1) * kListRowPitch + (position > kMainPoolRows ? kGuestGap : 0);
    }
};

// The guest-team unlocking screen's list.
struct UnlockListNumbers {
    static constexpr double kTopLineAboveBoxCentre = 78;
    static constexpr double kLimit = 1144;
    static constexpr double kBandAbove = 50, kBandBelow = 200;
    static constexpr double kSliderHeight = 200;
    static constexpr double kRowsLeft = 8;
    static constexpr double kSectionGap = 30;  // group s's rows lie 30 x s lower
    static constexpr double kHeaderAboveGroup = 40;
    static constexpr int kGuestRows = 18, kExchangeRows = 5;

    // Home y below the top line of guest position p (1..18), in its section of the guest list.
    static double guestRowBelowTopLine(int position);
    // Exchange row k (1..5): the exchange continues the list as a fifth group.
    static double exchangeRowBelowTopLine(int offer);
    // The header of group 1..4 (the guest sections) or 5 (the exchange).
    static double headerBelowTopLine(int group);
};

}  // namespace velmora

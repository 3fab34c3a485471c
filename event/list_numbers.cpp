/*
 * Works out where rows and headers stand below a list's top line and how far the slot and picker
 * lists scroll. Headers are placed from their group's first row, so they follow a change to the
 * row arithmetic.
 */
#include "event/list_numbers.h"

#include <algorithm>

#include "event/unlock_rules.h"

namespace velmora {

double SlotListNumbers::limit(int slots, bool groups) {
    // Each lets the last row come to rest 153 to 156 units below the top line.
    struct Entry {
        int slots;
        double plain, grouped;
    };
    static constexpr Entry kLimits[] = {
        {2, 0, 0}, {4, 0, 0}, {8, 210, 270}, {16, 624, 744}, {32, 1459, 1699}};
    for (const Entry& e : kLimits)
        if (e.slots == slots) return groups ? e.grouped : e.plain;
    // No event has another count; should one come, its last row rests like theirs.
    return slots > 4 ? std::max(0.0, homeBelowTopLine(slots, groups) - 154) : 0;
}

double SlotListNumbers::homeBelowTopLine(int slot, bool groups) {
    // Integer division rounds up to groups of four: slots 1 to 4 give 1, slot 5 gives 2.
    const int group = (slot + 3) / 4;
    return (slot - 1) * kListRowPitch + (groups ? kGroupGap * group : 0);
}

double PickerListNumbers::limit(bool worldCup, int rows, bool lastWorldCupRowShown) {
    if (!worldCup) return 50.0 * rows - 80;
    // With 80 rows the limit is 3940, or 3890 while the last is hidden.
    return 50.0 * (lastWorldCupRowShown ? rows : rows - 1) - 60;
}

double UnlockListNumbers::guestRowBelowTopLine(int position) {
    return (position - 1) * kListRowPitch + kSectionGap * guestSection(position);
}

double UnlockListNumbers::exchangeRowBelowTopLine(int offer) {
    // The extra gap sets the exchange off from the last guest row: offer 1 lies one pitch and 30
    // further down.
    return guestRowBelowTopLine(kGuestRows) + kSectionGap + offer * kListRowPitch;
}

double UnlockListNumbers::headerBelowTopLine(int group) {
    const double firstRow =
        group <= static_cast<int>(kGuestSections.size())
            ? guestRowBelowTopLine(kGuestSections[static_cast<std::size_t>(group - 1)].first)
            : exchangeRowBelowTopLine(1);
    return firstRow - kHeaderAboveGroup;
}

}  // namespace velmora

// What the team picker offers, in which order, and which of its guest rows are locked.

#include "event/picker_order.h"

#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

#include <algorithm>

namespace {

using velmora::Globals;

using velmora::pickerDisplayOrder;
using velmora::PickerEntry;

// Collects the team IDs from row `first` to the end, so a wrong guest order shows up as two whole
// lists in one failed check. A `first` at or past the end gives an empty list.
std::vector<int> idsFrom(const std::vector<PickerEntry>& rows, std::size_t first) {
    std::vector<int> ids;
    for (std::size_t i = first; i < rows.size(); ++i) ids.push_back(rows[i].teamId);
    return ids;
}

// Locks the guest team with this ID in the guest state.
void lock(Globals& g, int id) {
    // A team's place in this order is also its index in the guest state array. The ID must be one
    // of the order's entries, because the search result is used as an index unchecked.
    const auto& order = g.global_guestTeamsAlphabeticalAndStrengthOrder;
    const auto place = static_cast<std::size_t>(std::find(order.begin(), order.end(), id) - order.begin());
    // State 1 is on offer but not yet unlocked (2 is unlocked), which the picker shows as locked.
    g.global_guestTeamsArray[place] = 1;
}

TEST(PickerOrder, MainPoolThenUnlockedGuestsThenLockedOnes) {
    const struct {
        // The order of locking is irrelevant: locking 72 and then 55 still lists 55 before 72.
        std::vector<int> locked;
        int storedCount;  // what the guest file says is unlocked
        std::vector<int> guests;
    } cases[] = {
        {{}, 18, {55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72}},
        {{58, 60}, 16, {55, 56, 57, 59, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 58, 60}},
        // A count that disagrees with the states changes nothing: rows never overlap or gap.
        {{58, 60}, 18, {55, 56, 57, 59, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 58, 60}},
        {{58, 60}, 3, {55, 56, 57, 59, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 58, 60}},
        {{72, 55}, 16, {56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 55, 72}},
    };
    for (const auto& c : cases) {
        Globals g = testing_support::startGlobals();
        for (int id : c.locked) lock(g, id);
        // Set after the locks, so the count can contradict the states.
        g.global_numberOfGuestTeamsUnlocked = c.storedCount;
        const auto rows = pickerDisplayOrder(g, g.global_worldCup, g.globalNumberOfAvailableTeams);
        // 54 main pool rows plus 18 guests; a shorter list must stop the test here, before the
        // loops index into it.
        ASSERT_EQ(rows.size(), 72u);
        for (int i = 0; i < 54; ++i) {
            EXPECT_EQ(rows[static_cast<std::size_t>(i)].teamId, i + 1);
            EXPECT_FALSE(rows[static_cast<std::size_t>(i)].guest);
        }
        EXPECT_EQ(idsFrom(rows, 54), c.guests);
        for (std::size_t i = 54; i < rows.size(); ++i) {
            const bool locked = std::count(c.locked.begin(), c.locked.end(), rows[i].teamId) != 0;
            EXPECT_TRUE(rows[i].guest);
            EXPECT_EQ(rows[i].locked, locked) << rows[i].teamId;
            EXPECT_FALSE(rows[i].hidden);
        }
    }
}

TEST(PickerOrder, TheWorldCupHasItsOwnGuestListAndNoLockedRow) {
    for (bool lastLocked : {false, true}) {
        Globals g = testing_support::startGlobals();
        g.global_worldCup = true;
        // Locked in both passes, yet no row may read as locked.
        lock(g, 60);
        if (lastLocked) lock(g, 72);  // the 18th of the unlocking order
        const auto rows = pickerDisplayOrder(g, g.global_worldCup, g.globalNumberOfAvailableTeams);
        // The size is the same in both passes: a hidden row keeps its place in the list and is
        // only flagged.
        ASSERT_EQ(rows.size(), 80u);
        const std::vector<int> guests(velmora::kWorldCupGuestList.begin(), velmora::kWorldCupGuestList.end());
        EXPECT_EQ(idsFrom(rows, 54), guests);
        for (const PickerEntry& row : rows) {
            EXPECT_FALSE(row.locked) << row.teamId;
            EXPECT_EQ(row.hidden, lastLocked && row.teamId == 72) << row.teamId;
        }
        EXPECT_EQ(velmora::lastWorldCupGuestShown(g), !lastLocked);
    }
}

}  // namespace

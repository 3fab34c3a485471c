#pragma once
// What the team picker offers and in which order: the main pool, then the guest list, which
// outside the world cup puts the unlocked guest teams before the locked ones, and in the world
// cup is a fixed list with the world-cup-only teams among the guests.

#include <array>
#include <vector>

#include "core/globals.h"

namespace velmora {

inline constexpr std::array<int, 26> kWorldCupGuestList = {
    55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 76, 65, 77, 66, 67, 68, 78, 69, 79, 80, 81, 82, 83, 70, 71, 72};

struct PickerEntry {
    int teamId = 0;
    bool guest = false;   // from display position 55 on
    bool locked = false;  // a guest team still to be unlocked: greyed, never chosen
    bool hidden = false;  // the world cup's last guest while it is locked in the guest state
};

// Unlocked: the guest state at the team's place in the unlocking order is 2.
bool isGuestUnlocked(const GuestTeams& guests, int teamId);
// A guest team (55 to 72) still to be unlocked, which the picker outside the world cup greys
// and never hands out.
bool isLockedGuestTeam(const GuestTeams& guests, int teamId);
// The rows of an opening, in display order (72 outside the world cup, 80 in it); guests up to
// `availableTeams` outside it.
std::vector<PickerEntry> pickerDisplayOrder(const GuestTeams& guests, bool worldCup, int availableTeams);
// The world cup shows its last guest row only while that guest (the 18th of the unlocking
// order) is unlocked.
bool lastWorldCupGuestShown(const GuestTeams& guests);

}  // namespace velmora

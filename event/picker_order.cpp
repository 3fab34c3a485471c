#include "event/picker_order.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int kMainPoolLast = 54;
constexpr int kFirstGuest = 55, kLastGuest = 72;
// The 18th of the unlocking order, and the last row of the world cup's list.
constexpr int kLastWorldCupGuest = 72;

}  // namespace

bool isGuestUnlocked(const GuestTeams& g, int teamId) {
    const auto& order = g.global_guestTeamsAlphabeticalAndStrengthOrder;
    const auto at = std::find(order.begin(), order.end(), teamId);
    if (at == order.end()) return false;
    const auto place = static_cast<std::size_t>(at - order.begin());
    return place < g.global_guestTeamsArray.size() && g.global_guestTeamsArray[place] == 2;
}

bool isLockedGuestTeam(const GuestTeams& g, int teamId) {
    return teamId >= kFirstGuest && teamId <= kLastGuest && !isGuestUnlocked(g, teamId);
}

bool lastWorldCupGuestShown(const GuestTeams& g) {
    return g.global_guestTeamsArray.size() >= 18 && g.global_guestTeamsArray[17] >= 2;
}

std::vector<PickerEntry> pickerDisplayOrder(const GuestTeams& g, bool worldCup, int availableTeams) {
    std::vector<PickerEntry> rows;
    for (int id = 1; id <= kMainPoolLast; ++id) rows.push_back({id, false, false, false});
    if (worldCup) {
        const bool lastShown = lastWorldCupGuestShown(g);
        for (int id : kWorldCupGuestList)
            rows.push_back({id, true, false, id == kLastWorldCupGuest && !lastShown});
        return rows;
    }
    // The picker counts the unlocked guests itself rather than trusting the stored count, so
    // the locked ones follow straight on from them whatever the file said.
    std::vector<PickerEntry> locked;
    const int lastGuest = std::max(kMainPoolLast, availableTeams);
    for (int id = kFirstGuest; id <= lastGuest; ++id) {
        if (isGuestUnlocked(g, id)) {
            rows.push_back({id, true, false, false});
        } else {
            locked.push_back({id, true, true, false});
        }
    }
    rows.insert(rows.end(), locked.begin(), locked.end());
    return rows;
}

}  // namespace velmora

/*
 * Fills and changes an event's line-up, held in the caller's state as maps keyed by slot, team ID
 * or picker row. A slot stores just a team ID, while control sits on the team record and
 * difficulty on the slot, so a change of team has to carry control over. The draw and the
 * team-list load share a pair of kept maps: keepSlotSettings fills them while the old teams still
 * stand in their slots, and restoreSlotSettings writes them back once the new teams are in.
 */
#include "event/lineup.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

constexpr int kMainPoolLast = 54;
// Row 80 is team 83, since pickerRow moves IDs above 72 up by three: 83 - 3 = 80.
constexpr int kPickerRowsWorldCup = 80;

teamRecord* team(EventLineUp& g, int id) {
    auto it = g.globalTeamsData.find(id);
    return it == g.globalTeamsData.end() ? nullptr : &it->second;
}

// Slot k's team, 0 when empty.
int slotTeam(const EventLineUp& g, int slot) {
    auto it = g.globalTeamArray.find(slot);
    return it == g.globalTeamArray.end() ? 0 : it->second;
}

bool isComputer(EventLineUp& g, int id) {
    const teamRecord* t = team(g, id);
    // An ID without a record counts as a computer team, so callers need no check of their own.
    return !t || t->computer;
}

void setComputer(EventLineUp& g, int id, bool computer) {
    if (teamRecord* t = team(g, id)) t->computer = computer;
}

// One step of the draw's cursor: on to the next main-pool ID that no slot holds, wrapping
// from the last back to the first.
int nextFreeMainPoolTeam(const EventLineUp& g, int cursor) {
    // 54 tries reach each main-pool ID once, the cursor's own last. The modulo wraps before the
    // step: 53 gives 54, and 54 gives 0 + 1 = 1.
    for (int tries = 0; tries < kMainPoolLast; ++tries) {
        cursor = cursor % kMainPoolLast + 1;
        if (!isTaken(g, cursor)) return cursor;
    }
    return cursor;  // every main-pool team taken: no line-up is that long
}

}  // namespace

std::string nextDifficulty(const std::string& difficulty) {
    // EXPERT has index 3, and (3 + 1) % 4 leads back to 0, EASY. A word outside the table also
    // yields EASY.
    for (std::size_t i = 0; i < kDifficulties.size(); ++i)
        if (difficulty == kDifficulties[i]) return kDifficulties[(i + 1) % kDifficulties.size()];
    return kDifficulties[0];
}

bool isTaken(const EventLineUp& g, int teamId) {
    // A row without a mark counts as free.
    auto it = g.globalTeamSelected.find(pickerRow(teamId));
    return it != g.globalTeamSelected.end() && it->second;
}

void setTaken(EventLineUp& g, int teamId, bool taken) {
    g.globalTeamSelected[pickerRow(teamId)] = taken;
}

bool lineUpFull(const EventLineUp& g) {
    for (int k = 1; k <= g.globalNumberOfTeams; ++k)
        if (slotTeam(g, k) == 0) return false;
    return true;
}

void resetLineUp(EventLineUp& g) {
    for (int row = 1; row <= g.globalNumberOfAvailableTeams; ++row) g.globalTeamSelected[row] = false;
    g.globalNumberOfSelectedTeams = 0;
    for (int k = 1; k <= g.globalNumberOfTeams; ++k) {
        g.globalPlayerDifficulty[k] = kDifficulties[0];
        g.globalTeamArray[k] = 0;
    }
    for (int id = 1; id <= g.globalNumberOfAvailableTeams; ++id) setComputer(g, id, true);
}

void presetWorldCup(EventLineUp& g) {
    // Cleared up to row 80 whatever the available count says, because the preset's own teams reach
    // ID 83.
    for (int row = 1; row <= kPickerRowsWorldCup; ++row) g.globalTeamSelected[row] = false;
    for (std::size_t i = 0; i < kWorldCupPreset.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        g.globalTeamArray[slot] = kWorldCupPreset[i];
        setTaken(g, kWorldCupPreset[i], true);
    }
    g.globalNumberOfSelectedTeams = static_cast<int>(kWorldCupPreset.size());
}

void placePickedTeam(EventLineUp& g, int slot, int teamId) {
    const int old = slotTeam(g, slot);
    if (old != 0) {
        setTaken(g, old, false);
        // The old team's control has to be read before the next line makes it a computer team, or
        // a human slot would lose its player.
        if (!isComputer(g, old)) setComputer(g, teamId, false);
        setComputer(g, old, true);
    } else {
        // Only a formerly empty slot raises the count; a replacement leaves it as it was.
        ++g.globalNumberOfSelectedTeams;
    }
    g.globalTeamArray[slot] = teamId;
}

void keepSlotSettings(EventLineUp& g) {
    // Cleared first so that slots beyond a now shorter line-up leave no entries behind.
    g.global_previousTeamsCPUPlayerSettingsArray.clear();
    g.global_previousDifficultyLevels.clear();
    for (int k = 1; k <= g.globalNumberOfTeams; ++k) {
        const int id = slotTeam(g, k);
        g.global_previousTeamsCPUPlayerSettingsArray[k] = id == 0 || isComputer(g, id);
        auto difficulty = g.globalPlayerDifficulty.find(k);
        g.global_previousDifficultyLevels[k] =
            difficulty == g.globalPlayerDifficulty.end() ? kDifficulties[0] : difficulty->second;
    }
}

namespace {

// Slot k's team takes the slot's kept control and difficulty.
void restoreSlotSettings(EventLineUp& g, int slot) {
    auto control = g.global_previousTeamsCPUPlayerSettingsArray.find(slot);
    auto difficulty = g.global_previousDifficultyLevels.find(slot);
    // A slot with no kept entry falls back to computer control and EASY, the same values a reset
    // gives.
    setComputer(g, slotTeam(g, slot),
                control == g.global_previousTeamsCPUPlayerSettingsArray.end() || control->second);
    g.globalPlayerDifficulty[slot] =
        difficulty == g.global_previousDifficultyLevels.end() ? kDifficulties[0] : difficulty->second;
}

}  // namespace

void randomizeTeams(EventLineUp& g, const DrawNumber& draw) {
    keepSlotSettings(g);
    resetLineUp(g);
    int cursor = 1;
    for (int k = 1; k <= g.globalNumberOfTeams; ++k) {
        const int steps = draw(1, 100);
        // The cursor runs on from slot to slot. With draws of 3 and 2 it goes from 1 over 2 and 3
        // to 4 for slot 1, then over 5 to 6 for slot 2.
        for (int s = 0; s < steps; ++s) cursor = nextFreeMainPoolTeam(g, cursor);
        g.globalTeamArray[k] = cursor;
        // Marked at once, so that the next slot's steps pass over this team.
        setTaken(g, cursor, true);
        ++g.globalNumberOfSelectedTeams;
    }
    for (int k = 1; k <= g.globalNumberOfTeams; ++k) restoreSlotSettings(g, k);
}

void takeLoadedTeamList(EventLineUp& g) {
    for (int row = 1; row <= g.globalNumberOfAvailableTeams; ++row) g.globalTeamSelected[row] = false;
    // This sweep comes before the restore below, which gives human control back; the other way
    // round it would wipe it.
    for (int id = 1; id <= g.globalNumberOfAvailableTeams; ++id) setComputer(g, id, true);
    g.globalNumberOfSelectedTeams = 0;
    for (int k = 1; k <= g.globalNumberOfTeams; ++k) {
        restoreSlotSettings(g, k);
        const int id = slotTeam(g, k);
        // An empty slot gets its difficulty back, but no mark and no count.
        if (id == 0) continue;
        setTaken(g, id, true);
        ++g.globalNumberOfSelectedTeams;
    }
}

void setSlotPositions(EventLineUp& g) {
    for (int k = 1; k <= g.globalNumberOfTeams; ++k) {
        if (teamRecord* t = team(g, slotTeam(g, k)))
            t->position = t->managerPosition = t->prevPosition = t->prevManagerPosition = k;
    }
}

FriendlyStart startFriendly(EventState& g) {
    g.globalHomeTeam = slotTeam(g, 1);
    g.globalAwayTeam = slotTeam(g, 2);
    const bool homeHuman = !isComputer(g, g.globalHomeTeam);
    const bool awayHuman = !isComputer(g, g.globalAwayTeam);
    g.globalSwappedPair = false;
    if (!homeHuman && !awayHuman) return FriendlyStart::Simulate;
    g.globalIsAgainstCPU = !(homeHuman && awayHuman);
    // With computer team 12 in slot 1 and human team 30 in slot 2, home becomes 30, away 12, and
    // the swap is recorded. Two human teams keep their slot order.
    if (!homeHuman) {
        std::swap(g.globalHomeTeam, g.globalAwayTeam);
        g.globalSwappedPair = true;
    }
    return FriendlyStart::Play;
}

}  // namespace velmora

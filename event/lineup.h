#pragma once
// The rules of team selection over the line-up: the reset of each showing, the world
// cup's preset, a team handed back by the picker, the random draw, a loaded team list, and the
// start (slot positions, the friendly's hand-over). Control and difficulty belong to the slot:
// a team that enters a slot takes the slot's control and difficulty.

#include <array>
#include <string>

#include "core/draw_source.h"
#include "core/globals.h"

namespace velmora {

inline constexpr std::array<const char*, 4> kDifficulties = {"EASY", "MEDIUM", "HARD", "EXPERT"};
// The next difficulty in the cycle EASY, MEDIUM, HARD, EXPERT, EASY.
std::string nextDifficulty(const std::string& difficulty);

// The world-cup-only teams (76 to 83) sit three rows up in the picker and its taken marks.
inline int pickerRow(int teamId) {
    return teamId > 72 ? teamId - 3 : teamId;
}
bool isTaken(const EventLineUp& lineUp, int teamId);
void setTaken(EventLineUp& lineUp, int teamId, bool taken);

// Slots 1 to N (`globalNumberOfTeams`) all hold a team.
bool lineUpFull(const EventLineUp& lineUp);

// Every show and the first step of a random draw: no team taken, no slot filled, every slot
// at "EASY", every team of the two pools a computer team.
void resetLineUp(EventLineUp& lineUp);

inline constexpr std::array<int, 32> kWorldCupPreset = {43, 70, 81, 76, 78, 49, 77, 41, 18, 13, 57,
                                                        80, 56, 69, 24, 10, 62, 51, 46, 58, 20, 67,
                                                        68, 50, 7,  14, 79, 83, 61, 82, 66, 40};
// The world cup's 32 teams in their slots, each taken.
void presetWorldCup(EventLineUp& lineUp);

// The picker handed back `teamId` for `slot` (it has already marked the team taken). The team
// that leaves is freed and becomes a computer team; the new one takes the slot's control.
void placePickedTeam(EventLineUp& lineUp, int slot, int teamId);

// Slot settings kept across a random draw or a team-list load: each slot's control (true for
// an empty slot) and difficulty, slots 1 to N.
void keepSlotSettings(EventLineUp& lineUp);

// The random draw: a new team from the main pool (1 to 54) in every slot, each slot keeping
// its control and difficulty.
void randomizeTeams(EventLineUp& lineUp, const DrawNumber& draw);

// A team list was loaded into slots 1 to N (the kept settings filled before): the teams take
// the slots' kept settings, every other team is a computer team.
void takeLoadedTeamList(EventLineUp& lineUp);

// The start: each team's four position fields take its slot number.
void setSlotPositions(EventLineUp& lineUp);

enum class FriendlyStart { Play, Simulate };
// The friendly's hand-over from slots 1 and 2 by their control; the human side is always
// player 1 (home). Two computer teams get a simulated result instead of a match.
FriendlyStart startFriendly(EventState& friendly);

}  // namespace velmora

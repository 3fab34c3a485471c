#pragma once
// The end of a match as plain functions: the end controls by mode, the result written back
// into the shared globals, the scene the match leaves to, and the result line that quitting
// offers. A league match played by a human is booked by the league's one booking in core.

#include <string>

#include "core/league_booking.h"
#include "match/match_state.h"

namespace velmora {

struct Globals;

struct EndControls {
    bool rematchShown;
    std::string endLabel;
    bool storeCoinsNow;  // league and cup store the count at once; a friendly at the menu
};
EndControls endControlsFor(const std::string& challenge);

// 1 or 2 for the side with more shoot-out goals, else 0.
int penaltyWinnerOf(const MatchState& s);

// The six goal globals, `globalPenaltyWinner` (the shoot-out winner, else the coin toss's,
// else unchanged) and, in a cup, `globalCupStartVar`. Sets `penaltyWinner` of the state.
void writeResultGlobals(Globals& g, MatchState& s, const std::string& challenge);

// "league", "cup" or "menu".
std::string sceneAfterMatch(const std::string& challenge);

// Fills `global_quitMatchArray` with the names and the goals as they stand.
void fillQuitMatchArray(Globals& g, const MatchState& s);

}  // namespace velmora

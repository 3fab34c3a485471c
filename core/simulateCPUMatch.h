#pragma once
// The simulated result of a match between two computer teams (`globalHomeTeam` against
// `globalAwayTeam`), drawn at random and weighted by the teams' levels, into the result globals
// of the match hand-over. Changes no team record and earns no coin; the caller books it.

#include "core/draw_source.h"
#include "core/globals.h"

namespace velmora {

enum class SimulatedParts {
    full,           // a friendly: all seven result globals drawn and left as drawn
    decidingParts,  // a cup: extra time and shoot-out kept only where the score before them is level
    regularTime,    // a league: only the two regular-time goals, the other five globals untouched
};

// Draw order, always: per chance home's pair then away's pair; 7 regular chances; then (not in
// regularTime) 2 extra-time chances, the shoot-out tally and the shoot-out winner.
void simulateCPUMatch(Globals& g, SimulatedParts parts, const DrawNumber& draw);

// The shoot-out winner's tally for a draw of 1..250: 2 for 1..9 up to 8 for 240..250.
int shootOutTally(int draw);

}  // namespace velmora

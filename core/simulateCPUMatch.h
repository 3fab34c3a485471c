#pragma once
// The simulated result of a match between two computer teams, drawn at random and weighted by
// the teams' levels. Changes no team record and earns no coin; the caller books it.

#include "core/draw_source.h"
#include "core/match_result.h"

namespace velmora {

enum class SimulatedParts {
    full,           // a friendly: every part of the result drawn and left as drawn
    decidingParts,  // a cup: extra time and shoot-out kept only where the score before them is level
    regularTime,    // a league: only the two regular-time goals, the other parts untouched
};

// Draws the home side (player 1, of `homeLevel`) against the away side into `result`; the parts
// a variant does not draw keep their values. Draw order, always: per chance home's pair then
// away's pair; 7 regular chances; then (not in regularTime) 2 extra-time chances, the shoot-out
// tally and the shoot-out winner.
void simulateCPUMatch(MatchResult& result, int homeLevel, int awayLevel, SimulatedParts parts,
                      const DrawNumber& draw);

// The same for the match an event has handed over, `globalHomeTeam` against `globalAwayTeam`,
// each at its level (a team the table lacks at a blank record's).
void simulateHandedMatch(MatchResult& result, const EventState& event, SimulatedParts parts,
                         const DrawNumber& draw);

// The shoot-out winner's tally for a draw of 1..250: 2 for 1..9 up to 8 for 240..250.
int shootOutTally(int draw);

}  // namespace velmora

#pragma once
// The one booking of a league result, for a match played by a human (the match scene's hand-
// back) and a simulated one (the league screen) alike, so the two can never advance differently.

#include "core/globals.h"
#include "core/match_result.h"

namespace velmora {

// Books the regular-time goals of `result` for `globalHomeTeam` v `globalAwayTeam` into both
// teams' table counters (as the sides played) and into record `globalMatchID` (in the
// fixture's own order when `globalSwappedPair`), then moves `globalMatchID`,
// `globalMatchesPlayedInTheRound` and `globalLeagueRound` on. Books nothing and returns false
// when the league is already past its last match or that record is already finished.
bool bookLeagueMatch(EventState& league, const MatchResult& result);

// Adds one result to a team's counters: M, W/D/L, Gf, Ga, Gd and P (3 a win, 1 a draw).
void addTableResult(teamRecord& team, int goalsFor, int goalsAgainst);

}  // namespace velmora

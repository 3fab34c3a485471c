#pragma once
// A finished match's result, the one value that passes from a match into its cup or league:
// the match scene hands back the match it played, the event's own draws give one for two
// computer teams, and a resumed event brings back the one its slot kept. The result globals
// the screens and save slots name (`globalGoalPlayer1` .. `globalPenaltyWinner`) hold it between
// scenes; they are written only through storeMatchResult and read only through
// storedMatchResult, so they always agree with the value.

#include "core/globals.h"

namespace velmora {

// Player 1 is the home side the match was handed (`globalHomeTeam`), player 2 the away side.
struct MatchResult {
    int goals1 = 0, goals2 = 0;  // regular time
    int extraTimeGoals1 = 0, extraTimeGoals2 = 0;
    int shootOutGoals1 = 0, shootOutGoals2 = 0;
    // 1 or 2: the side the last decided shoot-out (or its coin toss) went to. A match without
    // one hands back the winner it found, which the cup's dispatch clears to 0.
    int penaltyWinner = 0;
    friend bool operator==(const MatchResult&, const MatchResult&) = default;
};

void storeMatchResult(Globals& g, const MatchResult& result);
MatchResult storedMatchResult(const Globals& g);

}  // namespace velmora

/*
 * Copies a result field by field into the globals and back, so storing and then reading gives an
 * equal value; a field added to MatchResult needs a line in both functions, or it comes back as
 * its default.
 */
#include "core/match_result.h"

namespace velmora {

void storeMatchResult(Globals& g, const MatchResult& r) {
    g.globalGoalPlayer1 = r.goals1;
    g.globalGoalPlayer2 = r.goals2;
    g.globalGoalExtraTimePlayer1 = r.extraTimeGoals1;
    g.globalGoalExtraTimePlayer2 = r.extraTimeGoals2;
    g.globalGoalPenaltyShootOutPlayer1 = r.shootOutGoals1;
    g.globalGoalPenaltyShootOutPlayer2 = r.shootOutGoals2;
    g.globalPenaltyWinner = r.penaltyWinner;
}

MatchResult storedMatchResult(const Globals& g) {
    MatchResult r;
    r.goals1 = g.globalGoalPlayer1;
    r.goals2 = g.globalGoalPlayer2;
    r.extraTimeGoals1 = g.globalGoalExtraTimePlayer1;
    r.extraTimeGoals2 = g.globalGoalExtraTimePlayer2;
    r.shootOutGoals1 = g.globalGoalPenaltyShootOutPlayer1;
    r.shootOutGoals2 = g.globalGoalPenaltyShootOutPlayer2;
    r.penaltyWinner = g.globalPenaltyWinner;
    return r;
}

}  // namespace velmora

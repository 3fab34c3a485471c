/*
 * Draws a match result from the level difference of the two teams and writes it into the result
 * globals. Regular time comes first, then extra time and the shoot-out, whose tally is independent
 * of the goals drawn before.
 */
#include "core/simulateCPUMatch.h"

namespace velmora {
namespace {

int levelOf(const Globals& g, int teamID) {
    auto it = g.globalTeamsData.find(teamID);
    return it == g.globalTeamsData.end() ? 1 : it->second.level;
}

// One chance of each side: two draws from 1 to 100 both below the side's value make a goal,
// so a value c scores with ((c - 1) / 100)^2.
void chance(const DrawNumber& draw, int home, int away, int& homeGoals, int& awayGoals) {
    // Both numbers are drawn before either is compared, so a chance uses four draws whatever the
    // outcome.
    int x = draw(1, 100);
    int y = draw(1, 100);
    if (x < home && y < home) ++homeGoals;
    x = draw(1, 100);
    y = draw(1, 100);
    if (x < away && y < away) ++awayGoals;
}

}  // namespace

// Out of 250 equally likely draws, 70 (90 to 159) give 5, the commonest tally.
int shootOutTally(int z) {
    if (z < 10) return 2;
    if (z < 40) return 3;
    if (z < 90) return 4;
    if (z < 160) return 5;
    if (z < 210) return 6;
    if (z < 240) return 7;
    return 8;
}

void simulateCPUMatch(Globals& g, SimulatedParts parts, const DrawNumber& draw) {
    const int d = levelOf(g, g.globalHomeTeam) - levelOf(g, g.globalAwayTeam);
    // Two levels ahead gives 66 against 34: 0.65 squared is about 0.42 a chance, 0.33 squared
    // about 0.11.
    const int ch = 50 + 8 * d;
    const int ca = 50 - 8 * d;

    g.globalGoalPlayer1 = 0;
    g.globalGoalPlayer2 = 0;
    for (int i = 0; i < 7; ++i) chance(draw, ch, ca, g.globalGoalPlayer1, g.globalGoalPlayer2);
    if (parts == SimulatedParts::regularTime) return;

    g.globalGoalExtraTimePlayer1 = 0;
    g.globalGoalExtraTimePlayer2 = 0;
    for (int i = 0; i < 2; ++i)
        chance(draw, ch, ca, g.globalGoalExtraTimePlayer1, g.globalGoalExtraTimePlayer2);
    // Extra time is cleared after drawing, not skipped, which keeps the draw order fixed.
    if (parts == SimulatedParts::decidingParts && g.globalGoalPlayer1 != g.globalGoalPlayer2) {
        g.globalGoalExtraTimePlayer1 = 0;
        g.globalGoalExtraTimePlayer2 = 0;
    }

    const int t = shootOutTally(draw(1, 250));
    // Level teams give the home side 49 draws in 100, five levels ahead 59.
    if (draw(1, 100) < 50 + 2 * d) {
        g.globalGoalPenaltyShootOutPlayer1 = t;
        g.globalGoalPenaltyShootOutPlayer2 = t - 1;
        g.globalPenaltyWinner = 1;
    } else {
        g.globalGoalPenaltyShootOutPlayer1 = t - 1;
        g.globalGoalPenaltyShootOutPlayer2 = t;
        g.globalPenaltyWinner = 2;
    }
    if (parts == SimulatedParts::decidingParts && g.globalGoalPlayer1 + g.globalGoalExtraTimePlayer1 !=
                                                      g.globalGoalPlayer2 + g.globalGoalExtraTimePlayer2) {
        // The winner's draw stays; nothing reads it once the match was decided earlier.
        g.globalGoalPenaltyShootOutPlayer1 = 0;
        g.globalGoalPenaltyShootOutPlayer2 = 0;
    }
}

}  // namespace velmora

#include "core/simulateCPUMatch.h"

#include "core/team_lookup.h"

namespace velmora {
namespace {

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

void simulateCPUMatch(MatchResult& r, int homeLevel, int awayLevel, SimulatedParts parts,
                      const DrawNumber& draw) {
    const int d = homeLevel - awayLevel;
    const int ch = 50 + 8 * d;
    const int ca = 50 - 8 * d;

    r.goals1 = 0;
    r.goals2 = 0;
    for (int i = 0; i < 7; ++i) chance(draw, ch, ca, r.goals1, r.goals2);
    if (parts == SimulatedParts::regularTime) return;

    r.extraTimeGoals1 = 0;
    r.extraTimeGoals2 = 0;
    for (int i = 0; i < 2; ++i) chance(draw, ch, ca, r.extraTimeGoals1, r.extraTimeGoals2);
    if (parts == SimulatedParts::decidingParts && r.goals1 != r.goals2) {
        r.extraTimeGoals1 = 0;
        r.extraTimeGoals2 = 0;
    }

    const int t = shootOutTally(draw(1, 250));
    if (draw(1, 100) < 50 + 2 * d) {
        r.shootOutGoals1 = t;
        r.shootOutGoals2 = t - 1;
        r.penaltyWinner = 1;
    } else {
        r.shootOutGoals1 = t - 1;
        r.shootOutGoals2 = t;
        r.penaltyWinner = 2;
    }
    if (parts == SimulatedParts::decidingParts &&
        r.goals1 + r.extraTimeGoals1 != r.goals2 + r.extraTimeGoals2) {
        // The winner's draw stays; nothing reads it once the match was decided earlier.
        r.shootOutGoals1 = 0;
        r.shootOutGoals2 = 0;
    }
}

void simulateHandedMatch(MatchResult& r, const EventState& g, SimulatedParts parts, const DrawNumber& draw) {
    simulateCPUMatch(r, teamOrBlank(g, g.globalHomeTeam).level, teamOrBlank(g, g.globalAwayTeam).level, parts,
                     draw);
}

}  // namespace velmora

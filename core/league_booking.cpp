/*
 * Adds a league result to both teams' tables and to the match record, then moves the match and
 * round counters on. The checks come before the first change, so a refused booking leaves tables
 * and counters as they were.
 */
#include "core/league_booking.h"

#include "core/event_formats.h"

namespace velmora {

void addTableResult(teamRecord& t, int goalsFor, int goalsAgainst) {
    t.M += 1;
    t.Gf += goalsFor;
    t.Ga += goalsAgainst;
    t.Gd = t.Gf - t.Ga;
    if (goalsFor == goalsAgainst) {
        t.D += 1;
        t.P += 1;
    } else if (goalsFor > goalsAgainst) {
        t.W += 1;
        t.P += 3;
    } else {
        t.L += 1;
    }
}

bool bookLeagueMatch(Globals& g) {
    const int matches = leagueMatchCount(g.globalNumberOfTeams, g.globalRoundRobin);
    const int m = g.globalMatchID;
    if (m < 1 || m > matches) return false;
    matchRecord& record = g.globalMatchResults[m];
    if (record.matchIsFinished) return false;

    const int g1 = g.globalGoalPlayer1;
    const int g2 = g.globalGoalPlayer2;
    addTableResult(g.globalTeamsData[g.globalHomeTeam], g1, g2);
    addTableResult(g.globalTeamsData[g.globalAwayTeam], g2, g1);

    record.matchIsFinished = true;
    // The goals follow the sides as played, so a swapped pair that ended 2:1 is stored as home 1,
    // away 2.
    record.homeTeam90minScore = g.globalSwappedPair ? g2 : g1;
    record.awayTeam90minScore = g.globalSwappedPair ? g1 : g2;

    g.globalMatchID += 1;
    // With 8 teams a round has 4 matches: the count runs 0 to 3, and the booking made at 3 resets
    // it.
    if (g.globalMatchesPlayedInTheRound < g.globalNumberOfTeams / 2 - 1) {
        g.globalMatchesPlayedInTheRound += 1;
    } else {
        g.globalMatchesPlayedInTheRound = 0;
        g.globalLeagueRound += 1;
    }
    return true;
}

}  // namespace velmora

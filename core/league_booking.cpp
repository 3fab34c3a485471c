/*
 * Turns one finished match into two table updates, a stored score and a step to the next fixture;
 * both checks come before the first write, so a refused booking leaves the league untouched.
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

bool bookLeagueMatch(EventState& league, const MatchResult& result) {
    const int matches = leagueMatchCount(league.globalNumberOfTeams, league.globalRoundRobin);
    const int m = league.globalMatchID;
    if (m < 1 || m > matches) return false;
    matchRecord& record = league.globalMatchResults[m];
    if (record.matchIsFinished) return false;

    const int g1 = result.goals1;
    const int g2 = result.goals2;
    addTableResult(league.globalTeamsData[league.globalHomeTeam], g1, g2);
    addTableResult(league.globalTeamsData[league.globalAwayTeam], g2, g1);

    record.matchIsFinished = true;
    // With a swapped pair, the fixture's home side played as the away side: 2:1 as played is
    // stored as 1:2.
    record.homeTeam90minScore = league.globalSwappedPair ? g2 : g1;
    record.awayTeam90minScore = league.globalSwappedPair ? g1 : g2;

    league.globalMatchID += 1;
    // With 6 teams a round has 3 matches: the counter goes 0, 1, 2, and the third booking resets
    // it and opens the next round.
    if (league.globalMatchesPlayedInTheRound < league.globalNumberOfTeams / 2 - 1) {
        league.globalMatchesPlayedInTheRound += 1;
    } else {
        league.globalMatchesPlayedInTheRound = 0;
        league.globalLeagueRound += 1;
    }
    return true;
}

}  // namespace velmora

/*
 * Scores managers, ranks them and sets the places they aim for. Points have two parts kept in each
 * team's record: performance, which grows with every scored match, and position, which the cup
 * adds to but the league works out afresh each round. refreshManagerTable runs the league's
 * sequence of scoring, ranking and moving the places, and the order matters because each step
 * reads what the one before it wrote. Aims must be set before the league scoring, which measures
 * each team's place against them.
 */
#include "tournament/manager_points.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/event_formats.h"
#include "core/team_lookup.h"
#include "tournament/league_schedule.h"
#include "tournament/standings.h"

namespace velmora {
namespace {

// Per level difference: win, draw and per-goal values of column 1 (weaker) and column 2.
constexpr ManagerValues kColumn1[] = {{180, 60, 25}, {210, 70, 30},  {240, 80, 35},
                                      {270, 90, 40}, {300, 100, 45}, {330, 110, 50}};
// Each entry and its partner in column 1 add up to 360, 120 and 50, so a change to one table needs
// the opposite change in the other to keep that balance. The first rows are equal, so the column
// makes no difference between teams of the same level.
constexpr ManagerValues kColumn2[] = {{180, 60, 25}, {150, 50, 20}, {120, 40, 15},
                                      {90, 30, 10},  {60, 20, 5},   {30, 10, 0}};

// Result and goal points of one match for both teams, times `weight`.
void scoreResult(TeamTable& g, int homeID, int awayID, int h, int a, int weight) {
    // Example with weight 1: home level 5 beats away level 3 by 2-1. The difference is 2, so home
    // uses column 2 and gets 120 + 2 * 15 = 150, while away uses column 1 and gets 35 for its
    // goal. Goals count for the loser too.
    teamRecord& home = g.globalTeamsData[homeID];
    teamRecord& away = g.globalTeamsData[awayID];
    const int difference = std::min(5, std::abs(home.level - away.level));
    const auto [homeColumn, awayColumn] = managerColumns(home.level, away.level);
    const ManagerValues hv = managerValues(difference, homeColumn);
    const ManagerValues av = managerValues(difference, awayColumn);
    if (h == a) {
        home.managerPointPerformance += weight * hv.draw;
        away.managerPointPerformance += weight * av.draw;
    } else if (h > a) {
        home.managerPointPerformance += weight * hv.win;
    } else {
        away.managerPointPerformance += weight * av.win;
    }
    home.managerPointPerformance += weight * hv.goal * h;
    away.managerPointPerformance += weight * av.goal * a;
}

// Bubble passes from the bottom up with `better(lower, upper)`: stable, line-up order on ties.
template <typename Better>
std::vector<int> rank(std::vector<int> order, Better better) {
    const std::size_t n = order.size();
    for (std::size_t p = 1; p < n; ++p) {
        // Pass p settles index p - 1. As p is at least 1, i stops before the unsigned index could
        // wrap, and an empty or single-team list skips the loops. better must be strict: if it
        // were true for equals, ties would lose their line-up order.
        for (std::size_t i = n - 1; i >= p; --i) {
            if (better(order[i], order[i - 1])) std::swap(order[i], order[i - 1]);
        }
    }
    return order;
}

}  // namespace

ManagerValues managerValues(int d, int column) {
    // The clamp keeps the index inside the six rows.
    d = std::clamp(d, 0, 5);
    return column == 2 ? kColumn2[d] : kColumn1[d];
}

std::pair<int, int> managerColumns(int homeLevel, int awayLevel) {
    if (awayLevel < homeLevel) return {2, 1};
    return {1, 2};
}

void updateManagerPoints(TeamTable& g, const matchRecord& m) {
    scoreResult(g, m.homeTeamID, m.awayTeamID, m.homeTeam90minScore, m.awayTeam90minScore, 2);
    for (int id : {m.homeTeamID, m.awayTeamID}) {
        teamRecord& team = g.globalTeamsData[id];
        // Both parts add up over the matches, so each booked match must be scored exactly once.
        team.managerPointPosition += 100;
        team.managerPoint = team.managerPointPerformance + team.managerPointPosition;
    }
}

void updateLeagueManagerPoints(EventState& g, int round) {
    const int n = g.globalNumberOfTeams;
    const auto& pairings = leagueRound(n, round);
    for (std::size_t k = 0; k < pairings.size(); ++k) {
        const LeagueFixture f = leagueFixture(g, leagueMatchID(n, round, static_cast<int>(k) + 1));
        const matchRecord& m = g.globalMatchResults[f.matchID];
        // This adds to the running performance, so a round may be scored only once; the position
        // part below is replaced and could be repeated without harm.
        scoreResult(g, f.homeTeam, f.awayTeam, m.homeTeam90minScore, m.awayTeam90minScore, 1);
    }
    const int k = (round + 2) / 2;  // ceil((r + 1) / 2)
    const int bonus = round == leagueRoundCount(n, g.globalRoundRobin) ? 100 : 0;
    for (int id : lineUpSlots(g, 1, n)) {
        teamRecord& team = g.globalTeamsData[id];
        const int p = team.position;
        const int q = team.aimedPosition;
        // Meeting the aim already earns 40 * k, and k grows every second round. In round 3 k is 2:
        // aim 3 and place 1 give 40 * 2 * 3 = 240 plus 300 for first place, while aim 2 and place
        // 4 give -30 * 2 * 2 = -120.
        int points = p <= q ? 40 * k * (q - p + 1) : -30 * k * (p - q);
        if (p == 1) points += 100 * round + 3 * bonus;
        if (p == 2) points += 60 * round + 2 * bonus;
        if (p == 3) points += 40 * round + bonus;
        team.managerPointPosition = points;
        // Only the sum is held at 0; the parts keep their real values, so a negative position part
        // still weighs against the performance.
        team.managerPoint = std::max(0, team.managerPointPerformance + team.managerPointPosition);
    }
}

std::vector<int> refreshManagerRanking(const EventLineUp& g) {
    return rank(lineUpSlots(g, 1, g.globalNumberOfTeams), [&](int lower, int upper) {
        const teamRecord& a = teamOrBlank(g, lower);
        const teamRecord& b = teamOrBlank(g, upper);
        if (a.managerPoint != b.managerPoint) return a.managerPoint > b.managerPoint;
        return a.level < b.level;
    });
}

std::vector<int> leagueManagerRanking(const EventLineUp& g) {
    return rank(lineUpSlots(g, 1, g.globalNumberOfTeams), [&](int lower, int upper) {
        const teamRecord& a = teamOrBlank(g, lower);
        const teamRecord& b = teamOrBlank(g, upper);
        if (a.managerPoint != b.managerPoint) return a.managerPoint > b.managerPoint;
        // A team aiming for 4 and standing 2nd is 2 ahead, and so beats one aiming for 1 and
        // standing 1st when their points are equal.
        const int aheadA = a.aimedPosition - a.position;
        const int aheadB = b.aimedPosition - b.position;
        if (aheadA != aheadB) return aheadA > aheadB;
        if (a.level != b.level) return a.level < b.level;
        return a.position < b.position;
    });
}

ManagerTableRefresh refreshManagerTable(EventState& g, bool resuming) {
    ManagerTableRefresh result;
    const int n = g.globalNumberOfTeams;
    // Nothing here tests that the round is complete, so a caller that is not resuming must do so,
    // as afterBooking does. Resuming skips the scoring because the stored points already contain
    // it.
    if (!resuming && g.globalMatchID > 1) {
        result.scoredRound = leagueRoundOfMatch(n, g.globalMatchID - 1);
        updateLeagueManagerPoints(g, result.scoredRound);
    }
    result.order = leagueManagerRanking(g);
    const bool roundEnd = g.globalMatchesPlayedInTheRound == 0;
    if (roundEnd && !resuming) {
        result.positionsMoved = true;
        for (std::size_t i = 0; i < result.order.size(); ++i) {
            teamRecord& team = g.globalTeamsData[result.order[i]];
            // The old place must be saved before it is overwritten on the next line.
            team.prevManagerPosition = team.managerPosition;
            team.managerPosition = static_cast<int>(i) + 1;
        }
    }
    result.showsArrows = roundEnd && g.globalMatchID > 1;
    return result;
}

void setAimsByLevel(TeamTable& g, const std::vector<int>& teams) {
    int count[8] = {};  // count[l]: teams of level l
    for (int id : teams) ++count[std::clamp(teamOrBlank(g, id).level, 1, 6)];
    int orStronger[8] = {};  // orStronger[l]: teams of level l or stronger
    // Index 7 stays 0, which lets level 6 read l + 1 without a special case.
    for (int l = 6; l >= 1; --l) orStronger[l] = orStronger[l + 1] + count[l];
    for (int id : teams) {
        teamRecord& team = g.globalTeamsData[id];
        const int l = std::clamp(team.level, 1, 6);
        const int c = orStronger[l];
        // Example with levels 6, 6, 5, 5, 4, 3, 3, 1: level 6 aims for 2, the last of its two
        // places. Level 5 has c = 4 and takes the middle of places 1 to 4, rounded down to 2.
        // Level 3 fills places 6 and 7, so its aim is (5 + 1 + 7) / 2 = 6.
        if (l == 6) {
            team.aimedPosition = c;
        } else if (c <= 1) {
            team.aimedPosition = c;
        } else if (l == 5) {
            team.aimedPosition = (1 + c) / 2;
        } else {
            team.aimedPosition = (orStronger[l + 1] + 1 + c) / 2;
        }
    }
}

std::optional<KnockoutLabels> setKnockoutAims(EventState& g) {
    struct Round {
        int first, last;
        const char *current, *next;
    };
    static const Round rounds[] = {{49, 64, "R32", "R16"},
                                   {65, 72, "R16", "QF"},
                                   {73, 76, "QF", "SF"},
                                   {77, 78, "SF", "F"},
                                   {79, 79, "F", "Cup"}};
    const int id = g.globalMatchID;
    const Round* round = nullptr;
    for (const Round& r : rounds) {
        if (id >= r.first && id <= r.last) round = &r;
    }
    if (!round) return std::nullopt;
    // Clears the aims of the previous round, so teams without a match in this one stay at -1. An
    // ID outside the ranges has returned above with the aims unchanged.
    for (int team : lineUpSlots(g, 1, g.globalNumberOfTeams)) g.globalTeamsData[team].aimedPosition = -1;
    for (int m = round->first; m <= round->last; ++m) {
        const matchRecord& record = g.globalMatchResults[m];
        // Undecided sides hold the placeholder, which is no team of the cup.
        if (record.homeTeamID == kPlaceholderTeamID || record.awayTeamID == kPlaceholderTeamID) continue;
        teamRecord& home = g.globalTeamsData[record.homeTeamID];
        teamRecord& away = g.globalTeamsData[record.awayTeamID];
        home.aimedPosition = home.level >= away.level ? 1 : 0;
        away.aimedPosition = away.level >= home.level ? 1 : 0;
    }
    return KnockoutLabels{round->current, round->next};
}

}  // namespace velmora

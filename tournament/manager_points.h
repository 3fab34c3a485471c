#pragma once
// Manager points (results weighted by how far apart the two teams' levels are, and in the
// league the table place against an aim), the aims from the levels of a field, the cup's
// knockout aims, and the two manager rankings.

#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"

namespace velmora {

// One column of the tables by level difference 0..5: column 1 the weaker team's, 2 the stronger's.
struct ManagerValues {
    int win = 0;
    int draw = 0;
    int goal = 0;
    friend bool operator==(const ManagerValues&, const ManagerValues&) = default;
};
ManagerValues managerValues(int levelDifference, int column);
// The columns of the home and away team: the weaker takes 1; with equal levels home takes 1.
std::pair<int, int> managerColumns(int homeLevel, int awayLevel);

// The cup's scoring of a booked record from its regular-time goals: twice the result and goal
// values into `managerPointPerformance`, 100 into `managerPointPosition`, and the sum.
void updateManagerPoints(TeamTable& teams, const matchRecord& match);

// The league's scoring of completed round r: single result and goal values for its matches,
// then every team's position part recomputed from its place and aim (with the end bonus when r
// is the last round), and `managerPoint` their sum, never below 0.
void updateLeagueManagerPoints(EventState& league, int round);

// The cup's manager order: line-up order, then more `managerPoint`, then the lower `level`.
std::vector<int> refreshManagerRanking(const EventLineUp& cup);
// The league's manager order: more `managerPoint`, further ahead of the aim, lower `level`,
// better `position`, else line-up order.
std::vector<int> leagueManagerRanking(const EventLineUp& league);

struct ManagerTableRefresh {
    std::vector<int> order;  // place 1 first
    int scoredRound = 0;     // the round booked now, 0 when none (resuming)
    bool positionsMoved = false;
    bool showsArrows = false;
};
// The league's manager table after a completed round: unless resuming, scores the round of the
// last booked match (`globalMatchID` - 1), ranks the managers and, at a round's end and not
// resuming, moves `prevManagerPosition`/`managerPosition`. Arrows as the league table's.
ManagerTableRefresh refreshManagerTable(EventState& league, bool resuming);

// The aims of a set of teams from their level counts (the middle of the places their level
// would fill; level 6 the last of its places).
void setAimsByLevel(TeamTable& table, const std::vector<int>& teams);

// The two labels the cup's manager list shows with knockout aims: "QF" and "SF", ...
struct KnockoutLabels {
    std::string current;
    std::string next;
    friend bool operator==(const KnockoutLabels&, const KnockoutLabels&) = default;
};
// Every line-up team aims -1, then every match of the knockout round of `globalMatchID` gives
// its stronger team 1 and its weaker 0 (both 1 at equal levels). Nothing for a group match ID.
std::optional<KnockoutLabels> setKnockoutAims(EventState& cup);

}  // namespace velmora

#pragma once
// The standings order of a cup group or a league table, the moves of positions it makes at the
// ends of matchdays and rounds, the seating of a group's winner and runner-up in the knockout
// rounds, and the change arrow a row shows.

#include <array>
#include <string>
#include <vector>

#include "core/globals.h"

namespace velmora {

// True when `a` stands strictly above `b`: more P, then Gd, then Gf, then W.
bool standsAbove(const teamRecord& a, const teamRecord& b);
// The teams given in draw order, in standings order; teams equal on all four keep draw order.
std::vector<int> standingsOrder(const TeamTable& teams, const std::vector<int>& drawOrder);

// The team IDs of draw slots first..last of `globalTeamArray`.
std::vector<int> lineUpSlots(const EventLineUp& lineUp, int first, int last);

// A team seated into a knockout match: side 1 home, 2 away.
struct SeatedTeam {
    int matchID = 0;
    int side = 0;
    int teamID = 0;
    friend bool operator==(const SeatedTeam&, const SeatedTeam&) = default;
};

// Where group 1..N/4's winner plays at home and its runner-up away; {0, 0} outside the format.
struct QualifierSlots {
    int winnerMatchID = 0;
    int runnerUpMatchID = 0;
};
QualifierSlots qualifierSlots(int teams, int group);

struct GroupRefresh {
    int group = 0;
    std::vector<int> order;          // list `group` of `orderOfTeamsArray`, place 1 first
    bool positionsMoved = false;     // the group's 2nd, 4th or 6th booked match
    std::vector<SeatedTeam> seated;  // winner and runner-up after the 6th
};
// Clears `globalSwappedPair`, puts group g (1..8) in standings order into `orderOfTeamsArray`,
// moves `prevPosition`/`position` at the end of one of its matchdays and, after its sixth match,
// seats its winner and runner-up into their knockout records.
GroupRefresh refreshGroupStandings(EventState& cup, int group);

// Whether a group table shows arrows: after its 2nd, 4th and 6th booked match (and for good).
bool groupShowsArrows(int matchesBookedInGroup);

struct LeagueTableRefresh {
    std::vector<int> order;  // the league table, place 1 first
    bool positionsMoved = false;
    bool showsArrows = false;
};
// Clears `globalSwappedPair` and orders the league from the line-up order. Right after a round
// has been completed (`globalMatchesPlayedInTheRound` 0) `prevPosition` takes `position` and
// `position` the place, unless the league is being resumed, which keeps the saved positions.
// Arrows show at round ends, never before the first booked match.
LeagueTableRefresh refreshLeagueTable(EventState& league, bool resuming);

// The change arrows' files: up, kept, down.
inline constexpr std::array<const char*, 3> kChangeArrowFiles = {
    "change_arrows_green.png", "change_arrows_yellow.png", "change_arrows_red.png"};

// "change_arrows_green.png" when the team moved up (position below prevPosition),
// "change_arrows_yellow.png" when it kept its place, "change_arrows_red.png" when it dropped.
std::string changeArrow(int position, int prevPosition);

}  // namespace velmora

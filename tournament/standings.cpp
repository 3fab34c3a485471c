/*
 * Sorts teams by their records and derives from that order the table positions, the change arrows
 * and the teams seated in the knockout rounds. The group and league refreshes both read the draw
 * slots, sort them, and move positions only at the end of a matchday or round. Sorting starts from
 * the draw order each time, so a tie does not depend on the table shown before. Moving positions
 * is not repeatable: a second refresh at the same count overwrites `prevPosition` with the current
 * place.
 */
#include "tournament/standings.h"

#include <utility>

#include "core/event_formats.h"
#include "core/team_lookup.h"

namespace velmora {

bool standsAbove(const teamRecord& a, const teamRecord& b) {
    if (a.P != b.P) return a.P > b.P;
    if (a.Gd != b.Gd) return a.Gd > b.Gd;
    if (a.Gf != b.Gf) return a.Gf > b.Gf;
    // Teams level on all four keys give false both ways round, which is why the sort leaves them
    // unswapped.
    return a.W > b.W;
}

std::vector<int> standingsOrder(const TeamTable& teams, const std::vector<int>& drawOrder) {
    std::vector<int> order = drawOrder;
    const std::size_t n = order.size();
    // Bubble passes from the bottom up, swapping only a strictly better team: a stable sort.
    for (std::size_t p = 1; p < n; ++p) {
        // Pass p brings the best remaining team to index p - 1: points 3, 6, 9 become 9, 3, 6 and
        // then 9, 6, 3. As p is at least 1, the unsigned i stops before it could wrap below 0.
        for (std::size_t i = n - 1; i >= p; --i) {
            if (standsAbove(teamOrBlank(teams, order[i]), teamOrBlank(teams, order[i - 1])))
                std::swap(order[i], order[i - 1]);
        }
    }
    return order;
}

std::vector<int> lineUpSlots(const EventLineUp& g, int first, int last) {
    std::vector<int> ids;
    for (int slot = first; slot <= last; ++slot) {
        auto it = g.globalTeamArray.find(slot);
        // An unfilled slot adds a 0, so the list keeps one entry per slot.
        ids.push_back(it == g.globalTeamArray.end() ? 0 : it->second);
    }
    return ids;
}

QualifierSlots qualifierSlots(int teams, int group) {
    // Neighbouring groups cross over: match 77 is group 1's winner against group 2's runner-up,
    // and match 78 the reverse.
    static const QualifierSlots eight[] = {{77, 78}, {78, 77}};
    static const QualifierSlots sixteen[] = {{73, 75}, {75, 73}, {74, 76}, {76, 74}};
    static const QualifierSlots thirtyTwo[] = {{65, 69}, {69, 65}, {66, 70}, {70, 66},
                                               {67, 71}, {71, 67}, {68, 72}, {72, 68}};
    // The limit follows the format and guards the table index: 8 teams make 2 groups, so group 3
    // gets {0, 0}.
    if (group < 1 || group > teams / 4) return {};
    const auto i = static_cast<std::size_t>(group - 1);
    switch (teams) {
        case 8:
            return eight[i];
        case 16:
            return sixteen[i];
        case 32:
            return thirtyTwo[i];
        default:
            return {};
    }
}

GroupRefresh refreshGroupStandings(EventState& g, int group) {
    GroupRefresh result;
    result.group = group;
    if (group < 1 || group > 8) return result;
    g.globalSwappedPair = false;

    // Four draw slots per group: group 3 takes slots 9 to 12.
    result.order = standingsOrder(g, lineUpSlots(g, 4 * (group - 1) + 1, 4 * group));
    auto& list = g.orderOfTeamsArray[static_cast<std::size_t>(group - 1)];
    list.clear();
    for (std::size_t i = 0; i < result.order.size(); ++i) list[static_cast<int>(i) + 1] = result.order[i];

    const int booked = g.globalMatchesPlayedInTheGroupArray[static_cast<std::size_t>(group - 1)];
    if (groupShowsArrows(booked)) {
        result.positionsMoved = true;
        for (std::size_t i = 0; i < result.order.size(); ++i) {
            teamRecord& team = g.globalTeamsData[result.order[i]];
            // The old place has to be saved before the next line overwrites it.
            team.prevPosition = team.position;
            team.position = static_cast<int>(i) + 1;
        }
    }
    // Four teams meeting once play 6 matches, so the order is final only now.
    if (booked == 6 && result.order.size() >= 2) {
        const QualifierSlots slots = qualifierSlots(g.globalNumberOfTeams, group);
        if (slots.winnerMatchID != 0) {
            g.globalMatchResults[slots.winnerMatchID].homeTeamID = result.order[0];
            g.globalMatchResults[slots.runnerUpMatchID].awayTeamID = result.order[1];
            result.seated = {{slots.winnerMatchID, 1, result.order[0]},
                             {slots.runnerUpMatchID, 2, result.order[1]}};
        }
    }
    return result;
}

bool groupShowsArrows(int booked) {
    // Two matches make a matchday. Zero is even as well, so it is excluded separately.
    return booked > 0 && booked % 2 == 0;
}

LeagueTableRefresh refreshLeagueTable(EventState& g, bool resuming) {
    LeagueTableRefresh result;
    g.globalSwappedPair = false;
    result.order = standingsOrder(g, lineUpSlots(g, 1, g.globalNumberOfTeams));
    const bool roundEnd = g.globalMatchesPlayedInTheRound == 0;
    if (roundEnd && !resuming) {
        result.positionsMoved = true;
        for (std::size_t i = 0; i < result.order.size(); ++i) {
            teamRecord& team = g.globalTeamsData[result.order[i]];
            team.prevPosition = team.position;
            team.position = static_cast<int>(i) + 1;
        }
    }
    // The round counter is also 0 before the first match, hence the test on the match ID.
    result.showsArrows = roundEnd && g.globalMatchID > 1;
    return result;
}

std::string changeArrow(int position, int prevPosition) {
    if (position < prevPosition) return kChangeArrowFiles[0];
    if (position == prevPosition) return kChangeArrowFiles[1];
    return kChangeArrowFiles[2];
}

}  // namespace velmora

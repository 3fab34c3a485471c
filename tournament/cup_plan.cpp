/*
 * Sets up a cup in the shared event state and works out where each knockout winner plays next.
 * `createCup` runs the steps in a fixed order: the match records are reset first, since the
 * fixture plan then writes team IDs into them, and that reset also sets the `globalMatchID` from
 * which the round is read at the end. Teams come from the draw slots, four in a row to a group or
 * two in a row to a knockout tie.
 */
#include "tournament/cup_plan.h"

#include "tournament/standings.h"

namespace velmora {
namespace {

// Per matchday the two pairs of places in the group's draw quad, home first.
constexpr int kGroupPairings[3][2][2] = {{{1, 3}, {2, 4}}, {{1, 4}, {2, 3}}, {{1, 2}, {3, 4}}};

int teamInSlot(const EventLineUp& g, int slot) {
    auto it = g.globalTeamArray.find(slot);
    return it == g.globalTeamArray.end() ? 0 : it->second;
}

}  // namespace

const CupPlan& currentCupPlan(const EventState& g) {
    return cupPlan(g.globalNumberOfTeams, g.globalGroupStage);
}

void createCupMatchRecords(EventState& g) {
    for (int m = 1; m <= kCupMatchRecords; ++m) {
        matchRecord record;
        record.homeTeamID = kPlaceholderTeamID;
        record.awayTeamID = kPlaceholderTeamID;
        g.globalMatchResults[m] = record;
    }
    g.globalMatchID = currentCupPlan(g).firstMatchID;
}

int firstRoundPositionCode(int teams) {
    switch (teams) {
        case 32:
            return 14;
        case 16:
            return 15;
        default:
            return 16;
    }
}

void setUpGroupOrder(EventState& g) {
    const int n = g.globalNumberOfTeams;
    // The lists are filled in fours even without groups; group 3 takes slots 9 to 12 either way.
    for (int group = 1; group <= n / 4; ++group) {
        auto& list = g.orderOfTeamsArray[static_cast<std::size_t>(group - 1)];
        for (int i = 1; i <= 4; ++i) {
            const int id = teamInSlot(g, 4 * (group - 1) + i);
            list[i] = id;
            teamRecord& team = g.globalTeamsData[id];
            team.position = g.globalGroupStage ? i : firstRoundPositionCode(n);
            team.prevPosition = team.position;
        }
    }
}

const CupPlan& buildCupFixturePlan(EventState& g) {
    const CupPlan& plan = currentCupPlan(g);
    g.globalMatchesPlayedInTheCup = 0;
    g.globalTotalNumberOfCupMatches = plan.total;
    const int n = g.globalNumberOfTeams;
    if (plan.groupStage) {
        for (int d = 1; d <= 3; ++d) {
            for (int group = 1; group <= n / 4; ++group) {
                for (int k = 1; k <= 2; ++k) {
                    // Matchdays start 16 IDs apart whatever the cup's size, so a 16-team cup uses
                    // 1..8 and then resumes at 17. Matchday 2, group 3, first pair: 16 + 4 + 1 =
                    // 21, with places 1 and 4, which are slots 9 and 12.
                    matchRecord& m = g.globalMatchResults[16 * (d - 1) + 2 * (group - 1) + k];
                    const auto& pair = kGroupPairings[d - 1][k - 1];
                    m.homeTeamID = teamInSlot(g, 4 * (group - 1) + pair[0]);
                    m.awayTeamID = teamInSlot(g, 4 * (group - 1) + pair[1]);
                }
            }
        }
    } else if (plan.total > 0) {
        for (int i = 1; i <= n / 2; ++i) {
            matchRecord& m = g.globalMatchResults[plan.firstMatchID + i - 1];
            m.homeTeamID = teamInSlot(g, 2 * i - 1);
            m.awayTeamID = teamInSlot(g, 2 * i);
        }
    }
    return plan;
}

void updateCupRound(EventState& g) {
    if (const int round = cupRoundOfMatch(g.globalMatchID)) g.globalCupRound = round;
}

std::optional<NextRoundSlot> nextRoundSlot(int m) {
    // First IDs of the round of 32, 16, the quarter- and semi-finals, each with the next's.
    static const int firsts[] = {49, 65, 73, 77, 79};
    // Two neighbouring matches feed one. Match 67 is third from 65, so its winner goes to 73 + 2 -
    // 1 = 74 at home; match 68 is fourth and fills the away side of 74. The last entry, 79, serves
    // only as a bound and a target.
    for (int r = 0; r < 4; ++r) {
        if (m >= firsts[r] && m < firsts[r + 1]) {
            const int j = m - firsts[r] + 1;
            return NextRoundSlot{firsts[r + 1] + (j + 1) / 2 - 1, j % 2 == 1 ? 1 : 2};
        }
    }
    return std::nullopt;
}

CupStart createCup(EventState& g) {
    CupStart start;
    createCupMatchRecords(g);
    setUpGroupOrder(g);
    start.plan = &buildCupFixturePlan(g);
    start.managerOrder = lineUpSlots(g, 1, g.globalNumberOfTeams);
    if (g.globalGroupStage) {
        for (int group = 1; group <= g.globalNumberOfTeams / 4; ++group)
            setAimsByLevel(g, lineUpSlots(g, 4 * (group - 1) + 1, 4 * group));
    } else {
        start.knockoutAims = setKnockoutAims(g);
    }
    updateCupRound(g);
    // With no match played and this flag false, `cupHasResultToBook` finds nothing to book for a
    // new cup.
    g.globalCupStartVar = false;
    g.globalNumberOfEventRounds = static_cast<int>(start.plan->pages.size());
    return start;
}

}  // namespace velmora

/*
 * Expands six tables of cup pages into full fixture plans and does the arithmetic that places a
 * match ID in its round or group. The plans are built together on first use and then shared
 * read-only, so cupPlan just picks one by format. All six formats draw on one ID space: a stage
 * stays in its own ID range, which is why the final is 79 everywhere and smaller formats skip
 * ranges.
 */
#include "core/event_formats.h"

#include <algorithm>

namespace velmora {
namespace {

// Flattens the pages into parallel lists. groupOfMatch gets entries for group matches alone, so it
// shares playOrder's index just because group pages come before knockout ones. Eight teams with
// groups play 1-4, 17-20, 33-36, 77, 78 and 79: total is 15, and match 77 has index 12 and page 4.
CupPlan makePlan(int teams, bool groupStage, std::vector<CupPage> pages) {
    CupPlan plan;
    plan.teams = teams;
    plan.groupStage = groupStage;
    plan.pages = std::move(pages);
    for (std::size_t p = 0; p < plan.pages.size(); ++p) {
        const CupPage& page = plan.pages[p];
        for (int i = 0; i < page.count; ++i) {
            const int id = page.firstMatchID + i;
            plan.playOrder.push_back(id);
            plan.pageOfMatch.push_back(static_cast<int>(p) + 1);
            if (groupStage && id < kFirstKnockoutMatchID) plan.groupOfMatch.push_back(groupOfGroupMatch(id));
        }
    }
    plan.total = static_cast<int>(plan.playOrder.size());
    // front() on an empty vector is undefined, so a plan without matches takes 0.
    plan.firstMatchID = plan.playOrder.empty() ? 0 : plan.playOrder.front();
    return plan;
}

struct Plans {
    CupPlan empty;
    CupPlan groups8, groups16, groups32, knockout8, knockout16, knockout32;
    Plans() {
        // Titles exactly as shown: an en dash with a blank each side, two blanks before "(".
        groups8 = makePlan(8, true,
                           {{"Group Round 1", 1, 4},
                            {"Group Round 2", 17, 4},
                            {"Group Round 3", 33, 4},
                            {"Semi Finals", 77, 2},
                            {"Final", 79, 1}});
        groups16 = makePlan(16, true,
                            {{"Group Round 1", 1, 8},
                             {"Group Round 2", 17, 8},
                             {"Group Round 3", 33, 8},
                             {"Quarter Finals", 73, 4},
                             {"Semi Finals", 77, 2},
                             {"Final", 79, 1}});
        groups32 = makePlan(32, true,
                            {{"Group Round 1  (A \u2013 D)", 1, 8},
                             {"Group Round 1  (E \u2013 H)", 9, 8},
                             {"Group Round 2  (A \u2013 D)", 17, 8},
                             {"Group Round 2  (E \u2013 H)", 25, 8},
                             {"Group Round 3  (A \u2013 D)", 33, 8},
                             {"Group Round 3  (E \u2013 H)", 41, 8},
                             {"Round of 16", 65, 8},
                             {"Quarter Finals", 73, 4},
                             {"Semi Finals", 77, 2},
                             {"Final", 79, 1}});
        knockout8 = makePlan(8, false, {{"Quarter Finals", 73, 4}, {"Semi Finals", 77, 2}, {"Final", 79, 1}});
        knockout16 = makePlan(
            16, false,
            {{"Round of 16", 65, 8}, {"Quarter Finals", 73, 4}, {"Semi Finals", 77, 2}, {"Final", 79, 1}});
        knockout32 = makePlan(32, false,
                              {{"Round of 32  (1 \u2013 16)", 49, 8},
                               {"Round of 32  (17 \u2013 32)", 57, 8},
                               {"Round of 16", 65, 8},
                               {"Quarter Finals", 73, 4},
                               {"Semi Finals", 77, 2},
                               {"Final", 79, 1}});
    }
};

const Plans& plans() {
    // Built at the first call and kept until the program ends, so references handed out by cupPlan
    // stay valid.
    static const Plans all;
    return all;
}

}  // namespace

int CupPlan::orderIndexOf(int matchID) const {
    auto it = std::find(playOrder.begin(), playOrder.end(), matchID);
    return it == playOrder.end() ? -1 : static_cast<int>(it - playOrder.begin());
}

const CupPlan& cupPlan(int teams, bool groupStage) {
    const Plans& p = plans();
    switch (teams) {
        case 8:
            return groupStage ? p.groups8 : p.knockout8;
        case 16:
            return groupStage ? p.groups16 : p.knockout16;
        case 32:
            return groupStage ? p.groups32 : p.knockout32;
        default:
            return p.empty;
    }
}

bool isCupFormat(int teams, bool groupStage) {
    return cupPlan(teams, groupStage).total > 0;
}

// The round follows from the ID alone: quarter-final 73 is round 6 even where it opens the cup, as
// with eight teams and no groups.
int cupRoundOfMatch(int id) {
    if (id < 1 || id > kCupMatchRecords) return 0;
    if (id <= 16) return 1;
    if (id <= 32) return 2;
    if (id <= 48) return 3;
    if (id <= 64) return 4;
    if (id <= 72) return 5;
    if (id <= 76) return 6;
    if (id <= 78) return 7;
    return 8;
}

int groupOfGroupMatch(int id) {
    if (id < 1 || id >= kFirstKnockoutMatchID) return 0;
    // Matchdays begin 16 IDs apart and a group takes two neighbouring IDs in each: 17 gives 0 / 2
    // + 1 = 1, and 48 gives 15 / 2 + 1 = 8.
    return ((id - 1) % 16) / 2 + 1;
}

bool isLeagueFormat(int teams, const std::string& roundRobin) {
    return (teams == 4 || teams == 8 || teams == 16) && (roundRobin == "single" || roundRobin == "double");
}

int leagueRoundCount(int teams, const std::string& roundRobin) {
    if (!isLeagueFormat(teams, roundRobin)) return 0;
    return (teams - 1) * (roundRobin == "double" ? 2 : 1);
}

int leagueMatchCount(int teams, const std::string& roundRobin) {
    // Multiplied before halving, so nothing is rounded off: eight teams, double, give 14 * 8 / 2 =
    // 56.
    return leagueRoundCount(teams, roundRobin) * teams / 2;
}

int leagueRoundOfMatch(int teams, int matchID) {
    // The floor of 1 keeps the division below defined for fewer than two teams. With eight teams a
    // round has four matches: ID 4 falls in round 1, ID 5 in round 2.
    const int perRound = std::max(1, teams / 2);
    return (matchID - 1) / perRound + 1;
}

}  // namespace velmora

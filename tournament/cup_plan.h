#pragma once
// Creating a cup: its 79 match records, the group order and starting positions, the fixture
// plan with its first pairings, the aims, and the stage of the next match.

#include <optional>
#include <vector>

#include "core/event_formats.h"
#include "core/globals.h"
#include "tournament/manager_points.h"

namespace velmora {

// The plan of the cup in the globals (`globalNumberOfTeams`, `globalGroupStage`).
const CupPlan& currentCupPlan(const EventState& cup);

// Records 1..79 all fresh (teams 75, scores 0, winner 0, not finished); `globalMatchID` the
// format's first match (1 with groups; 73, 65 or 49 without, for 8, 16 or 32 teams).
void createCupMatchRecords(EventState& cup);
// List g of `orderOfTeamsArray` = draw slots 4(g-1)+1..4g; `position` and `prevPosition` 1..4
// in the group, or the first round's code (16, 15, 14 for 8, 16, 32 teams) without groups.
void setUpGroupOrder(EventState& cup);
// `globalMatchesPlayedInTheCup` 0, `globalTotalNumberOfCupMatches`, and the first pairings:
// each group's three matchdays, or draw slots 1 v 2, 3 v 4, ... of the first knockout round.
const CupPlan& buildCupFixturePlan(EventState& cup);
// `globalCupRound` from `globalMatchID`; an ID outside 1..79 leaves it.
void updateCupRound(EventState& cup);

// The knockout position code of the first round: 14 round of 32, 15 round of 16, 16 quarters.
int firstRoundPositionCode(int teams);

// Where the winner of knockout match m goes: the next round's match and side (1 home, 2 away);
// nothing for the final or a group match.
struct NextRoundSlot {
    int matchID = 0;
    int side = 0;
    friend bool operator==(const NextRoundSlot&, const NextRoundSlot&) = default;
};
std::optional<NextRoundSlot> nextRoundSlot(int matchID);

struct CupStart {
    const CupPlan* plan = nullptr;
    std::vector<int> managerOrder;               // the draw order
    std::optional<KnockoutLabels> knockoutAims;  // a cup without groups starts with them
};
// The whole creation, in order: records, group order, plan, manager order, aims (per group by
// level, or the first round's knockout aims), `globalCupRound`, `globalCupStartVar` false, and
// `globalNumberOfEventRounds` = the format's page count.
CupStart createCup(EventState& cup);

}  // namespace velmora

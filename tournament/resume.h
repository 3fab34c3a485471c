#pragma once
// Continuing a saved cup or league: the checked slot copied back into the globals, after the
// load has handed over its settings and line-up and the screen has created the event afresh
// for that format (`createCup`, `createLeague`).

#include <optional>
#include <vector>

#include "core/globals.h"
#include "core/match_result.h"
#include "core/slot_files.h"
#include "tournament/cup_rules.h"
#include "tournament/league_rules.h"
#include "tournament/manager_points.h"
#include "tournament/standings.h"

namespace velmora {

struct CupResume {
    int currentFixturesPage = 1;  // the slot's `currentFixtureRound`
    int fixturesPageOnView = 0;   // the slot's `fixtureRoundToSee`
    bool cupOver = false;
    std::vector<int> managerOrder;
    std::optional<KnockoutLabels> knockoutAims;  // without groups, or in the knockout stage
    std::optional<CupLastMatch> lastMatch;       // nothing before the first booking
};
// Settings, line-up, the team snapshots into the team records (kit colours as the named ones
// of `kits`), difficulties, counters, all 79 records, `globalMatchID`, `orderOfTeamsArray`,
// `globalCupStartVar`, the two fixture pages (also into `globalCurrentFixtureRound` and
// `globalFixtureRoundToSee`) and the slot's regular-time and extra-time goals into
// `lastResult`; then the manager order and the knockout aims, and
// `global_continueCupWithLoadedData` false.
CupResume resumeCup(EventState& cup, MatchResult& lastResult, const EventSlot& slot, const KitColours& kits);

struct LeagueResume {
    bool leagueOver = false;
    LeagueTableRefresh table;      // positions as saved
    ManagerTableRefresh managers;  // manager positions and points as saved, nothing booked
    bool showsLastMatch = false;   // the result block: `globalHomeTeam` v `globalAwayTeam`
};
// As the cup's, with `globalLeagueRound` and `globalRoundRobin` and the league's M records; its
// group lists and fixture pages are not used. Then the table and manager order from the restored
// counters, and `global_continueLeagueWithLoadedData` false.
LeagueResume resumeLeague(EventState& league, MatchResult& lastResult, const EventSlot& slot,
                          const KitColours& kits);

}  // namespace velmora

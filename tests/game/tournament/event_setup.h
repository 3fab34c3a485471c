#pragma once
// Events set up as the main menu and team selection leave them: counters cleared, every team a
// computer team but the human slots, each line-up team's four positions its slot number.

#include <set>
#include <vector>

#include "core/globals.h"
#include "tests/support/game_harness.h"

namespace tournament_test {

using velmora::Globals;
using velmora::matchRecord;
using velmora::teamRecord;

// Main pool teams 1..N, or the given IDs.
inline std::vector<int> firstTeams(int n) {
    std::vector<int> ids;
    for (int i = 1; i <= n; ++i) ids.push_back(i);
    return ids;
}

inline void setUpLineUp(Globals& g, const std::vector<int>& ids, const std::set<int>& humanSlots) {
    // The main menu's show.
    for (auto& [id, team] : g.globalTeamsData) {
        team.M = team.W = team.D = team.L = team.Gf = team.Ga = team.Gd = team.P = 0;
        team.position = team.prevPosition = team.managerPosition = team.prevManagerPosition = 0;
        team.managerPoint = team.managerPointPerformance = team.managerPointPosition = 0;
        team.computer = true;
    }
    g.globalCupRound = 1;
    g.globalLeagueRound = 1;
    g.globalMatchesPlayedInTheRound = 0;
    g.globalMatchesPlayedInTheGroupArray = {};
    g.global_worldCup = false;
    // Team selection.
    g.globalNumberOfTeams = static_cast<int>(ids.size());
    g.globalTeamArray.clear();
    g.globalPlayerDifficulty.clear();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        g.globalTeamArray[slot] = ids[i];
        g.globalPlayerDifficulty[slot] = slot % 2 ? "MEDIUM" : "HARD";
        teamRecord& team = g.globalTeamsData[ids[i]];
        team.computer = humanSlots.count(slot) == 0;
        team.position = team.prevPosition = team.managerPosition = team.prevManagerPosition = slot;
    }
}

inline Globals cupGlobals(int n, bool groups, const std::set<int>& humanSlots = {},
                          const std::vector<int>& ids = {}) {
    Globals g = testing_support::startGlobals();
    g.globalChallengeType = "cup";
    g.globalGroupStage = groups;
    setUpLineUp(g, ids.empty() ? firstTeams(n) : ids, humanSlots);
    return g;
}

inline Globals leagueGlobals(int n, const char* roundRobin, const std::set<int>& humanSlots = {},
                             const std::vector<int>& ids = {}) {
    Globals g = testing_support::startGlobals();
    g.globalChallengeType = "league";
    g.globalRoundRobin = roundRobin;
    setUpLineUp(g, ids.empty() ? firstTeams(n) : ids, humanSlots);
    return g;
}

// The team in line-up slot s.
inline int slotTeam(const Globals& g, int slot) {
    return g.globalTeamArray.at(slot);
}

}  // namespace tournament_test

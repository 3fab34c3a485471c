/*
 * Compares two sets of globals field by field with non-fatal expectations, so one run reports as
 * many differences as it finds. Settings and line-up come first, because the later steps take
 * their team IDs and record counts from the first argument. Team and match records follow, then
 * the shared counters, and finally those that belong to a cup or to a league alone.
 */
#pragma once
// Compares everything of a cup or league that a save keeps and play depends on: settings,
// line-up, the line-up's team records, the match records and every progress counter.

#include <gtest/gtest.h>

#include "core/event_formats.h"
#include "core/globals.h"

namespace testing_support {

using velmora::Globals;
using velmora::matchRecord;
using velmora::teamRecord;

// The flag must fit the event held in the globals: it picks both the number of match records and
// the final block of counters.
inline void expectSameEventState(const Globals& a, const Globals& b, bool cup) {
    EXPECT_EQ(a.globalNumberOfTeams, b.globalNumberOfTeams);
    EXPECT_EQ(a.globalGroupStage, b.globalGroupStage);
    EXPECT_EQ(a.globalExtras, b.globalExtras);
    EXPECT_EQ(a.globalPitch, b.globalPitch);
    EXPECT_EQ(a.globalTeamArray, b.globalTeamArray);
    EXPECT_EQ(a.globalPlayerDifficulty, b.globalPlayerDifficulty);
    // Only teams in the line-up are compared, through their JSON form. The lookup throws if either
    // side lacks the team.
    for (const auto& [slot, id] : a.globalTeamArray) {
        EXPECT_EQ(teamRecordToJson(a.globalTeamsData.at(id)), teamRecordToJson(b.globalTeamsData.at(id)))
            << "team " << id;
    }
    // A cup has a fixed number of records; a league's follows from its team count and round-robin
    // setting.
    const int records = cup ? velmora::kCupMatchRecords
                            : velmora::leagueMatchCount(a.globalNumberOfTeams, a.globalRoundRobin);
    // Match records are keyed from 1, so the last key is included.
    for (int m = 1; m <= records; ++m) {
        const matchRecord& x = a.globalMatchResults.at(m);
        const matchRecord& y = b.globalMatchResults.at(m);
        // The fields are joined into one expectation, so a failure names the match but not the
        // field.
        EXPECT_TRUE(x.homeTeamID == y.homeTeamID && x.awayTeamID == y.awayTeamID &&
                    x.homeTeam90minScore == y.homeTeam90minScore &&
                    x.awayTeam90minScore == y.awayTeam90minScore &&
                    x.homeTeamExtraTimeScore == y.homeTeamExtraTimeScore &&
                    x.awayTeamExtraTimeScore == y.awayTeamExtraTimeScore &&
                    x.homeTeamPenaltyScore == y.homeTeamPenaltyScore &&
                    x.awayTeamPenaltyScore == y.awayTeamPenaltyScore && x.winner == y.winner &&
                    x.matchIsFinished == y.matchIsFinished)
            << "match " << m;
    }
    EXPECT_EQ(a.globalMatchID, b.globalMatchID);
    EXPECT_EQ(a.globalNumberOfEventRounds, b.globalNumberOfEventRounds);
    EXPECT_EQ(a.globalMatchesPlayedInTheRound, b.globalMatchesPlayedInTheRound);
    EXPECT_EQ(a.globalHomeTeam, b.globalHomeTeam);
    EXPECT_EQ(a.globalAwayTeam, b.globalAwayTeam);
    EXPECT_EQ(a.globalGoalPlayer1, b.globalGoalPlayer1);
    EXPECT_EQ(a.globalGoalPlayer2, b.globalGoalPlayer2);
    if (cup) {
        EXPECT_EQ(a.globalCupRound, b.globalCupRound);
        EXPECT_EQ(a.globalTotalNumberOfCupMatches, b.globalTotalNumberOfCupMatches);
        EXPECT_EQ(a.globalMatchesPlayedInTheGroupArray, b.globalMatchesPlayedInTheGroupArray);
        EXPECT_EQ(a.globalMatchesPlayedInTheCup, b.globalMatchesPlayedInTheCup);
        // Four teams make a group: 32 teams would give indexes 0 to 7, reported as groups 1 to 8.
        // Entries beyond the groups in use are not compared.
        for (int g = 0; g < a.globalNumberOfTeams / 4; ++g)
            EXPECT_EQ(a.orderOfTeamsArray[static_cast<std::size_t>(g)],
                      b.orderOfTeamsArray[static_cast<std::size_t>(g)])
                << "group " << g + 1;
        EXPECT_EQ(a.globalCupStartVar, b.globalCupStartVar);
        EXPECT_EQ(a.globalWinnerID, b.globalWinnerID);
        EXPECT_EQ(a.globalGoalExtraTimePlayer1, b.globalGoalExtraTimePlayer1);
        EXPECT_EQ(a.globalGoalExtraTimePlayer2, b.globalGoalExtraTimePlayer2);
    } else {
        EXPECT_EQ(a.globalLeagueRound, b.globalLeagueRound);
        EXPECT_EQ(a.globalRoundRobin, b.globalRoundRobin);
    }
}

}  // namespace testing_support

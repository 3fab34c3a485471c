/*
 * Checks how a cup is laid out before its first match and how its bracket is wired. createCup is
 * run for six formats, and its pairings, counters, positions and reset records are compared with
 * ID formulas worked out in the test. The remaining tests cover the step from a match ID to its
 * round and from a knockout match to the slot its winner takes.
 */
#include "tournament/cup_plan.h"

#include <gtest/gtest.h>

#include "tests/game/tournament/event_setup.h"

using namespace velmora;
using tournament_test::cupGlobals;
using tournament_test::slotTeam;

namespace {

struct Format {
    int teams;
    bool groups;
    int firstMatchID, firstRound, pages, positionCode;
};
// Knockout IDs end at 79 in every format, so a smaller cup starts later: 32 teams at 49, 16 at 65,
// 8 at 73. A cup with groups always starts at match 1 in round 1.
const Format kFormats[] = {{8, true, 1, 1, 5, 0},    {16, true, 1, 1, 6, 0},    {32, true, 1, 1, 10, 0},
                           {8, false, 73, 6, 3, 16}, {16, false, 65, 5, 4, 15}, {32, false, 49, 4, 6, 14}};

// Places in the group quad per matchday and pairing k, home first.
const int kPairings[3][2][2] = {{{1, 3}, {2, 4}}, {{1, 4}, {2, 3}}, {{1, 2}, {3, 4}}};

}  // namespace

TEST(CreateCup, RecordsFirstPairingsAndCountersOfEveryFormat) {
    for (const Format& f : kFormats) {
        SCOPED_TRACE(::testing::Message() << f.teams << (f.groups ? " with groups" : " knockout"));
        Globals g = cupGlobals(f.teams, f.groups);
        // Stale values, so that the checks below prove createCup overwrites them.
        g.globalNumberOfEventRounds = 99;  // left by an earlier event
        g.globalCupStartVar = true;
        const CupStart start = createCup(g);

        EXPECT_EQ(g.globalMatchID, f.firstMatchID);
        EXPECT_EQ(g.globalCupRound, f.firstRound);
        EXPECT_EQ(g.globalNumberOfEventRounds, f.pages);
        EXPECT_EQ(g.globalTotalNumberOfCupMatches, start.plan->total);
        EXPECT_EQ(g.globalMatchesPlayedInTheCup, 0);
        EXPECT_FALSE(g.globalCupStartVar);
        EXPECT_EQ(start.managerOrder, tournament_test::firstTeams(f.teams));

        std::set<int> paired;
        if (f.groups) {
            for (int d = 1; d <= 3; ++d)
                for (int group = 1; group <= f.teams / 4; ++group)
                    for (int k = 1; k <= 2; ++k) {
                        // Every matchday reserves 16 IDs, enough for eight groups, whatever the
                        // format. Matchday 2, group 2, k = 1 gives 16 + 2 + 1 = 19, with places 1
                        // and 4 of that group, slots 5 and 8.
                        const int id = 16 * (d - 1) + 2 * (group - 1) + k;
                        const auto& pair = kPairings[d - 1][k - 1];
                        EXPECT_EQ(g.globalMatchResults[id].homeTeamID, slotTeam(g, 4 * (group - 1) + pair[0]))
                            << id;
                        EXPECT_EQ(g.globalMatchResults[id].awayTeamID, slotTeam(g, 4 * (group - 1) + pair[1]))
                            << id;
                        paired.insert(id);
                    }
        } else {
            for (int i = 1; i <= f.teams / 2; ++i) {
                const int id = f.firstMatchID + i - 1;
                EXPECT_EQ(g.globalMatchResults[id].homeTeamID, slotTeam(g, 2 * i - 1)) << id;
                EXPECT_EQ(g.globalMatchResults[id].awayTeamID, slotTeam(g, 2 * i)) << id;
                paired.insert(id);
            }
        }
        for (int id = 1; id <= 79; ++id) {
            const matchRecord& m = g.globalMatchResults[id];
            EXPECT_FALSE(m.matchIsFinished);
            EXPECT_EQ(m.homeTeam90minScore + m.awayTeam90minScore + m.winner, 0);
            // Matches without teams yet must hold the placeholder on both sides, including IDs
            // this format never plays.
            if (paired.count(id)) continue;
            EXPECT_EQ(m.homeTeamID, kPlaceholderTeamID) << id;
            EXPECT_EQ(m.awayTeamID, kPlaceholderTeamID) << id;
        }

        for (int slot = 1; slot <= f.teams; ++slot) {
            const teamRecord& t = g.globalTeamsData[slotTeam(g, slot)];
            // In groups a team starts at its place in the quad, so slot 6 has position 2. In a
            // knockout all teams share one code.
            const int expected = f.groups ? (slot - 1) % 4 + 1 : f.positionCode;
            EXPECT_EQ(t.position, expected) << slot;
            EXPECT_EQ(t.prevPosition, expected) << slot;
            // The outer index counts quads from 0, the inner key places from 1: slot 6 is found at
            // [1].at(2). This holds for knockout formats too.
            EXPECT_EQ(g.orderOfTeamsArray[static_cast<std::size_t>((slot - 1) / 4)].at((slot - 1) % 4 + 1),
                      t.ID);
        }
        EXPECT_EQ(start.knockoutAims.has_value(), !f.groups);
    }
}

TEST(CreateCup, EightTeamGroupPairings) {
    Globals g = cupGlobals(8, true);
    createCup(g);
    const std::tuple<int, int, int> cases[] = {{1, 1, 3},  {2, 2, 4},  {3, 5, 7},  {4, 6, 8},
                                               {17, 1, 4}, {20, 6, 7}, {35, 5, 6}, {36, 7, 8}};
    for (auto [id, home, away] : cases) {
        EXPECT_EQ(g.globalMatchResults[id].homeTeamID, slotTeam(g, home)) << id;
        EXPECT_EQ(g.globalMatchResults[id].awayTeamID, slotTeam(g, away)) << id;
    }
}

TEST(CreateCup, SixteenTeamKnockoutStartsInTheRoundOf16) {
    Globals g = cupGlobals(16, false);
    createCup(g);
    EXPECT_EQ(g.globalMatchID, 65);
    EXPECT_EQ(g.globalCupRound, 5);
    EXPECT_EQ(g.globalMatchResults[65].homeTeamID, slotTeam(g, 1));
    EXPECT_EQ(g.globalMatchResults[65].awayTeamID, slotTeam(g, 2));
}

TEST(UpdateCupRound, FollowsTheMatchIDAndIgnoresOthers) {
    Globals g = cupGlobals(8, true);
    g.globalCupRound = 3;
    // No cup match has ID 80, so the round must stay as it was.
    g.globalMatchID = 80;
    updateCupRound(g);
    EXPECT_EQ(g.globalCupRound, 3);
    g.globalMatchID = 65;
    updateCupRound(g);
    EXPECT_EQ(g.globalCupRound, 5);
}

TEST(KnockoutProgression, WinnerMovesToItsFixedSlot) {
    // Each row is match, target match, side. Two neighbouring matches feed one target, 65 + (m -
    // 49) / 2 in whole numbers, with the odd ID as side 1: match 71 gives 65 + 11 = 76, side 1.
    const std::tuple<int, int, int> cases[] = {
        {49, 65, 1}, {50, 65, 2}, {63, 72, 1}, {64, 72, 2}, {65, 73, 1}, {66, 73, 2}, {71, 76, 1},
        {72, 76, 2}, {73, 77, 1}, {74, 77, 2}, {75, 78, 1}, {76, 78, 2}, {77, 79, 1}, {78, 79, 2}};
    for (auto [m, target, side] : cases) {
        auto slot = nextRoundSlot(m);
        ASSERT_TRUE(slot) << m;
        EXPECT_EQ(*slot, (NextRoundSlot{target, side})) << m;
    }
    EXPECT_FALSE(nextRoundSlot(79));
    // A group match has no fixed successor, as its teams advance by the standings.
    EXPECT_FALSE(nextRoundSlot(48));
}

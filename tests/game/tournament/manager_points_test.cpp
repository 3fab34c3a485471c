/*
 * Checks the manager scoring by worked numbers: a performance part earned from match results, a
 * position part from table place against aim, and their sum in managerPoint. Aims come from team
 * levels, as a place in a group or league and as 1, 0 or -1 in the knockout rounds, and the
 * rankings then sort teams by the points. Most tests write levels, places and results straight
 * into Globals and call one function, so the set-up must come before the call that reads it.
 */
#include "tournament/manager_points.h"

#include <gtest/gtest.h>

#include "tests/game/tournament/event_setup.h"
#include "tournament/cup_plan.h"
#include "tournament/league_schedule.h"

using namespace velmora;
using tournament_test::cupGlobals;
using tournament_test::leagueGlobals;

// Each row holds the points for a win, for a draw and per goal. Column 1 grows by 30, 10 and 5 for
// each level of difference and column 2 shrinks by the same: at difference 5 a win is worth 330 or
// 30, and a goal in column 2 nothing.
TEST(ManagerValues, TablesByLevelDifference) {
    const ManagerValues column1[] = {{180, 60, 25}, {210, 70, 30},  {240, 80, 35},
                                     {270, 90, 40}, {300, 100, 45}, {330, 110, 50}};
    const ManagerValues column2[] = {{180, 60, 25}, {150, 50, 20}, {120, 40, 15},
                                     {90, 30, 10},  {60, 20, 5},   {30, 10, 0}};
    for (int d = 0; d <= 5; ++d) {
        EXPECT_EQ(managerValues(d, 1), column1[d]) << d;
        EXPECT_EQ(managerValues(d, 2), column2[d]) << d;
    }
    // The weaker side reads column 1 and the stronger one column 2, so an upset pays more.
    EXPECT_EQ(managerColumns(3, 3), std::make_pair(1, 2));  // equal levels: home column 1
    EXPECT_EQ(managerColumns(2, 5), std::make_pair(1, 2));
    EXPECT_EQ(managerColumns(5, 2), std::make_pair(2, 1));
}

// The cup doubles the table values, and a loser still earns its goals. The 1:1 between equals
// gives 2 x 60 + 2 x 25 x 1 = 170 to each side.
TEST(CupManagerPoints, WorkedExamples) {
    struct Case {
        const char* what;
        int homeLevel, awayLevel, h, a;
        int homePerformance, awayPerformance;
    };
    const Case cases[] = {
        // Level 2 beats level 5 2:1 (D 3): 2 x 270 + 2 x 40 x 2 and 2 x 10 x 1.
        {"weaker home wins", 2, 5, 2, 1, 700, 20},
        {"equal levels 1:1", 3, 3, 1, 1, 170, 170},
        // Level 6 beats level 1 3:0: 2 x 30 and nothing per goal; the loser gets 0.
        {"strongest beats weakest", 6, 1, 3, 0, 60, 0},
        {"away win", 4, 4, 0, 2, 0, 2 * 180 + 2 * 25 * 2},
    };
    for (const Case& c : cases) {
        Globals g = cupGlobals(8, false);
        g.globalTeamsData[1].level = c.homeLevel;
        g.globalTeamsData[2].level = c.awayLevel;
        // The record starts with the two team IDs and the goals of each side, and ends with the
        // finished flag. Match 73 is the first quarter-final of an eight-team cup.
        g.globalMatchResults[73] = {1, 2, c.h, c.a, 0, 0, 0, 0, 0, true};
        updateManagerPoints(g, g.globalMatchResults.at(73));
        const teamRecord& home = g.globalTeamsData[1];
        const teamRecord& away = g.globalTeamsData[2];
        EXPECT_EQ(home.managerPointPerformance, c.homePerformance) << c.what;
        EXPECT_EQ(away.managerPointPerformance, c.awayPerformance) << c.what;
        // Both sides get the same 100 for position, winner or loser, so the result shows in the
        // performance part alone.
        EXPECT_EQ(home.managerPointPosition, 100) << c.what;
        EXPECT_EQ(away.managerPointPosition, 100) << c.what;
        EXPECT_EQ(home.managerPoint, c.homePerformance + 100) << c.what;
    }
}

// The 5:4 shoot-out adds neither a win nor goals: the 1:1 pays 2 x 60 + 2 x 25 = 170 to both, as
// any 1:1 between equal levels does.
TEST(CupManagerPoints, AShootOutWinCountsAsADraw) {
    Globals g = cupGlobals(8, false);
    g.globalTeamsData[1].level = 4;
    g.globalTeamsData[2].level = 4;
    g.globalMatchResults[73] = {1, 2, 1, 1, 0, 0, 5, 4, 1, true};
    updateManagerPoints(g, g.globalMatchResults.at(73));
    EXPECT_EQ(g.globalTeamsData[1].managerPointPerformance, 170);
    EXPECT_EQ(g.globalTeamsData[2].managerPointPerformance, 170);
}

// At or above its aim a team gets 40 x k x (aim - place + 1), below it -30 x k x the places
// missed. Rounds 1, 3, 4 and 7 use k 1, 2, 3 and 4, which fits 1 + round / 2 in whole numbers.
// Places 1 to 3 add 100, 60 or 40 times the round, and after the last round another 300, 200 or
// 100. Place 4 and below add nothing.
TEST(LeagueManagerPoints, PositionPartExamples) {
    struct Case {
        int teams;
        const char* roundRobin;
        int round, place, aim, expected;
    };
    const Case cases[] = {
        {8, "single", 1, 1, 3, 220},   // 40 x 1 x 3 + 100
        {8, "single", 4, 2, 2, 360},   // k 3: 120 + 240
        {8, "single", 4, 6, 3, -270},  // -30 x 3 x 3
        {8, "single", 7, 1, 1, 1160},  // the last round: 160 + 700 + 300
        {8, "double", 7, 1, 1, 860},   // not the last round of a double one: no end bonus
        {8, "single", 7, 3, 3, 160 + 280 + 100},
        {8, "single", 7, 4, 2, -30 * 4 * 2},
        {4, "single", 3, 2, 2, 80 + 180 + 200},
    };
    for (const Case& c : cases) {
        Globals g = leagueGlobals(c.teams, c.roundRobin);
        // Team IDs double as places here, so c.place also picks the team under test; the others
        // sit exactly on their aims.
        for (int id = 1; id <= c.teams; ++id) {
            g.globalTeamsData[id].position = id;
            g.globalTeamsData[id].aimedPosition = id;
        }
        teamRecord& t = g.globalTeamsData[c.place];
        t.aimedPosition = c.aim;
        updateLeagueManagerPoints(g, c.round);
        EXPECT_EQ(t.managerPointPosition, c.expected) << c.teams << c.roundRobin << " round " << c.round;
    }
}

// League results count once, not doubled as in the cup: a 1:1 between equals is worth 85 here and
// 170 there.
TEST(LeagueManagerPoints, RoundResultsSingleValuedAndPointsNeverShownBelowZero) {
    Globals g = leagueGlobals(4, "single");
    for (int id = 1; id <= 4; ++id) {
        g.globalTeamsData[id].level = 3;
        g.globalTeamsData[id].position = id;
        g.globalTeamsData[id].aimedPosition = 1;
    }
    // The match records are created first, and the results are then written over those of round 1.
    createLeagueMatchRecords(g);
    // Round 1: slots 1 v 3 draw 1:1, 2 v 4 end 0:2.
    g.globalMatchResults[1] = {0, 0, 1, 1, 0, 0, 0, 0, 0, true};
    g.globalMatchResults[2] = {0, 0, 0, 2, 0, 0, 0, 0, 0, true};
    updateLeagueManagerPoints(g, 1);
    EXPECT_EQ(g.globalTeamsData[1].managerPointPerformance, 85);  // 60 + 25
    EXPECT_EQ(g.globalTeamsData[3].managerPointPerformance, 85);
    EXPECT_EQ(g.globalTeamsData[2].managerPointPerformance, 0);
    EXPECT_EQ(g.globalTeamsData[4].managerPointPerformance, 180 + 50);
    // Place 4 against aim 1: -90, with 230 performance points it still shows 140.
    EXPECT_EQ(g.globalTeamsData[4].managerPoint, 140);
    // Place 2 and 3 behind aim 1 get -30 and -60 plus their place bonus 60 and 40.
    EXPECT_EQ(g.globalTeamsData[2].managerPointPosition, 30);
    EXPECT_EQ(g.globalTeamsData[3].managerPointPosition, -20);
    EXPECT_EQ(g.globalTeamsData[3].managerPoint, 65);

    // A team far below its aim: the position part goes negative, the sum shows 0, and the
    // performance part keeps its value.
    g.globalTeamsData[2].aimedPosition = 1;
    g.globalTeamsData[2].position = 4;
    g.globalTeamsData[2].managerPointPerformance = 10;
    // Matches 5 and 6 are round 3, at two matches a round. The 0:0 adds 60 to the 10 performance
    // points, while three places behind the aim cost 30 x 2 x 3 = 180; 70 - 180 is below zero, so
    // 0 is shown.
    g.globalMatchResults[5] = {0, 0, 0, 0, 0, 0, 0, 0, 0, true};
    g.globalMatchResults[6] = {0, 0, 0, 0, 0, 0, 0, 0, 0, true};
    updateLeagueManagerPoints(g, 3);
    EXPECT_LT(g.globalTeamsData[2].managerPointPosition, 0);
    EXPECT_EQ(g.globalTeamsData[2].managerPoint, 0);
    EXPECT_EQ(g.globalTeamsData[2].managerPointPerformance, 10 + 60);
}

// Teams of equal level share the places they would fill and aim at the middle one, rounded down:
// two 3s on places 3 and 4 aim at 3. Level 6 takes the last shared place, so two 6s aim at 2. A
// lone 5 right behind a lone 6 aims at 1 as well.
TEST(SetAimsByLevel, ExamplesForAGroupOfFour) {
    struct Case {
        std::vector<int> levels, aims;
    };
    const Case cases[] = {{{6, 5, 5, 2}, {1, 2, 2, 4}}, {{6, 6, 3, 3}, {2, 2, 3, 3}},
                          {{6, 5, 3, 3}, {1, 1, 3, 3}}, {{4, 4, 4, 4}, {2, 2, 2, 2}},
                          {{4, 3, 2, 1}, {1, 2, 3, 4}}, {{2, 6, 1, 5}, {3, 1, 4, 1}},
                          {{5, 5, 5, 5}, {2, 2, 2, 2}}, {{1, 1, 1, 1}, {2, 2, 2, 2}}};
    for (const Case& c : cases) {
        Globals g = cupGlobals(8, true);
        for (int id = 1; id <= 4; ++id)
            g.globalTeamsData[id].level = c.levels[static_cast<std::size_t>(id - 1)];
        // The aims go back to the teams by ID, so the list needs no sorting by level: 2, 6, 1, 5
        // gives 3, 1, 4, 1.
        setAimsByLevel(g, {1, 2, 3, 4});
        std::vector<int> aims;
        for (int id = 1; id <= 4; ++id) aims.push_back(g.globalTeamsData[id].aimedPosition);
        EXPECT_EQ(aims, c.aims) << ::testing::PrintToString(c.levels);
    }
}

// The three 6s aim at 3, where the middle of their places would be 2. The 4s start counting after
// them, at place 4.
TEST(SetAimsByLevel, AWholeLeague) {
    Globals g = leagueGlobals(8, "single");
    const int levels[] = {6, 6, 6, 4, 4, 3, 1, 1};
    for (int id = 1; id <= 8; ++id) g.globalTeamsData[id].level = levels[id - 1];
    setAimsByLevel(g, tournament_test::firstTeams(8));
    // Level 6 the last of places 1..3; level 4 the middle of 4..5; level 3 place 6; level 1 7..8.
    const int aims[] = {3, 3, 3, 4, 4, 6, 7, 7};
    for (int id = 1; id <= 8; ++id) EXPECT_EQ(g.globalTeamsData[id].aimedPosition, aims[id - 1]) << id;
}

// The match number alone tells the round, whatever the cup's size: 49 opens the round of 32, 65
// the round of 16, 73 the quarter-finals, 77 the semi-finals, and 79 is the final. The labels name
// that round and the one a win leads to.
TEST(SetKnockoutAims, RoundOfTheNextMatchAndItsLabels) {
    struct Case {
        int teams;
        bool groups;
        int matchID;
        KnockoutLabels labels;
    };
    const Case cases[] = {{32, false, 49, {"R32", "R16"}},
                          {16, false, 65, {"R16", "QF"}},
                          {8, false, 73, {"QF", "SF"}},
                          {8, false, 77, {"SF", "F"}},
                          {8, false, 79, {"F", "Cup"}}};
    for (const Case& c : cases) {
        Globals g = cupGlobals(c.teams, c.groups);
        createCup(g);
        g.globalMatchID = c.matchID;
        auto labels = setKnockoutAims(g);
        ASSERT_TRUE(labels);
        EXPECT_EQ(*labels, c.labels);
    }
    Globals g = cupGlobals(8, true);
    createCup(g);
    // Group matches have no knockout aim, so the result is empty and must be tested before use.
    EXPECT_FALSE(setKnockoutAims(g));  // a group match
}

// Aim 1 means a team should win its tie, 0 that it is the weaker side, and -1 that it is no longer
// in the cup. Equal levels give both sides 1.
TEST(SetKnockoutAims, StrongerSideAimsOnEqualLevelsBothAndTheRestAreOut) {
    Globals g = cupGlobals(8, false);
    const int levels[] = {5, 2, 3, 3, 1, 6, 4, 4};
    for (int id = 1; id <= 8; ++id) g.globalTeamsData[id].level = levels[id - 1];
    // createCup sets the quarter-final aims itself, so the levels have to be in place before it
    // runs. The pairs are neighbours: 5 against 2 gives 1 and 0, 3 against 3 gives 1 and 1.
    createCup(g);
    const int quarterAims[] = {1, 0, 1, 1, 0, 1, 1, 1};
    for (int id = 1; id <= 8; ++id) EXPECT_EQ(g.globalTeamsData[id].aimedPosition, quarterAims[id - 1]) << id;
    // Semi-finals 1 v 3 and 6 v 8: the other four are out of the cup.
    g.globalMatchResults[77].homeTeamID = 1;
    g.globalMatchResults[77].awayTeamID = 3;
    g.globalMatchResults[78].homeTeamID = 6;
    g.globalMatchResults[78].awayTeamID = 8;
    // Moving the match number to 77 makes the next call read the semi-final pairs written above.
    g.globalMatchID = 77;
    setKnockoutAims(g);
    const int semiAims[] = {1, -1, 0, -1, -1, 1, -1, 0};
    for (int id = 1; id <= 8; ++id) EXPECT_EQ(g.globalTeamsData[id].aimedPosition, semiAims[id - 1]) << id;
}

// League managers rank by points, then by how far the team is ahead of its aim (aim - place), then
// the lower level, then the better table place, and last by line-up order.
TEST(ManagerRankings, TieBreaks) {
    Globals g = leagueGlobals(4, "single");
    auto set = [&](int id, int points, int aim, int position, int level) {
        teamRecord& t = g.globalTeamsData[id];
        t.managerPoint = points;
        t.aimedPosition = aim;
        t.position = position;
        t.level = level;
    };
    // 4 ahead of its aim by 2 beats 3 (ahead by 0); 1 and 2 equal but 2 is weaker.
    set(1, 100, 2, 2, 5);
    set(2, 100, 2, 2, 3);
    set(3, 200, 1, 1, 4);
    set(4, 200, 3, 1, 4);
    EXPECT_EQ(leagueManagerRanking(g), (std::vector<int>{4, 3, 2, 1}));
    // Equal on points, ahead and level: the better table place; equal on all four: line-up order.
    set(1, 50, 3, 2, 4);
    set(2, 50, 4, 3, 4);
    set(3, 50, 2, 1, 4);
    set(4, 50, 2, 1, 4);
    // All four are one place ahead of their aims at level 4, so the table place decides: 3 and 4
    // share place 1, then come 1 on place 2 and 2 on place 3.
    EXPECT_EQ(leagueManagerRanking(g), (std::vector<int>{3, 4, 1, 2}));

    // The cup: points, then the weaker team; equal on both keep the draw order.
    Globals c = cupGlobals(8, true);
    for (int id = 1; id <= 8; ++id) {
        c.globalTeamsData[id].managerPoint = 100;
        c.globalTeamsData[id].level = 4;
    }
    c.globalTeamsData[7].managerPoint = 300;
    c.globalTeamsData[5].level = 2;
    // Team 7 leads on points and team 5 follows as the weakest of the rest; the other six tie on
    // both and stay in order.
    EXPECT_EQ(refreshManagerRanking(c), (std::vector<int>{7, 5, 1, 2, 3, 4, 6, 8}));
}

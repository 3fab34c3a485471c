/*
 * Checks how teams are ranked and what a new ranking changes in a cup group or a league. The tests
 * write the table counters and the progress counters by hand instead of playing matches, then read
 * back the order, the positions and the knockout records. A refresh returns the new order each
 * time, but moves the stored positions just at the end of a matchday or round, keeping the old
 * place for the change arrow. After a group's sixth match it also seats the first two teams in the
 * knockout records. Steps within one test share the same globals, so each builds on the one
 * before.
 */
#include "tournament/standings.h"

#include <gtest/gtest.h>

#include "tests/game/tournament/event_setup.h"
#include "tournament/cup_plan.h"

using namespace velmora;
using tournament_test::cupGlobals;
using tournament_test::leagueGlobals;
using tournament_test::slotTeam;

namespace {

// The fields stand in the order in which the ranking compares them, so a row of a case table reads
// from the strongest criterion to the weakest.
struct Counters {
    int P, Gd, Gf, W;
};

// Goals against is derived so that the record agrees with itself: a difference of -5 with 0 goals
// for gives 5 against. The other counters keep their values.
void setCounters(Globals& g, int id, Counters c) {
    teamRecord& t = g.globalTeamsData[id];
    t.P = c.P;
    t.Gd = c.Gd;
    t.Gf = c.Gf;
    t.W = c.W;
    t.Ga = c.Gf - c.Gd;
}

}  // namespace

TEST(StandingsOrder, EachTieBreakInTurn) {
    struct Case {
        const char* what;
        Counters first, second;  // draw order: first, then second
        bool swapped;
    };
    // The criteria above the one under test are level, and where possible a weaker one points the
    // other way. In the second row the first team has 4 goals for against 2, yet the second team
    // goes ahead on a difference of 1 against 0.
    const Case cases[] = {
        {"more points", {3, 0, 1, 1}, {4, -5, 0, 1}, true},
        {"goal difference at equal points", {3, 0, 4, 1}, {3, 1, 2, 1}, true},
        {"goals for at equal points and difference", {3, 1, 2, 1}, {3, 1, 3, 0}, true},
        // More wins do not help a team with fewer goals for.
        {"goals for before wins", {4, 0, 3, 0}, {4, 0, 2, 1}, false},
        {"wins last", {4, 0, 2, 0}, {4, 0, 2, 1}, true},
        {"equal on all four keep the draw order", {4, 0, 2, 1}, {4, 0, 2, 1}, false},
    };
    for (const Case& c : cases) {
        Globals g = leagueGlobals(4, "single");
        setCounters(g, 1, c.first);
        setCounters(g, 2, c.second);
        const auto order = standingsOrder(g, {1, 2});
        // The parentheses around the vectors are needed because the preprocessor would otherwise
        // split the macro's arguments at the commas inside the braces.
        EXPECT_EQ(order, c.swapped ? (std::vector<int>{2, 1}) : (std::vector<int>{1, 2})) << c.what;
    }
}

TEST(StandingsOrder, GoalsAgainstAloneNeverDecide) {
    Globals g = leagueGlobals(4, "single");
    setCounters(g, 1, {3, 0, 2, 1});
    setCounters(g, 2, {3, 0, 2, 1});
    // Goals against is overwritten after the counters are set, so it differs while the four
    // ranking criteria stay level.
    g.globalTeamsData[1].Ga = 9;
    g.globalTeamsData[2].Ga = 0;
    EXPECT_EQ(standingsOrder(g, {1, 2}), (std::vector<int>{1, 2}));
}

TEST(StandingsOrder, StartsFromTheDrawOrderEveryTime) {
    // Four teams equal on everything keep the draw order, whatever they stood at before; a
    // stable sort of a longer table.
    Globals g = leagueGlobals(8, "single");
    // The stored positions are the reverse of the draw order. A sort that started from them would
    // put team 7, at position 2, ahead of team 5, at position 4, although the two are level.
    for (int id = 1; id <= 8; ++id) g.globalTeamsData[id].position = 9 - id;
    setCounters(g, 5, {6, 2, 4, 2});
    setCounters(g, 7, {6, 2, 4, 2});
    setCounters(g, 8, {7, 1, 1, 2});
    EXPECT_EQ(standingsOrder(g, tournament_test::firstTeams(8)), (std::vector<int>{8, 5, 7, 1, 2, 3, 4, 6}));
}

TEST(QualifierSlots, WinnerAndRunnerUpLandInOppositeHalves) {
    struct Case {
        int teams, group, winner, runnerUp;
    };
    // Neighbouring groups mirror each other: with 16 teams, match 73 takes the winner of group 1
    // and the runner-up of group 2, and match 75 the reverse. The last row asks for a third group
    // in an 8-team cup, which has two, and expects zeros.
    const Case cases[] = {{8, 1, 77, 78},  {8, 2, 78, 77},  {16, 1, 73, 75}, {16, 2, 75, 73}, {16, 3, 74, 76},
                          {16, 4, 76, 74}, {32, 1, 65, 69}, {32, 2, 69, 65}, {32, 3, 66, 70}, {32, 4, 70, 66},
                          {32, 5, 67, 71}, {32, 6, 71, 67}, {32, 7, 68, 72}, {32, 8, 72, 68}, {8, 3, 0, 0}};
    for (const Case& c : cases) {
        const QualifierSlots s = qualifierSlots(c.teams, c.group);
        EXPECT_EQ(s.winnerMatchID, c.winner) << c.teams << " group " << c.group;
        EXPECT_EQ(s.runnerUpMatchID, c.runnerUp) << c.teams << " group " << c.group;
    }
}

TEST(RefreshGroupStandings, PositionsMoveAtMatchdayEndsAndQualifiersAreSeatedAfterTheSixth) {
    Globals g = cupGlobals(8, true);
    createCup(g);
    // Slot 3 leads group A from its first match on.
    setCounters(g, slotTeam(g, 3), {3, 2, 2, 1});
    // Set beforehand so that the check below can see the refresh clear it.
    g.globalSwappedPair = true;

    // A group matchday has two matches, so a count of 1 is the middle of one: the order list
    // changes at once, while team 3 keeps position 3.
    g.globalMatchesPlayedInTheGroupArray[0] = 1;
    GroupRefresh r = refreshGroupStandings(g, 1);
    EXPECT_FALSE(g.globalSwappedPair);
    EXPECT_EQ(r.order, (std::vector<int>{3, 1, 2, 4}));
    EXPECT_EQ(g.orderOfTeamsArray[0].at(1), 3);
    EXPECT_FALSE(r.positionsMoved);
    EXPECT_EQ(g.globalTeamsData[3].position, 3);
    EXPECT_FALSE(groupShowsArrows(1));

    // The second match ends the matchday, so position 1 is stored and the former 3 becomes the
    // previous position.
    g.globalMatchesPlayedInTheGroupArray[0] = 2;
    r = refreshGroupStandings(g, 1);
    EXPECT_TRUE(r.positionsMoved);
    EXPECT_TRUE(groupShowsArrows(2));
    EXPECT_EQ(g.globalTeamsData[3].position, 1);
    EXPECT_EQ(g.globalTeamsData[3].prevPosition, 3);
    EXPECT_EQ(changeArrow(g.globalTeamsData[3].position, g.globalTeamsData[3].prevPosition),
              "change_arrows_green.png");
    // Slot 4 stays fourth: the first update compares with the draw places.
    EXPECT_EQ(changeArrow(g.globalTeamsData[4].position, g.globalTeamsData[4].prevPosition),
              "change_arrows_yellow.png");
    EXPECT_EQ(changeArrow(g.globalTeamsData[1].position, g.globalTeamsData[1].prevPosition),
              "change_arrows_red.png");
    EXPECT_TRUE(r.seated.empty());
    EXPECT_EQ(g.globalMatchResults[77].homeTeamID, kPlaceholderTeamID);

    // The count jumps straight to 6 with the counters unchanged, so team 3 still wins the group
    // and team 1 is second. A seated entry holds the match, the side and the team: {77, 1, 3} puts
    // team 3 at home in match 77.
    g.globalMatchesPlayedInTheGroupArray[0] = 6;
    r = refreshGroupStandings(g, 1);
    ASSERT_EQ(r.seated.size(), 2u);
    EXPECT_EQ(r.seated[0], (SeatedTeam{77, 1, 3}));
    EXPECT_EQ(r.seated[1], (SeatedTeam{78, 2, 1}));
    EXPECT_EQ(g.globalMatchResults[77].homeTeamID, 3);
    EXPECT_EQ(g.globalMatchResults[78].awayTeamID, 1);
    // Group B's places are still open.
    EXPECT_EQ(g.globalMatchResults[77].awayTeamID, kPlaceholderTeamID);
    EXPECT_EQ(g.globalMatchResults[78].homeTeamID, kPlaceholderTeamID);
}

TEST(RefreshGroupStandings, AllLevelKeepTheDrawOrder) {
    Globals g = cupGlobals(16, true);
    createCup(g);
    // Index 2 is group 3, whose slots are 9 to 12. A count of 2 ends a matchday, so the positions
    // are refreshed here and still show no movement.
    g.globalMatchesPlayedInTheGroupArray[2] = 2;
    const GroupRefresh r = refreshGroupStandings(g, 3);
    EXPECT_EQ(r.order, (std::vector<int>{9, 10, 11, 12}));
    for (int id = 9; id <= 12; ++id) {
        EXPECT_EQ(changeArrow(g.globalTeamsData[id].position, g.globalTeamsData[id].prevPosition),
                  "change_arrows_yellow.png");
    }
}

TEST(RefreshLeagueTable, PositionsMoveOnlyAtARoundEndAndNotWhenResuming) {
    Globals g = leagueGlobals(4, "single");
    // A round of four teams has two matches, so one booked match with match 2 next lies inside
    // round 1.
    g.globalMatchID = 2;
    g.globalMatchesPlayedInTheRound = 1;  // within round 1
    setCounters(g, 3, {3, 1, 1, 1});
    g.globalSwappedPair = true;
    LeagueTableRefresh r = refreshLeagueTable(g, false);
    EXPECT_FALSE(g.globalSwappedPair);
    EXPECT_EQ(r.order, (std::vector<int>{3, 1, 2, 4}));
    EXPECT_FALSE(r.positionsMoved);
    EXPECT_FALSE(r.showsArrows);
    EXPECT_EQ(g.globalTeamsData[3].position, 3);

    // The state just after a round: the count is back at 0 and the round number has already moved
    // on.
    g.globalMatchID = 3;
    g.globalMatchesPlayedInTheRound = 0;
    g.globalLeagueRound = 2;
    r = refreshLeagueTable(g, true);  // a resume keeps the saved positions
    EXPECT_FALSE(r.positionsMoved);
    EXPECT_TRUE(r.showsArrows);
    EXPECT_EQ(g.globalTeamsData[3].position, 3);

    // The same state without the resume flag moves the positions. Had the resume moved them as
    // well, this second refresh would have stored 1 as the previous position and lost the climb
    // from 3.
    r = refreshLeagueTable(g, false);
    EXPECT_TRUE(r.positionsMoved);
    EXPECT_EQ(g.globalTeamsData[3].position, 1);
    EXPECT_EQ(g.globalTeamsData[3].prevPosition, 3);
    EXPECT_EQ(g.globalTeamsData[4].position, 4);
    EXPECT_EQ(g.globalTeamsData[1].position, 2);
}

TEST(RefreshLeagueTable, NoArrowsBeforeTheFirstMatch) {
    Globals g = leagueGlobals(4, "single");
    // With match 1 next, no round has ended, so there is no earlier table for an arrow to compare
    // with.
    g.globalMatchID = 1;
    EXPECT_FALSE(refreshLeagueTable(g, true).showsArrows);
}

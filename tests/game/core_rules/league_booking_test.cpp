/*
 * Plays results into a league held in Globals and checks the team counters, the match record and
 * the place in the fixture list that come out. A test sets teams and goals in the globals, hands
 * storedMatchResult(g) to bookLeagueMatch and reads the same Globals afterwards. globalMatchID
 * picks the record to fill, so a refused booking must leave both it and the counters as they were.
 */
#include "core/league_booking.h"

#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

using velmora::bookLeagueMatch;
using velmora::storedMatchResult;

using velmora::Globals;
using velmora::matchRecord;
using velmora::teamRecord;

namespace {

// A 4-team single league in slots 1..4 (teams 11..14) at its first match.
Globals fourTeamLeague() {
    Globals g = testing_support::startGlobals();
    g.globalNumberOfTeams = 4;
    g.globalRoundRobin = "single";
    for (int slot = 1; slot <= 4; ++slot) g.globalTeamArray[slot] = 10 + slot;
    // Four teams meeting once make 4 * 3 / 2 = 6 matches, so records 1 to 6 are in play and 7 is
    // the first ID past the end.
    for (int m = 1; m <= 6; ++m) g.globalMatchResults[m] = matchRecord{};
    g.globalMatchID = 1;
    g.globalLeagueRound = 1;
    g.globalMatchesPlayedInTheRound = 0;
    return g;
}

// The expected values below are written by position, so the field order here and in countersOf
// must stay the same.
struct Counters {
    int M, W, D, L, Gf, Ga, Gd, P;
    friend bool operator==(const Counters&, const Counters&) = default;
};
Counters countersOf(const teamRecord& t) {
    return {t.M, t.W, t.D, t.L, t.Gf, t.Ga, t.Gd, t.P};
}

}  // namespace

TEST(BookLeagueMatch, CountersAndRecordByResult) {
    struct Case {
        const char* what;
        int g1, g2;
        bool swapped;
        Counters player1, player2;
        int recordHome, recordAway;
    };
    // In each row the seventh counter is the fifth minus the sixth, and the eighth is 3, 1 or 0
    // for a win, draw or loss: 3:1 gives player 1 a 2 and a 3, player 2 a -2 and a 0.
    const Case cases[] = {
        {"draw 0:0", 0, 0, false, {1, 0, 1, 0, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 0, 1}, 0, 0},
        {"draw 1:1", 1, 1, false, {1, 0, 1, 0, 1, 1, 0, 1}, {1, 0, 1, 0, 1, 1, 0, 1}, 1, 1},
        {"home win", 3, 1, false, {1, 1, 0, 0, 3, 1, 2, 3}, {1, 0, 0, 1, 1, 3, -2, 0}, 3, 1},
        {"away win", 0, 2, false, {1, 0, 0, 1, 0, 2, -2, 0}, {1, 1, 0, 0, 2, 0, 2, 3}, 0, 2},
        // The human away side played as player 1 and won 3:0: the record keeps the fixture's order.
        {"swapped", 3, 0, true, {1, 1, 0, 0, 3, 0, 3, 3}, {1, 0, 0, 1, 0, 3, -3, 0}, 0, 3},
        // Too many red cards of player 1: 0:6.
        {"forfeit", 0, 6, false, {1, 0, 0, 1, 0, 6, -6, 0}, {1, 1, 0, 0, 6, 0, 6, 3}, 0, 6},
    };
    for (const Case& c : cases) {
        Globals g = fourTeamLeague();
        g.globalHomeTeam = c.swapped ? 13 : 11;  // pairing 1 of round 1 is slots 1 v 3
        g.globalAwayTeam = c.swapped ? 11 : 13;
        g.globalSwappedPair = c.swapped;
        g.globalGoalPlayer1 = c.g1;
        g.globalGoalPlayer2 = c.g2;
        ASSERT_TRUE(bookLeagueMatch(g, storedMatchResult(g))) << c.what;
        EXPECT_EQ(countersOf(g.globalTeamsData[g.globalHomeTeam]), c.player1) << c.what;
        EXPECT_EQ(countersOf(g.globalTeamsData[g.globalAwayTeam]), c.player2) << c.what;
        const matchRecord& r = g.globalMatchResults[1];
        EXPECT_TRUE(r.matchIsFinished);
        EXPECT_EQ(r.homeTeam90minScore, c.recordHome) << c.what;
        EXPECT_EQ(r.awayTeam90minScore, c.recordAway) << c.what;
        EXPECT_EQ(r.homeTeamID, 0);
        EXPECT_EQ(r.awayTeamID, 0);
        EXPECT_EQ(g.globalMatchID, 2);
    }
}

TEST(BookLeagueMatch, AdvancesTheRoundAfterItsLastPairing) {
    Globals g = testing_support::startGlobals();
    g.globalNumberOfTeams = 8;
    g.globalRoundRobin = "single";
    for (int slot = 1; slot <= 8; ++slot) g.globalTeamArray[slot] = slot;
    g.globalMatchID = 1;
    // Each row is the match ID, the matches played and the round after one booking. Eight teams
    // make 4 pairings a round, so the fourth booking turns 3 played into 0 and round 1 into 2.
    const std::tuple<int, int, int> after[] = {{2, 1, 1}, {3, 2, 1}, {4, 3, 1}, {5, 0, 2}, {6, 1, 2}};
    for (auto [id, played, round] : after) {
        g.globalHomeTeam = 1;
        g.globalAwayTeam = 2;
        ASSERT_TRUE(bookLeagueMatch(g, storedMatchResult(g)));
        EXPECT_EQ(g.globalMatchID, id);
        EXPECT_EQ(g.globalMatchesPlayedInTheRound, played);
        EXPECT_EQ(g.globalLeagueRound, round);
    }
}

TEST(BookLeagueMatch, NeverBooksTwiceOrPastTheLastMatch) {
    Globals g = fourTeamLeague();
    g.globalHomeTeam = 11;
    g.globalAwayTeam = 13;
    // A finished record refuses the booking, which keeps a second call from counting the match
    // twice.
    g.globalMatchResults[1].matchIsFinished = true;
    EXPECT_FALSE(bookLeagueMatch(g, storedMatchResult(g)));
    EXPECT_EQ(g.globalTeamsData[11].M, 0);
    EXPECT_EQ(g.globalMatchID, 1);

    g.globalMatchID = 7;  // past record 6
    EXPECT_FALSE(bookLeagueMatch(g, storedMatchResult(g)));
    EXPECT_EQ(g.globalMatchID, 7);
    EXPECT_EQ(g.globalTeamsData[11].M, 0);
}

/*
 * Checks how a finished match is written back into the globals, without opening a scene. Match
 * state goes through writeResultGlobals into the result globals, storedMatchResult reads them as
 * one value, and bookLeagueMatch adds that value to the team table and the fixture list.
 * handBackMatch is tested as the whole path, including the name of the scene that follows. The
 * league cases share one small league, built afresh for each row because booking changes it.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/league_booking.h"
#include "match/handback.h"

using namespace velmora;

namespace {

// A league of 8 on the default team table: fixture 5 between teams 3 (home) and 11.
Globals leagueOfEight() {
    Globals g;
    // Both teams get fresh records, so the totals after one booking are those of that match alone.
    for (int id : {3, 11}) {
        teamRecord team;
        team.ID = id;
        g.globalTeamsData[id] = team;
    }
    g.globalChallengeType = "league";
    g.globalNumberOfTeams = 8;
    g.globalMatchID = 5;
    g.globalMatchResults[5] = matchRecord{3, 11};
    return g;
}

}  // namespace

TEST(HandBack, LeagueBookingFollowsTheSidesAsTheyPlayed) {
    struct Case {
        const char* what;
        bool swapped;
        int g1, g2;
        // home (player 1) and away team records afterwards: W D L Gf Ga P
        std::array<int, 6> home, away;
        // These follow the fixture as drawn, with team 3 at home, while the columns above follow
        // the sides as played. In the third row team 11 wins 3-0 as player 1, so the fixture
        // stores 0 for its home team and 3 for its away team.
        int recordHome, recordAway;
    };
    const std::vector<Case> cases = {
        {"two humans draw", false, 1, 1, {0, 1, 0, 1, 1, 1}, {0, 1, 0, 1, 1, 1}, 1, 1},
        {"home wins", false, 2, 0, {1, 0, 0, 2, 0, 3}, {0, 0, 1, 0, 2, 0}, 2, 0},
        {"swapped pair, human wins", true, 3, 0, {1, 0, 0, 3, 0, 3}, {0, 0, 1, 0, 3, 0}, 0, 3},
        {"swapped pair, computer wins", true, 0, 2, {0, 0, 1, 0, 2, 0}, {1, 0, 0, 2, 0, 3}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals g = leagueOfEight();
        g.globalSwappedPair = c.swapped;
        // A swapped fixture is played with its away team as player 1.
        g.globalHomeTeam = c.swapped ? 11 : 3;
        g.globalAwayTeam = c.swapped ? 3 : 11;
        g.globalGoalPlayer1 = c.g1;
        g.globalGoalPlayer2 = c.g2;
        bookLeagueMatch(g, storedMatchResult(g));
        const teamRecord& h = g.globalTeamsData.at(g.globalHomeTeam);
        const teamRecord& a = g.globalTeamsData.at(g.globalAwayTeam);
        EXPECT_EQ(h.M, 1);
        EXPECT_EQ(a.M, 1);
        EXPECT_EQ((std::array<int, 6>{h.W, h.D, h.L, h.Gf, h.Ga, h.P}), c.home);
        EXPECT_EQ((std::array<int, 6>{a.W, a.D, a.L, a.Gf, a.Ga, a.P}), c.away);
        EXPECT_EQ(h.Gd, h.Gf - h.Ga);
        const matchRecord& r = g.globalMatchResults.at(5);
        EXPECT_TRUE(r.matchIsFinished);
        EXPECT_EQ(r.homeTeam90minScore, c.recordHome);
        EXPECT_EQ(r.awayTeam90minScore, c.recordAway);
        // Booking also moves on to the next fixture, from 5 to 6.
        EXPECT_EQ(g.globalMatchID, 6);
    }
}

TEST(HandBack, RoundRollsOverAfterItsLastMatch) {
    struct Case {
        int teams, played, round;
        int playedAfter, roundAfter;
    };
    // A round has half as many matches as there are teams. With 8 teams the fourth match (3
    // already played) sets the count back to 0 and raises the round, while the third only makes it
    // 3.
    const std::vector<Case> cases = {
        {8, 0, 1, 1, 1}, {8, 2, 1, 3, 1}, {8, 3, 1, 0, 2}, {4, 1, 3, 0, 4}, {4, 0, 3, 1, 3}, {16, 7, 2, 0, 3},
    };
    for (const Case& c : cases) {
        Globals g = leagueOfEight();
        g.globalNumberOfTeams = c.teams;
        g.globalHomeTeam = 3, g.globalAwayTeam = 11;
        g.globalMatchesPlayedInTheRound = c.played;
        g.globalLeagueRound = c.round;
        bookLeagueMatch(g, storedMatchResult(g));
        EXPECT_EQ(g.globalMatchesPlayedInTheRound, c.playedAfter) << c.teams << " " << c.played;
        EXPECT_EQ(g.globalLeagueRound, c.roundAfter) << c.teams << " " << c.played;
    }
}

TEST(HandBack, ResultGlobalsAndPenaltyWinner) {
    struct Case {
        int p1, p2;
        const char* toss;
        int before, after;
    };
    // More penalty goals decide, and on equal penalties the toss does. In the first four rows the
    // earlier value differs from the expected one, so a missing write shows. The last row has
    // nothing to decide and must leave the earlier 2 alone.
    const std::vector<Case> cases = {
        {5, 4, "", 0, 1},        {3, 4, "", 1, 2}, {2, 2, "player2", 1, 2},
        {2, 2, "player1", 2, 1}, {0, 0, "", 2, 2},
    };
    for (const Case& c : cases) {
        Globals g;
        MatchState s;
        s.player1Goals = 1, s.player2Goals = 1;
        s.player1PenaltyGoals = c.p1, s.player2PenaltyGoals = c.p2;
        s.penaltyHeadOrTailWinner = c.toss;
        g.globalPenaltyWinner = c.before;
        writeResultGlobals(g, s, "cup");
        EXPECT_EQ(g.globalPenaltyWinner, c.after);
        EXPECT_EQ(g.globalGoalPenaltyShootOutPlayer1, c.p1);
        EXPECT_EQ(g.globalGoalPlayer1, 1);
        EXPECT_TRUE(g.globalCupStartVar);
    }
    // Fresh globals, as the loop's cup results have set the cup flag on theirs.
    Globals g;
    MatchState s;
    writeResultGlobals(g, s, "friendly");
    EXPECT_FALSE(g.globalCupStartVar);
    EXPECT_EQ(sceneAfterMatch("league"), "league");
    EXPECT_EQ(sceneAfterMatch("friendly"), "menu");
    EXPECT_EQ(endControlsFor("cup").endLabel, "BACK TO THE CUP");
    EXPECT_TRUE(endControlsFor("friendly").rematchShown);
    EXPECT_FALSE(endControlsFor("friendly").storeCoinsNow);
}

TEST(HandBack, LeavingWritesTheResultBooksALeagueMatchAndNamesTheNextScene) {
    struct Case {
        const char* challenge;
        const char* scene;
        bool booked, cupStart;
    };
    for (const Case& c : {Case{"league", "league", true, false}, Case{"cup", "cup", false, true},
                          Case{"friendly", "menu", false, false}}) {
        SCOPED_TRACE(c.challenge);
        Globals g = leagueOfEight();
        g.globalHomeTeam = 3, g.globalAwayTeam = 11;
        MatchState s;
        s.player1Goals = 2, s.player2Goals = 1;
        EXPECT_EQ(handBackMatch(g, s, c.challenge), c.scene);
        // The result is written for every kind of match; only the league row also books it, which
        // the next three checks tell apart.
        EXPECT_EQ(storedMatchResult(g), (MatchResult{2, 1, 0, 0, 0, 0, 0}));
        EXPECT_EQ(g.globalMatchResults.at(5).matchIsFinished, c.booked);
        EXPECT_EQ(g.globalMatchID, c.booked ? 6 : 5);
        EXPECT_EQ(g.globalTeamsData.at(3).W, c.booked ? 1 : 0);
        EXPECT_EQ(g.globalCupStartVar, c.cupStart);
    }
}

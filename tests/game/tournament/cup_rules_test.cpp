/*
 * Checks the life of a cup match: who gets to play it, how its result is stored, who moves on and
 * when the cup stops. The tests set up a Globals with cupGlobals, call createCup and press play;
 * the last one writes match records by hand instead. A match between two computers comes back
 * already booked, while a match with a human needs a second step, in which handBack fills in the
 * score and registerCupMatchResult books it. All of this passes through the one Globals value, so
 * the calls must keep that order. Scripted draws pin down exact scores, and seeded random numbers
 * serve where the score does not matter.
 */
#include "tournament/cup_rules.h"

#include <gtest/gtest.h>

#include "tests/game/tournament/event_setup.h"
#include "tests/support/draw_script.h"
#include "tests/support/event_driver.h"
#include "tournament/cup_plan.h"

using namespace velmora;
using testing_support::DrawScript;
using testing_support::pressPlayNextCupMatch;
using testing_support::regularTimeDraws;
using tournament_test::cupGlobals;
using tournament_test::slotTeam;

namespace {

// What the match scene hands back, as played (player 1 first).
void handBack(Globals& g, int g1, int g2, int e1 = 0, int e2 = 0, int p1 = 0, int p2 = 0, int winner = -1) {
    // Scores and `winner` are from the players' point of view, not the fixture's. In a swapped
    // match player 1 is the away side, so a caller passing 2, 1 expects a record of 1:2.
    g.globalGoalPlayer1 = g1;
    g.globalGoalPlayer2 = g2;
    g.globalGoalExtraTimePlayer1 = e1;
    g.globalGoalExtraTimePlayer2 = e2;
    g.globalGoalPenaltyShootOutPlayer1 = p1;
    g.globalGoalPenaltyShootOutPlayer2 = p2;
    // The default of -1 leaves the value from the dispatch in place, which is how a shoot-out
    // without a winner is represented. Passing 0 would write that value explicitly.
    if (winner >= 0) g.globalPenaltyWinner = winner;
    g.globalCupStartVar = true;
}

// A draw source for paths that must not use chance. A call is reported as a failure, but the lower
// bound is still returned, so the code under test carries on with a number in range.
DrawNumber noDraws() {
    return [](int a, int b) -> int {
        ADD_FAILURE() << "unexpected draw " << a << ".." << b;
        return a;
    };
}

}  // namespace

TEST(PlayNextCupMatch, DispatchByControlsWithTheHumanAsPlayerOne) {
    // Each row sets who controls the two sides of the first match and what the dispatch must make
    // of it. A swap is expected just where a computer is at home to a human, so that the human is
    // player 1.
    struct Case {
        const char* what;
        bool knockout;
        bool homeHuman, awayHuman;
        DispatchKind kind;
        bool againstCPU, swapped;
    };
    const Case cases[] = {
        {"two humans", false, true, true, DispatchKind::play, false, false},
        {"computer at home", false, false, true, DispatchKind::play, true, true},
        {"human at home", false, true, false, DispatchKind::play, true, false},
        {"two computers", false, false, false, DispatchKind::simulated, false, false},
        {"knockout, computer at home", true, false, true, DispatchKind::play, true, true},
        {"knockout, human at home", true, true, false, DispatchKind::play, true, false},
    };
    for (const Case& c : cases) {
        std::set<int> humans;
        if (c.homeHuman) humans.insert(1);
        if (c.awayHuman) humans.insert(c.knockout ? 2 : 3);  // match 1 is slots 1 v 3, match 73 slots 1 v 2
        Globals g = cupGlobals(8, !c.knockout, humans);
        createCup(g);
        // Leftovers that the dispatch has to overwrite. Without them a row expecting no swap, or a
        // penalty winner of 0, could pass on values that were never set.
        g.globalSwappedPair = true;  // left by an earlier match
        g.globalPenaltyWinner = 2;
        g.globalIsAgainstCPU = false;
        engine::Random rng(5);
        // Read before the press, because a simulated match is booked at once and moves
        // globalMatchID on to the next fixture.
        const int home = g.globalMatchResults[g.globalMatchID].homeTeamID;
        const int away = g.globalMatchResults[g.globalMatchID].awayTeamID;
        const CupDispatch d = pressPlayNextCupMatch(g, drawsFrom(rng));
        EXPECT_EQ(d.kind, c.kind) << c.what;
        if (c.kind == DispatchKind::simulated) {
            ASSERT_TRUE(d.booking) << c.what;
            // The two-computer row is a group cup, so its first match has ID 1. Nothing is handed
            // to the match scene, and the checks below do not apply.
            EXPECT_TRUE(g.globalMatchResults[1].matchIsFinished);
            continue;
        }
        EXPECT_FALSE(d.booking);
        EXPECT_EQ(g.globalIsAgainstCPU, c.againstCPU) << c.what;
        EXPECT_EQ(g.globalSwappedPair, c.swapped) << c.what;
        // The globals name the sides as they are played, so a swap puts the fixture's away team
        // into globalHomeTeam. The match record itself keeps its orientation.
        EXPECT_EQ(g.globalHomeTeam, c.swapped ? away : home) << c.what;
        EXPECT_EQ(g.globalAwayTeam, c.swapped ? home : away) << c.what;
        // Only a knockout match has to produce a winner, so a group match gets neither extra time
        // nor a shoot-out.
        EXPECT_EQ(g.globalIsThereExtraTime, c.knockout) << c.what;
        EXPECT_EQ(g.globalIsTherePenaltyShootout, c.knockout) << c.what;
        EXPECT_EQ(g.globalPenaltyWinner, 0) << c.what;
        // Dispatching a match for play must leave its record open, since the booking takes place
        // after the score has come back.
        EXPECT_FALSE(g.globalMatchResults[g.globalMatchID].matchIsFinished);
    }
}

TEST(RegisterCupMatchResult, ASwappedGroupWinIsStoredInTheFixturesOrientation) {
    Globals g = cupGlobals(8, true, {3});  // match 1: computer slot 1 v human slot 3
    createCup(g);
    ASSERT_EQ(pressPlayNextCupMatch(g, noDraws()).kind, DispatchKind::play);
    ASSERT_TRUE(g.globalSwappedPair);
    // Player 1 is the human from slot 3, the fixture's away side, so this 2:1 win has to end up as
    // 1:2 in the record.
    handBack(g, 2, 1);
    const auto b = registerCupMatchResult(g, storedMatchResult(g), noDraws());
    ASSERT_TRUE(b);
    const matchRecord& r = g.globalMatchResults[1];
    EXPECT_EQ(r.homeTeam90minScore, 1);
    EXPECT_EQ(r.awayTeam90minScore, 2);
    // A group match leaves `winner` at 0 even when one side has won. The result shows in the
    // teams' W, L and P instead.
    EXPECT_EQ(r.winner, 0);
    const teamRecord& human = g.globalTeamsData[slotTeam(g, 3)];
    EXPECT_EQ(human.W, 1);
    EXPECT_EQ(human.P, 3);
    EXPECT_EQ(g.globalTeamsData[slotTeam(g, 1)].L, 1);
    EXPECT_EQ(b->lastMatch.homeName, g.globalTeamsData[slotTeam(g, 1)].shortName2);
    EXPECT_EQ(b->lastMatch.homeGoals, 1);
    EXPECT_EQ(b->lastMatch.awayGoals, 2);
    EXPECT_EQ(b->lastMatch.roundType, "Group");
    EXPECT_EQ(b->group, 1);
    EXPECT_EQ(b->page, 1);
    EXPECT_FALSE(b->groupRefresh.positionsMoved);  // the first match of the matchday
    // The flag is cleared once the score has been turned round, so it cannot turn the score of the
    // next match.
    EXPECT_FALSE(g.globalSwappedPair);
    EXPECT_EQ(b->nextMatchID, 2);
    // The counter array starts at 0 while `group` starts at 1, so group 1 is counted in element 0.
    EXPECT_EQ(g.globalMatchesPlayedInTheGroupArray[0], 1);
    EXPECT_EQ(g.globalMatchesPlayedInTheCup, 1);
}

TEST(RegisterCupMatchResult, ASwappedKnockoutWonOnPenalties) {
    Globals g = cupGlobals(8, false, {2});  // match 73: computer slot 1 v human slot 2
    createCup(g);
    ASSERT_EQ(pressPlayNextCupMatch(g, noDraws()).kind, DispatchKind::play);
    // The human wins the shoot-out 5:4 as player 1. Turned back to the fixture, both the tally and
    // the winner change sides: 4:5, won by side 2.
    handBack(g, 1, 1, 0, 0, 5, 4, 1);
    const auto b = registerCupMatchResult(g, storedMatchResult(g), noDraws());
    ASSERT_TRUE(b);
    const matchRecord& r = g.globalMatchResults[73];
    EXPECT_EQ(r.homeTeamPenaltyScore, 4);
    EXPECT_EQ(r.awayTeamPenaltyScore, 5);
    EXPECT_EQ(r.winner, 2);
    EXPECT_EQ(getMatchWinner(g, 73), 2);
    const int human = slotTeam(g, 2);
    EXPECT_EQ(g.globalWinnerID, human);
    // The winner of match 73 takes the home seat of match 77, and `progressed` reports the same
    // seat as match, side and team ID.
    EXPECT_EQ(g.globalMatchResults[77].homeTeamID, human);
    ASSERT_TRUE(b->progressed);
    EXPECT_EQ(*b->progressed, (SeatedTeam{77, 1, human}));
    EXPECT_EQ(b->lastMatch.winnerID, human);
    EXPECT_EQ(b->lastMatch.homePenaltyGoals, 4);
    EXPECT_EQ(b->lastMatch.roundType, "Knockout");
    // Manager points count the 1:1 as a draw for both.
    EXPECT_EQ(g.globalTeamsData[human].managerPointPosition, 100);
}

TEST(RegisterCupMatchResult, LevelWithoutAShootOutWinnerNeverBooksSideZero) {
    struct Case {
        const char* what;
        std::set<int> humans;  // match 73 is slots 1 v 2
        // The toss that has to be drawn, 1 for the home side and 2 for the away side. It is empty
        // when a computer takes part, because the computer then goes on without a toss.
        std::vector<int> coin;
        int recordWinner;
    };
    const Case cases[] = {
        {"human at home, computer away: the computer goes on", {1}, {}, 2},
        {"swapped: the computer home side goes on", {2}, {}, 1},
        {"two humans: a coin toss", {1, 2}, {2}, 2},
        {"two humans, the other toss", {1, 2}, {1}, 1},
    };
    for (const Case& c : cases) {
        Globals g = cupGlobals(8, false, c.humans);
        createCup(g);
        ASSERT_EQ(pressPlayNextCupMatch(g, noDraws()).kind, DispatchKind::play);
        // Quit in the shoot-out at 2:2: the match leaves `globalPenaltyWinner` as the dispatch set it.
        handBack(g, 1, 1, 0, 0, 2, 2);
        DrawScript coin(c.coin);
        const auto b = registerCupMatchResult(g, storedMatchResult(g), coin.source());
        ASSERT_TRUE(b) << c.what;
        EXPECT_TRUE(coin.finished()) << c.what;
        const matchRecord& r = g.globalMatchResults[73];
        EXPECT_EQ(r.winner, c.recordWinner) << c.what;
        // The record stores a side, whereas the winner global and the next match hold team IDs, so
        // the side is translated first.
        const int winner = c.recordWinner == 1 ? r.homeTeamID : r.awayTeamID;
        EXPECT_EQ(g.globalWinnerID, winner) << c.what;
        EXPECT_EQ(g.globalMatchResults[77].homeTeamID, winner) << c.what;
    }
}

TEST(SimulateCupMatch, KnockoutPartsOnlyWhereTheyDecide) {
    // Level after regular time and extra time: the shoot-out t : t - 1, extra-time goals kept.
    Globals g = cupGlobals(8, false);
    createCup(g);
    // One script serves both matches in this test. It is used up by the first press and then
    // filled again for the second.
    DrawScript script(regularTimeDraws(1, 1));
    script.add(regularTimeDraws(1, 1, 2));
    script.add({100, 99});  // tally 5, away wins
    const CupDispatch d = pressPlayNextCupMatch(g, script.source());
    ASSERT_EQ(d.kind, DispatchKind::simulated);
    EXPECT_TRUE(script.finished());
    // A copy, not a reference, because the variable is reused below for match 74.
    matchRecord r = g.globalMatchResults[73];
    EXPECT_EQ(r.homeTeamExtraTimeScore, 1);
    EXPECT_EQ(r.awayTeamExtraTimeScore, 1);
    EXPECT_EQ(r.homeTeamPenaltyScore, 4);
    EXPECT_EQ(r.awayTeamPenaltyScore, 5);
    EXPECT_EQ(r.winner, 2);
    EXPECT_EQ(getMatchWinner(g, 73), 2);

    // Decided in regular time: every extra-time and shoot-out goal 0.
    script.add(regularTimeDraws(3, 1));
    // The second match is given an extra-time goal and a shoot-out as well, to show that they do
    // not reach the record after a 3:1 in regular time.
    script.add(regularTimeDraws(1, 0, 2));
    script.add({100, 1});
    ASSERT_EQ(pressPlayNextCupMatch(g, script.source()).kind, DispatchKind::simulated);
    r = g.globalMatchResults[74];
    EXPECT_EQ(r.homeTeam90minScore, 3);
    EXPECT_EQ(
        r.homeTeamExtraTimeScore + r.awayTeamExtraTimeScore + r.homeTeamPenaltyScore + r.awayTeamPenaltyScore,
        0);
    EXPECT_EQ(getMatchWinner(g, 74), 1);
}

TEST(SimulateCupMatch, AGroupMatchDrawsEverythingButBooksRegularTime) {
    Globals g = cupGlobals(8, true);
    createCup(g);
    DrawScript script(regularTimeDraws(2, 2));
    // These draws would make the home side the winner if they counted. The match has to stay a 2:2
    // draw, with neither goal nor winner taken from them.
    script.add(regularTimeDraws(1, 0, 2));
    script.add({5, 1});
    ASSERT_EQ(pressPlayNextCupMatch(g, script.source()).kind, DispatchKind::simulated);
    EXPECT_TRUE(script.finished());
    const matchRecord& r = g.globalMatchResults[1];
    EXPECT_EQ(r.homeTeam90minScore, 2);
    EXPECT_EQ(r.awayTeam90minScore, 2);
    EXPECT_EQ(r.homeTeamExtraTimeScore + r.homeTeamPenaltyScore + r.winner, 0);
    EXPECT_EQ(g.globalTeamsData[slotTeam(g, 1)].D, 1);
    // Two goals, not three: the extra-time goal is kept out of the standings too.
    EXPECT_EQ(g.globalTeamsData[slotTeam(g, 1)].Gf, 2);
}

TEST(RegisterCupMatchResult, KnockoutAimsChangeOnlyWhenANewRoundBegins) {
    Globals g = cupGlobals(16, false);
    // Odd IDs get the higher level, so in each pairing the stronger side aims to go on (1) and the
    // weaker one does not (0).
    for (int id = 1; id <= 16; ++id) g.globalTeamsData[id].level = id % 2 ? 5 : 2;  // home sides stronger
    createCup(g);
    engine::Random rng(3);
    auto first = pressPlayNextCupMatch(g, drawsFrom(rng));
    ASSERT_TRUE(first.booking);
    ASSERT_TRUE(first.booking->knockoutAims);
    EXPECT_EQ(first.booking->knockoutAims->current, "R16");
    // One team has already lost by now, but its aim is still 1 or 0. Nobody is marked as out
    // before the whole round is finished.
    for (int id = 1; id <= 16; ++id) EXPECT_EQ(g.globalTeamsData[id].aimedPosition, id % 2 ? 1 : 0) << id;
    CupDispatch last;
    // Together with the first match this makes eight, the full round of 16, so the last booking is
    // the one that opens the quarter-finals.
    for (int i = 0; i < 7; ++i) last = pressPlayNextCupMatch(g, drawsFrom(rng));
    ASSERT_TRUE(last.booking);
    EXPECT_EQ(*last.booking->knockoutAims, (KnockoutLabels{"QF", "SF"}));
    int out = 0;
    // Counts the teams marked -1. Eight matches knock out eight teams whatever the random scores
    // were, so the seed does not affect the result.
    for (int id = 1; id <= 16; ++id) out += g.globalTeamsData[id].aimedPosition == -1;
    EXPECT_EQ(out, 8);
}

TEST(RegisterCupMatchResult, NothingAfterTheFinalAndNoSecondBooking) {
    Globals g = cupGlobals(8, false);
    createCup(g);
    engine::Random rng(9);
    // Four quarter-finals, two semi-finals and the final make seven matches.
    for (int i = 0; i < 7; ++i)
        ASSERT_EQ(pressPlayNextCupMatch(g, drawsFrom(rng)).kind, DispatchKind::simulated);
    EXPECT_TRUE(cupIsOver(g));
    EXPECT_EQ(g.globalMatchID, 79);
    EXPECT_EQ(g.globalCupRound, 8);
    // A full copy, so that the refused calls below can be compared with the state right after the
    // final.
    const Globals before = g;
    EXPECT_EQ(pressPlayNextCupMatch(g, drawsFrom(rng)).kind, DispatchKind::none);
    handBack(g, 3, 0);
    // A 3:0 is waiting in the globals, but match 79 is already finished, so it must neither be
    // counted nor replace the final's score.
    EXPECT_FALSE(registerCupMatchResult(g, storedMatchResult(g), drawsFrom(rng)));
    EXPECT_EQ(g.globalMatchesPlayedInTheCup, before.globalMatchesPlayedInTheCup);
    EXPECT_EQ(g.globalMatchResults[79].homeTeam90minScore,
              before.globalMatchResults.at(79).homeTeam90minScore);
    EXPECT_EQ(g.globalMatchID, 79);

    // A show that comes round twice for one returned match books it once.
    Globals h = cupGlobals(8, true, {1});
    createCup(h);
    ASSERT_EQ(pressPlayNextCupMatch(h, drawsFrom(rng)).kind, DispatchKind::play);
    handBack(h, 1, 0);
    ASSERT_TRUE(registerCupMatchResult(h, storedMatchResult(h), drawsFrom(rng)));
    // The first booking has moved the current match on to 2. With that record marked as finished,
    // the second call has no open match to book.
    h.globalMatchResults[2].matchIsFinished = true;  // as if the next record were already booked
    EXPECT_FALSE(registerCupMatchResult(h, storedMatchResult(h), drawsFrom(rng)));
    EXPECT_EQ(h.globalMatchesPlayedInTheCup, 1);
}

TEST(GetMatchWinner, TotalsThenTheShootOutWinner) {
    Globals g = cupGlobals(8, false);
    createCup(g);
    // The fields run: team IDs, regular time, extra time, shoot-out, winner, finished, each score
    // with home first. Here 2:2 and 1:1 add up to 3:3, so `winner` decides.
    g.globalMatchResults[73] = {1, 2, 2, 2, 1, 1, 5, 4, 1, true};
    // Regular and extra time total 2:3, so the away side wins although `winner` is 0.
    g.globalMatchResults[74] = {3, 4, 2, 2, 0, 1, 0, 0, 0, true};
    g.globalMatchResults[75] = {5, 6, 1, 0, 0, 0, 0, 0, 2, true};  // a stale winner is not read
    g.globalMatchResults[76] = {7, 8, 1, 0, 0, 0, 0, 0, 0, false};
    EXPECT_EQ(getMatchWinner(g, 73), 1);
    EXPECT_EQ(getMatchWinner(g, 74), 2);
    EXPECT_EQ(getMatchWinner(g, 75), 1);
    // 100 is the answer when there is no result, be it an unfinished match as here or an ID
    // without a match as below. It cannot be confused with side 1 or 2.
    EXPECT_EQ(getMatchWinner(g, 76), 100);
    EXPECT_EQ(getMatchWinner(g, 200), 100);
}

/*
 * Feeds scripted draws to the CPU match simulation and checks the scores, the shoot-out and the
 * order in which numbers are asked for. matchOf prepares two teams by level, simulate runs the
 * chosen parts and stores the result back, and resultOf gathers the seven result globals for one
 * comparison. A script has to supply the draws in the order the simulation takes them: four per
 * pair of chances, home side first, then the two shoot-out draws.
 */
#include "core/simulateCPUMatch.h"

#include <gtest/gtest.h>

#include "tests/support/draw_script.h"
#include "tests/support/game_harness.h"

using testing_support::chanceDraws;
using testing_support::DrawScript;
using testing_support::regularTimeDraws;
using velmora::simulateCPUMatch;
using velmora::SimulatedParts;

using velmora::Globals;
using velmora::matchRecord;
using velmora::teamRecord;

namespace {

// Two teams of the given levels in the hand-over; every result global set to a marker.
Globals matchOf(int homeLevel, int awayLevel) {
    Globals g = testing_support::startGlobals();
    g.globalHomeTeam = 1;
    g.globalAwayTeam = 2;
    g.globalTeamsData[1].level = homeLevel;
    g.globalTeamsData[2].level = awayLevel;
    // A 9 still there after a run shows that the simulation left that field alone, as the league
    // case expects for extra time and the shoot-out.
    g.globalGoalPlayer1 = g.globalGoalPlayer2 = 9;
    g.globalGoalExtraTimePlayer1 = g.globalGoalExtraTimePlayer2 = 9;
    g.globalGoalPenaltyShootOutPlayer1 = g.globalGoalPenaltyShootOutPlayer2 = 9;
    g.globalPenaltyWinner = 9;
    return g;
}

// The simulation as its screens run it: the two teams' levels in, the result stored back.
void simulate(Globals& g, SimulatedParts parts, const velmora::DrawNumber& draw) {
    // The result starts from the stored globals rather than from zeros, so parts that are not
    // drawn go back with the values they had.
    velmora::MatchResult result = velmora::storedMatchResult(g);
    simulateCPUMatch(result, g.globalTeamsData[g.globalHomeTeam].level,
                     g.globalTeamsData[g.globalAwayTeam].level, parts, draw);
    velmora::storeMatchResult(g, result);
}

struct Result {
    int g1, g2, e1, e2, p1, p2, winner;
    friend bool operator==(const Result&, const Result&) = default;
};
Result resultOf(const Globals& g) {
    return {g.globalGoalPlayer1,
            g.globalGoalPlayer2,
            g.globalGoalExtraTimePlayer1,
            g.globalGoalExtraTimePlayer2,
            g.globalGoalPenaltyShootOutPlayer1,
            g.globalGoalPenaltyShootOutPlayer2,
            g.globalPenaltyWinner};
}
// Lets a failed EXPECT_EQ print the score as text instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Result& r) {
    return os << r.g1 << ":" << r.g2 << " et " << r.e1 << ":" << r.e2 << " pen " << r.p1 << ":" << r.p2
              << " w" << r.winner;
}

}  // namespace

TEST(SimulateCPUMatch, DrawsInTheFixedOrderAndRanges) {
    Globals g = matchOf(3, 3);
    DrawScript script(regularTimeDraws(2, 1));
    script.add(regularTimeDraws(1, 0, 2));
    script.add({90, 49});
    simulate(g, SimulatedParts::full, script.source());
    ASSERT_TRUE(script.finished());
    ASSERT_EQ(script.asked().size(), 38u);
    // Seven chances a side in regular time and two in extra time, at two draws each, make 28 + 8 =
    // 36 draws of 1 to 100 before the shoot-out's tally.
    for (std::size_t i = 0; i < 36; ++i) EXPECT_EQ(script.asked()[i], std::make_pair(1, 100)) << i;
    EXPECT_EQ(script.asked()[36], std::make_pair(1, 250));
    EXPECT_EQ(script.asked()[37], std::make_pair(1, 100));
    // The full draw keeps every part as drawn: tally 5 from 90, home wins with 49 < 50.
    EXPECT_EQ(resultOf(g), (Result{2, 1, 1, 0, 5, 4, 1}));
}

TEST(SimulateCPUMatch, AChanceScoresOnlyWhenBothDrawsAreBelowTheValue) {
    struct Case {
        int homeLevel, awayLevel;
        int homeX, homeY, awayX, awayY;
        int homeGoals, awayGoals;
    };
    // The rows fit a home value of 50 plus 8 per level of difference, with the away side getting
    // the rest of 100: 4 v 2 gives 50 + 16 = 66 against 34, and 6 v 1 gives 90 against 10.
    const Case cases[] = {
        {3, 3, 49, 49, 49, 49, 1, 1},  // 50 : 50, both below
        {3, 3, 50, 1, 1, 50, 0, 0},    // a draw equal to the value misses
        {6, 1, 89, 89, 9, 9, 1, 1},    // 90 : 10, the weaker side needs both 9 or less
        {6, 1, 90, 1, 10, 9, 0, 0},   {1, 6, 9, 9, 89, 89, 1, 1}, {4, 2, 65, 65, 33, 33, 1, 1},  // 66 : 34
        {4, 2, 66, 1, 34, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Globals g = matchOf(c.homeLevel, c.awayLevel);
        DrawScript script({c.homeX, c.homeY, c.awayX, c.awayY});
        // The hand-written draws cover the first chance of each side; the other six miss, so the
        // score shows that one chance alone.
        script.add(regularTimeDraws(0, 0, 6));
        simulate(g, SimulatedParts::regularTime, script.source());
        EXPECT_EQ(g.globalGoalPlayer1, c.homeGoals) << c.homeLevel << " v " << c.awayLevel;
        EXPECT_EQ(g.globalGoalPlayer2, c.awayGoals) << c.homeLevel << " v " << c.awayLevel;
    }
}

TEST(SimulateCPUMatch, ShootOutTallyBoundaries) {
    // The pairs sit on both sides of each step, such as 9 with tally 2 and 10 with tally 3, and
    // the ends 1 and 250 are the limits of that draw.
    const std::pair<int, int> cases[] = {{1, 2},   {9, 2},   {10, 3},  {39, 3},  {40, 4},
                                         {89, 4},  {90, 5},  {159, 5}, {160, 6}, {209, 6},
                                         {210, 7}, {239, 7}, {240, 8}, {250, 8}};
    for (auto [z, t] : cases) EXPECT_EQ(velmora::shootOutTally(z), t) << z;
}

TEST(SimulateCPUMatch, ShootOutWinnerByLevelDifference) {
    struct Case {
        int homeLevel, awayLevel, w;
        int winner;
    };
    // Home wins below 50 + 2d: 49 in 100 at equal levels, not 50.
    const Case cases[] = {{3, 3, 49, 1}, {3, 3, 50, 2}, {6, 1, 59, 1},
                          {6, 1, 60, 2}, {1, 6, 39, 1}, {1, 6, 40, 2}};
    for (const Case& c : cases) {
        Globals g = matchOf(c.homeLevel, c.awayLevel);
        DrawScript script(regularTimeDraws(0, 0));
        script.add(regularTimeDraws(0, 0, 2));
        // A draw of 250 gives tally 8, so the winner has 8 and the loser one less. At 6 v 1 the
        // limit is 50 + 2 * 5 = 60: 59 is a home win, 60 an away win.
        script.add({250, c.w});
        simulate(g, SimulatedParts::full, script.source());
        EXPECT_EQ(g.globalPenaltyWinner, c.winner) << c.homeLevel << " v " << c.awayLevel << " w " << c.w;
        const int winnerGoals =
            c.winner == 1 ? g.globalGoalPenaltyShootOutPlayer1 : g.globalGoalPenaltyShootOutPlayer2;
        const int loserGoals =
            c.winner == 1 ? g.globalGoalPenaltyShootOutPlayer2 : g.globalGoalPenaltyShootOutPlayer1;
        EXPECT_EQ(winnerGoals, 8);
        EXPECT_EQ(loserGoals, 7);
    }
}

TEST(SimulateCPUMatch, EachVariantKeepsOrZeroesItsParts) {
    struct Case {
        const char* what;
        SimulatedParts parts;
        int g1, g2, e1, e2;
        Result expected;
    };
    const Case cases[] = {
        // The cup keeps extra time and the shoot-out only where the score before them is level;
        // the drawn winner stays in every case.
        {"cup, decided in regular time", SimulatedParts::decidingParts, 2, 1, 1, 1, {2, 1, 0, 0, 0, 0, 2}},
        {"cup, decided in extra time", SimulatedParts::decidingParts, 1, 1, 1, 0, {1, 1, 1, 0, 0, 0, 2}},
        {"cup, to the shoot-out", SimulatedParts::decidingParts, 1, 1, 1, 1, {1, 1, 1, 1, 2, 3, 2}},
        {"friendly keeps all", SimulatedParts::full, 2, 1, 1, 1, {2, 1, 1, 1, 2, 3, 2}},
        // The league draws regular time only and leaves the others as they were.
        {"league", SimulatedParts::regularTime, 2, 1, 0, 0, {2, 1, 9, 9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        Globals g = matchOf(4, 4);
        DrawScript script(regularTimeDraws(c.g1, c.g2));
        // The league case must not get these extra draws, as finished() would then report unused
        // ones.
        if (c.parts != SimulatedParts::regularTime) {
            script.add(regularTimeDraws(c.e1, c.e2, 2));
            script.add({20, 80});  // tally 3, away wins 3:2
        }
        simulate(g, c.parts, script.source());
        EXPECT_TRUE(script.finished()) << c.what;
        EXPECT_EQ(resultOf(g), c.expected) << c.what;
    }
}

TEST(SimulateCPUMatch, AFixedSeedGivesTheSameResult) {
    engine::Random a(42), b(42);
    Globals g1 = matchOf(5, 2), g2 = matchOf(5, 2);
    // Both sides go on drawing from their own generator, so the 20 rounds compare a whole sequence
    // and not only the first draws.
    for (int i = 0; i < 20; ++i) {
        simulate(g1, SimulatedParts::decidingParts, velmora::drawsFrom(a));
        simulate(g2, SimulatedParts::decidingParts, velmora::drawsFrom(b));
        ASSERT_EQ(resultOf(g1), resultOf(g2));
        // The limits are the numbers of chances a side has, 7 in regular time and 2 in extra time.
        EXPECT_LE(g1.globalGoalPlayer1, 7);
        EXPECT_LE(g1.globalGoalExtraTimePlayer1, 2);
    }
}

// What the simulated-result panel of a friendly reads, under each extra-time and shoot-out
// setting.

#include "event/result_panel.h"

#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

namespace {

using velmora::Globals;
using velmora::simulatedResultTexts;

TEST(SimulatedResultTexts, ScoresAndTheShootOutRowUnderEachSetting) {
    const struct {
        bool extraTime, penalty;
        int g1, g2, e1, e2;
        const char* home;
        const char* away;
        bool shootOut;
    } cases[] = {
        {true, true, 2, 1, 1, 1, "2", "1", false},                 // decided in regular time
        {true, true, 1, 1, 1, 0, "(1)    2", "1    (1)", false},   // decided in extra time
        {true, true, 1, 1, 0, 0, "(1)    1", "1    (1)", true},    // level after extra time
        {true, false, 0, 0, 1, 1, "(0)    1", "1    (0)", false},  // level, no shoot-out
        {false, true, 2, 2, 2, 0, "2", "2", true},                 // no extra time: straight to it
        {false, false, 0, 0, 0, 0, "0", "0", false},               // nobody wins
    };
    for (const auto& c : cases) {
        Globals g = testing_support::startGlobals();
        g.globalHomeTeam = 22;
        g.globalAwayTeam = 51;
        g.globalIsThereExtraTime = c.extraTime;
        g.globalIsTherePenaltyShootout = c.penalty;
        g.globalGoalPlayer1 = c.g1;
        g.globalGoalPlayer2 = c.g2;
        g.globalGoalExtraTimePlayer1 = c.e1;
        g.globalGoalExtraTimePlayer2 = c.e2;
        g.globalGoalPenaltyShootOutPlayer1 = 5;
        g.globalGoalPenaltyShootOutPlayer2 = 4;
        const auto t = simulatedResultTexts(g, velmora::storedMatchResult(g));
        SCOPED_TRACE(std::string(c.home) + " : " + c.away);
        EXPECT_EQ(t.homeName, g.globalTeamsData[22].shortName);
        EXPECT_EQ(t.awayName, g.globalTeamsData[51].shortName);
        EXPECT_EQ(t.homeScore, c.home);
        EXPECT_EQ(t.awayScore, c.away);
        EXPECT_EQ(t.shootOutShown, c.shootOut);
        EXPECT_EQ(t.homeShootOut, "5");
        EXPECT_EQ(t.awayShootOut, "4");
    }
}

}  // namespace

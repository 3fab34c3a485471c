/*
 * Turns match counters into the values that the panels show. possessionPercent feeds the last row
 * of statisticsRows, whose goals row adds regular and extra time; the ticker and the headings
 * depend on their arguments alone.
 */
#include <gtest/gtest.h>

#include "match/statistics.h"

using namespace velmora;

TEST(Statistics, PossessionInWholeNumbers) {
    struct Case {
        long p1, p2, shared;
        int pc1;
    };
    // Shared possession counts half for each player and player 1's part is rounded up: (120 + 15)
    // / 210 is 64.3, so 65. Exact results such as 7 / 25 must stay 28, and no possession at all
    // gives 50 instead of a division by zero.
    const std::vector<Case> cases = {
        {120, 60, 30, 65}, {100, 100, 1, 50}, {7, 18, 0, 28}, {1, 2, 0, 34},   {0, 5, 0, 0},
        {5, 0, 0, 100},    {0, 0, 7, 50},     {0, 0, 0, 50},  {14, 36, 0, 28}, {1, 0, 1, 75},
    };
    for (const Case& c : cases) {
        const Possession p = possessionPercent(c.p1, c.p2, c.shared);
        EXPECT_EQ(p.player1, c.pc1) << c.p1 << " " << c.p2 << " " << c.shared;
        EXPECT_EQ(p.player1 + p.player2, 100);
    }
}

TEST(Statistics, RowsByPitch) {
    MatchState s;
    s.player1Goals = 1, s.player2Goals = 1, s.player1GoalsExtraTime = 2;
    s.player1Corners = 4, s.player2RedCards = 1;
    s.player1Possession = 120, s.player2Possession = 60, s.player1AND2Possession = 30;
    const auto grass = statisticsRows(s, true);
    // Asserted, not just expected, because the lines below index up to row 5.
    ASSERT_EQ(grass.size(), 6u);
    EXPECT_EQ(grass[0].home, "3");
    EXPECT_EQ(grass[0].away, "1");
    EXPECT_EQ(grass[1].label, "ATTACKS");
    EXPECT_EQ(grass[2].home, "4");
    EXPECT_EQ(grass[4].away, "1");
    EXPECT_EQ(grass[5].home, "65%");
    EXPECT_EQ(grass[5].away, "35%");
    EXPECT_EQ(statisticsRows(s, false)[1].label, "ATTACKING SHOTS");
}

TEST(Statistics, TickerDigits) {
    struct Case {
        int home, away;
        std::array<int, 4> digits;
    };
    // Two slots per side, with 10 marking a slot that has no digit. A single-digit score keeps
    // next to the middle, so the spare slot comes first for home and last for away.
    const std::vector<Case> cases = {
        {1, 0, {10, 1, 0, 10}}, {7, 3, {10, 7, 3, 10}}, {10, 0, {1, 0, 0, 10}},
        {0, 10, {10, 0, 1, 0}}, {12, 15, {1, 2, 1, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(tickerDigits(c.home, c.away), c.digits) << c.home << ":" << c.away;
}

TEST(Statistics, IntroHeadings) {
    EXPECT_EQ(introStageLine("league", 7, 0), "R O U N D   7");
    EXPECT_EQ(introStageLine("league", 10, 0), "R O U N D   1 0");
    EXPECT_EQ(introStageLine("league", 12, 0), "R O U N D   1 2");
    EXPECT_EQ(introStageLine("cup", 0, 8), "F I N A L");
    // A cup match takes its heading from the third argument, a league match from the second.
    EXPECT_EQ(introStageLine("cup", 0, 2), "G R O U P   S T A G E   \u2013   R O U N D   2");
    EXPECT_EQ(introStageLine("cup", 0, 4), "R O U N D   O F   3 2");
    EXPECT_EQ(introStageLine("friendly", 3, 3), "");
    EXPECT_EQ(introTitle("cup"), "C U P   O F   N A T I O N S   M A T C H");
    EXPECT_EQ(introTitle("friendly"), "F R I E N D L Y   M A T C H");
    EXPECT_EQ(cpuPanelTitle("league"),
              "V E L M O R A   S O C C E R   L E A G U E   O F   N A T I O N S   M A T C H");
}

// The cup screen's displays as plain tables: the chart's slot numbering, the rounds it shows and
// its background per format; the panel a fixtures page stands on; the manager list's window by
// percent and its glide; the goal difference as tables show it; and the panels every view uses.

#include <gtest/gtest.h>

#include "core/event_formats.h"
#include "tests/game/cup_screen/cup_driver.h"
#include "tournament/cup_plan.h"

using namespace velmora;
using namespace cup_test;

TEST(KnockoutChartSlots, NumberingFollowsTheMatchIDs) {
    const struct {
        int slot, matchID, side, round;
        bool upper;
    } cases[] = {
        {1, 49, 1, 1, true},   {2, 49, 2, 1, true},  {16, 56, 2, 1, true},  {17, 57, 1, 1, false},
        {32, 64, 2, 1, false}, {33, 65, 1, 2, true}, {40, 68, 2, 2, true},  {41, 69, 1, 2, false},
        {48, 72, 2, 2, false}, {49, 73, 1, 3, true}, {52, 74, 2, 3, true},  {53, 75, 1, 3, false},
        {57, 77, 1, 4, true},  {58, 77, 2, 4, true}, {59, 78, 1, 4, false}, {60, 78, 2, 4, false},
        {61, 79, 1, 5, true},  {62, 79, 2, 5, true},
    };
    for (const auto& c : cases) {
        const ChartSlot s = chartSlot(c.slot);
        EXPECT_EQ(s.matchID, c.matchID) << c.slot;
        EXPECT_EQ(s.side, c.side) << c.slot;
        EXPECT_EQ(s.round, c.round) << c.slot;
        if (c.round < 5) {
            EXPECT_EQ(s.upper, c.upper) << c.slot;
        }
        EXPECT_EQ(chartSlotOf(c.matchID, c.side), c.slot);
    }
    // Box sizes by round, and every later slot in line with the pair whose winner it takes.
    EXPECT_FLOAT_EQ(chartSlot(1).boxWidth, 14);
    EXPECT_FLOAT_EQ(chartSlot(1).boxHeight, 9);
    EXPECT_FLOAT_EQ(chartSlot(40).boxWidth, 21);
    EXPECT_FLOAT_EQ(chartSlot(57).boxHeight, 14);
    EXPECT_FLOAT_EQ(chartSlot(61).boxWidth, 24);
    EXPECT_FLOAT_EQ(chartSlot(62).boxHeight, 16);
    for (int m = 49; m <= 76; ++m) {
        const auto next = nextRoundSlot(m);
        ASSERT_TRUE(next);
        const ChartSlot to = chartSlot(chartSlotOf(next->matchID, next->side));
        EXPECT_FLOAT_EQ(to.x, (chartSlot(chartSlotOf(m, 1)).x + chartSlot(chartSlotOf(m, 2)).x) / 2) << m;
        EXPECT_EQ(to.upper, chartSlot(chartSlotOf(m, 1)).upper) << m;
    }
    // 49's and 50's winners meet in 65, whose slots 33 and 34 stand under their brackets.
    EXPECT_FLOAT_EQ(chartSlot(33).x, (chartSlot(1).x + chartSlot(2).x) / 2);
    EXPECT_FLOAT_EQ(chartSlot(34).x, (chartSlot(3).x + chartSlot(4).x) / 2);
    // The top row runs 49..56 from the left, the bottom row 57..64; the final in the middle.
    EXPECT_LT(chartSlot(1).x, chartSlot(16).x);
    EXPECT_LT(chartSlot(1).y, chartSlot(33).y);
    EXPECT_GT(chartSlot(17).y, chartSlot(41).y);
    EXPECT_FLOAT_EQ(chartSlot(61).y, 0);
    EXPECT_FLOAT_EQ(chartSlot(1).y, -chartSlot(17).y);
}

TEST(KnockoutChartSlots, ShownRoundsAndBackgroundByFormat) {
    const struct {
        int teams;
        bool groups;
        int first, firstShownSlot;
        float height;
    } cases[] = {
        {8, true, 77, 57, 106},   {8, false, 73, 49, 170}, {16, true, 73, 49, 170},
        {16, false, 65, 33, 220}, {32, true, 65, 33, 220}, {32, false, 49, 1, 270},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.teams) + (c.groups ? " groups" : " knockout"));
        Globals g = testing_support::startGlobals();
        g.globalNumberOfTeams = c.teams;
        g.globalGroupStage = c.groups;
        EXPECT_EQ(firstKnockoutMatch(c.teams, c.groups), c.first);
        EXPECT_FLOAT_EQ(chartBackgroundHeight(c.first), c.height);
        KnockoutChart chart(g);
        EXPECT_FLOAT_EQ(chart.background().height(), c.height);
        for (int s = 1; s <= kChartSlots; ++s) {
            const bool shown = s >= c.firstShownSlot;
            EXPECT_EQ(chart.slotShown(s), shown) << s;
            EXPECT_EQ(chart.box(s).isVisible, shown) << s;
            EXPECT_EQ(chart.question(s).isVisible, shown) << s;
            EXPECT_FLOAT_EQ(chart.box(s).alpha, 0.6f);
            EXPECT_FALSE(chart.score(s).isVisible);
            EXPECT_FALSE(chart.pen(s).isVisible);
            if (engine::Line* b = chart.bracket(s)) {
                EXPECT_EQ(b->isVisible, shown) << s;
            }
        }
        // Every shown slot stays inside the background.
        for (int s = c.firstShownSlot; s <= kChartSlots; ++s) {
            const engine::Bounds box = chart.name(s).contentBounds();
            EXPECT_GE(box.yMin, -c.height / 2) << s;
            EXPECT_LE(box.yMax, c.height / 2) << s;
        }
    }
}

// A chart filled from records: scores after 90 minutes, after extra time, and the shoot-out
// winner's mark; team 51's box goes square.
TEST(KnockoutChartSlots, ScoresAndShootOutMarks) {
    Globals g = testing_support::startGlobals();
    g.globalNumberOfTeams = 8;
    g.globalGroupStage = false;
    g.globalTeamArray = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 51}, {7, 7}, {8, 8}};
    createCup(g);
    engine::Group layer;
    CupPools pools(g, layer);
    KnockoutChart chart(g);
    auto book = [&](int m, int h, int a, int eh, int ea, int winner) {
        matchRecord& r = g.globalMatchResults[m];
        r.homeTeam90minScore = h, r.awayTeam90minScore = a;
        r.homeTeamExtraTimeScore = eh, r.awayTeamExtraTimeScore = ea;
        r.winner = winner;
        r.matchIsFinished = true;
    };
    book(73, 2, 0, 0, 0, 0);
    book(74, 1, 1, 1, 0, 0);
    book(75, 1, 1, 0, 0, 2);
    chart.refresh(pools);
    EXPECT_EQ(chart.score(49).text(), "2");
    EXPECT_EQ(chart.score(50).text(), "0");
    EXPECT_FALSE(chart.pen(49).isVisible || chart.pen(50).isVisible);
    EXPECT_EQ(chart.score(51).text(), "2");
    EXPECT_EQ(chart.score(52).text(), "1");
    EXPECT_FALSE(chart.pen(51).isVisible || chart.pen(52).isVisible);
    EXPECT_EQ(chart.score(53).text(), "1");
    EXPECT_FALSE(chart.pen(53).isVisible);
    EXPECT_TRUE(chart.pen(54).isVisible);
    EXPECT_TRUE(chart.colon(75).isVisible);
    EXPECT_FALSE(chart.colon(76).isVisible);
    EXPECT_FALSE(chart.score(55).isVisible);
    // Team 51 (slot 6, away in match 75): a square box and a square flag.
    EXPECT_FLOAT_EQ(chart.box(54).width(), chart.box(54).height());
    EXPECT_FLOAT_EQ(pools.flag(51, 3)->width(), 14);
    EXPECT_FLOAT_EQ(pools.flag(51, 3)->height(), 14);
    EXPECT_EQ(chart.name(57).text(), g.globalTeamsData.at(75).shortName);  // not decided yet
    EXPECT_TRUE(chart.question(57).isVisible);
}

TEST(FixturesPanel, ChosenByThePage) {
    const struct {
        const char* page;
        int teams, rows;
    } cases[] = {{"Final", 8, 1},
                 {"Semi Finals", 32, 2},
                 {"Quarter Finals", 16, 4},
                 {"Group Round 1", 8, 4},
                 {"Group Round 1", 16, 8},
                 {"Round of 16", 32, 8},
                 {"Round of 32  (1 – 16)", 32, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(fixturesPanelRows(c.page, c.teams), c.rows) << c.page << " " << c.teams;
}

TEST(GroupTableTexts, GoalDifferenceAndHeadings) {
    EXPECT_EQ(gdText(3), "+3");
    EXPECT_EQ(gdText(0), "  0");
    EXPECT_EQ(gdText(-2), "-2");
    EXPECT_EQ(groupHeading(1), "GROUP A");
    EXPECT_EQ(groupHeading(8), "GROUP H");
    EXPECT_EQ(groupPageTitle(0), "Groups A\u2013B");
    EXPECT_EQ(groupPageTitle(3), "Groups G\u2013H");
    EXPECT_EQ(groupPageOf(1), 0);
    EXPECT_EQ(groupPageOf(4), 1);
    EXPECT_EQ(groupPageOf(7), 3);
}

TEST(ManagerListScroll, WindowByPercent) {
    const std::pair<int, int> cases[] = {{0, 1}, {6, 1}, {7, 2}, {50, 9}, {99, 16}, {100, 17}};
    for (const auto& [percent, start] : cases)
        EXPECT_EQ(ManagerListScroll::windowStart(percent), start) << percent;
    EXPECT_EQ(managerListSize(8).window, 8);
    EXPECT_FLOAT_EQ(managerListSize(8).pitch, 17);
    EXPECT_FLOAT_EQ(managerListSize(8).flagWidth, 16);
    EXPECT_EQ(managerListSize(16).window, 16);
    EXPECT_FLOAT_EQ(managerListSize(16).pitch, 14);
    EXPECT_EQ(managerListSize(32).window, 16);
    EXPECT_FLOAT_EQ(managerListSize(32).flagHeight, 9);
}

TEST(ManagerListScroll, MomentumAndGlide) {
    const std::pair<float, int> moves[] = {{-30, 100}, {-20, 100}, {-3, 15},  {-0.3f, 2},
                                           {0.5f, -2}, {12, -60},  {25, -100}};
    for (const auto& [dy, count] : moves) EXPECT_EQ(ManagerListScroll::momentumOf(dy), count) << dy;

    // A move of 30 units up counts as 20: count 100, the offset running down 19.8, 19.6, ...
    ManagerListScroll s;
    s.press(300);
    s.move(270);
    EXPECT_EQ(s.count, 100);
    s.release();
    EXPECT_TRUE(s.step());
    EXPECT_NEAR(s.offset, -19.8, 1e-9);
    EXPECT_TRUE(s.step());
    EXPECT_NEAR(s.offset, -39.4, 1e-9);
    EXPECT_EQ(s.percent, 13);
    int frames = 2;
    while (s.count != 0) {
        s.step();
        ++frames;
    }
    EXPECT_EQ(frames, 100);
    EXPECT_DOUBLE_EQ(s.offset, -300);
    EXPECT_EQ(s.percent, 100);
    EXPECT_FALSE(s.step());

    // A downward fling runs back up, never past the top: c(c - 1) / 10 units in all.
    s.press(100);
    s.move(102);
    EXPECT_EQ(s.count, -10);
    while (s.count != 0) s.step();
    EXPECT_NEAR(s.offset, -300 + 9, 1e-9);
    s.press(100);
    s.move(130);
    while (s.count != 0) s.step();
    EXPECT_DOUBLE_EQ(s.offset, 0);

    // A held slider sets the offset from its percent and stops the glide.
    s.count = 50;
    s.held = true;
    s.percent = 40;
    EXPECT_TRUE(s.step());
    EXPECT_EQ(s.count, 0);
    EXPECT_DOUBLE_EQ(s.offset, -120);
}

// The league displays' texts and sizes as plain tables, and the sizes as drawn on the screen.

#include <gtest/gtest.h>

#include "tests/game/league/league_support.h"

using namespace league_test;
using namespace velmora;

TEST(LeagueDisplays, GoalDifferenceTexts) {
    const struct {
        int gd;
        const char* text;
    } cases[] = {{3, "+3"}, {12, "+12"}, {0, "  0"}, {-1, "-1"}, {-15, "-15"}};
    for (const auto& c : cases) EXPECT_EQ(goalDifferenceText(c.gd), c.text) << c.gd;
}

TEST(LeagueDisplays, DifTextsAndColours) {
    const engine::Color green{0, 1, 0, 1}, red{1, 0, 0, 1}, yellow{1, 1, 0, 1};
    const struct {
        int aim, position;
        DifCell cell;
    } cases[] = {
        {3, 1, {"+2", green}}, {1, 3, {"-2", red}}, {4, 4, {" \u2013", yellow}}, {16, 1, {"+15", green}}};
    for (const auto& c : cases)
        EXPECT_EQ(managerDifCell(c.aim, c.position), c.cell) << c.aim << " " << c.position;
}

TEST(LeagueDisplays, LineAndFlagSizes) {
    const struct {
        int teams, teamID;
        float line, flagW, flagH;
    } cases[] = {
        {4, 1, 17, 16, 11}, {8, 1, 17, 16, 11}, {8, 51, 17, 11, 11}, {16, 1, 14, 14, 9}, {16, 51, 14, 9, 9}};
    for (const auto& c : cases) {
        const LineSizes s = teamTableSizes(c.teams);
        EXPECT_FLOAT_EQ(s.line, c.line) << c.teams;
        EXPECT_EQ(flagSize(c.teamID, s), (engine::Vec2{c.flagW, c.flagH})) << c.teams << " " << c.teamID;
    }
    EXPECT_EQ(flagSize(1, kFixtureLineSizes), (engine::Vec2{16, 11}));
    EXPECT_EQ(flagSize(51, kFixtureLineSizes), (engine::Vec2{11, 11}));
}

namespace {

// The height of the frame drawn around row i's flag, and the gap to the next row.
float frameHeight(const TeamRowsDisplay& d, int row, int side = 0) {
    return d.frame(row, side).height();
}

}  // namespace

// A 16-team league with team 51 in slot 2: 14-unit lines and 14 by 9 flags in the table and
// the manager table, team 51's square; the fixtures list keeps 18-unit lines and 16 by 11.
// Before any round is scored the manager table's Pos and Dif are dashes in the pale colour.
TEST(LeagueDisplays, SixteenTeamsAsDrawn) {
    GameHarness h;
    std::vector<int> ids = tournament_test::firstTeams(16);
    ids[1] = 51;
    LeagueScene* s = enterLeague(h, 16, "single", {}, ids);
    ASSERT_NE(s, nullptr);
    for (TeamRowsDisplay* d :
         {static_cast<TeamRowsDisplay*>(&s->table()), static_cast<TeamRowsDisplay*>(&s->managers())}) {
        EXPECT_EQ(d->rows(), 16);
        EXPECT_FLOAT_EQ(d->frame(2).y - d->frame(1).y, 14);
        EXPECT_FLOAT_EQ(d->pieces(1).flag->width(), 14);
        EXPECT_FLOAT_EQ(d->pieces(1).flag->height(), 9);
        EXPECT_FLOAT_EQ(d->pieces(51).flag->width(), 9);
        EXPECT_FLOAT_EQ(d->frame(2).width(), 9);
        EXPECT_FLOAT_EQ(frameHeight(*d, 2), 9);
        EXPECT_FLOAT_EQ(d->pieces(51).flag->y, d->frame(2).y);
    }
    LeagueFixturesList& f = s->fixtures();
    EXPECT_EQ(f.rows(), 8);
    EXPECT_FLOAT_EQ(f.frame(2).y - f.frame(1).y, 18);
    EXPECT_FLOAT_EQ(f.pieces(1).flag->width(), 16);
    EXPECT_FLOAT_EQ(f.pieces(51).flag->width(), 11);
    EXPECT_FLOAT_EQ(f.pieces(51).flag->height(), 11);
    // Round 1: slot 2 at home to slot 10, in row 2.
    press(h, "submenu_buttons_fixtures results");
    EXPECT_FLOAT_EQ(f.frame(2, 0).width(), 11);
    EXPECT_FLOAT_EQ(f.frame(2, 1).width(), 16);
    EXPECT_FLOAT_EQ(f.pieces(51).flag->x, f.frame(2, 0).x);
    h.shot("league_fixtures_16_new");

    LeagueManagerTable& m = s->managers();
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(m.cell(i, LeagueManagerTable::Pos).text(), "\u2013");
        EXPECT_EQ(m.cell(i, LeagueManagerTable::Dif).text(), "\u2013");
        EXPECT_EQ(m.cell(i, LeagueManagerTable::Dif).color, h.g().Colour15);
        EXPECT_EQ(
            m.cell(i, LeagueManagerTable::Aim).text(),
            std::to_string(
                h.g().globalTeamsData.at(m.shownTeams()[static_cast<std::size_t>(i - 1)]).aimedPosition));
    }
    press(h, "submenu_buttons_manager points");
    h.shot("league_managers_16_new");
    for (int k = 0; k < 8; ++k) press(h, "submenu_buttons_play next match");
    for (int i = 1; i <= 16; ++i) {
        const teamRecord& t = h.g().globalTeamsData.at(m.shownTeams()[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(m.cell(i, LeagueManagerTable::Dif).color,
                  managerDifCell(t.aimedPosition, t.position).colour);
    }
    h.driver().wait(700);
    h.shot("league_managers_16_round1");
    press(h, "submenu_buttons_league table");
    h.shot("league_table_16_round1");
}

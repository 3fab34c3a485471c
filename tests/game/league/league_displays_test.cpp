// The league displays' texts and sizes as plain tables, and the sizes as drawn on the screen.

#include <gtest/gtest.h>

#include "tests/game/league/league_support.h"
#include "tests/support/layout_checks.h"
#include "tournament/league_schedule.h"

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
    velmora::league* s = enterLeague(h, 16, "single", {}, ids);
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

namespace {

using testing_support::expectLeftToRight;
using testing_support::framePiece;
using testing_support::Piece;
using testing_support::piece;

// Every team on the widest values the rules give a late 16-team double league: two-digit
// counters (30 matches), three-digit goals either way with a four-character difference, a
// six-digit manager total, and the widest place, aim and difference by turns.
void widestStandings(Globals& g) {
    const int n = g.globalNumberOfTeams;
    for (const auto& [slot, id] : g.globalTeamArray) {
        teamRecord& t = g.globalTeamsData.at(id);
        const bool ahead = slot % 2 == 1;
        t.M = 30, t.W = 10, t.D = 10, t.L = 10, t.P = 40;
        t.Gf = ahead ? 999 : 100;
        t.Ga = ahead ? 100 : 999;
        t.Gd = t.Gf - t.Ga;
        t.managerPoint = 999999;
        t.aimedPosition = ahead ? n : 1;
        t.position = ahead ? 1 : n;
    }
}

// Two-digit scores in every match of the round.
void widestScores(Globals& g, int round) {
    const int n = g.globalNumberOfTeams;
    for (int k = 1; k <= n / 2; ++k) {
        matchRecord& r = g.globalMatchResults[leagueMatchID(n, round, k)];
        r.homeTeam90minScore = 98, r.awayTeam90minScore = 99;
        r.matchIsFinished = true;
    }
}

void expectTableClear(const LeagueTable& t, const std::string& where) {
    std::vector<Piece> heading = {piece("LEAGUE TABLE", t.title())};
    for (int c = 0; c < LeagueTable::kColumns; ++c)
        heading.push_back(piece("heading " + std::to_string(c), t.columnTitle(LeagueTable::Column(c))));
    expectLeftToRight(heading, where + " heading");
    for (int i = 1; i <= t.rows(); ++i) {
        const int id = t.shownTeams()[static_cast<std::size_t>(i - 1)];
        std::vector<Piece> line = {piece("number", t.number(i)), piece("name", t.name(i)),
                                   framePiece("flag", t.frame(i))};
        for (int c = 0; c < LeagueTable::kColumns; ++c)
            line.push_back(piece("column " + std::to_string(c), t.cell(i, LeagueTable::Column(c))));
        if (const engine::Image* arrow = t.arrowImage(i)) line.push_back(piece("arrow", *arrow));
        line.push_back(piece("icon", *t.pieces(id).icon));
        expectLeftToRight(line, where + " row " + std::to_string(i));
    }
}

void expectManagersClear(const LeagueManagerTable& m, const std::string& where) {
    std::vector<Piece> heading = {piece("MANAGER POINTS", m.title()), piece("Str", m.starsTitle())};
    for (int c = 0; c < LeagueManagerTable::kColumns; ++c)
        heading.push_back(
            piece("heading " + std::to_string(c), m.columnTitle(LeagueManagerTable::Column(c))));
    expectLeftToRight(heading, where + " heading");
    for (int i = 1; i <= m.rows(); ++i) {
        const int id = m.shownTeams()[static_cast<std::size_t>(i - 1)];
        std::vector<Piece> line = {piece("number", m.number(i)), piece("name", m.name(i)),
                                   framePiece("flag", m.frame(i)), piece("stars", *m.pieces(id).stars)};
        for (int c = 0; c < LeagueManagerTable::kColumns; ++c)
            line.push_back(piece("column " + std::to_string(c), m.cell(i, LeagueManagerTable::Column(c))));
        if (const engine::Image* arrow = m.arrowImage(i)) line.push_back(piece("arrow", *arrow));
        line.push_back(piece("icon", *m.pieces(id).icon));
        expectLeftToRight(line, where + " row " + std::to_string(i));
    }
}

void expectFixturesClear(const Globals& g, const LeagueFixturesList& f, const std::string& where) {
    const std::vector<Pairing>& pairings = leagueRound(g.globalNumberOfTeams, f.round());
    for (int k = 1; k <= f.rows(); ++k) {
        const Pairing& p = pairings[static_cast<std::size_t>(k - 1)];
        const int home = g.globalTeamArray.at(p.home), away = g.globalTeamArray.at(p.away);
        expectLeftToRight({piece("home icon", *f.pieces(home).icon), piece("home name", f.name(k, 0)),
                           framePiece("home flag", f.frame(k, 0)), piece("home score", f.score(k, 0)),
                           piece("colon", f.colon(k)), piece("away score", f.score(k, 1)),
                           framePiece("away flag", f.frame(k, 1)), piece("away name", f.name(k, 1)),
                           piece("away icon", *f.pieces(away).icon)},
                          where + " row " + std::to_string(k));
    }
}

}  // namespace

// A league of the widest names of the team table, late in the season with the widest values
// the rules give: every line of the table, the manager table and the round's fixtures reads
// from left to right with each piece clear of the next, at both screen heights.
TEST(LeagueDisplays, WidestValuesAndNamesStayClearOfTheirNeighbours) {
    const struct {
        int teams, windowHeight;
        const char* shots;  // screenshots under this name, none when empty
    } cases[] = {
        {16, 960, "league_widest_16_480"}, {16, 1136, "league_widest_16_568"}, {8, 960, ""}, {4, 1136, ""}};
    for (const auto& c : cases) {
        const std::string where =
            std::to_string(c.teams) + " teams, window " + std::to_string(c.windowHeight);
        SCOPED_TRACE(where);
        testing_support::HarnessOptions options;
        options.windowHeight = c.windowHeight;
        GameHarness h(options);
        const std::vector<int> ids = testing_support::widestNames(h.g(), testing_support::offeredTeams(),
                                                                  static_cast<std::size_t>(c.teams), 13);
        velmora::league* s = enterLeague(h, c.teams, "double", {}, ids);
        ASSERT_NE(s, nullptr);
        // Round 1 played, so the arrows and the scored columns show.
        for (int k = 0; k < c.teams / 2; ++k) {
            press(h, "submenu_buttons_play next match");
            h.driver().wait(320);
        }
        Globals& g = h.g();
        ASSERT_EQ(g.globalLeagueRound, 2);
        widestStandings(g);
        widestScores(g, g.globalLeagueRound);
        s->table().refresh(refreshLeagueTable(g, true));
        s->managers().refresh(refreshManagerTable(g, true), true);
        h.driver().wait(700);
        // The widest values are on show.
        EXPECT_EQ(s->table().cell(1, LeagueTable::Gf).text(), "999");
        EXPECT_EQ(s->managers().cell(1, LeagueManagerTable::Pts).text(), "999999");
        EXPECT_NE(s->table().arrowImage(1), nullptr);

        expectTableClear(s->table(), where + " table");
        if (*c.shots) h.shot(std::string(c.shots) + "_table");
        ASSERT_TRUE(press(h, "submenu_buttons_manager points"));
        expectManagersClear(s->managers(), where + " managers");
        if (*c.shots) h.shot(std::string(c.shots) + "_managers");
        ASSERT_TRUE(press(h, "submenu_buttons_fixtures results"));
        EXPECT_EQ(s->fixtures().score(1, 1).text(), "99");
        expectFixturesClear(g, s->fixtures(), where + " fixtures");
        if (*c.shots) h.shot(std::string(c.shots) + "_fixtures");
    }
}

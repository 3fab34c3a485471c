// A league with a human team from the main menu, its matches through the real match scene and
// the computer ones simulated, the table and the manager table checked after every booking.

#include <gtest/gtest.h>

#include "core/event_formats.h"
#include "tests/game/league/league_support.h"
#include "tournament/league_schedule.h"

using namespace league_test;
using namespace velmora;

namespace {

// The table in standings order with its counters; arrows only right after a round's end. The
// manager table, once a round has been scored, in the managers' ranking with its places.
void expectDisplaysAgree(velmora::league& s, const Globals& g) {
    const int n = g.globalNumberOfTeams;
    const bool roundEnd = g.globalMatchesPlayedInTheRound == 0 && g.globalMatchID > 1;
    ASSERT_EQ(s.table().shownTeams(), standingsOrder(g, lineUpSlots(g, 1, n)));
    for (int i = 1; i <= n; ++i) {
        const teamRecord& t = g.globalTeamsData.at(s.table().shownTeams()[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(s.table().name(i).text(), t.shortName2);
        EXPECT_EQ(s.table().cell(i, LeagueTable::M).text(), std::to_string(t.M));
        EXPECT_EQ(s.table().cell(i, LeagueTable::Gd).text(), goalDifferenceText(t.Gd));
        EXPECT_EQ(s.table().cell(i, LeagueTable::P).text(), std::to_string(t.P));
        EXPECT_EQ(s.table().shownArrow(i), roundEnd ? changeArrow(t.position, t.prevPosition) : "") << i;
        if (roundEnd) {
            EXPECT_EQ(t.position, i);
        }
    }
    if (g.globalLeagueRound == 1) return;
    ASSERT_EQ(s.managers().shownTeams(), leagueManagerRanking(g));
    for (int i = 1; i <= n; ++i) {
        const teamRecord& t =
            g.globalTeamsData.at(s.managers().shownTeams()[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(s.managers().cell(i, LeagueManagerTable::Pos).text(), std::to_string(t.position));
        EXPECT_EQ(s.managers().cell(i, LeagueManagerTable::Dif).text(),
                  managerDifCell(t.aimedPosition, t.position).text);
        EXPECT_EQ(s.managers().cell(i, LeagueManagerTable::Pts).text(), std::to_string(t.managerPoint));
        if (roundEnd) {
            EXPECT_EQ(t.managerPosition, i);
            EXPECT_EQ(s.managers().shownArrow(i), changeArrow(t.managerPosition, t.prevManagerPosition)) << i;
        }
    }
}

}  // namespace

// Slot 3 human: rounds 1 and 2 put it away at a computer home side (the match swapped so the
// human is player 1), round 3 at home. Each played match is quit after a while, as the
// computer's stick does not move in tests; its forfeit is what the match scene books.
TEST(PlayedLeague, FourTeamsOneHumanFromTheMenu) {
    GameHarness h;
    ASSERT_TRUE(startLeagueFromMenu(h, 4, "single", {3}));
    velmora::league* s = leagueScene(h);
    ASSERT_NE(s, nullptr);
    Globals& g = h.g();
    const int human = slotTeam(g, 3);
    EXPECT_FALSE(s->resultBlock().isVisible);
    EXPECT_TRUE(s->playButton().isEnabled);
    h.shot("league_played_4_new");

    std::map<int, int> managerPointsAt;  // round -> human's points after it
    for (int m = 1; m <= 6; ++m) {
        SCOPED_TRACE(m);
        const LeagueFixture f = nextLeagueFixture(g);
        const bool humanPlays = f.slots.home == 3 || f.slots.away == 3;
        ASSERT_TRUE(press(h, "submenu_buttons_play next match"));
        if (humanPlays) {
            ASSERT_EQ(g.globalHomeTeam, human);  // player 1
            EXPECT_EQ(g.globalSwappedPair, f.slots.away == 3);
            EXPECT_TRUE(g.globalIsAgainstCPU);
            ASSERT_TRUE(playHandedMatch(h));
            s = leagueScene(h);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->currentView(), league::View::table);
            EXPECT_EQ(h.game().scenes().find("play"), nullptr);
            // The record in the fixture's orientation; the result block with player 1 first.
            const matchRecord& r = g.globalMatchResults.at(m);
            const bool swapped = f.slots.away == 3;
            EXPECT_EQ(r.homeTeam90minScore, swapped ? g.globalGoalPlayer2 : g.globalGoalPlayer1);
            EXPECT_EQ(r.awayTeam90minScore, swapped ? g.globalGoalPlayer1 : g.globalGoalPlayer2);
            EXPECT_FALSE(g.globalSwappedPair);
            if (m == 1) h.shot("league_after_swapped_match");
        } else {
            EXPECT_EQ(h.scene(), "league");
        }
        ASSERT_TRUE(g.globalMatchResults.at(m).matchIsFinished);
        EXPECT_EQ(g.globalMatchID, m + 1);
        expectDisplaysAgree(*s, g);
        if (g.globalMatchesPlayedInTheRound == 0) {
            managerPointsAt[leagueRoundOfMatch(4, m)] = g.globalTeamsData.at(human).managerPoint;
            h.driver().wait(700);
            h.shot("league_table_4_round" + std::to_string(leagueRoundOfMatch(4, m)));
        }
    }
    EXPECT_EQ(managerPointsAt.size(), 3u);
    EXPECT_TRUE(s->leagueOver());
    EXPECT_EQ(g.globalLeagueRound, 3);
    EXPECT_FLOAT_EQ(s->playButton().alpha, 0.2f);
    EXPECT_FALSE(s->playButton().isEnabled);
    EXPECT_EQ(g.globalTeamsData.at(human).M, 3);
    press(h, "submenu_buttons_manager points");
    h.driver().wait(700);
    h.shot("league_managers_4_over");
    press(h, "submenu_buttons_fixtures results");
    EXPECT_EQ(s->fixtures().round(), 3);
    h.shot("league_fixtures_4_over");
}

// Two human teams meet: no swap, not against the computer, played to the final whistle and
// back with BACK TO THE LEAGUE; the match counts one silver coin, the coin blocks show it.
TEST(PlayedLeague, TwoHumansPlayToFullTime) {
    GameHarness h;
    ASSERT_TRUE(startLeagueFromMenu(h, 4, "single", {2, 4}));
    Globals& g = h.g();
    ASSERT_TRUE(press(h, "submenu_buttons_play next match"));  // 1-3, two computer teams
    ASSERT_EQ(g.globalMatchID, 2);
    const int coins = g.global_SilverCoins;
    ASSERT_TRUE(press(h, "submenu_buttons_play next match"));  // 2-4
    EXPECT_EQ(g.globalHomeTeam, slotTeam(g, 2));
    EXPECT_EQ(g.globalAwayTeam, slotTeam(g, 4));
    EXPECT_FALSE(g.globalIsAgainstCPU);
    EXPECT_FALSE(g.globalSwappedPair);
    ASSERT_TRUE(playHandedMatch(h));
    velmora::league* s = leagueScene(h);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(g.global_SilverCoins, coins + 1);
    EXPECT_EQ(g.globalMatchID, 3);
    EXPECT_EQ(g.globalLeagueRound, 2);
    const matchRecord& r = g.globalMatchResults.at(2);
    EXPECT_TRUE(r.matchIsFinished);
    EXPECT_EQ(r.homeTeam90minScore, g.globalGoalPlayer1);
    EXPECT_EQ(r.awayTeam90minScore, g.globalGoalPlayer2);
    expectDisplaysAgree(*s, g);
    h.driver().wait(700);
    EXPECT_EQ(s->resultBlock().homeName().text(), g.globalTeamsData.at(slotTeam(g, 2)).shortName2);
    EXPECT_EQ(s->resultBlock().homeScore().text(), std::to_string(g.globalGoalPlayer1));
    h.shot("league_after_two_humans");
}

// The league screen driven as a player would: computer leagues of every size and round robin
// played to the end with PLAY NEXT MATCH, the round arrows, the price message and the way
// back to the main menu.

#include <gtest/gtest.h>

#include "core/event_formats.h"
#include "tests/game/league/league_support.h"
#include "tournament/league_schedule.h"

using namespace league_test;
using namespace velmora;

namespace {

struct LeagueCase {
    int teams;
    const char* roundRobin;
};

std::ostream& operator<<(std::ostream& os, const LeagueCase& c) {
    return os << c.teams << " teams, " << c.roundRobin;
}

std::string caseName(const ::testing::TestParamInfo<LeagueCase>& info) {
    return std::to_string(info.param.teams) + "_" + info.param.roundRobin;
}

class ComputerLeague : public ::testing::TestWithParam<LeagueCase> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Formats, ComputerLeague,
                         ::testing::Values(LeagueCase{4, "single"}, LeagueCase{4, "double"},
                                           LeagueCase{8, "single"}, LeagueCase{8, "double"},
                                           LeagueCase{16, "single"}, LeagueCase{16, "double"}),
                         caseName);

// Every press books the next fixture at once without leaving the screen; the table follows
// the standings after every booking, the fixtures page shows the booked round; after the last
// round the button is dimmed and disabled, the round held on the last one and every record
// booked. A press on the dimmed button does nothing.
TEST_P(ComputerLeague, PlayNextMatchToTheEnd) {
    const LeagueCase c = GetParam();
    GameHarness h;
    velmora::league* s = enterLeague(h, c.teams, c.roundRobin);
    ASSERT_NE(s, nullptr);
    Globals& g = h.g();
    const int matches = leagueMatchCount(c.teams, c.roundRobin);
    const int rounds = leagueRoundCount(c.teams, c.roundRobin);
    EXPECT_FALSE(s->resultBlock().isVisible);
    EXPECT_FLOAT_EQ(s->playButton().alpha, 1);
    press(h, "submenu_buttons_fixtures results");
    for (int m = 1; m <= matches; ++m) {
        ASSERT_TRUE(press(h, "submenu_buttons_play next match")) << m;
        ASSERT_EQ(h.scene(), "league");
        ASSERT_EQ(g.globalMatchID, m + 1);
        ASSERT_TRUE(g.globalMatchResults.at(m).matchIsFinished);
        const int booked = leagueRoundOfMatch(c.teams, m);
        EXPECT_EQ(s->fixtures().round(), booked);
        EXPECT_EQ(s->roundOnView(), booked - 1);
        EXPECT_EQ(s->table().shownTeams(), standingsOrder(g, lineUpSlots(g, 1, c.teams))) << m;
        EXPECT_EQ(s->leagueOver(), m == matches);
    }
    h.driver().wait(700);
    EXPECT_EQ(g.globalLeagueRound, rounds);
    EXPECT_EQ(g.globalMatchesPlayedInTheRound, 0);
    EXPECT_FLOAT_EQ(s->playButton().alpha, 0.2f);
    EXPECT_FALSE(s->playButton().isEnabled);
    EXPECT_TRUE(s->resultBlock().isVisible);
    for (int m = 1; m <= matches; ++m) {
        const matchRecord& r = g.globalMatchResults.at(m);
        EXPECT_TRUE(r.matchIsFinished && r.homeTeamID == 0 && r.awayTeamID == 0) << m;
    }
    int played = 0;
    for (int slot = 1; slot <= c.teams; ++slot) played += g.globalTeamsData.at(g.globalTeamArray.at(slot)).M;
    EXPECT_EQ(played, 2 * matches);

    press(h, "submenu_buttons_play next match");
    EXPECT_EQ(g.globalMatchID, matches + 1);
    EXPECT_EQ(h.scene(), "league");
    // Views still work once the league is over.
    press(h, "submenu_buttons_league table");
    EXPECT_EQ(s->currentView(), league::View::table);
    press(h, "submenu_buttons_manager points");
    EXPECT_EQ(s->currentView(), league::View::managers);
    if (c.roundRobin == std::string("double")) h.shot("league_over_managers_" + std::to_string(c.teams));
}

// The arrows step the fixtures page round the rounds both ways; the fixtures view always opens
// on the current round; the arrows show in the fixtures view only.
TEST(LeagueScreen, RoundArrowsWrapAndTheFixturesViewOpensOnTheCurrentRound) {
    GameHarness h;
    velmora::league* s = enterLeague(h, 8, "double");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->arrow(-1).isVisible);
    press(h, "submenu_buttons_fixtures results");
    EXPECT_TRUE(s->arrow(-1).isVisible && s->arrow(1).isVisible);
    EXPECT_EQ(s->fixtures().round(), 1);
    press(h, "penalty_buttons_left");
    EXPECT_EQ(s->fixtures().round(), 14);
    EXPECT_EQ(s->fixtures().title().text(), "Matches of Round 14");
    press(h, "penalty_buttons_right");
    EXPECT_EQ(s->fixtures().round(), 1);
    press(h, "penalty_buttons_right");
    press(h, "penalty_buttons_right");
    EXPECT_EQ(s->fixtures().round(), 3);
    EXPECT_EQ(h.g().globalLeagueRound, 1);

    // Round 8 is round 1 with the sides exchanged: slot 5's team at home to slot 1's.
    for (int i = 0; i < 5; ++i) press(h, "penalty_buttons_right");
    EXPECT_EQ(s->fixtures().round(), 8);
    EXPECT_EQ(s->fixtures().name(1, 0).text(), h.g().globalTeamsData.at(slotTeam(h.g(), 5)).shortName2);
    EXPECT_EQ(s->fixtures().name(1, 1).text(), h.g().globalTeamsData.at(slotTeam(h.g(), 1)).shortName2);
    EXPECT_EQ(s->fixtures().score(1, 0).text(), "");
    h.shot("league_fixtures_8_double_round8");

    for (int i = 0; i < 5; ++i) press(h, "submenu_buttons_play next match");
    EXPECT_EQ(h.g().globalLeagueRound, 2);
    press(h, "submenu_buttons_manager points");
    EXPECT_FALSE(s->arrow(1).isVisible);
    EXPECT_EQ(s->roundOnView(), 0);
    press(h, "submenu_buttons_fixtures results");
    EXPECT_EQ(s->fixtures().round(), 2);
    EXPECT_EQ(s->roundOnView(), 1);
    press(h, "penalty_buttons_left");
    EXPECT_EQ(s->fixtures().round(), 1);
    EXPECT_NE(s->fixtures().score(1, 0).text(), "");
    press(h, "submenu_buttons_league table");
    EXPECT_EQ(s->roundOnView(), 2);
    press(h, "submenu_buttons_fixtures results");
    EXPECT_EQ(s->fixtures().round(), 2);
}

// A price above the silver coins shows the message and changes nothing; once the coins
// suffice the same fixture starts, the price taken. Two computer teams play free.
TEST(LeagueScreen, APriceAboveTheSilverCoinsShowsTheMessage) {
    GameHarness h;
    // Slot 2 human: match 1 (1-3) is between computers, match 2 (2-4) is the human's.
    velmora::league* s = enterLeague(h, 4, "single", {2});
    ASSERT_NE(s, nullptr);
    Globals& g = h.g();
    g.global_outdoorMatchPrice = 5;
    g.global_SilverCoins = 0;
    press(h, "submenu_buttons_play next match");
    EXPECT_EQ(g.globalMatchID, 2);

    g.global_SilverCoins = 4;
    const int home = g.globalHomeTeam, away = g.globalAwayTeam;
    press(h, "submenu_buttons_play next match");
    h.waitForOverlay("warning", {.atLeastMs = 300});
    EXPECT_EQ(h.overlay(), "warning");
    EXPECT_EQ(g.global_WarningType, "playmatch_notenoughmoney");
    EXPECT_EQ(g.global_SilverCoins, 4);
    EXPECT_EQ(g.globalHomeTeam, home);
    EXPECT_EQ(g.globalAwayTeam, away);
    EXPECT_EQ(g.globalMatchID, 2);
    h.shot("league_not_enough_money");
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_OK"));
    h.waitForOverlay("");
    EXPECT_EQ(h.overlay(), "");
    EXPECT_EQ(h.scene(), "league");

    g.global_SilverCoins = 5;
    press(h, "submenu_buttons_play next match");
    h.waitForScene("play");
    EXPECT_EQ(h.scene(), "play");
    EXPECT_EQ(g.global_SilverCoins, 0);
    EXPECT_EQ(g.globalHomeTeam, slotTeam(g, 2));
    EXPECT_EQ(g.globalAwayTeam, slotTeam(g, 4));
    EXPECT_FALSE(g.globalSwappedPair);
    EXPECT_TRUE(g.globalIsAgainstCPU);
    EXPECT_EQ(s->leagueOver(), false);
}

// The main-menu question: cancelled, the league stays as it was; confirmed right after a
// simulated booking (its result block still sliding), the title strip pauses and the menu
// discards the league, whose pending timers die with it.
TEST(LeagueScreen, TheMainMenuQuestion) {
    GameHarness h;
    velmora::league* s = enterLeague(h, 4, "single");
    ASSERT_NE(s, nullptr);
    press(h, "submenu_buttons_main menu");
    h.waitForOverlay("warning");
    EXPECT_EQ(h.overlay(), "warning");
    EXPECT_EQ(h.g().global_WarningType, "mainmenu");
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_cancel"));
    h.waitForOverlay("");
    EXPECT_EQ(h.scene(), "league");
    EXPECT_EQ(h.overlay(), "");

    press(h, "submenu_buttons_play next match");
    press(h, "submenu_buttons_play next match");
    ASSERT_EQ(h.g().globalMatchID, 3);
    press(h, "submenu_buttons_main menu");
    ASSERT_TRUE(s->resultBlock().fillPending());
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    EXPECT_TRUE(s->resultBlock().fillPending());
    h.driver().wait(1000);  // past the fill the league had pending
    EXPECT_EQ(h.scene(), "menu");
    EXPECT_EQ(h.game().scenes().find("league"), nullptr);
}

// Each view of a double league of 4, 8 and 16 teams, part-way through its second half: the
// fixtures page on the current round, some of it played, the sides exchanged from the first
// half. A new league opens on the table view with no result block and no arrows.
TEST(LeagueScreen, ViewsOfEverySizeInTheSecondHalf) {
    for (int n : {4, 8, 16}) {
        SCOPED_TRACE(n);
        GameHarness h;
        velmora::league* s = enterLeague(h, n, "double", {1});
        ASSERT_NE(s, nullptr);
        Globals& g = h.g();
        EXPECT_EQ(s->currentView(), league::View::table);
        EXPECT_FALSE(s->resultBlock().isVisible);
        for (int i = 1; i <= n; ++i) EXPECT_EQ(s->table().shownArrow(i), "");
        const std::string size = std::to_string(n);
        h.shot("league_table_" + size + "_new");
        // Slot 1 is human: its matches are quit at once, the others simulated.
        while (g.globalLeagueRound < n || g.globalMatchesPlayedInTheRound < n / 4) {
            const LeagueFixture f = nextLeagueFixture(g);
            ASSERT_TRUE(press(h, "submenu_buttons_play next match"));
            if (f.slots.home == 1 || f.slots.away == 1) {
                ASSERT_TRUE(playHandedMatch(h));
                s = leagueScene(h);
                ASSERT_NE(s, nullptr);
            }
        }
        h.driver().wait(700);
        h.shot("league_table_" + size + "_second_half");
        press(h, "submenu_buttons_fixtures results");
        EXPECT_EQ(s->fixtures().round(), n);
        // Round N is round 1 with the sides exchanged: slot n/2 + 1 at home to slot 1.
        EXPECT_EQ(s->fixtures().name(1, 0).text(), g.globalTeamsData.at(slotTeam(g, n / 2 + 1)).shortName2);
        EXPECT_NE(s->fixtures().score(1, 0).text(), "");
        EXPECT_EQ(s->fixtures().score(n / 2, 0).text(), "");
        h.shot("league_fixtures_" + size + "_second_half");
        press(h, "submenu_buttons_manager points");
        h.shot("league_managers_" + size + "_second_half");
    }
}

// Should a slot that fails its checks ever reach the screen, the league starts fresh: the flag
// is cleared and nothing of the slot is taken.
TEST(LeagueScreen, AnUnusableSlotIsNeverResumed) {
    GameHarness h;
    Globals& g = h.g();
    g.global_SavedDataLeaguesArray = engine::Json::array();
    g.global_selectedSlotID = 3;
    g.global_continueLeagueWithLoadedData = true;
    velmora::league* s = enterLeague(h, 4, "single");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(g.global_continueLeagueWithLoadedData);
    EXPECT_EQ(g.globalMatchID, 1);
    EXPECT_FALSE(s->leagueOver());
    EXPECT_FALSE(s->resultBlock().isVisible);
    press(h, "submenu_buttons_play next match");
    EXPECT_EQ(g.globalMatchID, 2);
}

// Every cup format and the world cup started from the menu with a random draw of computer
// teams and played to its winner by pressing PLAY NEXT MATCH, the views turned as it goes: after
// each booking the view on screen agrees with the records; at the end the play button is dimmed
// and disabled and the winner shows where it should.

#include <gtest/gtest.h>

#include "tests/game/cup_screen/cup_driver.h"
#include "tournament/cup_rules.h"

using namespace velmora;
using namespace cup_test;

namespace {

class WholeCup : public ::testing::TestWithParam<CupFormat> {};

const char* viewButton(const std::string& view) {
    if (view == "groups") return "submenu_buttons_group tables";
    if (view == "knockout") return "submenu_buttons_knockout chart";
    if (view == "fixtures") return "submenu_buttons_fixtures results";
    return "submenu_buttons_manager points";
}

}  // namespace

TEST_P(WholeCup, PlayedFromTheMenuToItsWinner) {
    const CupFormat f = GetParam();
    GameHarness h;
    startCupFromMenu(h, f);
    velmora::cup* cup = cupScene(h);
    ASSERT_NE(cup, nullptr);
    Globals& g = h.g();
    ASSERT_EQ(g.globalNumberOfTeams, f.teams);
    ASSERT_EQ(g.globalGroupStage, f.groups);
    EXPECT_EQ(cup->viewOnDisplay(), f.groups ? "groups" : "knockout");
    EXPECT_EQ(cup->hasGroupTablesButton(), f.groups);
    EXPECT_FALSE(cup->resultBlock().isVisible);

    std::vector<std::string> views = {"knockout", "fixtures", "managers"};
    if (f.groups) views.insert(views.begin(), "groups");
    const int total = g.globalTotalNumberOfCupMatches;
    for (int played = 0; played < total; ++played) {
        SCOPED_TRACE("match " + std::to_string(played + 1));
        // Another view every third match.
        if (played % 3 == 0) {
            ASSERT_TRUE(press(h, viewButton(views[static_cast<std::size_t>(played / 3) % views.size()])));
        }
        const int matchID = g.globalMatchID;
        ASSERT_TRUE(press(h, "submenu_buttons_play next match"));
        ASSERT_EQ(g.globalMatchesPlayedInTheCup, played + 1);
        ASSERT_TRUE(g.globalMatchResults.at(matchID).matchIsFinished);
        EXPECT_EQ(cup->currentFixturesPage(),
                  currentCupPlan(g).pageOfMatch[static_cast<std::size_t>(played)]);
        if (matchID < 49) {
            EXPECT_EQ(cup->currentGroup(), groupOfGroupMatch(matchID));
        }
        expectViewAgrees(h, *cup);
        h.driver().wait(320);  // the result slides in before the next press
        EXPECT_EQ(cup->resultBlock().stored(),
                  cupLastMatchOf(g, matchID, matchID >= 49 ? g.globalWinnerID : 0));
        EXPECT_EQ(cup->resultBlock().isVisible,
                  resultBlockShown(g, ResultBlockForm::cup, cup->viewOnDisplay()));
    }
    EXPECT_TRUE(cupIsOver(g));
    EXPECT_EQ(g.globalMatchID, 79);
    EXPECT_EQ(g.globalCupRound, 8);
    EXPECT_FLOAT_EQ(cup->playButton().alpha, 0.2f);
    EXPECT_FALSE(cup->playButton().isEnabled);
    // The dimmed button does nothing.
    ASSERT_TRUE(press(h, "submenu_buttons_play next match"));
    EXPECT_EQ(g.globalMatchesPlayedInTheCup, total);
    EXPECT_EQ(g.globalMatchID, 79);

    // The winner: the small trophy beside its side of the final, the banner on the final's page.
    const int winnerSide = getMatchWinner(g, 79);
    ASSERT_TRUE(winnerSide == 1 || winnerSide == 2);
    const matchRecord& final = g.globalMatchResults.at(79);
    const teamRecord& champion = g.globalTeamsData.at(winnerSide == 1 ? final.homeTeamID : final.awayTeamID);
    ASSERT_TRUE(press(h, "submenu_buttons_knockout chart"));
    h.driver().wait(400);
    EXPECT_TRUE(cup->winner().trophy().isVisible);
    EXPECT_FALSE(cup->winner().heading().isVisible);
    const engine::Vec2 trophy = cup->chart().trophyPoint(winnerSide);
    EXPECT_NEAR(cup->winner().trophy().contentBounds().xMin + 10, trophy.x, 1);
    h.shot(std::string("cup_winner_chart_") + f.name);
    ASSERT_TRUE(press(h, "submenu_buttons_fixtures results"));
    EXPECT_EQ(cup->fixtures().title().text(), "Final");
    EXPECT_TRUE(cup->winner().heading().isVisible);
    EXPECT_EQ(cup->winner().name().text(), champion.name);
    h.shot(std::string("cup_winner_fixtures_") + f.name);
    ASSERT_TRUE(press(h, "penalty_buttons_left"));
    EXPECT_FALSE(cup->winner().heading().isVisible);
    EXPECT_FALSE(cup->winner().trophy().isVisible);
    for (const char* other : {"submenu_buttons_manager points"}) {
        ASSERT_TRUE(press(h, other));
        EXPECT_FALSE(cup->winner().trophy().isVisible);
        EXPECT_FALSE(cup->winner().heading().isVisible);
    }
    if (f.groups) {
        ASSERT_TRUE(press(h, "submenu_buttons_group tables"));
        EXPECT_FALSE(cup->winner().trophy().isVisible);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, WholeCup,
    ::testing::Values(CupFormat{8, true, false, "8_groups"}, CupFormat{8, false, false, "8_knockout"},
                      CupFormat{16, true, false, "16_groups"}, CupFormat{16, false, false, "16_knockout"},
                      CupFormat{32, true, false, "32_groups"}, CupFormat{32, false, false, "32_knockout"},
                      CupFormat{32, true, true, "worldcup"}),
    [](const auto& info) { return std::string(info.param.name); });

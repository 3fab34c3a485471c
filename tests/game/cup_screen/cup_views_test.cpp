// The cup screen's views driven as a player: a cup from the menu opens on its first view, and
// screenshots of every view per format part-way through.

#include <gtest/gtest.h>

#include "tests/game/cup_screen/cup_driver.h"

using namespace velmora;
using namespace cup_test;

TEST(CupViews, AnEightTeamCupWithGroupsOpensOnItsGroups) {
    GameHarness h;
    startCupFromMenu(h, {8, true});
    velmora::cup* cup = cupScene(h);
    ASSERT_NE(cup, nullptr);
    h.driver().wait(800);
    EXPECT_EQ(cup->viewOnDisplay(), "groups");
    h.shot("cup_8_groups_groups");
    ASSERT_TRUE(press(h, "submenu_buttons_knockout chart"));
    h.shot("cup_8_groups_knockout");
    ASSERT_TRUE(press(h, "submenu_buttons_fixtures results"));
    h.shot("cup_8_groups_fixtures");
    ASSERT_TRUE(press(h, "submenu_buttons_manager points"));
    h.shot("cup_8_groups_managers");
}

namespace {

class CupViewShots : public ::testing::TestWithParam<CupFormat> {};

}  // namespace

// Every view of each format part-way through, the fixtures on the current page and on the
// final's page, looked at; what each shows agrees with the records.
TEST_P(CupViewShots, EveryViewPartWay) {
    const CupFormat f = GetParam();
    GameHarness h;
    velmora::cup* cup = enterCup(h, f.teams, f.groups);
    ASSERT_NE(cup, nullptr);
    Globals& g = h.g();
    // Two thirds of the cup.
    playSimulated(h, 2 * g.globalTotalNumberOfCupMatches / 3);
    h.driver().wait(700);  // the last result has slid in
    const std::string base = std::string("cup_") + f.name + "_";
    const std::vector<std::pair<const char*, const char*>> views = {
        {"submenu_buttons_group tables", "groups"},
        {"submenu_buttons_knockout chart", "knockout"},
        {"submenu_buttons_fixtures results", "fixtures"},
        {"submenu_buttons_manager points", "managers"}};
    for (const auto& [button, view] : views) {
        if (!f.groups && std::string(view) == "groups") continue;
        ASSERT_TRUE(press(h, button));
        h.driver().wait(100);
        EXPECT_EQ(cup->viewOnDisplay(), view);
        expectViewAgrees(h, *cup);
        h.shot(base + view);
    }
    ASSERT_TRUE(press(h, "submenu_buttons_fixtures results"));
    if (f.groups) {
        // Back to the first group page.
        while (cup->fixtures().page() != 1) ASSERT_TRUE(press(h, "penalty_buttons_left"));
        expectViewAgrees(h, *cup);
        h.shot(base + "fixtures_group_page");
    }
    while (cup->fixtures().title().text() != "Final") ASSERT_TRUE(press(h, "penalty_buttons_right"));
    expectViewAgrees(h, *cup);
    h.shot(base + "fixtures_final_page");
}

INSTANTIATE_TEST_SUITE_P(
    Formats, CupViewShots,
    ::testing::Values(CupFormat{8, true, false, "8_groups"}, CupFormat{8, false, false, "8_knockout"},
                      CupFormat{16, true, false, "16_groups"}, CupFormat{16, false, false, "16_knockout"},
                      CupFormat{32, true, false, "32_groups"}, CupFormat{32, false, false, "32_knockout"}),
    [](const auto& info) { return std::string(info.param.name); });

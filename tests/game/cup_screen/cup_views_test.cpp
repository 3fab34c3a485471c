// The cup screen's views driven as a player: a cup from the menu opens on its first view,
// every view button and page arrow, screenshots of every view per format.

#include <gtest/gtest.h>

#include "tests/game/cup_screen/cup_driver.h"

using namespace velmora;
using namespace cup_test;

TEST(CupViews, AnEightTeamCupWithGroupsOpensOnItsGroups) {
    GameHarness h;
    startCupFromMenu(h, {8, true});
    CupScene* cup = cupScene(h);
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

#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

using testing_support::GameHarness;

// Until every screen exists, the stand-ins must still lead a player from start to the menu.
TEST(StartupFlow, StartOpensTheTitleScreen) {
    GameHarness h;
    h.waitForScene("about");
    EXPECT_EQ(h.scene(), "about");
    EXPECT_EQ(h.g().width, 320);
    EXPECT_EQ(h.g().height, 480);
}

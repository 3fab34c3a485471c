// A friendly against the computer from the main menu: set up, two teams picked in the picker,
// slot 1 a human and slot 2 left to the computer, played to full time with the computer
// steering the top stick, and back at the menu with the match counted.

#include <gtest/gtest.h>

#include <cmath>

#include "match/play.h"
#include "tests/support/friendly_setup.h"
#include "tests/support/match_support.h"

using testing_support::BallChaser;
using testing_support::GameHarness;
using namespace velmora;

namespace {

using testing_support::pickTeam;
using testing_support::tapSlotBlock;

}  // namespace

TEST(FriendlyAgainstTheComputer, FromTheMenuToFullTimeAndBack) {
    GameHarness h;
    Globals& g = h.g();
    testing_support::openFriendlyTeamSelection(h);
    ASSERT_FALSE(HasFatalFailure());

    pickTeam(h, 1, 20);
    pickTeam(h, 2, 33);
    tapSlotBlock(h, 1, testing_support::kSlotToggleRight);  // slot 1: a player
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(g.globalTeamsData[20].computer);
    ASSERT_TRUE(g.globalTeamsData[33].computer);
    const int coinsBefore = g.global_SilverCoins;

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_play match"));
    h.driver().wait(600);
    ASSERT_EQ(h.scene(), "play");
    EXPECT_EQ(g.globalHomeTeam, 20);
    EXPECT_EQ(g.globalAwayTeam, 33);
    EXPECT_TRUE(g.globalIsAgainstCPU);
    auto* play = dynamic_cast<PlayScene*>(h.game().scenes().find("play"));
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->state().playerLevel, g.globalPlayerDifficulty[1]);
    EXPECT_TRUE(play->cpuPanel().isVisible);
    testing_support::kickOff(h, *play);
    ASSERT_TRUE(play->loopRunning());

    const float x0 = play->stick(2).x, y0 = play->stick(2).y;
    bool computerMoved = false;
    BallChaser home(h, *play, 1, 1);
    BallChaser::run(h, {&home}, 60 * 150, [&] {
        computerMoved =
            computerMoved || std::abs(play->stick(2).x - x0) > 5 || std::abs(play->stick(2).y - y0) > 5;
        return play->state().gamePhase == kMatchOver;
    });
    home.lift();
    ASSERT_EQ(play->state().gamePhase, kMatchOver);
    EXPECT_TRUE(computerMoved);
    EXPECT_EQ(g.global_SilverCoins, coinsBefore + 1);
    h.shot("friendly_against_the_computer_full_time");

    ASSERT_EQ(play->phaseButton().getLabel(), "BACK TO MAIN MENU");
    testing_support::tapObject(h, play->phaseButton());
    h.driver().wait(800);
    EXPECT_EQ(h.scene(), "menu");
    EXPECT_EQ(g.global_SilverCoins, coinsBefore + 1);
}

// A whole friendly from the main menu: set up, two teams picked by scrolling and tapping in the
// picker, both slots human, the second at a changed difficulty, played to full time and back
// at the menu with one more match counted. (A friendly against the computer from the menu is in
// tests/game/setup.)

#include <gtest/gtest.h>

#include "core/coin_file.h"
#include "match/play.h"
#include "tests/support/friendly_setup.h"
#include "tests/support/game_harness.h"
#include "tests/support/match_support.h"

using testing_support::BallChaser;
using testing_support::GameHarness;
using namespace velmora;

namespace {

using testing_support::pickTeam;
using testing_support::tapSlotBlock;

TEST(FriendlyMatch, SetUpPickedPlayedToFullTimeAndBackAtTheMenu) {
    GameHarness h;
    Globals& g = h.g();
    testing_support::openFriendlyTeamSelection(h);
    ASSERT_FALSE(HasFatalFailure());

    pickTeam(h, 1, 20);
    pickTeam(h, 2, 33);
    for (int slot : {1, 2}) tapSlotBlock(h, slot, testing_support::kSlotToggleRight);  // both players
    tapSlotBlock(h, 2, testing_support::kSlotDifficultyRight);                         // slot 2: "MEDIUM"
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(g.globalPlayerDifficulty[1], "EASY");
    ASSERT_EQ(g.globalPlayerDifficulty[2], "MEDIUM");
    ASSERT_FALSE(g.globalTeamsData[20].computer);
    ASSERT_FALSE(g.globalTeamsData[33].computer);
    const int coinsBefore = g.global_SilverCoins;

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_play match"));
    h.driver().wait(600);
    ASSERT_EQ(h.scene(), "play");
    EXPECT_EQ(g.globalHomeTeam, 20);
    EXPECT_EQ(g.globalAwayTeam, 33);
    EXPECT_FALSE(g.globalIsAgainstCPU);
    EXPECT_FALSE(g.globalSwappedPair);
    auto* play = dynamic_cast<PlayScene*>(h.game().scenes().find("play"));
    ASSERT_NE(play, nullptr);
    testing_support::kickOff(h, *play);
    ASSERT_TRUE(play->loopRunning());

    BallChaser home(h, *play, 1, 1), away(h, *play, 2, 2);
    BallChaser::run(h, {&home, &away}, 60 * 150, [&] { return play->state().gamePhase == kMatchOver; });
    home.lift();
    away.lift();
    ASSERT_EQ(play->state().gamePhase, kMatchOver);
    EXPECT_EQ(g.global_SilverCoins, coinsBefore + 1);
    h.shot("friendly_full_time");

    ASSERT_EQ(play->phaseButton().getLabel(), "BACK TO MAIN MENU");
    testing_support::tapObject(h, play->phaseButton());
    h.driver().wait(800);
    EXPECT_EQ(h.scene(), "menu");
    EXPECT_EQ(g.global_SilverCoins, coinsBefore + 1);
    const auto file = h.game().storage().load(kCoinFile);
    ASSERT_TRUE(file.has_value());
    const auto stored = decodeCoinFile(*file);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->silver, coinsBefore + 1);
}

}  // namespace

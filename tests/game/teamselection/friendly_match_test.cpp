// A whole friendly from the main menu: set up, two teams picked by scrolling and tapping in the
// picker, played to full time and back at the menu with one more match counted and stored.
// Either both slots are human, the second at a changed difficulty, or slot 1 is a human and
// slot 2 is left to the computer, which steers the top stick.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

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

struct FriendlyCase {
    const char* name;
    bool againstComputer;  // slot 2 left to the computer
    const char* shot;
};

void PrintTo(const FriendlyCase& c, std::ostream* out) {
    *out << c.name;
}

class FriendlyFromTheMenu : public ::testing::TestWithParam<FriendlyCase> {};

TEST_P(FriendlyFromTheMenu, SetUpPickedPlayedToFullTimeAndBackAtTheMenu) {
    const FriendlyCase& c = GetParam();
    GameHarness h;
    Globals& g = h.g();
    testing_support::openFriendlyTeamSelection(h);
    ASSERT_FALSE(HasFatalFailure());

    pickTeam(h, 1, 20);
    pickTeam(h, 2, 33);
    tapSlotBlock(h, 1, testing_support::kSlotToggleRight);  // slot 1: a player
    if (!c.againstComputer) {
        tapSlotBlock(h, 2, testing_support::kSlotToggleRight);      // slot 2: a player too
        tapSlotBlock(h, 2, testing_support::kSlotDifficultyRight);  // slot 2: "MEDIUM"
    }
    ASSERT_FALSE(HasFatalFailure());
    if (!c.againstComputer) {
        ASSERT_EQ(g.globalPlayerDifficulty[1], "EASY");
        ASSERT_EQ(g.globalPlayerDifficulty[2], "MEDIUM");
    }
    ASSERT_FALSE(g.globalTeamsData[20].computer);
    ASSERT_EQ(g.globalTeamsData[33].computer, c.againstComputer);
    const int coinsBefore = g.global_SilverCoins;

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_play match"));
    h.waitForScene("play", {.atLeastMs = 600});
    ASSERT_EQ(h.scene(), "play");
    EXPECT_EQ(g.globalHomeTeam, 20);
    EXPECT_EQ(g.globalAwayTeam, 33);
    EXPECT_EQ(g.globalIsAgainstCPU, c.againstComputer);
    EXPECT_FALSE(g.globalSwappedPair);
    velmora::play* play = testing_support::matchScene(h);
    ASSERT_NE(play, nullptr);
    if (c.againstComputer) {
        EXPECT_EQ(play->state().playerLevel, g.globalPlayerDifficulty[1]);
        EXPECT_TRUE(play->cpuPanel().isVisible);
    }
    testing_support::kickOff(h, *play);
    ASSERT_TRUE(play->loopRunning());

    const float x0 = play->stick(2).x, y0 = play->stick(2).y;
    bool computerMoved = false;
    const auto fullTime = [&] {
        computerMoved =
            computerMoved || std::abs(play->stick(2).x - x0) > 5 || std::abs(play->stick(2).y - y0) > 5;
        return play->state().gamePhase == kMatchOver;
    };
    BallChaser home(h, *play, 1, 1), away(h, *play, 2, 2);
    if (c.againstComputer)
        BallChaser::run(h, {&home}, 60 * 150, fullTime);
    else
        BallChaser::run(h, {&home, &away}, 60 * 150, fullTime);
    home.lift();
    away.lift();
    ASSERT_EQ(play->state().gamePhase, kMatchOver);
    if (c.againstComputer) {
        EXPECT_TRUE(computerMoved);
    }
    EXPECT_EQ(g.global_SilverCoins, coinsBefore + 1);
    h.shot(c.shot);

    ASSERT_TRUE(testing_support::buttonShown(h, "BACK TO MAIN MENU"));
    ASSERT_TRUE(h.driver().tapLabel("BACK TO MAIN MENU"));
    h.waitForScene("menu");
    EXPECT_EQ(h.scene(), "menu");
    EXPECT_EQ(g.global_SilverCoins, coinsBefore + 1);
    const auto file = h.game().storage().load(kCoinFile);
    ASSERT_TRUE(file.has_value());
    const auto stored = decodeCoinFile(*file);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->silver, coinsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Friendlies, FriendlyFromTheMenu,
    ::testing::Values(FriendlyCase{"TwoPlayers", false, "friendly_full_time"},
                      FriendlyCase{"AgainstTheComputer", true, "friendly_against_the_computer_full_time"}),
    [](const ::testing::TestParamInfo<FriendlyCase>& info) { return std::string(info.param.name); });

}  // namespace

// Whole 90-minute grass friendlies against the computer on seed 1, player 1 steered by the
// harness's ball chaser: at EXPERT a level-6 computer side scores against it, at EASY a level-6
// human side steered by the chaser scores against a level-1 computer, and both matches end at
// full time. (The computer mostly keeps goal and scores on the rebound, and the chaser is a
// poor finisher: few pairings score at all in 90 minutes, hence the strong sides.)

#include <gtest/gtest.h>

#include <string>

#include "tests/support/match_support.h"

using namespace testing_support;
using namespace velmora;

namespace {

struct Result {
    int human = 0, computer = 0, phase = 0;
};

Result playAgainstTheComputer(const std::string& difficulty, int home, int away) {
    GameHarness h;  // seed 1
    MatchSetup setup;
    setup.againstCPU = true;
    setup.homeDifficulty = difficulty;
    setup.home = home;
    setup.away = away;
    velmora::play* play = openMatch(h, setup);
    EXPECT_NE(play, nullptr);
    if (!play) return {};
    EXPECT_EQ(play->state().playerLevel, difficulty);
    kickOff(h, *play);
    const MatchState& s = play->state();
    BallChaser chaser(h, *play, 1, 1);
    // 90 minutes and a stoppage of up to 3 are 93 s of running clock; the restarts add a little.
    BallChaser::run(h, {&chaser}, 60 * 150, [&] { return s.gamePhase >= kMatchOver; });
    chaser.lift();
    EXPECT_TRUE(waitForButton(h, "BACK TO MAIN MENU", {.atLeastMs = engine::kFrameMs}));
    EXPECT_GE(s.matchTimeMin, 90);
    h.shot("match_against_the_computer_" + difficulty);
    return {s.player1Goals, s.player2Goals, s.gamePhase};
}

}  // namespace

TEST(MatchAgainstTheComputer, ExpertScoresAgainstTheChaserAndTheMatchEnds) {
    const Result r = playAgainstTheComputer("EXPERT", 4, 14);  // level 4 against level 6
    EXPECT_EQ(r.phase, kMatchOver);
    EXPECT_GE(r.computer, 1);
}

TEST(MatchAgainstTheComputer, TheChaserScoresAtEasyAndTheMatchEnds) {
    const Result r = playAgainstTheComputer("EASY", 14, 11);  // level 6 against level 1
    EXPECT_EQ(r.phase, kMatchOver);
    EXPECT_GE(r.human, 1);
}

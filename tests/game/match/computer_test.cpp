// The computer opponent plugged into `play`: it steers player 2 from KICK OFF and a whole
// friendly against it runs to full time.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/match/match_fixture.h"

using namespace testing_support;
using namespace velmora;

namespace {

class MatchComputer : public MatchPlay {
protected:
    velmora::play& openAgainstComputer() {
        MatchSetup setup;
        setup.againstCPU = true;
        setup.homeDifficulty = "EXPERT";
        velmora::play& p = open(setup);
        kickOff(h, p);
        return p;
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, MatchComputer, screens(), screenName);

// At EXPERT the computer moves player 2's stick once player 1 kicks off, and a friendly in
// which player 1 only ever restarts the clock (a soft touch whenever it stands) reaches full
// time with the computer still steering.
TEST_P(MatchComputer, SteersPlayer2AndTheMatchReachesFullTime) {
    velmora::play& p = openAgainstComputer();
    EXPECT_EQ(s().playerLevel, "EXPERT");
    const float x0 = p.stick(2).x, y0 = p.stick(2).y;
    nudge(1);
    ASSERT_TRUE(s().gameIsOn);
    bool moved = false;
    h.driver().waitUntil(
        [&] { return moved = std::abs(p.stick(2).x - x0) > 5 || std::abs(p.stick(2).y - y0) > 5; }, 3000);
    EXPECT_TRUE(moved) << "player 2's stick stood still for 3 s";
    h.shot(shotName("computer_steers"));
    // Player 1 touches the ball only to start a standing clock.
    for (int i = 0; i < 200 * 2 && s().gamePhase < kMatchOver; ++i) {
        if (!s().gameIsOn && (s().gamePhase == kRegularTime || s().gamePhase == kExtraTime) && p.inputOn())
            nudge(1);
        h.driver().wait(500);  // looked at every half second
    }
    EXPECT_EQ(s().gamePhase, kMatchOver);
    EXPECT_GT(s().player2Attacks, 0);  // the computer played the ball back
    h.shot(shotName("computer_full_time"));
}

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "tests/game/match/match_fixture.h"

using namespace testing_support;
using namespace velmora;

INSTANTIATE_TEST_SUITE_P(Screens, MatchPlay, screens(), screenName);

// The ball lies 40 in front of player 1, the clock at 0:00 waits for the first touch.
TEST_P(MatchPlay, IntroThenKickOff) {
    velmora::play& p = open();
    EXPECT_TRUE(p.intro().isVisible);
    EXPECT_FLOAT_EQ(p.ball().image->y, p.stick(1).y - 40);
    EXPECT_FLOAT_EQ(p.stick(1).y, H() - 80 - 65);
    EXPECT_FLOAT_EQ(p.stick(2).y, 80 + 65);
    EXPECT_FALSE(p.loopRunning());
    h.shot(shotName("intro"));
    kickOff(h, p);
    EXPECT_TRUE(p.loopRunning());
    EXPECT_TRUE(p.inputOn());
    EXPECT_FLOAT_EQ(p.intro().alpha, 0);
    EXPECT_FALSE(s().gameIsOn);
    EXPECT_TRUE(h.runtime().input().multitouch());
    EXPECT_EQ(p.infoPanel(1).clock().shownText(), " 00:00");
    h.shot(shotName("zone0"));
}

// One finger moves player 2 out of the way; player 1 takes the ball over the top edge (an
// attack in player 2's goal zone) and scores there.
TEST_P(MatchPlay, OneFingerMovesPlayer2AsideWhilePlayer1Scores) {
    velmora::play& p = open();
    kickOff(h, p);
    movePlayer2Aside();
    EXPECT_LT(p.stick(2).x, 60);
    BallChaser p1(h, p, 1, 1);
    BallChaser::run(h, {&p1}, 600, [&] { return s().area == kPlayer2Zone; });
    ASSERT_EQ(s().area, kPlayer2Zone);
    p1.lift();
    waitForRestart({.atLeastMs = 50});
    EXPECT_EQ(s().player1Attacks, 1);
    EXPECT_FALSE(s().gameIsOn);
    EXPECT_FALSE(s().areaChangeInProgress);
    EXPECT_FLOAT_EQ(p.stick(1).y, H() - 80 - 65);
    EXPECT_FLOAT_EQ(p.stick(2).y, 80 + 80);
    EXPECT_FLOAT_EQ(p.ball().image->x, cx());
    EXPECT_FLOAT_EQ(p.ball().image->y, p.stick(1).y - 40);
    EXPECT_TRUE(p.pitch().top->isVisible);
    EXPECT_FLOAT_EQ(p.halfLine().y, static_cast<float>(h.g().centreY) + 15);
    h.shot(shotName("zone2"));

    movePlayer2Aside();
    BallChaser::run(h, {&p1}, 900, [&] { return s().player1Goals == 1; });
    ASSERT_EQ(s().player1Goals, 1);
    p1.lift();
    waitForBanner({.atLeastMs = 150});
    EXPECT_EQ(p.referee(1).message(), "Goal!");
    EXPECT_EQ(p.infoPanel(1).text(kPanelHomeGoals).text(), "1");
    EXPECT_EQ(p.infoPanel(2).text(kPanelHomeGoals).text(), "1");
    h.shot(shotName("goal_banner"));
    // A touch in the second after the goal does not start the clock.
    EXPECT_FALSE(s().gameIsOn);
    waitForRestart();
    EXPECT_EQ(s().area, kCentreZone);
    EXPECT_FLOAT_EQ(p.ball().image->y, p.stick(2).y + 40);
    EXPECT_EQ(s().player2Goals, 0);
}

// A finger that crosses its up line lets go with its buzzer and steers nothing beyond; the
// other player's finger goes on steering its own stick.
TEST_P(MatchPlay, AFingerCrossingItsUpLineBuzzesAndSteersNothingBeyond) {
    velmora::play& p = open();
    kickOff(h, p);
    const float upLine = p.pitch().limitLineY("p1LimitLineUp");
    // Player 1's stick goes to the left wall first, clear of the ball (it coasts on for a while).
    fingerDrag(h, 1, 250, upLine + 80, -10, 0, 20);
    h.driver().wait(500);
    finger(h, 1, engine::TouchPhase::Began, 60, upLine + 40);
    finger(h, 2, engine::TouchPhase::Began, 260, 60);
    float y1 = upLine + 40;
    bool crossed = false;
    for (int i = 0; i < 20; ++i) {
        y1 -= 5;
        h.driver().queueTouch(engine::TouchPhase::Moved, 60, y1, 1);
        h.driver().queueTouch(engine::TouchPhase::Moved, 260 + 2.0f * static_cast<float>(i + 1), 60, 2);
        h.driver().frames(1);
        if (!crossed && y1 <= upLine) {
            crossed = true;
            EXPECT_TRUE(h.game().audio().isPlaying(3) || !h.game().audio().isOpen());
            EXPECT_FLOAT_EQ(p.shadow(1).alpha, 0);
        }
    }
    EXPECT_TRUE(crossed);
    // Finger 1 now moves over player 2's area: player 2's stick follows finger 2 only (to the
    // right), player 1's stick has stopped and stays so for the 100 ms watched.
    h.driver().wait(100);
    EXPECT_GT(p.stick(2).x, cx());
    EXPECT_NEAR(p.stick(2).y, 80 + 65, 1);  // finger 1's upward moves never reached it
    EXPECT_NEAR(p.stick(1).body->getLinearVelocity().y, 0, 1);
    EXPECT_FLOAT_EQ(p.shadow(2).alpha, 1);
    // Only a new touch in the area steers player 1 again.
    finger(h, 1, engine::TouchPhase::Ended, 60, y1);
    const float before = p.stick(1).x;
    fingerDrag(h, 1, 200, upLine + 60, 10, 0, 10);
    h.driver().wait(100);  // promptly: within 100 ms
    EXPECT_GT(p.stick(1).x, before + 30);
}

// Against the computer player 1 swipes anywhere, over the computer's half too, and no buzzer.
TEST_P(MatchPlay, AgainstTheComputerPlayer1SwipesAnywhere) {
    MatchSetup setup;
    setup.againstCPU = true;
    velmora::play& p = open(setup);
    p.hooks.computerStep = [](double) {};  // the computer stands still here
    kickOff(h, p);
    EXPECT_FALSE(h.runtime().input().multitouch());
    EXPECT_TRUE(p.cpuPanel().isVisible);
    EXPECT_FALSE(p.infoPanel(2).isVisible);
    const float before = p.stick(1).x;
    fingerDrag(h, 0, 100, 100, 10, 0, 10);  // the mouse, high in the computer's half
    h.driver().wait(500);                   // long enough for a buzzer that must not come
    EXPECT_GT(p.stick(1).x, before + 30);
    EXPECT_FALSE(h.game().audio().isPlaying(3));
    // Player 2 stands still.
    EXPECT_FLOAT_EQ(p.stick(2).x, cx());
    // A touch in the 20-unit strip at the bottom edge steers nothing.
    h.driver().wait(500);  // the stick coasts on after the drag
    const float x1 = p.stick(1).x;
    fingerDrag(h, 0, 100, H() - 10, 10, 0, 10);
    h.driver().wait(100);  // long enough for a move that must not come
    EXPECT_NEAR(p.stick(1).x, x1, 1);
}

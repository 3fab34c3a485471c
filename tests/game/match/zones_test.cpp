#include <gtest/gtest.h>

#include "tests/game/match/match_fixture.h"

using namespace testing_support;
using namespace velmora;

namespace {

class MatchZones : public MatchPlay {
protected:
    // The ball set rolling where an attack would have taken it.
    void rollBall(float x, float y, float vx, float vy) {
        play->ball().body->setPosition(x, y);
        play->ball().body->setLinearVelocity(vx, vy);
    }
    float goalLineBottom() { return H() - 80 - s().goalDepth; }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, MatchZones, screens(), screenName);

// Player 2 takes the ball over the bottom edge: zone 1 with an attack for player 2. There a
// ball player 1 touched last goes out beside the goal for a corner, one player 2 touched last
// for a goal kick back to the centre zone.
TEST_P(MatchZones, ZoneChangeCornerAndGoalKick) {
    velmora::play& p = open();
    kickOff(h, p);
    nudge(1);
    moveAside(1);
    BallChaser p2(h, p, 2, 2);
    BallChaser::run(h, {&p2}, 900, [&] { return s().area == kPlayer1Zone; });
    ASSERT_EQ(s().area, kPlayer1Zone);
    p2.lift();
    waitForRestart({.atLeastMs = 50});
    EXPECT_EQ(s().player2Attacks, 1);
    EXPECT_TRUE(p.pitch().bottom->isVisible);
    EXPECT_FLOAT_EQ(p.stick(1).y, H() - 80 - 80);
    EXPECT_FLOAT_EQ(p.ball().image->y, p.stick(2).y + 40);
    EXPECT_FLOAT_EQ(p.halfLine().y, h.g().centreY - 15);
    const engine::Bounds a1 = swipeArea(h, 1), a2 = swipeArea(h, 2);
    EXPECT_NEAR(a1.height() - a2.height(), 30, 0.01);
    h.shot(shotName("zone1"));

    // Player 1's stick meets the ball, which then runs out beside the goal.
    rollBall(cx(), p.stick(1).y - 30, 0, 200);
    ASSERT_TRUE(h.driver().waitUntil([&] { return s().lastTouchBy == 1; }, 500));
    rollBall(25, goalLineBottom() - 10, 0, 300);
    ASSERT_TRUE(h.driver().waitUntil([&] { return s().player2Corners == 1; }, 500));
    waitForRestart({.atLeastMs = 50});
    EXPECT_EQ(p.referee(1).message(), "Corner kick");
    EXPECT_EQ(s().area, kPlayer1Zone);
    EXPECT_EQ(s().player2Attacks, 2);
    EXPECT_FLOAT_EQ(p.ball().image->y, p.stick(2).y + 40);
    EXPECT_FALSE(s().gameIsOn);

    // Player 2 plays the corner; the ball runs out on the other side of the goal.
    nudge(2);
    ASSERT_EQ(s().lastTouchBy, 2);
    rollBall(h.g().width - 25, goalLineBottom() - 10, 0, 300);
    ASSERT_TRUE(h.driver().waitUntil([&] { return s().area == kCentreZone; }, 500));
    waitForRestart();
    EXPECT_EQ(p.referee(1).message(), "Goal kick");
    EXPECT_EQ(s().player2Corners, 1);
    EXPECT_EQ(s().player2Attacks, 2);
    EXPECT_FLOAT_EQ(p.ball().image->y, p.stick(1).y - 40);
    EXPECT_FLOAT_EQ(p.stick(1).y, H() - 80 - 65);
}

// On plastic the pitch is one zone with a goal at each end and walls all round: a shot into
// the top goal counts for player 1 and play stays in zone 0.
TEST_P(MatchZones, PlasticGoalsKeepTheOneZone) {
    MatchSetup setup;
    setup.pitch = "plastic";
    velmora::play& p = open(setup);
    kickOff(h, p);
    EXPECT_TRUE(p.pitch().plasticRect->isVisible);
    EXPECT_TRUE(p.pitch().leftWall->isVisible);
    EXPECT_FLOAT_EQ(p.pitch().topWall->y, -500);
    h.shot(shotName("plastic"));
    movePlayer2Aside();
    BallChaser p1(h, p, 1, 1);
    BallChaser::run(h, {&p1}, 1200, [&] { return s().player1Goals == 1; });
    ASSERT_EQ(s().player1Goals, 1);
    EXPECT_EQ(s().area, kCentreZone);
    p1.lift();
    waitForRestart();
    EXPECT_EQ(s().area, kCentreZone);
    EXPECT_FLOAT_EQ(p.ball().image->y, p.stick(2).y + 40);
    EXPECT_EQ(p.infoPanel(1).text(kPanelHomeGoals).text(), "1");
}

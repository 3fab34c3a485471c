// Time wasting, cards and the goal rush in played matches: a side that keeps the ball in its
// own half is booked yellow, then red, with the meters and the panels showing it; a long rally
// fills the goal-rush gauge and widens both goals.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/extras_play/extras_fixture.h"

using namespace extras_play;

namespace {

class CardsPlay : public ExtrasPlay {
protected:
    int bookings() const { return s().player1TimeWasting + s().player2TimeWasting; }
    // Waits for the restart after a booking: the ball on its spot, the clock waiting for a touch.
    bool restarted() {
        return waitFor([&] { return !s().gameIsOn && !s().areaChangeInProgress && !s().pauseHasJustStarted; },
                       2000);
    }
    int sideWithTheBall() { return play->ball().image->y > play->halfLine().y ? 1 : 2; }
    // The ball lies still in the side's half, clear of both sticks, from the frame after the touch.
    void holdInHalf(int side) {
        h.driver().frames(1);
        layBallInHalf(h, *play, side);
        h.driver().frames(1);
    }
};

}  // namespace

// Player 1 keeps the ball in its half: after each restart the side with the ball touches it,
// which starts the clock, and the ball is left lying still in player 1's half.
TEST_F(CardsPlay, ASideKeepingTheBallInItsHalfIsBookedYellowThenRed) {
    velmora::play& p = open({}, false);
    kickOff(h, p);
    h.driver().wait(1500);  // a moment of play; the kick-off banner is fading
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(restarted());
        touchSoftly(h, sideWithTheBall());
        ASSERT_TRUE(s().gameIsOn);
        holdInHalf(1);
        // Half way to the limit the meter is half full; player 2's stays empty.
        h.driver().wait(2500);  // half the limit's five seconds
        const engine::Rect& fill = *x().meterFills[0];
        EXPECT_TRUE(fill.isVisible);
        EXPECT_NEAR(fill.height(), std::floor(s().player1TimeMin / 5 * 100), 1.5);
        EXPECT_NEAR(fill.height(), 50, 3);
        EXPECT_FALSE(x().meterFills[1]->isVisible);
        if (i == 0) h.shot("cards_meter");
        ASSERT_TRUE(waitFor([&] { return s().player1TimeWasting == i + 1; }, 4000));
        EXPECT_EQ(s().player2TimeWasting, 0);
        const engine::RectRef& card = i == 0 ? x().yellowCard1 : x().redCard1;
        h.waitUntil([&] { return card->isVisible; }, {.atLeastMs = 3 * engine::kFrameMs});
        EXPECT_TRUE(card->isVisible);
        EXPECT_EQ(p.referee(1).message(), i == 0 ? "Yellow card!" : "Red card!");
        EXPECT_TRUE(p.referee(1).child(kRefereeTimeWastingText)->isVisible);
        h.shot(i == 0 ? "cards_yellow" : "cards_red");
    }
    // Player 1, the home side, is booked.
    EXPECT_EQ(s().player1YellowCards, 0);
    EXPECT_EQ(s().player1RedCards, 1);
    EXPECT_EQ(s().player1TimeWasting, 2);
    EXPECT_EQ(s().player1PowerPlay, -1);
    EXPECT_EQ(s().player2PowerPlay, 1);
    for (int panel = 1; panel <= 2; ++panel) {
        InfoPanel& info = p.infoPanel(panel);
        EXPECT_EQ(info.text(kPanelHomeRedCount).text(), "x1");
        EXPECT_EQ(static_cast<engine::Shape*>(info.child(kPanelHomeRed))->fill.color,
                  (engine::Color{1, 0, 0, 1}));
    }
    EXPECT_EQ(p.infoPanel(1).text(kPanelPowerPlay).text(), "POWER PLAY: -1");
    EXPECT_EQ(p.infoPanel(2).text(kPanelPowerPlay).text(), "POWER PLAY: 1");
    EXPECT_EQ(s().gamePhase, kRegularTime);
}

// A rally between two chasers on the plastic pitch fills the gauge: at the threshold both
// goals widen to 308, the letters come up and four bumpers stand in the middle; a bumper hit
// takes only that one away until the next restart.
TEST_F(CardsPlay, ALongRallyStartsTheGoalRush) {
    MatchSetup setup;
    setup.pitch = "plastic";
    velmora::play& p = open(setup, false);
    kickOff(h, p);
    BallChaser p1(h, p, 1, 1), p2(h, p, 2, 2);
    BallChaser::run(h, {&p1, &p2}, 60 * 200, [&] { return s().goalRushIsOn; });
    ASSERT_TRUE(s().goalRushIsOn);
    EXPECT_GE(s().goalRushValue, 7500);
    EXPECT_EQ(x().gaugeText->text(), "100%");
    // The rush is set 10 ms later: the letters come up.
    h.waitUntil([&] { return x().letters[0]->isVisible; }, {.atLeastMs = 2 * engine::kFrameMs});
    EXPECT_FLOAT_EQ(s().goalWidthP1, 308);
    EXPECT_FLOAT_EQ(s().goalWidthP2, 308);
    auto standing = [&] {
        int n = 0;
        for (const auto& bumper : x().bumpers) n += bumper->isVisible ? 1 : 0;
        return n;
    };
    // Four come up; the ball in the middle of the rally may take one at once.
    EXPECT_GE(standing(), 3);
    EXPECT_TRUE(x().letters[0]->isVisible);
    EXPECT_EQ(x().letters[0]->text(), "G");
    h.driver().wait(400);  // the letters part way into their 500 ms fade-in, for the picture
    h.shot("goal_rush_letters");
    // Play on until a bumper is hit.
    BallChaser::run(h, {&p1, &p2}, 60 * 60, [&] { return standing() < 4 || s().areaChangeInProgress; });
    p1.lift();
    p2.lift();
    if (standing() < 4 && !s().areaChangeInProgress) {
        EXPECT_EQ(standing(), 3);
        h.shot("goal_rush_bumper_hit");
    }
}

// A ball lying still in the strip between the halves is jolted out after 30 counted frames,
// to the left and up the screen, under the electric band.
TEST_F(CardsPlay, ABallStuckBetweenTheHalvesIsJoltedLoose) {
    velmora::play& p = open({}, false);
    kickOff(h, p);
    h.driver().wait(1500);  // a moment of play; the kick-off banner is fading
    touchSoftly(h, 1);
    ASSERT_TRUE(s().gameIsOn);
    h.driver().frames(1);
    p.ball().body->setPosition(cx() + 80, cy());
    p.ball().body->setLinearVelocity(0, 0);
    ASSERT_TRUE(waitFor([&] { return p.ball().velocity().x != 0; }, 1000));
    EXPECT_NEAR(p.ball().velocity().x, -200, 1);
    EXPECT_NEAR(p.ball().velocity().y, -125, 1);
    EXPECT_TRUE(x().electricity->isVisible);
    EXPECT_NEAR(x().electricity->y, cy(), 1);
    EXPECT_EQ(s().neutralZoneTime, 0);
    h.shot("time_wasting_jolt");
}

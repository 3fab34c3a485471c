/*
 * Exercises the pitch rules that follow from the zone the ball is in: 0 is the centre, 1 the
 * bottom zone, 2 the top zone, and 100, 200 and 2000 belong to shoot-outs. A sensor contact yields
 * a ZoneOutcome with the next zone and a Restart, and restartSpec turns that restart into
 * receiver, attack, freeze and delay. The zone also shifts the limit lines and stick spots, from
 * which the half line and swipe areas follow. The last test covers the corrections to the ball's
 * velocity.
 */
#include <gtest/gtest.h>

#include <string>

#include "match/zones.h"

using namespace velmora;

TEST(Zones, ContactsChangeZonesAndOrderRestarts) {
    struct Case {
        const char* what;
        ZoneOutcome outcome;
        int area;
        Restart restart;
        int scorer, corner;
        std::string message;
        bool shootOut;
    };
    // Player 1 defends the bottom, so a goal in zone 1 counts for player 2 and player 1 restarts.
    // On plastic the zone is 0 and the second argument tells the top goal from the bottom one.
    // Behind the goal line, a last touch by the defender gives a corner; the attacker or nobody
    // (0) gives a goal kick. Shoot-out contacts keep their zone and order no restart, only report
    // the kick.
    const std::vector<Case> cases = {
        {"centre, over the top", onEdgeSensor(0, true), 2, Restart::ToPlayer1WithAttack, 0, 0, "", false},
        {"centre, over the bottom", onEdgeSensor(0, false), 1, Restart::ToPlayer2WithAttack, 0, 0, "", false},
        {"zone 1, over the top", onEdgeSensor(1, true), 0, Restart::ToPlayer1, 0, 0, "", false},
        {"zone 2, over the bottom", onEdgeSensor(2, false), 0, Restart::ToPlayer2, 0, 0, "", false},
        {"shoot-out, over the top", onEdgeSensor(200, true), 200, Restart::None, 0, 0, "", true},
        {"goal in zone 1", onGoalSensor(1, false), 0, Restart::ToPlayer1AfterGoal, 2, 0, "Goal!", false},
        {"goal in zone 2", onGoalSensor(2, false), 0, Restart::ToPlayer2AfterGoal, 1, 0, "Goal!", false},
        {"plastic bottom goal", onGoalSensor(0, false), 0, Restart::ToPlayer1AfterGoal, 2, 0, "Goal!", false},
        {"plastic top goal", onGoalSensor(0, true), 0, Restart::ToPlayer2AfterGoal, 1, 0, "Goal!", false},
        {"shoot-out goal", onGoalSensor(100, false), 100, Restart::None, 0, 0, "", true},
        {"plastic shoot-out goal", onGoalSensor(2000, true), 2000, Restart::None, 0, 0, "", true},
        {"zone 1, defender last", onGoalLineSensor(1, 1), 1, Restart::ToPlayer2WithAttack, 0, 2,
         "Corner kick", false},
        {"zone 1, attacker last", onGoalLineSensor(1, 2), 0, Restart::ToPlayer1, 0, 0, "Goal kick", false},
        {"zone 1, nobody yet", onGoalLineSensor(1, 0), 0, Restart::ToPlayer1, 0, 0, "Goal kick", false},
        {"zone 2, defender last", onGoalLineSensor(2, 2), 2, Restart::ToPlayer1WithAttack, 0, 1,
         "Corner kick", false},
        {"zone 2, attacker last", onGoalLineSensor(2, 1), 0, Restart::ToPlayer2, 0, 0, "Goal kick", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.outcome.area, c.area);
        EXPECT_EQ(c.outcome.restart, c.restart);
        EXPECT_EQ(c.outcome.scorer, c.scorer);
        EXPECT_EQ(c.outcome.cornerFor, c.corner);
        // The message may be null, which must not reach a std::string comparison, so it is mapped
        // to an empty text first.
        EXPECT_EQ(c.outcome.message ? c.outcome.message : "", c.message);
        EXPECT_EQ(c.outcome.shootOutKick, c.shootOut);
        EXPECT_TRUE(c.outcome.stopsClock);
    }
}

TEST(Zones, RestartsFreezeTheComputerWhenItGetsTheBall) {
    struct Case {
        Restart r;
        bool freeze;
        int receiver, attack;
        bool afterGoal;
        double delay;
    };
    // The freeze goes with receiver 2 in each row. After a goal the restart waits 1000 ms instead
    // of 10 and gives nobody an attack.
    const std::vector<Case> cases = {
        {Restart::ToPlayer2WithAttack, true, 2, 2, false, 10},
        {Restart::ToPlayer1WithAttack, false, 1, 1, false, 10},
        {Restart::ToPlayer1, false, 1, 0, false, 10},
        {Restart::ToPlayer2, true, 2, 0, false, 10},
        {Restart::ToPlayer1AfterGoal, false, 1, 0, true, 1000},
        {Restart::ToPlayer2AfterGoal, true, 2, 0, true, 1000},
    };
    for (const Case& c : cases) {
        const RestartSpec s = restartSpec(c.r);
        EXPECT_EQ(s.freeze, c.freeze);
        EXPECT_EQ(s.receiver, c.receiver);
        EXPECT_EQ(s.attackFor, c.attack);
        EXPECT_EQ(s.afterGoal, c.afterGoal);
        EXPECT_EQ(s.delayMs, c.delay);
    }
}

TEST(Zones, LimitLinesSpotsAndSwipeAreasFollowTheZone) {
    PitchFrame grass;  // 320 x 480
    PitchFrame plastic;
    plastic.grass = false;
    plastic.goalDepth = 30;
    struct Case {
        const char* what;
        // Held by reference, so the two frames above have to outlive the table.
        const PitchFrame& frame;
        int zone;
        LimitLines lines;
        Spots spots;
        float half;
    };
    // Zone 1 moves the half line up by 15, from 240 to 225, and player 1's spot with it, from 335
    // to 320, while player 2's spot stays at 145. Zone 2 mirrors this. The shoot-out has no limit
    // lines, and its two rows mirror each other over the height of 480: 480 - 354 = 126.
    const std::vector<Case> cases = {
        {"grass centre", grass, 0, {242, 402, 238, 78}, {335, 145}, 240},
        {"plastic", plastic, 0, {242, 370, 238, 110}, {335, 145}, 240},
        {"zone 1", grass, 1, {227, 363, 223, 78}, {320, 145}, 225},
        {"zone 2", grass, 2, {257, 402, 253, 117}, {335, 160}, 255},
        {"shoot-out at the bottom", grass, 100, {0, 0, 0, 0}, {354, 154}, 0},
        {"shoot-out at the top", grass, 200, {0, 0, 0, 0}, {326, 126}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LimitLines l = limitLinesFor(c.frame, c.zone);
        EXPECT_FLOAT_EQ(l.p1Up, c.lines.p1Up);
        EXPECT_FLOAT_EQ(l.p1Down, c.lines.p1Down);
        EXPECT_FLOAT_EQ(l.p2Up, c.lines.p2Up);
        EXPECT_FLOAT_EQ(l.p2Down, c.lines.p2Down);
        const Spots s = stickSpots(c.frame, c.zone);
        EXPECT_FLOAT_EQ(s.player1Y, c.spots.player1Y);
        EXPECT_FLOAT_EQ(s.player2Y, c.spots.player2Y);
        EXPECT_FLOAT_EQ(halfLineY(l), c.half);
    }
    // Zone 1 of a two-player match: player 1's area is 30 units taller than player 2's.
    const SwipeAreas zone1 = swipeAreasFor(false, 225, 480, 20);
    EXPECT_FLOAT_EQ((zone1.player1.y1 - zone1.player1.y0) - (zone1.player2.y1 - zone1.player2.y0), 30);
    const SwipeAreas cpu = swipeAreasFor(true, 240, 480, 20);
    // Against the computer player 1 gets an area of the full height, 480, moved up by 20.
    EXPECT_FLOAT_EQ(cpu.player1.y0, -20);
    EXPECT_FLOAT_EQ(cpu.player1.y1, 460);
}

TEST(Zones, NudgesAndTheLimiter) {
    using V = engine::Vec2;
    // Left wall inner edge 0, right 320, ball radius 14.
    struct Nudge {
        V ball, v, out;
    };
    // Only a ball that is both close to a wall and slow across the pitch is changed. At x 15 its
    // edge is 1 unit from the left wall, so a sideways speed of 10 becomes 45 towards that wall;
    // 30 is fast enough to stay, and so is any ball with a gap of 3. The speed along the wall is
    // kept.
    const std::vector<Nudge> nudges = {
        {{15, 200}, {10, 80}, {-45, 80}},  {{15, 200}, {30, 80}, {30, 80}}, {{17, 200}, {-29, 5}, {-29, 5}},
        {{306, 200}, {-10, -7}, {45, -7}}, {{160, 200}, {0, 50}, {0, 50}},
    };
    for (const Nudge& n : nudges) {
        const V out = sideWallNudge(n.ball, 14, n.v, 0, 320);
        EXPECT_FLOAT_EQ(out.x, n.out.x) << n.ball.x << " " << n.v.x;
        EXPECT_FLOAT_EQ(out.y, n.out.y);
    }
    // The two nets damp differently: with true the factors are 0.6 across and 0.2 along, with
    // false 0.35 and 0.7.
    const V back = netNudge({40, -300}, true);
    EXPECT_FLOAT_EQ(back.x, 24);
    EXPECT_FLOAT_EQ(back.y, -60);
    const V side = netNudge({100, 200}, false);
    EXPECT_FLOAT_EQ(side.x, 35);
    EXPECT_FLOAT_EQ(side.y, 140);

    struct Limit {
        V v;
        float spin;
        double cap;
        bool boost;
        V out;
        float spinOut;
    };
    // The cap applies to the larger component, and both are scaled alike to keep the direction:
    // 900 becomes 570 and 300 becomes 190. A velocity of (500, 400) passes under 570 although it
    // is longer than that. Spin is clamped to 500 either way. The boost multiplies by 1.8 after
    // the cap, so 800 is cut to 400 and leaves as 720.
    const std::vector<Limit> limits = {
        {{900, 300}, 0, 570, false, {570, 190}, 0},
        {{500, 400}, 600, 570, false, {500, 400}, 500},
        {{-100, -800}, -900, 400, false, {-50, -400}, -500},
        {{100, 50}, 0, 400, true, {180, 90}, 0},
        {{800, 0}, 0, 400, true, {720, 0}, 0},
    };
    for (const Limit& l : limits) {
        const LimitedBall out = limitBall(l.v, l.spin, l.cap, l.boost);
        EXPECT_FLOAT_EQ(out.v.x, l.out.x);
        EXPECT_FLOAT_EQ(out.v.y, l.out.y);
        EXPECT_FLOAT_EQ(out.spin, l.spinOut);
    }
}

// The goal rush: the charge up to its threshold, the start with wide goals and bumpers, one
// bumper per hit, their return at restarts, the end of a period and the clear at the next.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "match/extras.h"
#include "match/goal_rush.h"

using namespace velmora;

namespace {

// Travel the ball `total` units along the pitch in steps of `step`, from y 100 and back.
GoalRushCharge travel(GoalRushState& s, double total, double step = 100) {
    // Moves the ball in steps and charges after each one, turning at y 100 and 400. It starts from
    // previousYPos, so a test places the ball first. The last charge is returned, with startRush
    // set if that step launched the rush.
    GoalRushCharge last;
    double y = s.previousYPos;
    double dir = 1;
    // The small margin keeps rounding in `done` from adding one more tiny step.
    for (double done = 0; done < total - 1e-9; done += step) {
        const double d = std::min(step, total - done);
        if (y + dir * d > 400 || y + dir * d < 100) dir = -dir;
        y += dir * d;
        last = chargeGoalRush(s, y);
        // Stops at the launch, because a later charge would return startRush false and hide it.
        if (last.startRush) break;
    }
    return last;
}

// Half a unit short of the threshold nothing starts, and the last 0.5 starts it. The text cuts off
// decimals: 16999.5 of 17000 is 99.997%, shown as 99%. Extra time lowers the threshold to 4420 on
// grass and 3000 on plastic.
TEST(GoalRush, StartsExactlyAtTheThreshold) {
    struct Case {
        bool grass;
        bool extraTime;
        double threshold;
    } cases[] = {
        {true, false, 17000},
        {false, false, 7500},
        {true, true, 17000 * 0.26},
        {false, true, 7500 * 0.4},
    };
    for (const auto& c : cases) {
        GoalRushState s;
        GoalWidths widths;
        setUpGoalRush(s, c.grass);
        if (c.extraTime) goalRushAtNextPeriod(s, widths, c.grass, true);
        EXPECT_DOUBLE_EQ(s.goalRushMaxValueToLaunch, c.threshold);
        goalRushBallPlaced(s, 100);
        GoalRushCharge charge = travel(s, c.threshold - 0.5);
        EXPECT_FALSE(charge.startRush) << c.threshold;
        EXPECT_FALSE(s.goalRushIsOn);
        EXPECT_LT(charge.fraction, 1);
        EXPECT_EQ(s.goalRushText, "99%");
        charge = travel(s, 0.5);
        EXPECT_TRUE(charge.startRush) << c.threshold;
        EXPECT_TRUE(s.goalRushIsOn);
        EXPECT_EQ(charge.fraction, 1);
        EXPECT_EQ(s.goalRushText, "100%");
    }
}

// Distance counts in both directions: 300 to 250 and back adds 50 + 50 = 100. Placing the ball at
// 40 adds nothing, and travel's 8400 then brings the value to 8500, half of 17000.
TEST(GoalRush, ChargeCountsTravelAlongThePitchOnly) {
    GoalRushState s;
    setUpGoalRush(s, true);
    goalRushBallPlaced(s, 300);
    EXPECT_DOUBLE_EQ(chargeGoalRush(s, 250).fraction, 50.0 / 17000);
    EXPECT_DOUBLE_EQ(chargeGoalRush(s, 250).fraction, 50.0 / 17000) << "standing adds nothing";
    chargeGoalRush(s, 300);
    EXPECT_DOUBLE_EQ(s.goalRushValue, 100);
    // A restart places the ball: no jump is counted.
    goalRushBallPlaced(s, 40);
    chargeGoalRush(s, 40);
    EXPECT_DOUBLE_EQ(s.goalRushValue, 100);
    travel(s, 8400);
    EXPECT_EQ(s.goalRushText, "50%");
    EXPECT_DOUBLE_EQ(s.goalRushFill, 0.5);
}

// The charge is what sets goalRushIsOn, so without one the test sets it by hand. The letters move
// outward from the centre (160, 240): G from 90 left and 60 up to 150 left and 150 up, with H as
// its mirror image.
TEST(GoalRush, SetterWidensBothGoalsAndRaisesTheBumpers) {
    for (bool grass : {true, false}) {
        GoalRushState s;
        ExtrasState extras = freshExtrasState({320, 480, grass});
        setUpGoalRush(s, grass);
        s.goalRushIsOn = true;
        const GoalRushStart start = goalRushSetter(s, extras, grass, 160, 240);
        EXPECT_TRUE(start.change.goals);
        EXPECT_EQ(extras.goalWidthP1, grass ? 317 : 308);
        EXPECT_EQ(extras.goalWidthP2, grass ? 317 : 308);
        for (const auto& bumper : s.goalRushObjectsArray) EXPECT_TRUE(bumper.isActive);
        EXPECT_EQ(start.letters[0].letter, 'G');
        EXPECT_EQ(start.letters[0].start, (engine::Vec2{70, 180}));
        EXPECT_EQ(start.letters[0].end, (engine::Vec2{10, 90}));
        EXPECT_EQ(start.letters[7].letter, 'H');
        EXPECT_EQ(start.letters[7].start, (engine::Vec2{250, 300}));
        EXPECT_EQ(start.letters[7].end, (engine::Vec2{310, 390}));
    }
}

// Bumper ids run from 1 to 4 while the array starts at 0, so id 3 clears index 2. A hit returns
// true for a bumper that is still up; a repeated id and the ids outside the range, 0 and 5, return
// false.
TEST(GoalRush, OneBumperPerHitAllFourBackAtARestart) {
    GoalRushState s;
    GoalWidths widths;
    setUpGoalRush(s, true);
    s.goalRushIsOn = true;
    goalRushSetter(s, widths, true, 160, 240);
    EXPECT_TRUE(goalRushBumperHit(s, 3));
    EXPECT_FALSE(goalRushBumperHit(s, 3)) << "a second report of the same hit";
    EXPECT_FALSE(s.goalRushObjectsArray[2].isActive);
    EXPECT_TRUE(s.goalRushObjectsArray[0].isActive && s.goalRushObjectsArray[1].isActive &&
                s.goalRushObjectsArray[3].isActive);
    EXPECT_TRUE(goalRushBumperHit(s, 1));
    EXPECT_FALSE(goalRushBumperHit(s, 0));
    EXPECT_FALSE(goalRushBumperHit(s, 5));
    EXPECT_TRUE(goalRushAtRestart(s));
    for (const auto& bumper : s.goalRushObjectsArray) EXPECT_TRUE(bumper.isActive);

    // Off: a restart brings nothing back.
    goalRushAtPeriodEnd(s);
    goalRushBumperHit(s, 2);
    EXPECT_FALSE(goalRushAtRestart(s));
    EXPECT_FALSE(s.goalRushObjectsArray[1].isActive);
}

// In zone 0 the spots lie 90 to the side and 40 above or below the centre. Zones 1 and 100 shift
// them up by half the last argument, 36 / 2 = 18, and zones 2 and 200 down by as much: 200 - 18 =
// 182, 280 + 18 = 298.
TEST(GoalRush, BumperSpotsFollowTheZone) {
    struct Case {
        int id, zone;
        engine::Vec2 spot;
    } cases[] = {
        {1, 0, {70, 200}}, {2, 0, {250, 200}},   {3, 0, {70, 280}},  {4, 0, {250, 280}},
        {1, 1, {70, 182}}, {4, 100, {250, 262}}, {2, 2, {250, 218}}, {3, 200, {70, 298}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bumperSpot(c.id, c.zone, 160, 240, 36), c.spot) << c.id << " in zone " << c.zone;
}

// The order at a period's end matters: resetExtras is told whether the rush is on, so it has to
// run before goalRushAtPeriodEnd clears the flag. The other way round, it would set the goals back
// to 220 at once.
TEST(GoalRush, PeriodEndKeepsTheWideGoalsUntilTheNextPeriod) {
    Globals g;
    GoalRushState s;
    ExtrasState extras = freshExtrasState({});
    setUpGoalRush(s, true);
    s.goalRushIsOn = true;
    goalRushSetter(s, extras, true, 160, 240);
    s.goalRushValue = 17000;

    // endPeriod: the extras reset runs first and still sees the rush on.
    EXPECT_FALSE(resetExtras(extras, g, s.goalRushIsOn).goals);
    goalRushAtPeriodEnd(s);
    EXPECT_FALSE(s.goalRushIsOn);
    EXPECT_EQ(s.goalRushValue, 0);
    EXPECT_EQ(extras.goalWidthP1, 317);
    EXPECT_TRUE(s.goalRushObjectsArray[0].isActive);

    // Extra time: bumpers down, goals back, gauge empty, threshold cut once.
    EXPECT_TRUE(goalRushAtNextPeriod(s, extras, true, true).goals);
    EXPECT_EQ(extras.goalWidthP1, 220);
    EXPECT_EQ(extras.goalWidthP2, 220);
    for (const auto& bumper : s.goalRushObjectsArray) EXPECT_FALSE(bumper.isActive);
    EXPECT_EQ(s.goalRushText, "0%");
    EXPECT_EQ(s.goalRushFill, 0);
    EXPECT_TRUE(s.gaugeShown);
    EXPECT_DOUBLE_EQ(s.goalRushMaxValueToLaunch, 4420);

    // The shoot-out: cleared again, gauge hidden, threshold left alone.
    s.goalRushIsOn = true;
    goalRushSetter(s, extras, true, 160, 240);
    goalRushAtPeriodEnd(s);
    // The last argument tells extra time from the shoot-out: false clears the rush in the same way
    // but hides the gauge and skips the cut.
    EXPECT_TRUE(goalRushAtNextPeriod(s, extras, true, false).goals);
    EXPECT_EQ(extras.goalWidthP2, 220);
    EXPECT_FALSE(s.gaugeShown);
    EXPECT_DOUBLE_EQ(s.goalRushMaxValueToLaunch, 4420);

    // A rematch restores the full threshold and the gauge.
    goalRushAtRematch(s);
    EXPECT_DOUBLE_EQ(s.goalRushMaxValueToLaunch, 17000);
    EXPECT_TRUE(s.gaugeShown);
    EXPECT_EQ(s.goalRushText, "0%");
    goalRushAtNextPeriod(s, extras, true, true);
    EXPECT_DOUBLE_EQ(s.goalRushMaxValueToLaunch, 4420) << "the rematch's extra time cuts it again";
}

// Once the rush is on, the charge reports a full gauge without startRush, so the caller does not
// launch it a second time, and goalRushValue stays at the threshold.
TEST(GoalRush, NoChargeWhileOn) {
    GoalRushState s;
    setUpGoalRush(s, false);
    goalRushBallPlaced(s, 100);
    travel(s, 7500);
    ASSERT_TRUE(s.goalRushIsOn);
    const GoalRushCharge charge = chargeGoalRush(s, 400);
    EXPECT_FALSE(charge.startRush);
    EXPECT_EQ(charge.fraction, 1);
    EXPECT_DOUBLE_EQ(s.goalRushValue, 7500);
}

}  // namespace

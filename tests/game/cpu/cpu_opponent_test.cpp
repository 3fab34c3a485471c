/*
 * Checks the decisions the computer player makes in one frame, without a physics world. A
 * CpuSituation holding ball, stick, score and clock goes into cpuOpponentFrame together with the
 * CpuMemory of the frame before, and the CpuFrame that returns carries the next target and
 * weights, the angle, the divider and the force. The lookup functions for direction weights,
 * offset divisor and catch-up bonus are pinned on their own, then the frame that combines them.
 * Most scenes start from zoneZero() and change just the fields a rule depends on, so each expected
 * number can be worked out by hand.
 */
#include "match/cpu_opponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using velmora::CpuFrame;
using velmora::CpuMemory;
using velmora::cpuOpponentFrame;
using velmora::CpuSituation;

// Zone 0 of a 320 x 480 grass pitch: L = 80 - 2, U = cy - 2; a level-5 computer (body 80 wide,
// drawn 90) against an EXPERT human, clock running.
CpuSituation zoneZero() {
    CpuSituation s;
    s.contentWidth = 320;
    // Y grows down the screen and the computer's goal is at the small end, so limitDown is the
    // edge nearest its goal and limitUp the far edge. A ball with negative ballVY is running at
    // the computer's goal.
    s.limitDown = 78;
    s.limitUp = 238;
    // The two widths serve different rules: sideways offsets are fractions of the drawn 90, while
    // the clamp keeps half of the body's 80 away from the side edges.
    s.drawnWidth = 90;
    s.stickWidth = 80;
    s.teamLevel = 5;
    s.playerLevel = "EXPERT";
    s.gameIsOn = true;
    s.gamePhase = 1;
    s.ballHeight = 28;
    // Level 5 has a base of 70; times the speed multiplier 5 and the EXPERT factor 0.9 that makes
    // 315.
    s.baseSpeed = 315;
    s.divider = 250;
    s.dividerBase = 250;
    s.stickX = 160;
    s.stickY = 145;
    return s;
}

// One ball and stick position with the target it must give. The level and r defaults match most
// rows, so a row spells them out only when its offset depends on them or when it needs the
// trailing gameIsOn.
struct TargetCase {
    std::string what;
    double ballX, ballY, vx, vy;
    double stickX, stickY;
    double wantX, wantY;
    int level = 5, r = 4;
    bool gameIsOn = true;
};

TEST(CpuTargets, FollowTheBallsRun) {
    const double L = 78;
    // The crossing rows follow the ball to y = 88. From y 400 at 250 a second that takes 312 / 250
    // = 1.248 s, so a ball at x 300 with vx 200 would reach 549.6; mirrored at the right edge this
    // is 640 - 549.6 = 90.4, 640 being twice the pitch width. With vx 400 it reaches 799.2, which
    // one mirroring turns into -159.2, still outside, so the ball's own x is taken and clamped to
    // 320 - 40 = 280.
    const std::vector<TargetCase> cases = {
        // Ball fast at the goal: meet it where it crosses L + 10.
        {"straight up, steep: offset by cw/(r+1)", 200, 300, 0, -300, 160, 100, 200 - 18, L + 10},
        {"crossing point", 100, 300, 100, -250, 160, 100, 100 + 212.0 / 250 * 100, L + 10},
        {"crossing folded off the right edge", 300, 400, 200, -250, 160, 100, 640 - (300 + 312.0 / 250 * 200),
         L + 10},
        {"crossing folded off the left edge", 20, 400, -200, -250, 160, 100, -(20 - 312.0 / 250 * 200),
         L + 10},
        {"crossing beyond both edges: ball x, clamped", 300, 400, 400, -250, 160, 100, 280, L + 10},
        {"steep and leftward at level 3, r 5: + cw/(r+3)", 150, 300, -50, -300, 160, 100, 150 + 90.0 / 8,
         L + 10, 3, 5},
        {"close in front of the stick: through the ball", 150, 180, 10, -300, 140, 150, 150 - 18, 190},
        // Slower toward the goal.
        {"below U: halfway to the centre", 100, 300, 30, -150, 160, 100, 130, L + 30},
        {"above U, slow, steep: offset by cw/(r-1)", 100, 200, 10, -50, 200, 120, 100 - 30, 200},
        {"above U, slow, steep, level 1: cw/(r+2)", 100, 200, 10, -50, 200, 120, 100 - 90.0 / 6, 200, 1},
        {"above U, slow, not steep", 100, 200, 40, -50, 200, 120, 100, 200},
        {"above U, faster, steep, level 3: cw/(r+2) on L + 10", 100, 200, -20, -150, 200, 120, 100 + 15,
         L + 10, 3},
        // At rest and moving away.
        {"at rest above U: the ball itself", 120, 150, 30, 0, 200, 100, 120, 150},
        {"away slowly, well above U: run through it", 120, 200, 0, 100, 160, 100, 120, 230},
        {"away slowly near U: back to the goal", 120, 230, 0, 100, 160, 100, 160, L + 30},
        {"away fast: back to the goal", 100, 200, 0, 250, 140, 120, 160, L + 30},
        // The ball level with the stick or behind it.
        {"level with the stick: step aside against its run", 160, 180, 50, 100, 150, 200, 120, 200},
        {"well behind: step aside and get above it", 160, 180, -50, 100, 150, 230, 180, 150},
        {"behind, off to the side: back above it", 160, 180, 50, 100, 60, 200, 60, 120},
        // The clock stands with the ball in the computer's area: a third of cw to its left.
        {"restart at rest", 160, 185, 0, 0, 160, 145, 160 - 90 * 0.333333, 185, 5, 4, false},
        {"clock stopped, ball below U: no restart rule", 160, 300, 0, 250, 160, 100, 160, L + 30, 5, 4,
         false},
        // Clamp: x within half the body width, y within L + 5 .. U - 5.
        {"clamped left to half stickWidth", 10, 200, 0, 0, 200, 100, 40, 200},
        {"clamped right", 315, 200, 0, 0, 200, 100, 280, 200},
        {"clamped to U - 5", 160, 236, 0, 0, 300, 100, 160, 233},
        {"clamped to L + 5", 170, 70, 0, 0, 160, 150, 130, L + 5},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.what);
        CpuSituation s = zoneZero();
        s.ballX = c.ballX;
        s.ballY = c.ballY;
        s.ballVX = c.vx;
        s.ballVY = c.vy;
        s.stickX = c.stickX;
        s.stickY = c.stickY;
        s.teamLevel = c.level;
        // Fixing this value makes the offset repeatable: at level 5 with 4 the steep fast ball is
        // met 90 / 5 = 18 beside its x.
        s.randomCPUHorizMovement = c.r;
        s.gameIsOn = c.gameIsOn;
        // The remembered target (111, 99) matches no expected coordinate in the table, so a rule
        // that failed to set x or y would show up as a wrong number.
        const CpuFrame f = cpuOpponentFrame(s, CpuMemory{111, 99, 50, 50});
        EXPECT_TRUE(f.acts);
        EXPECT_NEAR(f.next.targetX, c.wantX, 1e-4);
        EXPECT_NEAR(f.next.targetY, c.wantY, 1e-4);
    }
}

// An empty difficulty switches off both the aiming and the divider update. The ball here runs fast
// at the goal, which would move the target at EXPERT, and 111 and 99 already lie inside the clamp
// range, so getting them back means no rule touched them.
TEST(CpuTargets, WithoutAKnownDifficultyTheTargetAndDividerStay) {
    CpuSituation s = zoneZero();
    s.playerLevel = "";
    s.ballX = 300;
    s.ballY = 300;
    s.ballVY = -300;
    // Differs from the base of 250, so a divider recomputed from the base would be noticed.
    s.divider = 123;
    const CpuFrame f = cpuOpponentFrame(s, CpuMemory{111, 99, 50, 50});
    EXPECT_DOUBLE_EQ(f.next.targetX, 111);
    EXPECT_DOUBLE_EQ(f.next.targetY, 99);
    EXPECT_DOUBLE_EQ(f.divider, 123);
    EXPECT_DOUBLE_EQ(f.defenceFactor, 1);
}

// Only the vertical speed decides what counts as at rest, so a ball drifting sideways at 30 still
// does. Below U the target takes the ball's x but keeps the remembered y, because following the
// ball down would lead the stick out of its own area.
TEST(CpuTargets, AtRestBelowUTheLastHeightStays) {
    CpuSituation s = zoneZero();
    s.ballX = 120;
    s.ballY = 300;
    s.ballVX = 30;
    s.stickY = 100;
    const CpuFrame f = cpuOpponentFrame(s, CpuMemory{111, 99, 50, 50});
    EXPECT_DOUBLE_EQ(f.next.targetX, 120);
    EXPECT_DOUBLE_EQ(f.next.targetY, 99);
}

// The weights are about 100 times cosine and sine of the angle, in steps of five degrees. Pairs
// such as 3 and 7 or 43 and 47 sit at the two ends of one step: 43 to 47 gives 71 and 71, while 48
// already gives the 64 and 77 of the step around 50. Below 3 and above 87 the push is purely along
// one axis.
TEST(CpuTables, DirectionWeightsByAngle) {
    struct Row {
        int a, x, y;
    };
    const std::vector<Row> rows = {{1, 100, 0},  {2, 100, 0},  {3, 99, 9},   {7, 99, 9},   {8, 98, 17},
                                   {12, 98, 17}, {13, 97, 25}, {20, 94, 34}, {25, 91, 42}, {30, 86, 51},
                                   {35, 82, 57}, {40, 77, 64}, {43, 71, 71}, {47, 71, 71}, {48, 64, 77},
                                   {55, 57, 82}, {60, 51, 86}, {65, 42, 91}, {70, 34, 94}, {75, 25, 97},
                                   {80, 17, 98}, {83, 9, 99},  {87, 9, 99},  {88, 0, 100}, {90, 0, 100}};
    for (const Row& row : rows) {
        const velmora::DirectionWeights w = velmora::directionWeights(row.a);
        EXPECT_EQ(w.x, row.x) << row.a;
        EXPECT_EQ(w.y, row.y) << row.a;
    }
}

// The divisor is r plus a term that depends on the case and the level. Case 1 is the ball fast at
// the goal, case 2 the slow ball above U, case 3 the faster one above U. Case 1 at level 3 with r
// 4 gives 4 + 3 = 7. Weaker teams get a larger divisor and so a smaller sideways offset.
TEST(CpuTables, OffsetDivisorByLevel) {
    struct Row {
        int offsetCase, level, r, q;
    };
    const std::vector<Row> rows = {
        {1, 6, 4, 5}, {1, 4, 5, 6}, {1, 3, 4, 7}, {1, 2, 4, 8}, {1, 1, 5, 9},  //
        {2, 5, 4, 3}, {2, 3, 4, 5}, {2, 2, 5, 7}, {2, 1, 4, 6},                //
        {3, 4, 4, 3}, {3, 3, 5, 7}, {3, 2, 4, 7}, {3, 1, 5, 8},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(velmora::cpuOffsetDivisor(row.offsetCase, row.level, row.r), row.q)
            << row.offsetCase << " " << row.level << " " << row.r;
    }
}

// The bonus depends on the goals the computer trails by and, late in regular time, on the clock.
// The rows at 54 and 55 of 90 minutes and at 24 and 25 of 40 enclose the point where the late
// bonus starts, just past 0.6 of the match length. In phase 3 the clock adds nothing, yet a
// deficit still counts. The difficulty must match exactly: "expert" is unknown and gets no bonus
// and a factor of 1.
TEST(CpuTables, CatchUpByDifficultyScoreAndTime) {
    struct Row {
        std::string level;
        int cpu, human, minute, length, phase;
        double bonus, defence;
    };
    const std::vector<Row> rows = {
        {"EASY", 0, 4, 10, 90, 1, 10, 0.8},    {"EASY", 0, 5, 10, 90, 1, 0, 0.8},
        {"EASY", 0, 6, 10, 90, 1, 20, 0.8},    {"EASY", 1, 8, 10, 90, 1, 20, 0.8},
        {"EASY", 2, 0, 80, 90, 1, 0, 0.8},     {"MEDIUM", 0, 2, 54, 90, 1, 0, 0.85},
        {"MEDIUM", 0, 2, 55, 90, 1, 10, 0.85}, {"MEDIUM", 0, 3, 10, 90, 1, 25, 0.85},
        {"MEDIUM", 0, 4, 10, 90, 1, 35, 0.85}, {"MEDIUM", 1, 6, 10, 90, 1, 45, 0.85},
        {"HARD", 1, 1, 60, 90, 1, 15, 0.9},    {"HARD", 1, 1, 100, 120, 3, 0, 0.9},
        {"HARD", 1, 1, 54, 90, 1, 0, 0.9},     {"HARD", 0, 1, 10, 90, 1, 30, 0.9},
        {"HARD", 0, 2, 70, 90, 1, 50, 0.9},    {"HARD", 0, 5, 10, 90, 1, 70, 0.9},
        {"EXPERT", 0, 0, 10, 90, 1, 0, 1},     {"EXPERT", 3, 0, 85, 90, 1, 25, 1},
        {"EXPERT", 0, 0, 24, 40, 1, 0, 1},     {"EXPERT", 0, 0, 25, 40, 1, 25, 1},
        {"EXPERT", 0, 1, 10, 90, 1, 50, 1},    {"EXPERT", 1, 3, 10, 90, 1, 75, 1},
        {"EXPERT", 0, 4, 10, 90, 3, 100, 1},   {"", 0, 4, 80, 90, 1, 0, 1},
        {"expert", 0, 4, 80, 90, 1, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level + " " + std::to_string(row.cpu) + ":" + std::to_string(row.human) + " min " +
                     std::to_string(row.minute));
        const velmora::CatchUp c =
            velmora::cpuCatchUp(row.level, row.cpu, row.human, row.minute, row.length, row.phase);
        EXPECT_DOUBLE_EQ(c.bonus, row.bonus);
        EXPECT_DOUBLE_EQ(c.defenceFactor, row.defence);
        // The frame sets the divider to the base less the bonus, afresh every frame.
        CpuSituation s = zoneZero();
        s.playerLevel = row.level;
        s.computerGoals = row.cpu;
        s.humanGoals = row.human;
        s.matchTimeMin = row.minute;
        s.matchLength = row.length;
        s.gamePhase = row.phase;
        s.dividerBase = 320;
        // A value no row can compute, so the frame must either overwrite it or, for an unknown
        // difficulty, hand it back. EXPERT trailing by four gives 320 - 100 = 220.
        s.divider = 7;
        const CpuFrame f = cpuOpponentFrame(s, CpuMemory{});
        EXPECT_DOUBLE_EQ(f.divider, row.level.empty() || row.level == "expert" ? 7 : 320 - row.bonus);
    }
}

// The force: sign toward the target, base speed times the table weight over the divider,
// slowed within 30 of the target and weakened while the ball runs at the goal.
TEST(CpuForce, FollowsTheWeightsDividerSlowDownAndDefence) {
    // The difference dx, dy is the way from the stick to the target, and vy alone decides whether
    // the defence factor applies.
    struct Case {
        std::string what, level;
        double vy, dx, dy;
        double wantX, wantY;
    };
    const double k = 315.0 / 250;  // base / divider at EXPERT, EXPERT's defence factor is 1
    const double e = 315.0 / 320;  // at EASY
    // At 45 degrees both weights are 71, so EXPERT pushes with 71 * 1.26 = 89.46 on each axis. Ten
    // away on both axes the sum is 20, which scales this by about a third to 29.8.
    const std::vector<Case> cases = {
        {"45 degrees down-right", "EXPERT", 250, 100, 100, 71 * k, 71 * k},
        {"up-left", "EXPERT", 250, -100, -100, -71 * k, -71 * k},
        {"straight up: a = 90", "EXPERT", 250, 0, -100, 0, -100 * k},
        {"near: slowed by (|dx| + |dy|) / 60", "EXPERT", 250, 10, 10, 71 * k * 20 * 0.016666,
         71 * k * 20 * 0.016666},
        {"EASY, ball away: full strength", "EASY", 250, 100, 100, 71 * e, 71 * e},
        {"EASY, ball at the goal: 0.8", "EASY", -250, 100, 100, 71 * e * 0.8, 71 * e * 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CpuSituation s = zoneZero();
        s.playerLevel = c.level;
        // The frame derives the divider from the base, so setting s.divider for EASY would have no
        // effect.
        s.dividerBase = c.level == "EASY" ? 320 : 250;
        // A ball far below that leaves the target where the stick's offset puts it: the restart
        // rule with the clock stopped aims a third of cw left of the ball at its height.
        s.gameIsOn = false;
        s.ballVY = c.vy;
        s.ballY = 200;
        // The restart rule takes 30 off this x again, which puts the target at (160, 200), inside
        // the clamp. Placing the stick at the target less dx and dy then produces exactly the
        // wanted difference.
        s.ballX = 160 + 90 * 0.333333;
        s.stickX = 160 - c.dx;
        s.stickY = 200 - c.dy;
        const CpuFrame f = cpuOpponentFrame(s, CpuMemory{});
        ASSERT_TRUE(f.pushes);
        EXPECT_NEAR(f.forceX, c.wantX, 1e-3);
        EXPECT_NEAR(f.forceY, c.wantY, 1e-3);
    }
}

// A rounded angle of 0 has no row in the weight table, so the weights remembered from the last
// frame are used again. They are stored as 33 and 44 because the table holds neither, which proves
// they were carried over.
TEST(CpuForce, AnAngleBelowHalfADegreeKeepsTheLastWeights) {
    CpuSituation s = zoneZero();
    s.gameIsOn = false;
    s.ballX = 250;
    s.ballY = 200;
    s.stickX = 20;
    s.stickY = 199;  // dy 1 over dx 200: 0.29 degrees
    const CpuFrame f = cpuOpponentFrame(s, CpuMemory{0, 0, 33, 44});
    EXPECT_EQ(f.angle, 0);
    EXPECT_DOUBLE_EQ(f.next.pitchSensorSpeedX, 33);
    EXPECT_DOUBLE_EQ(f.next.pitchSensorSpeedY, 44);
    // The kept weight is still used for the push: 33 * 1.26 = 41.58. The way left is 201, far
    // beyond the 30 at which slowing starts.
    EXPECT_NEAR(f.forceX, 33 * 315.0 / 250, 1e-9);

    // On the target itself: no angle, no slow-down division, the weights stay too.
    s.stickX = f.next.targetX;
    s.stickY = f.next.targetY;
    const CpuFrame there = cpuOpponentFrame(s, CpuMemory{0, 0, 33, 44});
    EXPECT_EQ(there.angle, 0);
    EXPECT_DOUBLE_EQ(there.next.pitchSensorSpeedX, 33);
    EXPECT_DOUBLE_EQ(there.forceX, 0);
    EXPECT_DOUBLE_EQ(there.forceY, 0);
}

// Covers the zero speeds, the zero dx and the zero divider in one place. A divider of 0 or below
// must cancel the push instead of giving an infinite or reversed force.
TEST(CpuForce, NothingDividesByZero) {
    struct Case {
        std::string what;
        double vx, vy, divider;
        bool pushes;
    };
    const std::vector<Case> cases = {
        {"ball at rest", 0, 0, 250, true},
        {"straight up fast", 0, -300, 250, true},
        {"straight up slowly", 0, -150, 250, true},
        {"straight down", 0, 150, 250, true},
        {"divider worn to 0 by the tuning", 0, -300, 0, false},
        {"negative divider", 0, -300, -5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CpuSituation s = zoneZero();
        // The target stays as remembered too, at (160, 150). With the stick at (160, 100) that
        // leaves dx 0 and dy 50, hence 90 degrees in each row, including those that do not push.
        s.playerLevel = "";  // keeps the divider as given
        s.divider = c.divider;
        s.ballX = 160;
        s.ballY = 300;
        s.ballVX = c.vx;
        s.ballVY = c.vy;
        s.stickX = 160;  // straight above the ball: dx 0
        s.stickY = 100;
        const CpuFrame f = cpuOpponentFrame(s, CpuMemory{160, 150, 0, 0});
        EXPECT_EQ(f.pushes, c.pushes);
        EXPECT_EQ(f.angle, 90);
        for (double v : {f.next.targetX, f.next.targetY, f.forceX, f.forceY}) EXPECT_TRUE(std::isfinite(v));
    }
}

// Only phases 1 and 3 are played by the computer. An idle frame must return the memory and the
// divider as they came in, so that play resumes where it stopped.
TEST(CpuIdle, PausedStoppingOrOutsidePlayItDoesNothing) {
    struct Case {
        std::string what;
        int phase;
        bool paused, stopping;
        bool acts;
    };
    const std::vector<Case> cases = {
        {"regular time", 1, false, false, true},
        {"extra time", 3, false, false, true},
        {"paused", 1, true, false, false},
        {"stop frame", 3, false, true, false},
        {"regular time over", 2, false, false, false},
        {"before a shoot-out", 4, false, false, false},
        {"shoot-out", 5, false, false, false},
        {"match over", 6, false, false, false},
        {"leaving", 7, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CpuSituation s = zoneZero();
        s.gamePhase = c.phase;
        s.gameIsPaused = c.paused;
        s.pauseHasJustStarted = c.stopping;
        s.ballX = 100;
        s.ballY = 300;
        s.ballVY = -300;
        // On an acting frame EXPERT at 0:0 would replace this with the base, so a surviving 9
        // shows that the frame returned early.
        s.divider = 9;
        const CpuMemory last{111, 99, 50, 50};
        const CpuFrame f = cpuOpponentFrame(s, last);
        EXPECT_EQ(f.acts, c.acts);
        // Acting and pushing go together here since the divider is positive and no freeze is set;
        // the next test separates the two.
        EXPECT_EQ(f.pushes, c.acts);
        if (!c.acts) {
            EXPECT_EQ(f.next, last);
            EXPECT_DOUBLE_EQ(f.divider, 9);
            EXPECT_DOUBLE_EQ(f.forceX, 0);
            EXPECT_DOUBLE_EQ(f.forceY, 0);
        }
    }
}

// A freeze holds back only the force. Target and weights are still updated, so the stick can set
// off in the right direction on the first frame after the freeze.
TEST(CpuIdle, FrozenItAimsButDoesNotPush) {
    CpuSituation s = zoneZero();
    s.gameIsOn = false;
    s.ballX = 160;
    s.ballY = 185;
    s.delayedCPU = true;
    const CpuFrame f = cpuOpponentFrame(s, CpuMemory{160, 145, 0, 0});
    EXPECT_TRUE(f.acts);
    EXPECT_FALSE(f.pushes);
    // The factor 0.333333 gives 160 - 29.99997 = 130.00003, hence a tolerance instead of an exact
    // match.
    EXPECT_NEAR(f.next.targetX, 130, 1e-4);
    EXPECT_DOUBLE_EQ(f.next.targetY, 185);
    // The target is 30 to the left and 40 down, about 53 degrees, so the vertical weight rises
    // from the remembered 0.
    EXPECT_GT(f.next.pitchSensorSpeedY, 0);  // the weights follow the target all the same
    EXPECT_DOUBLE_EQ(f.forceX, 0);
    EXPECT_DOUBLE_EQ(f.forceY, 0);
}

}  // namespace

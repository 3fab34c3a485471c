// The training's rules as tables: the stage cycle and its layout, the shot velocity, the run's
// speed-up, the stage verdicts and their timings, the keeper's push and the scene's texts.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "training/training_rules.h"

using namespace velmora::training;

// The table fits type = (stage - 1) % 3 + 1 and shooters = (stage - 1) / 3 % 5 + 1. Stage 13 gives
// 12 % 3 = 0, so type 1, and 12 / 3 = 4, so five shooters. Stage 16 gives 15 / 3 = 5 and 5 % 5 =
// 0, so the layout starts again with one shooter.
TEST(TrainingRules, StageLayoutCyclesOverFifteenStages) {
    const struct {
        int stage, type, shooters;
    } cases[] = {{1, 1, 1},  {2, 2, 1},  {3, 3, 1},  {4, 1, 2},  {6, 3, 2},  {7, 1, 3},  {10, 1, 4},
                 {13, 1, 5}, {15, 3, 5}, {16, 1, 1}, {17, 2, 1}, {30, 3, 5}, {31, 1, 1}, {46, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(stageType(c.stage), c.type) << c.stage;
        EXPECT_EQ(shooterCount(c.stage), c.shooters) << c.stage;
    }
}

TEST(TrainingRules, FormationPlacesShootersAndTheirBalls) {
    // 320 x 480: the base line at 105.
    const struct {
        int n, k;
        float x, y, ballX, angle;
    } cases[] = {{1, 1, 160, 105, 160, 0},  {2, 1, 125, 110, 127, -5}, {2, 2, 195, 110, 193, 5},
                 {3, 1, 90, 113, 94, -12},  {3, 2, 160, 105, 160, 0},  {4, 1, 60, 125, 66, -18},
                 {4, 4, 260, 125, 254, 18}, {5, 1, 45, 135, 54, -25},  {5, 3, 160, 105, 160, 0},
                 {5, 5, 275, 135, 266, 25}};
    for (const auto& c : cases) {
        const ShooterPlace& p = shooterPlace(c.n, c.k);
        EXPECT_FLOAT_EQ(160 + p.dx, c.x) << c.n << "/" << c.k;
        EXPECT_FLOAT_EQ(shootersBaseLine(480) + p.dy, c.y) << c.n << "/" << c.k;
        EXPECT_FLOAT_EQ(p.angle, c.angle) << c.n << "/" << c.k;
        const engine::Vec2 ball = ballWaitingPlace(c.n, c.k, 320, 480);
        EXPECT_FLOAT_EQ(ball.x, c.ballX) << c.n << "/" << c.k;
        // The ball hangs on its shooter's own row and not on the base line, so it stays 20 below a
        // shooter on the wing too.
        EXPECT_FLOAT_EQ(ball.y, c.y + 20) << c.n << "/" << c.k;
    }
    EXPECT_FLOAT_EQ(shootersBaseLine(568), 193);
}

TEST(TrainingRules, ShotTablesAndTheirRanges) {
    EXPECT_EQ(shotTable(1, 1), ShotTable::Straight);
    EXPECT_EQ(shotTable(1, 3), ShotTable::Straight);
    // On types 2 and 3 the second argument picks the table, 1 to 3 from left to right. Type 1
    // gives Straight for both ends of that range.
    for (int type : {2, 3}) {
        EXPECT_EQ(shotTable(type, 1), ShotTable::Left);
        EXPECT_EQ(shotTable(type, 2), ShotTable::Straight);
        EXPECT_EQ(shotTable(type, 3), ShotTable::Right);
    }
    // A range depends on the shooter's place as well as on the table, and left is negative. Places
    // mirror about the middle: Left for shooter 1 of 5 is -230 to -60, Right for shooter 5 of 5 is
    // 60 to 230.
    const struct {
        ShotTable table;
        int n, k, from, to;
    } cases[] = {{ShotTable::Straight, 1, 1, -85, 85},   {ShotTable::Left, 1, 1, -280, -145},
                 {ShotTable::Right, 1, 1, 145, 280},     {ShotTable::Straight, 2, 2, -115, 57},
                 {ShotTable::Left, 3, 3, -365, -215},    {ShotTable::Right, 4, 1, 260, 400},
                 {ShotTable::Straight, 5, 5, -195, -15}, {ShotTable::Left, 5, 1, -230, -60},
                 {ShotTable::Right, 5, 5, 60, 230}};
    for (const auto& c : cases) {
        const ShotRange r = shotRange(c.table, c.n, c.k);
        EXPECT_EQ(r.from, c.from) << c.n << "/" << c.k;
        EXPECT_EQ(r.to, c.to) << c.n << "/" << c.k;
    }
}

TEST(TrainingRules, ShotVelocityKeepsItsSpeedAndGoesDown) {
    // The shot points along (x, 200) and is scaled to a length of 200 * speed, so a wide shot is
    // no faster than a straight one. With x 160 and speed 5, hypot(160, 200) is about 256.1 and
    // the velocity about (624.7, 780.9), 1000 long.
    const struct {
        int x;
        double speed;
    } cases[] = {{0, 2}, {-85, 2}, {85, 2}, {-450, 2}, {450, 3.5}, {160, 5}, {-280, 2.013}};
    for (const auto& c : cases) {
        const engine::Vec2 v = shotVelocity(c.x, c.speed);
        EXPECT_NEAR(std::hypot(v.x, v.y), 200 * c.speed, 1e-3) << c.x;
        EXPECT_GT(v.y, 0) << c.x;
        // The direction of (x, 200).
        EXPECT_NEAR(v.x / v.y, c.x / 200.0, 1e-5) << c.x;
    }
    const engine::Vec2 middle = shotVelocity(0, 2);
    EXPECT_FLOAT_EQ(middle.x, 0);
    EXPECT_FLOAT_EQ(middle.y, 400);
}

TEST(TrainingRules, PauseAndSpeedAfterFinishedStages) {
    // The pause loses 7 ms a stage down to 100, and the speed gains 0.013 up to 5. After 49 stages
    // the pause is 450 - 343 = 107 and the next step reaches 100. After 230 stages the speed is
    // 4.99, and the next step would make 5.003, so it is cut to 5.
    const struct {
        int stages;
        double pause, speed;
    } cases[] = {{0, 450, 2},      {1, 443, 2.013}, {49, 107, 2.637}, {50, 100, 2.65}, {51, 100, 2.663},
                 {230, 100, 4.99}, {231, 100, 5},   {232, 100, 5},    {400, 100, 5}};
    for (const auto& c : cases) {
        double pause = kStartPauseMs, speed = kStartSpeed;
        for (int i = 0; i < c.stages; ++i) {
            pause = nextPause(pause);
            speed = nextSpeed(speed);
        }
        EXPECT_DOUBLE_EQ(pause, c.pause) << c.stages;
        // 0.013 has no exact binary form and its rounding adds up over hundreds of steps, hence
        // the tolerance; the pause moves in whole numbers and stays exact.
        EXPECT_NEAR(speed, c.speed, 1e-9) << c.stages;
    }
    double speed = kStartSpeed;
    for (int i = 0; i < 230; ++i) speed = nextSpeed(speed);
    EXPECT_LT(speed, 5);
}

TEST(TrainingRules, StageVerdictsAndTheirTimes) {
    // Ten saves out of ten earn a life if the run has misses and a clean sheet if it has none;
    // fewer saves give WellDone whatever was missed. The misses belong to the whole run, which is
    // why 10 saves can stand beside 3 misses. A time of -1 means the verdict has no such moment.
    const struct {
        int saves, missed;
        StageVerdict verdict;
        double cleanSheetSound, extraLife, startBack;
    } cases[] = {
        {10, 3, StageVerdict::ExtraLife, 1100, 3300, 3700},
        {10, 1, StageVerdict::ExtraLife, 1100, 3300, 3700},
        {10, 0, StageVerdict::CleanSheet, 900, -1, 1800},
        {9, 0, StageVerdict::WellDone, -1, -1, 1500},
        {7, 2, StageVerdict::WellDone, -1, -1, 1500},
        {0, 4, StageVerdict::WellDone, -1, -1, 1500},
    };
    for (const auto& c : cases) {
        const StageVerdict v = stageVerdict(c.saves, kBallsPerStage, c.missed);
        EXPECT_EQ(v, c.verdict) << c.saves << "/" << c.missed;
        const VerdictTimes t = verdictTimes(v);
        EXPECT_EQ(t.cleanSheetSoundMs, c.cleanSheetSound) << c.saves;
        EXPECT_EQ(t.extraLifeMs, c.extraLife) << c.saves;
        EXPECT_EQ(t.startBackMs, c.startBack) << c.saves;
    }
}

TEST(TrainingRules, Texts) {
    EXPECT_EQ(stageResultText(7, 10), "7 / 10");
    EXPECT_EQ(stageResultText(10, 10), "10 / 10");
    EXPECT_EQ(stageResultText(0, 10), "0 / 10");
    EXPECT_EQ(startStageLabel(1), "START STAGE 1");
    EXPECT_EQ(startStageLabel(16), "START STAGE 16");
    EXPECT_EQ(scoreStripText(0), "SCORE:0 ");
    EXPECT_EQ(scoreStripText(123), "SCORE:123 ");
    // The nine trailing spaces belong to the text and bring it to 16 characters.
    EXPECT_EQ(newRunScoreStripText(), "SCORE:0         ");
}

TEST(TrainingRules, KeeperPushAndBand) {
    // Each axis of the finger's move is cut to 10 either way, then divided by 15 and multiplied by
    // the speed. At level 6 the speed is 80 * 5 = 400, so a dx of 25 counts as 10 and gives 400 *
    // 10 / 15 = 266.67, while 3 gives 80.
    const struct {
        int level;
        float dx, dy;
        float fx, fy;
    } cases[] = {
        {6, 10, 0, 400 * 10 / 15.0f, 0},     {6, 3, 3, 80, 80},
        {6, 25, -40, 266.6667f, -266.6667f}, {1, -10, 0, -175 * 10 / 15.0f, 0},
        {5, 0.5f, 0, 350 * 0.5f / 15, 0},
    };
    for (const auto& c : cases) {
        const engine::Vec2 f = keeperPush(c.dx, c.dy, keeperBaseSpeed(c.level) * 5, 15);
        EXPECT_NEAR(f.x, c.fx, 1e-3) << c.level << " " << c.dx;
        EXPECT_NEAR(f.y, c.fy, 1e-3) << c.level << " " << c.dy;
    }
    // Levels outside 1 to 6 take the nearest end: 0 moves like 1 and 9 like 6.
    const struct {
        int level;
        double base;
    } bases[] = {{1, 35}, {2, 44}, {3, 52}, {4, 61}, {5, 70}, {6, 80}, {0, 35}, {9, 80}};
    for (const auto& b : bases) EXPECT_EQ(keeperBaseSpeed(b.level), b.base) << b.level;
    EXPECT_FLOAT_EQ(keeperBand(480).top, 321);
    EXPECT_FLOAT_EQ(keeperBand(480).bottom, 353);
}

// A scripted source answering every draw with one end of its range.
TEST(TrainingRules, DrawnShotsReachBothEndsOfEachRange) {
    // On a walled stage the same source also answers the draw of the table, so low leads to the
    // left table's lower end and high to the right table's upper end.
    const auto low = [](int from, int) { return from; };
    const auto high = [](int, int to) { return to; };
    const struct {
        int type, n, k;
        bool high;
        int x;
    } cases[] = {
        {1, 1, 1, false, -85},  {1, 1, 1, true, 85},  {2, 1, 1, false, -280}, {2, 1, 1, true, 280},
        {3, 2, 2, false, -340}, {3, 2, 2, true, 283}, {1, 5, 5, false, -195}, {1, 5, 5, true, -15},
        {2, 4, 1, false, -240}, {2, 4, 1, true, 400}, {3, 5, 1, false, -230}, {3, 5, 5, true, 230},
    };
    for (const auto& c : cases) {
        const RandomRange source = c.high ? RandomRange(high) : RandomRange(low);
        const engine::Vec2 v = drawShot(c.type, c.n, c.k, 2, source);
        const engine::Vec2 expected = shotVelocity(c.x, 2);
        EXPECT_FLOAT_EQ(v.x, expected.x) << c.type << " " << c.n << "/" << c.k << " " << c.high;
        EXPECT_FLOAT_EQ(v.y, expected.y) << c.type << " " << c.n << "/" << c.k << " " << c.high;
    }
    // The straight middle choice of a walled stage.
    int draws = 0;
    // The first draw answers 2, the straight table; the next takes the middle of -85 to 85, which
    // is 0.
    const RandomRange middle = [&draws](int from, int to) { return draws++ == 0 ? 2 : (from + to) / 2; };
    EXPECT_FLOAT_EQ(drawShot(2, 1, 1, 2, middle).x, 0);
}

TEST(TrainingRules, TeleportSpotsAreDrawnInOrder) {
    // Both heights are drawn first, then the left x and the right x. The order is part of the
    // rule: a seeded source would place the teleports elsewhere if it changed.
    std::vector<std::pair<int, int>> asked;
    const RandomRange record = [&asked](int from, int to) {
        asked.emplace_back(from, to);
        return to;
    };
    const TeleportSpots spots = drawTeleportSpots(record);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{-50, 20}, {-50, 20}, {-110, -60}, {60, 110}}));
    EXPECT_EQ(spots.first, (engine::Vec2{-60, 20}));
    EXPECT_EQ(spots.second, (engine::Vec2{110, 20}));
}

/*
 * Computes the training's layout, shots, pacing and verdicts from its arguments and constant
 * tables, storing nothing between calls; chance enters only through the generator passed in. A
 * shot runs through drawShot, which draws a choice, turns it into a table, draws the horizontal
 * part from that table's range and scales it to the speed. Pause and speed advance one stage per
 * call, so the caller keeps the values and feeds them back in.
 */
#include "training/training_rules.h"

#include <algorithm>
#include <cmath>

namespace velmora::training {

namespace {

// By shooter count n (1..5), shooter k (1..n).
constexpr ShooterPlace kPlaces[5][5] = {
    {{0, 0, 0, 0}},
    {{-35, 5, 2, -5}, {35, 5, -2, 5}},
    {{-70, 8, 4, -12}, {0, 0, 0, 0}, {70, 8, -4, 12}},
    {{-100, 20, 6, -18}, {-35, 5, 2, -5}, {35, 5, -2, 5}, {100, 20, -6, 18}},
    {{-115, 30, 9, -25}, {-60, 8, 4, -13}, {0, 0, 0, 0}, {60, 8, -4, 13}, {115, 30, -9, 25}},
};

// One shooter's three ranges; kRanges is indexed by shooter count minus one, then by slot minus
// one.
struct ShotRanges {
    ShotRange straight, left, right;
};

// The left and right ranges aim at a side wall or a shield, off which the ball goes on to goal.
constexpr ShotRanges kRanges[5][5] = {
    {{{-85, 85}, {-280, -145}, {145, 280}}},
    {{{-57, 115}, {-283, -118}, {174, 340}}, {{-115, 57}, {-340, -174}, {118, 283}}},
    {{{-29, 145}, {-245, -88}, {215, 365}},
     {{-85, 85}, {-285, -145}, {145, 285}},
     {{-145, 29}, {-365, -215}, {88, 245}}},
    {{{0, 160}, {-240, -70}, {260, 400}},
     {{-50, 110}, {-270, -120}, {180, 320}},
     {{-110, 50}, {-320, -180}, {120, 270}},
     {{-160, 0}, {-400, -260}, {70, 240}}},
    {{{15, 195}, {-230, -60}, {290, 450}},
     {{-35, 135}, {-250, -100}, {210, 360}},
     {{-80, 80}, {-290, -150}, {150, 290}},
     {{-135, 35}, {-360, -210}, {100, 250}},
     {{-195, -15}, {-450, -290}, {60, 230}}},
};

constexpr double kPauseStep = 7, kLeastPause = 100;
constexpr double kSpeedStep = 0.013, kMostSpeed = 5;

int clampShooters(int n) {
    return std::clamp(n, 1, kMaxShooters);
}
// The slot is limited by the clamped count, so a lookup never reaches a row's unused tail: slot 5
// of 3 becomes slot 3.
int clampSlot(int n, int k) {
    return std::clamp(k, 1, clampShooters(n));
}

}  // namespace

int stageType(int stage) {
    // Stage 4 gives 3 % 3 + 1 = 1, starting the cycle again; zero and negative stages count as
    // stage 1.
    return (std::max(stage, 1) - 1) % 3 + 1;
}

int shooterCount(int stage) {
    // Stage 7 gives c = 7 and 6 / 3 + 1 = 3 shooters; stage 16 wraps to c = 1 and one shooter.
    const int c = (std::max(stage, 1) - 1) % 15 + 1;
    return (c - 1) / 3 + 1;
}

const ShooterPlace& shooterPlace(int shooters, int k) {
    return kPlaces[clampShooters(shooters) - 1][clampSlot(shooters, k) - 1];
}

float shootersBaseLine(float height) {
    return height - 375;
}

engine::Vec2 ballWaitingPlace(int shooters, int k, float width, float height) {
    // Ball 1 of 2 waits at -35 + 2 = 33 left of the centre and 5 + 20 = 25 below the base line.
    const ShooterPlace& p = shooterPlace(shooters, k);
    return {width / 2 + p.dx + p.ballDx, shootersBaseLine(height) + p.dy + 20};
}

ShotRange shotRange(ShotTable table, int shooters, int k) {
    const ShotRanges& r = kRanges[clampShooters(shooters) - 1][clampSlot(shooters, k) - 1];
    switch (table) {
        case ShotTable::Left:
            return r.left;
        case ShotTable::Right:
            return r.right;
        case ShotTable::Straight:
            break;
    }
    return r.straight;
}

ShotTable shotTable(int type, int choice) {
    if (type == 1) return ShotTable::Straight;
    if (choice == 1) return ShotTable::Left;
    if (choice == 3) return ShotTable::Right;
    return ShotTable::Straight;
}

engine::Vec2 shotVelocity(int x, double speed) {
    const double fx = x, fy = kShotDown;
    // The fixed downward part keeps the root above zero. With x = 150 and speed 2 the length is
    // 250 and s = 400 / 250 = 1.6, giving (240, 320), which is 400 long.
    const double s = kUnitsPerSpeed * speed / std::sqrt(fx * fx + fy * fy);
    return {static_cast<float>(s * fx), static_cast<float>(s * fy)};
}

engine::Vec2 drawShot(int type, int shooters, int k, double speed, const RandomRange& random) {
    // Drawn even for type 1, which ignores it, so each shot makes two calls to the generator
    // whatever the stage.
    const int choice = random(1, 3);
    const ShotRange range = shotRange(shotTable(type, choice), shooters, k);
    return shotVelocity(random(range.from, range.to), speed);
}

TeleportSpots drawTeleportSpots(const RandomRange& random) {
    // With a scripted or seeded generator the order of these draws decides which value goes where.
    const int y1 = random(-50, 20);
    const int y2 = random(-50, 20);
    const int x1 = random(-110, -60);
    const int x2 = random(60, 110);
    return {{static_cast<float>(x1), static_cast<float>(y1)},
            {static_cast<float>(x2), static_cast<float>(y2)}};
}

double nextPause(double pauseMs) {
    // From 450 the floor of 100 is reached after 50 steps of 7.
    return std::max(kLeastPause, pauseMs - kPauseStep);
}

double nextSpeed(double speed) {
    return std::min(kMostSpeed, speed + kSpeedStep);
}

StageVerdict stageVerdict(int saves, int balls, int missed) {
    if (saves < balls) return StageVerdict::WellDone;
    // A life comes back only if the run has lost one; with none lost, a full stage of saves is a
    // clean sheet.
    return missed > 0 ? StageVerdict::ExtraLife : StageVerdict::CleanSheet;
}

VerdictTimes verdictTimes(StageVerdict verdict) {
    switch (verdict) {
        case StageVerdict::ExtraLife:
            return {1100, 3300, 3700};
        case StageVerdict::CleanSheet:
            return {900, -1, 1800};
        case StageVerdict::WellDone:
            break;
    }
    return {-1, -1, 1500};
}

std::string stageResultText(int saves, int balls) {
    return std::to_string(saves) + " / " + std::to_string(balls);
}

std::string startStageLabel(int stage) {
    return "START STAGE " + std::to_string(stage);
}

std::string scoreStripText(int score) {
    return "SCORE:" + std::to_string(score) + " ";
}

std::string newRunScoreStripText() {
    // Sixteen characters, because the strip leaves cells past the text's end untouched.
    return "SCORE:0" + std::string(9, ' ');
}

double keeperBaseSpeed(int level) {
    constexpr std::array<double, 6> kBase = {35, 44, 52, 61, 70, 80};
    return kBase[static_cast<std::size_t>(std::clamp(level, 1, 6) - 1)];
}

KeeperBand keeperBand(float height) {
    return {height - 159, height - 127};
}

engine::Vec2 keeperPush(float dx, float dy, double baseSpeed, double forceDivider) {
    const float sx = std::clamp(dx, -kDirectionPixelLimit, kDirectionPixelLimit);
    const float sy = std::clamp(dy, -kDirectionPixelLimit, kDirectionPixelLimit);
    // A zero divider gives no push instead of a division by zero.
    const double k = forceDivider != 0 ? baseSpeed / forceDivider : 0;
    return {static_cast<float>(k * sx), static_cast<float>(k * sy)};
}

}  // namespace velmora::training

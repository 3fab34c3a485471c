/*
 * Steers player 2's stick by turning the ball's position and run into a target point, and that
 * target into one force. cpuOpponentFrame computes a frame from a situation and the previous
 * memory and has no side effects. CpuOpponent::frame feeds it the tuning values and the freeze,
 * then stores the new memory and divider and pushes the body. Inside a frame the order matters:
 * the catch-up fixes the divider, the ball's run picks a target, later rules override that target,
 * and clamping comes last, before the force is worked out.
 */
#include "match/cpu_opponent.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

// The force split by angle, in bands of 1-2, 3-7, 8-12, ... 83-87 and 88-90 degrees, so no
// trigonometry is needed for it.
// clang-format off
constexpr std::array<DirectionWeights, 19> kDirectionTable = {{
    {100, 0}, {99, 9}, {98, 17}, {97, 25}, {94, 34}, {91, 42}, {86, 51}, {82, 57}, {77, 64}, {71, 71},
    {64, 77}, {57, 82}, {51, 86}, {42, 91}, {34, 94}, {25, 97}, {17, 98}, {9, 99}, {0, 100}}};
// clang-format on

constexpr double kRestingVX = 0.00001;
constexpr double kRadToDeg = 57.29577951308232;

enum class Word { Easy, Medium, Hard, Expert, Unknown };

// The match is exact and case-sensitive, so "easy" or an empty view gives Unknown, which turns off
// both the catch-up and the ball-driven targets.
Word wordOf(std::string_view level) {
    if (level == "EASY") return Word::Easy;
    if (level == "MEDIUM") return Word::Medium;
    if (level == "HARD") return Word::Hard;
    if (level == "EXPERT") return Word::Expert;
    return Word::Unknown;
}

// Where the ball crosses y = line at its present velocity, folded back once off a side edge.
double crossingX(const CpuSituation& s, double vx, double line) {
    // Needs a ball moving up (negative ballVY), so that the time to the line is positive. With
    // ballX 300, 200 units to go, ballVY -400 and vx 100 the time is 0.5 and p is 350; on a width
    // of 320 that folds back to 290. A very flat run can still land outside after one fold, so the
    // caller checks the range.
    const double w = s.contentWidth;
    const double p = s.ballX + (s.ballY - line) / (-s.ballVY) * vx;
    if (p > w) return 2 * w - p;
    if (p < 0) return -p;
    return p;
}

}  // namespace

DirectionWeights directionWeights(int angle) {
    // Angle 0 is raised to 1 and so reads the first row. 53 gives index 55 / 5 = 11, the weights
    // 57 and 82.
    const int a = std::clamp(angle, 1, 90);
    return kDirectionTable[static_cast<std::size_t>((a + 2) / 5)];
}

int cpuOffsetDivisor(int offsetCase, int teamLevel, int r) {
    // Columns: level 4 to 6, level 3, level 1 or 2.
    static constexpr int kAdd[3][3] = {{1, 3, 4}, {-1, 1, 2}, {-1, 2, 3}};
    const int column = teamLevel >= 4 ? 0 : teamLevel == 3 ? 1 : 2;
    const int row = std::clamp(offsetCase, 1, 3) - 1;
    // A smaller divisor means a wider offset: case 2 at level 5 with r = 4 gives 3, or 30 units of
    // a 90-wide stick, while level 1 gives 6, or 15 units.
    return r + kAdd[row][column];
}

CatchUp cpuCatchUp(std::string_view playerLevel, int computerGoals, int humanGoals, int matchTimeMin,
                   int matchLength, int gamePhase) {
    const int d = computerGoals - humanGoals;
    // Past 0.6 of regular time: from minute 55 on grass, 25 on plastic.
    const bool late = gamePhase == 1 && matchTimeMin * 10 > matchLength * 6;
    CatchUp c;
    c.known = true;
    switch (wordOf(playerLevel)) {
        case Word::Easy:
            c.bonus = d == -4 ? 10 : d <= -6 ? 20 : 0;
            c.defenceFactor = 0.8;
            break;
        case Word::Medium:
            c.bonus = d >= -2 ? (late ? 10 : 0) : d == -3 ? 25 : d == -4 ? 35 : 45;
            c.defenceFactor = 0.85;
            break;
        // At two goals down the bonus is 50, so a base divider of 200 becomes 150 and the push
        // grows by a third. When level or ahead, only the late stage adds anything.
        case Word::Hard:
            c.bonus = d >= 0 ? (late ? 15 : 0) : d == -1 ? 30 : d == -2 ? 50 : 70;
            c.defenceFactor = 0.9;
            break;
        case Word::Expert:
            c.bonus = d >= 0 ? (late ? 25 : 0) : d == -1 ? 50 : d == -2 ? 75 : 100;
            c.defenceFactor = 1;
            break;
        case Word::Unknown:
            // Back to the defaults, which also clears the known flag set above.
            c = CatchUp{};
            break;
    }
    return c;
}

CpuFrame cpuOpponentFrame(const CpuSituation& s, const CpuMemory& last) {
    CpuFrame out;
    out.next = last;
    out.divider = s.divider;
    // An idle frame hands back the memory and divider it was given.
    if (s.pauseHasJustStarted || s.gameIsPaused || (s.gamePhase != 1 && s.gamePhase != 3)) return out;
    out.acts = true;

    const double L = s.limitDown, U = s.limitUp;
    const double cx = s.contentWidth / 2;
    const double cw = s.drawnWidth;
    const double vx = s.ballVX == 0 ? kRestingVX : s.ballVX;
    const double vy = s.ballVY;
    const double steep = std::abs(vy / vx);

    const CatchUp catchUp =
        cpuCatchUp(s.playerLevel, s.computerGoals, s.humanGoals, s.matchTimeMin, s.matchLength, s.gamePhase);
    double defence = catchUp.defenceFactor;
    // Taken from the base each frame, not from the current divider, so the bonus can't pile up
    // over frames.
    if (catchUp.known) out.divider = s.dividerBase - catchUp.bonus;

    // The remembered target is the fallback: ty keeps it when the ball has no vertical speed at U
    // or beyond, and without a known difficulty both coordinates do.
    double tx = last.targetX, ty = last.targetY;
    if (catchUp.known) {
        tx = s.ballX;
        const auto offset = [&](int offsetCase) {
            // The floor of 1 keeps the division below valid for any r. The shift goes against the
            // ball's sideways run: left of a ball moving right.
            const int q = std::max(1, cpuOffsetDivisor(offsetCase, s.teamLevel, s.randomCPUHorizMovement));
            tx = vx >= 0 ? s.ballX - cw / q : s.ballX + cw / q;
        };
        // The ball well inside the computer's area, right at the stick, the stick goal-side of it:
        // go through the ball.
        const auto meetBall = [&] {
            if (s.ballY < U - 30 && std::abs(s.stickX - s.ballX) < 40 && s.stickY < s.ballY - 18) {
                ty = s.ballY + 10;
            }
        };

        if (vy < -200) {
            const double x0 = crossingX(s, vx, L + 10);
            ty = L + 10;
            tx = (x0 > 0 && x0 < s.contentWidth) ? x0 : s.ballX;
            if (steep > 4) offset(1);
            meetBall();
        } else if (vy < 0) {
            if (s.ballY > U) {
                // The ball is still far off, so cover half of its sideways distance: centre 160
                // and ball 240 give 200.
                tx = (cx + s.ballX) / 2;
                ty = L + 30;
            } else {
                if (vy > -100) {
                    ty = s.ballY;
                    if (steep > 3) offset(2);
                } else {
                    ty = L + 10;
                    if (steep > 3) offset(3);
                }
                meetBall();
            }
        } else if (vy == 0) {
            if (s.ballY < U) {
                tx = s.ballX;
                ty = s.ballY;
            }
        } else if (vy < 200) {
            // The ball is rolling away slowly but still within reach, so aim 30 units past it to
            // drive it on.
            if (s.ballY < U - 10) {
                tx = s.ballX;
                ty = s.ballY + 30;
            } else {
                tx = cx;
                ty = L + 30;
            }
        } else {
            tx = cx;
            ty = L + 30;
        }

        // The ball level with the stick or behind it: step aside against its run, or get back
        // goal-side of it.
        if (s.stickY > s.ballY - 5) {
            if (std::abs(s.stickX - s.ballX) < cw / 2 + 10) {
                ty = s.stickY;
                tx = vx > 0 ? s.stickX - 30 : s.stickX + 30;
                if (s.stickY > s.ballY + s.ballHeight + 10) ty = s.ballY - 30;
            } else {
                tx = s.stickX;
                ty = s.ballY - 60;
            }
        }
    }
    // Must follow the catch-up, whose factor is kept only for a ball moving toward the computer's
    // goal.
    if (vy >= 0) defence = 1;

    // The clock stands with the ball in the computer's area, as after a restart to it.
    if (!s.gameIsOn && s.ballY < U) {
        tx = s.ballX - cw * 0.333333;
        ty = s.ballY;
    }

    const double half = s.stickWidth / 2;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A stick 80 wide on a width of 320 gets 40 to 280.
    tx = std::clamp(tx, half, std::max(half, s.contentWidth - half));
    ty = std::clamp(ty, L + 5, std::max(L + 5, U - 5));
    out.next.targetX = tx;
    out.next.targetY = ty;
    out.defenceFactor = defence;

    const double dx = tx - s.stickX, dy = ty - s.stickY;
    const double sx = dx >= 0 ? 1 : -1, sy = dy >= 0 ? 1 : -1;
    const double distance = std::abs(dx) + std::abs(dy);
    // Near the target the push fades in proportion to the distance: 12 units give about 0.2. From
    // 30 units on it is full.
    const double slow = distance < 30 ? distance * 0.016666 : 1;
    if (dx == 0 && dy == 0) {
        out.angle = 0;
    } else if (dx == 0) {
        out.angle = 90;
    } else {
        out.angle = static_cast<int>(std::lround(std::atan(std::abs(dy) / std::abs(dx)) * kRadToDeg));
    }
    // At angle 0 the weights of the previous frame stay in force. On the target itself slow is 0,
    // so they produce no force.
    if (out.angle != 0) {
        const DirectionWeights w = directionWeights(out.angle);
        out.next.pitchSensorSpeedX = w.x;
        out.next.pitchSensorSpeedY = w.y;
    }

    // Comes after the target and weights are stored, so a frozen computer goes on tracking the
    // ball and resumes with a current target.
    if (s.delayedCPU || out.divider <= 0) return out;
    // With base speed 70, divider 150 and defence 0.9 the scale is 0.42; the weights 57 and 82
    // then give forces of about 24 and 34.
    const double scale = s.baseSpeed / out.divider * slow * defence;
    out.pushes = true;
    out.forceX = sx * out.next.pitchSensorSpeedX * scale;
    out.forceY = sy * out.next.pitchSensorSpeedY * scale;
    return out;
}

void CpuOpponent::reset() {
    // Any time from 0 up counts as past this, so the freeze ends at once.
    frozenUntil_ = -1;
    last_ = CpuFrame{};
}

const CpuFrame& CpuOpponent::frame(CpuSituation situation, engine::PhysicsBody& stick, double nowMs) {
    situation.divider = tuning_.global_CPUSpeedDivider;
    situation.dividerBase = tuning_.global_CPUSpeedDividerBaseStored;
    // Either source of the delay is enough. The situation is a copy, so the caller's own stays as
    // it was.
    situation.delayedCPU = situation.delayedCPU || isFrozen(nowMs);
    last_ = cpuOpponentFrame(situation, memory_);
    // Idle frames leave the memory, the tuning and the body alone. The returned reference points
    // at last_, which the next call overwrites.
    if (!last_.acts) return last_;
    memory_ = last_.next;
    tuning_.global_CPUSpeedDivider = last_.divider;
    if (last_.pushes) stick.applyForce(static_cast<float>(last_.forceX), static_cast<float>(last_.forceY));
    return last_;
}

}  // namespace velmora

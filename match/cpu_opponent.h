#pragma once
// The computer opponent: player 2's stick steered toward a target it picks from the ball's run,
// pushed by one force a frame split by two direction tables. cpuOpponentFrame is the whole
// decision as a pure function; CpuOpponent is the per-frame step the match scene calls, which
// keeps the remembered target, weights and 700 ms freeze and pushes the stick's body.
//
// Plugging it into the match (player 2 is the computer, `versusCPU` set):
//   - The scene owns one CpuOpponent, built with its Game's match tuning (the divider globals).
//   - placePlayer2Stick calls setTarget(spot) as it sets player 2's targetX and targetY.
//   - Every restart that freezes the computer calls freeze(now) (prepareRestart's freezeComputer).
//   - A per-frame listener added right after the match loop's, at KICK OFF, calls
//     frame(situation, player 2's stick body, now) once per frame with the state as it stands.
//   - PLAY REMATCH calls reset(): a pending freeze is cancelled; target and weights stay, as
//     player 2's state keeps them over a rematch.
// The engine runs one physics step a frame, so one push a frame gives a fixed push per match
// second; nothing here reads the wall clock.

#include <string_view>

#include "core/globals.h"
#include "engine/physics/physics_body.h"

namespace velmora {

// Everything one frame reads, as it stands when the frame runs. Content units, y downward;
// the computer's goal is at the top, so a smaller y is nearer to it. Where the match takes
// each from is said beside it.
struct CpuSituation {
    // The ball: centre, velocity in units/s (the ball body's) and drawn height (its diameter).
    double ballX = 0, ballY = 0, ballVX = 0, ballVY = 0, ballHeight = 28;
    // Player 2's stick: its centre, the drawn width cw of its group (its image: 90, 100 at
    // level 6) and player 2's `stickWidth` (the body, 40..90 by level), which bounds the target.
    double stickX = 0, stickY = 0, drawnWidth = 90, stickWidth = 80;
    // L: the y of "p2LimitLineDown" (toward the computer's goal); U: the y of "p2LimitLineUp".
    double limitDown = 78, limitUp = 238;
    double contentWidth = 320;  // W
    int teamLevel = 1;          // `level` of globalTeamsData[globalAwayTeam], 1..6
    // `playerLevel`: the human's difficulty, "EASY", "MEDIUM", "HARD" or "EXPERT" (else none).
    std::string_view playerLevel;
    // player2Goals + player2GoalsExtraTime, and player 1's the same.
    int computerGoals = 0, humanGoals = 0;
    // `matchTimeMin`, `matchLength`, `gamePhase`, `gameIsOn`, `gameIsPaused`, `pauseHasJustStarted`.
    int matchTimeMin = 0, matchLength = 90, gamePhase = 1;
    bool gameIsOn = false, gameIsPaused = false, pauseHasJustStarted = false;
    int randomCPUHorizMovement = 4;  // r: 4 or 5
    double baseSpeed = 70;           // player 2's `baseSpeed`
    // `global_CPUSpeedDivider` as it stands and `global_CPUSpeedDividerBaseStored` (CpuOpponent
    // fills both from the globals).
    double divider = 200, dividerBase = 200;
    // `delayedCPU`: frozen, the target is worked out but nothing is pushed (CpuOpponent adds its
    // own freeze; a scene that keeps the flag itself may set it here instead).
    bool delayedCPU = false;
};

// What the computer keeps from frame to frame: player 2's `targetX`, `targetY` and table
// weights `pitchSensorSpeedX`, `pitchSensorSpeedY` (percent). CpuOpponent holds the live copy.
struct CpuMemory {
    double targetX = 0, targetY = 0;
    double pitchSensorSpeedX = 0, pitchSensorSpeedY = 0;
    friend bool operator==(const CpuMemory&, const CpuMemory&) = default;
};

struct CpuFrame {
    bool acts = false;         // false while paused, outside phases 1 and 3, and on a stop frame
    CpuMemory next;            // target and weights after this frame (the last ones when idle)
    double divider = 0;        // `global_CPUSpeedDivider` after the catch-up
    double defenceFactor = 1;  // weakens the push only while the ball runs at the goal
    int angle = 0;             // whole degrees between the line to the target and the horizontal
    bool pushes = false;       // acts and not frozen
    double forceX = 0, forceY = 0;
};

// One row of the direction table for a in 1..90: horizontal and vertical weight in percent.
struct DirectionWeights {
    int x, y;
};
DirectionWeights directionWeights(int angle);

// Offset divisor q for the three cases the targets offset in (1: ball fast at the goal and
// steep; 2: ball above U, slow, steep; 3: the other slow steep case), by team level and r.
int cpuOffsetDivisor(int offsetCase, int teamLevel, int r);

struct CatchUp {
    double bonus = 0;          // taken off the base divider: a lower divider pushes harder
    double defenceFactor = 1;  // 1 without a known difficulty word
    bool known = false;        // the difficulty word is one of the four
};
// d = computer goals less human goals; late = regular time past 0.6 of its length.
CatchUp cpuCatchUp(std::string_view playerLevel, int computerGoals, int humanGoals, int matchTimeMin,
                   int matchLength, int gamePhase);

// The whole frame. Never divides by zero: vx = 0 counts as 0.00001, the crossing point is
// worked out only when vy < -200, a target straight above or below has a = 90, and a divider
// of 0 or less pushes nothing.
CpuFrame cpuOpponentFrame(const CpuSituation& situation, const CpuMemory& last);

// Time the computer stands after a restart that gives it the ball.
inline constexpr double kCpuFreezeMs = 700;

class CpuOpponent {
public:
    explicit CpuOpponent(MatchTuning& tuning) : tuning_(tuning) {}

    // No push for 700 ms from now; a later freeze runs its own full 700 ms.
    void freeze(double nowMs) { frozenUntil_ = nowMs + kCpuFreezeMs; }
    bool isFrozen(double nowMs) const { return nowMs < frozenUntil_; }
    // Player 2 put on a spot: the computer steers from there.
    void setTarget(double x, double y) {
        memory_.targetX = x;
        memory_.targetY = y;
    }
    // PLAY REMATCH: the pending freeze is cancelled.
    void reset();

    // One frame: fills in the divider globals and the freeze, works the frame out, writes
    // `global_CPUSpeedDivider` and pushes the stick once. Call once per frame, after the match
    // loop, with everything else of the situation filled in.
    const CpuFrame& frame(CpuSituation situation, engine::PhysicsBody& stick, double nowMs);

    const CpuMemory& memory() const { return memory_; }
    CpuMemory& memory() { return memory_; }
    const CpuFrame& lastFrame() const { return last_; }

private:
    MatchTuning& tuning_;
    CpuMemory memory_;
    CpuFrame last_;
    double frozenUntil_ = -1;
};

}  // namespace velmora

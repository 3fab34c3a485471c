#pragma once
// Zones and restarts as plain functions: what each contact of the ball with a wall, goal or
// goal-line sensor does to the zone, the restart it orders, the layout of limit lines, spots
// and swipe areas by zone, the nudges the ball gets from sticks and nets, and the limiter.

#include <string>

#include "engine/core/types.h"
#include "match/match_state.h"

namespace velmora {

enum class Restart {
    None,
    ToPlayer1,
    ToPlayer2,
    ToPlayer1WithAttack,
    ToPlayer2WithAttack,
    ToPlayer1AfterGoal,
    ToPlayer2AfterGoal,
};

struct RestartSpec {
    bool freeze;     // against the computer, it stands still for 700 ms
    int receiver;    // the side whose stick gets the ball
    int attackFor;   // 0, or the side that gains an attack
    bool afterGoal;  // extras reset and token placed again
    double delayMs;  // 1000 after a goal, else 10
};
RestartSpec restartSpec(Restart restart);

// What a contact of the ball does to the play.
struct ZoneOutcome {
    int area = kCentreZone;  // the zone afterwards
    Restart restart = Restart::None;
    int scorer = 0;                 // 1 or 2 when a goal is scored
    int cornerFor = 0;              // 1 or 2 for a corner kick
    const char* message = nullptr;  // referee banner, or nullptr
    bool shootOutKick = false;      // a shoot-out case, left to the shoot-out
    bool stopsClock = false;
};
ZoneOutcome onEdgeSensor(int area, bool topWall);
ZoneOutcome onGoalSensor(int area, bool indoorSensor);
ZoneOutcome onGoalLineSensor(int area, int lastTouchBy);

struct PitchFrame {
    float width = 320, height = 480;
    float infoAreaHeight = 80, goalDepth = 36, distanceUnit = 80;
    bool grass = true;
    float cx() const { return width / 2; }
    float cy() const { return height / 2; }
};
LimitLines limitLinesFor(const PitchFrame& f, int zone);

struct Spots {
    float player1Y, player2Y;
};
// A restart puts the ball this far in front of the stick that plays it.
constexpr float kBallBeforeStick = 40;
Spots stickSpots(const PitchFrame& f, int zone);

// The half line between the swipe areas: the middle of the two up lines.
float halfLineY(const LimitLines& lines);

// Vertical extent of a swipe area (y0 above y1); full content width.
struct Span {
    float y0, y1;
};
struct SwipeAreas {
    Span player1;
    Span player2;  // unused against the computer
};
SwipeAreas swipeAreasFor(bool versusCPU, float halfLine, float contentHeight, float bottomButtons);

// The side-wall nudge of a stick's touch: the ball's velocity when it lies against a side
// wall and moves slowly across, else unchanged.
engine::Vec2 sideWallNudge(engine::Vec2 ball, float radius, engine::Vec2 v, float leftInner,
                           float rightInner);
// The back bar takes (0.6 vx, 0.2 vy), a side rect of a goal (0.35 vx, 0.7 vy).
engine::Vec2 netNudge(engine::Vec2 v, bool backBar);

struct LimitedBall {
    engine::Vec2 v;
    float spin;
};
// The larger component held at the cap with the direction kept, the POWERSTICK boost of 1.8
// on top when due, the spin clamped to +-500 degrees/s.
LimitedBall limitBall(engine::Vec2 v, float spin, double cap, bool powerstickBoost);

}  // namespace velmora

#pragma once
// The goal rush, in every match: the ball's travel along the pitch charges a gauge; when it is
// full both goals widen and four bumpers stand in the middle of the pitch for the rest of the
// period. Plain state and steps; the scene shows the gauge, the letters, the goals and the
// bumpers from what these return.
//
// How the match scene drives it:
//   - Set-up (show and PLAY REMATCH): setUpGoalRush(state, grass); a rematch first calls
//     goalRushAtRematch (before resetExtras, so the reset sees the rush off).
//   - placeBall(x, y), every placement of the ball: goalRushBallPlaced(state, y).
//   - The match loop, on every frame of phases 1 and 3 while the clock runs (`gameIsOn`) and
//     the rush is off: chargeGoalRush(state, ball y). Show the gauge text `goalRushText` on
//     the left-edge plate and call setGoalRushFill(fraction) on both info panels. When it says
//     startRush, run goalRushSetter 10 ms later (a timer) and apply its GoalRushStart.
//   - The ball's contact with a "goalrush" body of `id` 1..4: goalRushBumperHit(state, id);
//     when true play kGoalRushBoomSound, hide that bumper and switch its body off 10 ms later.
//   - prepareRestart: goalRushAtRestart(state); when true show all four bumpers at their spots
//     for the zone and switch their bodies on.
//   - showZone(zone): each bumper at bumperSpot(id, zone, ...).
//   - endPeriod: goalRushAtPeriodEnd (after resetExtras, which still sees the rush on and so
//     leaves the wide goals).
//   - phaseButton, new phase 3 or 5: goalRushAtNextPeriod; hide the four bumpers and switch
//     their bodies off; both goals back to `goalWidth` (redraw, placeWalls, placeGoals); the
//     gauge reads goalRushText and both panels' fill goes to 0; in the shoot-out the gauge
//     (plate, percentage and caption) is hidden.

#include <array>
#include <string>

#include "engine/core/types.h"
#include "match/extras.h"

namespace velmora {

inline constexpr const char* kGoalRushStartSound = "soundnew_light_in_dark_spell_04_GOAL RUSH.mp3";
inline constexpr const char* kGoalRushBoomSound =
    "soundnew_water_blast_projectile_spell_01_GOAL RUSH BOOM.mp3";

// The gauge at the left edge of the pitch, turned by 270 degrees: a yellow plate 36 x 13
// centred 13 units from the left edge on the centre line, alpha 0.7, with the percentage and
// the caption "G O A L   R U S H" (size 6, alpha 0.7).
inline constexpr float kGaugePlateX = 13;
inline constexpr const char* kGaugeCaption = "G O A L   R U S H";

struct GoalRushBumper {
    int id = 0;
    bool isActive = false;
};

struct GoalRushState {
    double goalRushValue = 0;  // the charge
    double previousYPos = 0;   // the ball's y at the last counted frame
    bool goalRushIsOn = false;
    double goalRushMaxValueToLaunch = 1;
    double goalRushMaxValueToLaunchReset = 1;
    std::array<GoalRushBumper, 4> goalRushObjectsArray{{{1}, {2}, {3}, {4}}};
    std::string goalRushText = "0%";
    double goalRushFill = 0;  // the panels' fill, 0..1
    bool gaugeShown = true;
    bool extraTimeCut = false;  // the extra-time threshold has been taken
};

// Thresholds: 17000 grass, 7500 plastic; extra time takes 0.26 or 0.4 of it.
double goalRushThreshold(bool grass);
double goalRushExtraTimeFactor(bool grass);
// Both goals during the rush: 317 grass, 308 plastic.
float goalRushGoalWidth(bool grass);

// Start values and thresholds for the pitch.
void setUpGoalRush(GoalRushState& state, bool grass);

void goalRushBallPlaced(GoalRushState& state, double ballY);

struct GoalRushCharge {
    double fraction = 0;  // for setGoalRushFill
    bool startRush = false;
};
// One counted frame: the charge grows by the ball's travel along the pitch since the last one;
// the rush starts when the charge reaches the threshold.
GoalRushCharge chargeGoalRush(GoalRushState& state, double ballY);

// The letters G, O, A, L above and R, U, S, H below the centre, black, size 80: each fades in
// to alpha 0.6 in 500 ms at its start, then from 500 ms fades out in 1200 ms while drifting
// to its end.
struct GoalRushLetter {
    char letter;
    engine::Vec2 start, end;
};
inline constexpr double kLetterFadeInMs = 500, kLetterFadeOutMs = 1200;
inline constexpr float kLetterAlpha = 0.6f;
std::array<GoalRushLetter, 8> goalRushLetters(float cx, float cy);

struct GoalRushStart {
    // Play kGoalRushStartSound; animate the letters; redraw both goals at the widths now in
    // `widths`, placeWalls, placeGoals(zone); show the four bumpers and switch their bodies on.
    ExtrasChange change;  // goals
    std::array<GoalRushLetter, 8> letters;
};
GoalRushStart goalRushSetter(GoalRushState& state, GoalWidths& widths, bool grass, float cx, float cy);

// A bumper hit: true when it stood (it is now down).
bool goalRushBumperHit(GoalRushState& state, int id);

// At every restart while the rush is on, the bumpers come back: true when they do.
bool goalRushAtRestart(GoalRushState& state);

// Bumper `id` (1..4) in zone `zone`: (cx -+ 90, cy -+ 40), moved up by half a goal depth in
// zones 1 and 100 and down by it in zones 2 and 200.
engine::Vec2 bumperSpot(int id, int zone, float cx, float cy, float goalDepth);

// The end of a period: charge 0, rush off; goals and bumpers stay while play stands.
void goalRushAtPeriodEnd(GoalRushState& state);

// Extra time or the shoot-out starts: bumpers down, charge 0, rush off, both goals back to
// `goalWidth`, gauge "0%" and fill 0; extra time cuts the threshold (once); the shoot-out hides
// the gauge. The returned change has `goals` when a width changed.
ExtrasChange goalRushAtNextPeriod(GoalRushState& state, GoalWidths& widths, bool grass, bool extraTime);

// PLAY REMATCH: threshold restored, letters and bumpers hidden, charge 0, rush off, gauge
// shown at alpha 0.7 reading "0%".
void goalRushAtRematch(GoalRushState& state);

}  // namespace velmora

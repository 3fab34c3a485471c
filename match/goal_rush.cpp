/*
 * Runs the goal rush from charging to reset. Vertical ball travel fills a gauge; when it reaches
 * the threshold, chargeGoalRush latches goalRushIsOn and asks the caller to start the rush, and
 * goalRushSetter then widens both goals and arms the bumpers. The period and rematch functions
 * undo this. setUpGoalRush must run before charging, because its threshold is the divisor of the
 * fill.
 */
#include "match/goal_rush.h"

#include <algorithm>
#include <cmath>

namespace velmora {

double goalRushThreshold(bool grass) {
    return grass ? 17000 : 7500;
}

double goalRushExtraTimeFactor(bool grass) {
    return grass ? 0.26 : 0.4;
}

float goalRushGoalWidth(bool grass) {
    return grass ? 317 : 308;
}

// The second copy of the threshold survives the extra-time cut, so a rematch can restore the full
// value.
void setUpGoalRush(GoalRushState& s, bool grass) {
    s.goalRushMaxValueToLaunch = s.goalRushMaxValueToLaunchReset = goalRushThreshold(grass);
    s.extraTimeCut = false;
}

// Moves the reference point without charging, so a jump to a new spot does not count as travel.
void goalRushBallPlaced(GoalRushState& s, double ballY) {
    s.previousYPos = ballY;
}

namespace {

std::string percentText(double fraction) {
    return std::to_string(static_cast<int>(std::floor(fraction * 100))) + "%";
}

}  // namespace

// During a rush the gauge keeps its last fill and previousYPos stands still, so the ball's place
// must be set again before charging resumes, or the first call counts the whole gap.
GoalRushCharge chargeGoalRush(GoalRushState& s, double ballY) {
    GoalRushCharge out;
    if (s.goalRushIsOn) {
        out.fraction = s.goalRushFill;
        return out;
    }
    s.goalRushValue += std::abs(s.previousYPos - ballY);
    s.previousYPos = ballY;
    // On grass 4250 of 17000 gives 0.25, shown as 25%. The last step can overshoot the threshold,
    // hence the cap at 1.
    out.fraction = std::min(1.0, s.goalRushValue / s.goalRushMaxValueToLaunch);
    s.goalRushFill = out.fraction;
    s.goalRushText = percentText(out.fraction);
    if (s.goalRushValue >= s.goalRushMaxValueToLaunch) {
        s.goalRushIsOn = true;
        out.startRush = true;
    }
    return out;
}

std::array<GoalRushLetter, 8> goalRushLetters(float cx, float cy) {
    static constexpr char kLetters[] = "GOALRUSH";
    static constexpr float kStartX[] = {-90, -30, 30, 90};
    static constexpr float kEndX[] = {-150, -50, 50, 150};
    std::array<GoalRushLetter, 8> out{};
    for (int i = 0; i < 8; ++i) {
        const bool upper = i < 4;
        const int column = i % 4;
        out[i].letter = kLetters[i];
        out[i].start = {cx + kStartX[column], upper ? cy - 60 : cy + 60};
        out[i].end = {cx + kEndX[column], upper ? cy - 150 : cy + 150};
    }
    return out;
}

GoalRushStart goalRushSetter(GoalRushState& s, GoalWidths& widths, bool grass, float cx, float cy) {
    GoalRushStart out;
    out.letters = goalRushLetters(cx, cy);
    const float wide = goalRushGoalWidth(grass);
    // Compared before the widths are overwritten, so goals that are already wide ask for no
    // redraw.
    out.change.goals = widths.goalWidthP1 != wide || widths.goalWidthP2 != wide;
    widths.goalWidthP1 = widths.goalWidthP2 = wide;
    for (auto& bumper : s.goalRushObjectsArray) bumper.isActive = true;
    return out;
}

bool goalRushBumperHit(GoalRushState& s, int id) {
    if (id < 1 || id > 4) return false;
    GoalRushBumper& bumper = s.goalRushObjectsArray[id - 1];
    // A second report before its body goes off 10 ms later is the same hit.
    if (!bumper.isActive) return false;
    bumper.isActive = false;
    return true;
}

bool goalRushAtRestart(GoalRushState& s) {
    if (!s.goalRushIsOn) return false;
    for (auto& bumper : s.goalRushObjectsArray) bumper.isActive = true;
    return true;
}

// Odd ids stand left, 1 and 2 in the upper row. With cy 240 and goalDepth 40, bumper 3 in zone 2
// lands at 280 + 20 = 300.
engine::Vec2 bumperSpot(int id, int zone, float cx, float cy, float goalDepth) {
    const float x = (id == 1 || id == 3) ? cx - 90 : cx + 90;
    float y = id <= 2 ? cy - 40 : cy + 40;
    if (zone == 1 || zone == 100) y -= goalDepth / 2;
    if (zone == 2 || zone == 200) y += goalDepth / 2;
    return {x, y};
}

// Goal widths, bumpers and the displayed fill stay as they are until goalRushAtNextPeriod.
void goalRushAtPeriodEnd(GoalRushState& s) {
    s.goalRushValue = 0;
    s.goalRushIsOn = false;
}

ExtrasChange goalRushAtNextPeriod(GoalRushState& s, GoalWidths& widths, bool grass, bool extraTime) {
    ExtrasChange out;
    for (auto& bumper : s.goalRushObjectsArray) bumper.isActive = false;
    s.goalRushValue = 0;
    s.goalRushIsOn = false;
    out.goals = widths.goalWidthP1 != widths.goalWidth || widths.goalWidthP2 != widths.goalWidth;
    widths.goalWidthP1 = widths.goalWidthP2 = widths.goalWidth;
    s.goalRushText = "0%";
    s.goalRushFill = 0;
    // The flag keeps a repeated call from cutting twice: 17000 becomes 4420 on grass, 7500 becomes
    // 3000 on plastic.
    if (extraTime && !s.extraTimeCut) {
        s.goalRushMaxValueToLaunch *= goalRushExtraTimeFactor(grass);
        s.extraTimeCut = true;
    }
    if (!extraTime) s.gaugeShown = false;
    return out;
}

// Goal widths are not touched here.
void goalRushAtRematch(GoalRushState& s) {
    s.goalRushMaxValueToLaunch = s.goalRushMaxValueToLaunchReset;
    s.extraTimeCut = false;
    for (auto& bumper : s.goalRushObjectsArray) bumper.isActive = false;
    s.goalRushValue = 0;
    s.goalRushIsOn = false;
    s.goalRushText = "0%";
    s.goalRushFill = 0;
    s.gaugeShown = true;
}

}  // namespace velmora

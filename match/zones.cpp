/*
 * Turns the ball's contacts with edges, goals and goal lines into a ZoneOutcome: the next zone, a
 * score or corner, and the restart to run, which restartSpec then breaks down into receiver,
 * attack and delay. The rest lays out lines, stick spots and swipe areas for a zone and adjusts
 * the ball's velocity. Nothing here keeps state: results depend on the arguments alone, and
 * applying them is up to the caller. y grows down the screen, with player 1 at the bottom.
 */
#include "match/zones.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// The freeze goes with side 2 as receiver, and an attack goes to the receiver itself.
RestartSpec restartSpec(Restart restart) {
    switch (restart) {
        case Restart::ToPlayer2WithAttack:
            return {true, 2, 2, false, 10};
        case Restart::ToPlayer1WithAttack:
            return {false, 1, 1, false, 10};
        case Restart::ToPlayer1:
            return {false, 1, 0, false, 10};
        case Restart::ToPlayer2:
            return {true, 2, 0, false, 10};
        case Restart::ToPlayer1AfterGoal:
            return {false, 1, 0, true, 1000};
        case Restart::ToPlayer2AfterGoal:
            return {true, 2, 0, true, 1000};
        case Restart::None:
            break;
    }
    return {false, 0, 0, false, 0};
}

namespace {

// Leaves out the two indoor shoot-out zones: there an edge contact only stops the clock, and
// onGoalSensor tests for them by name.
bool isShootOutZone(int area) {
    return area == kShootOutAtBottom || area == kShootOutAtTop;
}

ZoneOutcome moveTo(int area, Restart restart) {
    ZoneOutcome o;
    o.area = area;
    o.restart = restart;
    o.stopsClock = true;
    return o;
}

}  // namespace

ZoneOutcome onEdgeSensor(int area, bool topWall) {
    if (isShootOutZone(area)) {
        ZoneOutcome o;
        o.area = area;
        o.shootOutKick = true;
        o.stopsClock = true;
        return o;
    }
    // The zones lie in a row with the centre in the middle. Leaving the centre moves play one zone
    // on and gives an attack to the side that advances; the moves back to the centre below give
    // none.
    if (area == kCentreZone) {
        return topWall ? moveTo(kPlayer2Zone, Restart::ToPlayer1WithAttack)
                       : moveTo(kPlayer1Zone, Restart::ToPlayer2WithAttack);
    }
    if (topWall && area == kPlayer1Zone) return moveTo(kCentreZone, Restart::ToPlayer1);
    if (!topWall && area == kPlayer2Zone) return moveTo(kCentreZone, Restart::ToPlayer2);
    // A wall that is not on screen in this zone: the clock still stops, nothing else.
    ZoneOutcome o;
    o.area = area;
    o.stopsClock = true;
    return o;
}

ZoneOutcome onGoalSensor(int area, bool indoorSensor) {
    ZoneOutcome o;
    o.area = area;
    o.stopsClock = true;
    // In the centre zone both kinds of sensor can score, the indoor one for side 1 and the other
    // for side 2. In an indoor shoot-out the top goal answers to the indoor sensor and the bottom
    // goal to the other.
    if (indoorSensor) {
        if (area == kCentreZone) {
            o.scorer = 1;
            o.restart = Restart::ToPlayer2AfterGoal;
        } else if (area == kIndoorShootOutAtTop) {
            o.shootOutKick = true;
        }
    } else if (area == kPlayer1Zone || area == kCentreZone) {
        o.scorer = 2;
        o.restart = Restart::ToPlayer1AfterGoal;
    } else if (area == kPlayer2Zone) {
        o.scorer = 1;
        o.restart = Restart::ToPlayer2AfterGoal;
    } else if (isShootOutZone(area) || area == kIndoorShootOutAtBottom) {
        o.shootOutKick = true;
    }
    // Every goal brings play back to the centre; without one the zone passed in is kept.
    if (o.scorer != 0) {
        o.area = kCentreZone;
        o.message = "Goal!";
    }
    return o;
}

ZoneOutcome onGoalLineSensor(int area, int lastTouchBy) {
    ZoneOutcome o;
    o.area = area;
    o.stopsClock = true;
    if (isShootOutZone(area)) {
        o.shootOutKick = true;
        return o;
    }
    if (area != kPlayer1Zone && area != kPlayer2Zone) return o;
    const int defender = area == kPlayer1Zone ? 1 : 2;
    const int attacker = 3 - defender;
    // In player 1's zone a last touch by 1 is a corner for 2 and the zone stays. A touch by 2, or
    // by nobody (0), is a goal kick for 1 from the centre.
    if (lastTouchBy == defender) {
        o.cornerFor = attacker;
        o.message = "Corner kick";
        o.restart = attacker == 2 ? Restart::ToPlayer2WithAttack : Restart::ToPlayer1WithAttack;
    } else {
        o.area = kCentreZone;
        o.message = "Goal kick";
        o.restart = defender == 1 ? Restart::ToPlayer1 : Restart::ToPlayer2;
    }
    return o;
}

LimitLines limitLinesFor(const PitchFrame& f, int zone) {
    const float H = f.height, cy = f.cy(), top = f.infoAreaHeight, bottom = H - f.infoAreaHeight;
    switch (zone) {
        case kCentreZone:
            // At a height of 480 with 80 of info area, the centre on grass gives 242, 402, 238 and
            // 78. The first and third values lie 4 apart in each playing zone, around the centre
            // line or 15 to one side of it.
            if (f.grass) return {cy + 2, bottom + 2, cy - 2, top - 2};
            return {cy + 2, bottom - f.goalDepth, cy - 2, top + f.goalDepth};
        case kPlayer1Zone:
            return {cy - 13, bottom - 37, cy - 17, top - 2};
        case kPlayer2Zone:
            return {cy + 17, bottom + 2, cy + 13, top + 37};
        default:
            return {0, 0, 0, 0};
    }
}

Spots stickSpots(const PitchFrame& f, int zone) {
    const float H = f.height, top = f.infoAreaHeight, bottom = H - f.infoAreaHeight;
    const float gd = f.goalDepth, du = f.distanceUnit;
    switch (zone) {
        case kPlayer1Zone:
            return {bottom - 80, top + 65};
        case kPlayer2Zone:
            return {bottom - 65, top + 80};
        case kShootOutAtBottom:
        case kIndoorShootOutAtBottom:
            // With the default frame player 1 stands at 354, 10 off the goal, and player 2 at 154;
            // the top case mirrors this with 326 and 126.
            return {bottom - gd - 10, bottom - gd - 2 * du - 50};
        case kShootOutAtTop:
        case kIndoorShootOutAtTop:
            return {top + gd + 2 * du + 50, top + gd + 10};
        default:
            return {bottom - 65, top + 65};
    }
}

float halfLineY(const LimitLines& lines) {
    return (lines.p1Up + lines.p2Up) / 2;
}

SwipeAreas swipeAreasFor(bool versusCPU, float halfLine, float contentHeight, float bottomButtons) {
    SwipeAreas a;
    if (versusCPU) {
        // As tall as the content, centred 20 above its centre.
        a.player1 = {-bottomButtons, contentHeight - bottomButtons};
        a.player2 = {0, 0};
    } else {
        a.player1 = {halfLine, contentHeight - bottomButtons};
        a.player2 = {bottomButtons, halfLine};
    }
    return a;
}

engine::Vec2 sideWallNudge(engine::Vec2 ball, float radius, engine::Vec2 v, float leftInner,
                           float rightInner) {
    // Both walls are tested in turn, the second against the velocity the first left.
    auto slowAcross = [&v] { return v.x > -30 && v.x < 30; };
    // A speed of exactly 30 is not slow. Once set to -45 the ball fails the second test, so the
    // right wall cannot overwrite it.
    if (ball.x <= leftInner + radius + 2 && slowAcross()) v.x = -45;
    if (ball.x >= rightInner - radius - 2 && slowAcross()) v.x = 45;
    return v;
}

engine::Vec2 netNudge(engine::Vec2 v, bool backBar) {
    return backBar ? engine::Vec2{0.6f * v.x, 0.2f * v.y} : engine::Vec2{0.35f * v.x, 0.7f * v.y};
}

LimitedBall limitBall(engine::Vec2 v, float spin, double cap, bool powerstickBoost) {
    const float larger = std::max(std::fabs(v.x), std::fabs(v.y));
    // The cap holds for the larger component, not the length: (600, 800) capped at 400 becomes
    // (300, 400). The boost comes afterwards and may exceed the cap, here (540, 720).
    if (larger > cap) {
        const float k = static_cast<float>(cap) / larger;
        v = {v.x * k, v.y * k};
    }
    if (powerstickBoost) v = {v.x * 1.8f, v.y * 1.8f};
    return {v, std::clamp(spin, -500.0f, 500.0f)};
}

}  // namespace velmora

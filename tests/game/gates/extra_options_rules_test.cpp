/*
 * Checks how the tuning values change by button presses: the step and lower limit of each value,
 * the text shown for it, and the table that ties a value to its global and its two boxes.
 * steppedTuningValue works on a bare number, while applyTuningStep writes the result into Globals
 * and returns the number to show. The tests use both, so the arithmetic is covered apart from the
 * fields it lands in.
 */
#include "gates/extra_options_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/globals.h"

using namespace velmora;

namespace {

using velmora::TuningDirection;
using velmora::TuningId;

// Three raises from 30 reach 33. The return value of the last step is what gets formatted, so it
// must be the value after the step.
TEST(ExtraOptionsRules, DampingStepsByOneEachWay) {
    Globals g;
    for (int i = 0; i < 3; ++i) velmora::applyTuningStep(g, TuningId::Damping, TuningDirection::Raise);
    EXPECT_EQ(velmora::formatTuningValue(g.global_Damping), "33");
    double shown = velmora::applyTuningStep(g, TuningId::Damping, TuningDirection::Lower);
    EXPECT_EQ(velmora::formatTuningValue(shown), "32");
}

// A single press writes both players' dividers, from 15 to 16, yet returns one number because one
// text stands for the pair.
TEST(ExtraOptionsRules, ForceDividerMovesBothPlayers) {
    Globals g;
    double shown = velmora::applyTuningStep(g, TuningId::ForceDivider, TuningDirection::Raise);
    EXPECT_EQ(g.global_p1_forceDivider, 16);
    EXPECT_EQ(g.global_p2_forceDivider, 16);
    EXPECT_EQ(velmora::formatTuningValue(shown), "16");
}

// Steps of 0.1 and 0.05 have no exact binary form, so repeated presses could drift. The text must
// still read as the decimal a player expects, such as 0.5 raised seven times by 0.05 giving 0.85.
TEST(ExtraOptionsRules, ValueTextsReadAsDecimals) {
    struct Case {
        TuningId id;
        double start;
        TuningDirection direction;
        int presses;
        const char* shown;
    } cases[] = {
        {TuningId::SpeedMultiplier, 5, TuningDirection::Raise, 1, "5.1"},
        {TuningId::SpeedMultiplier, 5, TuningDirection::Lower, 3, "4.7"},
        {TuningId::BallLinearDamping, 0.3, TuningDirection::Raise, 1, "0.35"},
        {TuningId::BallLinearDamping, 0.3, TuningDirection::Lower, 1, "0.25"},
        {TuningId::PlayerDensity, 0.5, TuningDirection::Raise, 7, "0.85"},
        {TuningId::BallBaseSpeed, 200, TuningDirection::Raise, 2, "220"},
        {TuningId::BallAllowedOverSpeed, 200, TuningDirection::Lower, 1, "190"},
        {TuningId::CPUSpeedDivider, 200, TuningDirection::Lower, 5, "150"},
    };
    for (const auto& c : cases) {
        double value = c.start;
        // Each result feeds the next step, so rounding errors add up here as they would over real
        // presses.
        for (int i = 0; i < c.presses; ++i) value = velmora::steppedTuningValue(c.id, value, c.direction);
        EXPECT_EQ(velmora::formatTuningValue(value), c.shown) << velmora::tuningControl(c.id).global;
    }
    EXPECT_EQ(velmora::formatTuningValue(1.0 / 3.0), "0.33333333333333");
}

// The two dividers stop at 1, so they never reach zero, and the other values stop at 0. The last
// step down is cut short where it would pass the floor: the CPU divider goes from 200 by tens to
// 10, then to 1, and the next raise gives 11 rather than 10.
TEST(ExtraOptionsRules, NoValueGoesBelowWhereTheMatchStillWorks) {
    struct Case {
        TuningId id;
        double start;
        double floor;
        const char* floorText;
        const char* oneAbove;
    } cases[] = {
        {TuningId::Damping, 30, 0, "0", "1"},
        {TuningId::SpeedMultiplier, 5, 0, "0", "0.1"},
        {TuningId::ForceDivider, 15, 1, "1", "2"},
        {TuningId::BallLinearDamping, 0.3, 0, "0", "0.05"},
        {TuningId::PlayerDensity, 0.5, 0, "0", "0.05"},
        {TuningId::BallBaseSpeed, 200, 0, "0", "10"},
        {TuningId::BallAllowedOverSpeed, 200, 0, "0", "10"},
        {TuningId::CPUSpeedDivider, 200, 1, "1", "11"},
    };
    for (const auto& c : cases) {
        const char* name = velmora::tuningControl(c.id).global;
        double value = c.start;
        for (int i = 0; i < 500; ++i) {
            value = velmora::steppedTuningValue(c.id, value, TuningDirection::Lower);
            ASSERT_GE(value, c.floor) << name;
        }
        // Exact equality is intended: a tiny remainder left by the decimal steps would count as a
        // failure.
        EXPECT_EQ(value, c.floor) << name;
        EXPECT_EQ(velmora::formatTuningValue(value), c.floorText) << name;
        // One raise must move the value at once, which shows that presses made at the floor are
        // not saved up.
        value = velmora::steppedTuningValue(c.id, value, TuningDirection::Raise);
        EXPECT_EQ(velmora::formatTuningValue(value), c.oneAbove) << name;
    }
}

TEST(ExtraOptionsRules, BothForceDividersStopAtOne) {
    Globals g;
    g.global_p2_forceDivider = 3;  // out of step with player 1's after a match
    // Twenty presses are more than either divider needs, as one falls from 15 and the other from
    // 3. Both must stop at the floor, though they arrive there at different times.
    for (int i = 0; i < 20; ++i) velmora::applyTuningStep(g, TuningId::ForceDivider, TuningDirection::Lower);
    EXPECT_EQ(g.global_p1_forceDivider, 1);
    EXPECT_EQ(g.global_p2_forceDivider, 1);
}

TEST(ExtraOptionsRules, EveryValueHasItsOwnBoxesAndGlobal) {
    Globals g;
    for (const auto& control : velmora::kTuningControls) {
        // Compares addresses, so the lookup must return this very table entry. Two entries sharing
        // an id would fail for one of them.
        EXPECT_EQ(&velmora::tuningControl(control.id), &control);
        EXPECT_GT(control.step, 0) << control.global;
        // Raising then lowering a value brings the start value back.
        Globals before = g;
        velmora::applyTuningStep(g, control.id, TuningDirection::Raise);
        velmora::applyTuningStep(g, control.id, TuningDirection::Lower);
        // Collects the tuning fields for an exact comparison, so a step on one control may not
        // leave another value changed. A new tuning global is only covered once it is listed here.
        auto tuning = [](const Globals& t) {
            return std::vector<double>{
                t.global_Damping,         t.global_SpeedMultiplier,      t.global_p1_forceDivider,
                t.global_p2_forceDivider, t.global_Ball_LinearDamping,   t.global_PlayerDensity,
                t.global_BallBaseSpeed,   t.global_BallAllowedOverSpeed, t.global_CPUSpeedDivider};
        };
        EXPECT_EQ(tuning(g), tuning(before)) << control.global;
        for (const auto& other : velmora::kTuningControls) {
            if (&other == &control) continue;
            auto overlaps = [](velmora::TuningPoint a, velmora::TuningPoint b) {
                // Boxes of equal size overlap when their points are closer than a width across and
                // also closer than a height down. Boxes that merely touch pass.
                return std::abs(a.x - b.x) < velmora::kTuningBoxWidth &&
                       std::abs(a.y - b.y) < velmora::kTuningBoxHeight;
            };
            EXPECT_FALSE(overlaps(control.raiseBox, other.raiseBox)) << control.global << " " << other.global;
            // The outer loop reaches every pair in both orders, so this also compares the other
            // control's raise box with this one's lower box.
            EXPECT_FALSE(overlaps(control.raiseBox, other.lowerBox)) << control.global << " " << other.global;
        }
    }
}

}  // namespace

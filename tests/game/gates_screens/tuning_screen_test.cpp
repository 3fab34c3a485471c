/*
 * Taps the raise and lower boxes of the extra_options scene and compares the value in Globals with
 * the text drawn for it. tapBox takes its positions from tuningControl, and shownValue finds the
 * text by the name in the same record, so both follow that table. The scene shares the harness's
 * live Globals, which is why the table test puts each value back between cases and the last test
 * can change one while the screen is away.
 */
#include <gtest/gtest.h>

#include "engine/display/text.h"
#include "gates/extra_options_rules.h"
#include "screen_probe.h"

using namespace velmora;

using namespace gates_probe;
using testing_support::GameHarness;
using velmora::TuningDirection;
using velmora::TuningId;

namespace {

// Each of the times is a separate tap and so one step of the value; holding a box would not repeat
// it.
void tapBox(GameHarness& h, TuningId id, TuningDirection direction, int times = 1) {
    const velmora::TuningControl& c = velmora::tuningControl(id);
    const velmora::TuningPoint at = direction == TuningDirection::Raise ? c.raiseBox : c.lowerBox;
    for (int i = 0; i < times; ++i) h.driver().tap(static_cast<float>(at.x), static_cast<float>(at.y));
}

std::string shownValue(GameHarness& h, TuningId id) {
    // The text object carries the control's global as its name. The cast to a reference throws if
    // the object found is not a Text.
    return dynamic_cast<engine::Text&>(named(h, "extra_options", velmora::tuningControl(id).global)).text();
}

}  // namespace

TEST(TuningScreen, BoxesRaiseAndLowerTheirValuesAndNeverGoBelowTheFloors) {
    struct Press {
        TuningDirection direction;
        int times;
    };
    struct Case {
        TuningId id;
        // Carried out in order, which matters at a floor: lowering and then raising can end
        // elsewhere than the same taps the other way round.
        std::vector<Press> presses;
        // A pointer to member, so that one loop can reset and compare a different field of Globals
        // for each case.
        double Globals::*global;
        double expected;
        const char* shown;
    };
    const auto up = TuningDirection::Raise;
    const auto down = TuningDirection::Lower;
    // Cases with many lowering taps overshoot on purpose. ForceDivider starts at 15, and 20 taps
    // down would give -5, but it stops at 1; two taps up then give 3, so the surplus taps are not
    // remembered. Damping starts at 30 and 40 taps down leave it at 0.
    const Case cases[] = {
        {TuningId::Damping, {{up, 3}}, &Globals::global_Damping, 33, "33"},
        {TuningId::Damping, {{up, 3}, {down, 1}}, &Globals::global_Damping, 32, "32"},
        {TuningId::Damping, {{down, 40}}, &Globals::global_Damping, 0, "0"},
        {TuningId::SpeedMultiplier, {{up, 1}}, &Globals::global_SpeedMultiplier, 5.1, "5.1"},
        {TuningId::SpeedMultiplier, {{down, 60}}, &Globals::global_SpeedMultiplier, 0, "0"},
        {TuningId::BallLinearDamping, {{up, 1}}, &Globals::global_Ball_LinearDamping, 0.35, "0.35"},
        {TuningId::BallLinearDamping, {{down, 7}}, &Globals::global_Ball_LinearDamping, 0, "0"},
        {TuningId::PlayerDensity, {{down, 3}}, &Globals::global_PlayerDensity, 0.35, "0.35"},
        {TuningId::ForceDivider, {{down, 20}}, &Globals::global_p1_forceDivider, 1, "1"},
        {TuningId::ForceDivider, {{down, 20}, {up, 2}}, &Globals::global_p1_forceDivider, 3, "3"},
        {TuningId::BallBaseSpeed, {{up, 2}}, &Globals::global_BallBaseSpeed, 220, "220"},
        {TuningId::BallAllowedOverSpeed, {{down, 25}}, &Globals::global_BallAllowedOverSpeed, 0, "0"},
        {TuningId::CPUSpeedDivider, {{down, 25}}, &Globals::global_CPUSpeedDivider, 1, "1"},
        {TuningId::CPUSpeedDivider, {{up, 1}}, &Globals::global_CPUSpeedDivider, 210, "210"},
    };
    GameHarness h;
    ASSERT_TRUE(h.open("extra_options"));
    h.driver().wait(kTitleAtRest);
    h.shot("tuning");
    // A copy and not a reference, since the taps below change the live Globals.
    const Globals start = h.g();
    for (const Case& c : cases) {
        SCOPED_TRACE(velmora::tuningControl(c.id).global);
        h.g().*c.global = start.*c.global;
        // One control drives both players' dividers, but c.global names only the first, so the
        // second is reset separately.
        if (c.id == TuningId::ForceDivider) h.g().global_p2_forceDivider = start.global_p2_forceDivider;
        for (const Press& p : c.presses) tapBox(h, c.id, p.direction, p.times);
        // Steps such as 0.1 have no exact binary form, so the number is compared with a tolerance,
        // while the text must match exactly.
        EXPECT_NEAR(h.g().*c.global, c.expected, 1e-9);
        EXPECT_EQ(shownValue(h, c.id), c.shown);
        if (c.id == TuningId::ForceDivider) {
            EXPECT_DOUBLE_EQ(h.g().global_p2_forceDivider, h.g().global_p1_forceDivider);
        }
        // The last case of each value leaves it where the next starts from its start value.
        h.g().*c.global = start.*c.global;
    }
    // None of the many taps may have hit something that leaves the screen.
    EXPECT_EQ(h.scene(), "extra_options");
}

TEST(TuningScreen, OneTouchEndingOnABoxActsOnceWhereverItBeganAndOneEndingOffActsNot) {
    GameHarness h;
    ASSERT_TRUE(h.open("extra_options"));
    const velmora::TuningControl& force = velmora::tuningControl(TuningId::ForceDivider);
    const float rx = static_cast<float>(force.raiseBox.x), ry = static_cast<float>(force.raiseBox.y);

    // Held long, then released on the box.
    h.driver().press(rx, ry);
    h.driver().wait(2000);
    h.driver().release(rx, ry);
    // One step up from 15 despite two seconds of holding: the box acts on release and does not
    // repeat.
    EXPECT_DOUBLE_EQ(h.g().global_p1_forceDivider, 16);
    EXPECT_DOUBLE_EQ(h.g().global_p2_forceDivider, 16);
    EXPECT_EQ(shownValue(h, TuningId::ForceDivider), "16");

    // Begun on the box, ended on empty ground between the rows.
    h.driver().drag(rx, ry, rx + 30, ry - 60, 200);
    // Still 16, because the touch ended off the box.
    EXPECT_DOUBLE_EQ(h.g().global_p1_forceDivider, 16);

    // Begun on empty ground, ended on the lowering box of the damping column.
    const velmora::TuningControl& damping = velmora::tuningControl(TuningId::Damping);
    h.driver().drag(160, 320, static_cast<float>(damping.lowerBox.x), static_cast<float>(damping.lowerBox.y),
                    200);
    // One step down from 30. Only the end of the touch counts here, unlike the consent buttons,
    // which also need it to begin on them.
    EXPECT_DOUBLE_EQ(h.g().global_Damping, 29);
    EXPECT_EQ(shownValue(h, TuningId::Damping), "29");
}

TEST(TuningScreen, ShowsTheValuesOfTheMomentAndGoesBackToTheMenu) {
    GameHarness h;
    ASSERT_TRUE(h.open("extra_options"));
    EXPECT_EQ(shownValue(h, TuningId::BallBaseSpeed), "200");
    ASSERT_TRUE(h.driver().tapLabel("Back to Main Menu"));
    h.waitForScene("menu");
    EXPECT_EQ(h.scene(), "menu");

    // A match set the ball speed from its difficulty meanwhile.
    h.g().global_BallBaseSpeed = 260;
    ASSERT_TRUE(h.open("extra_options"));
    // Opening the screen again must read the value afresh; the text from the first visit was 200.
    EXPECT_EQ(shownValue(h, TuningId::BallBaseSpeed), "260");
    tapBox(h, TuningId::BallBaseSpeed, TuningDirection::Raise);
    // The step is added to the current 260; starting from the earlier 200 would give 210.
    EXPECT_EQ(shownValue(h, TuningId::BallBaseSpeed), "270");
}

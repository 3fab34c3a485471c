#pragma once
// The match tuning screen's values as data: where each value and its two boxes stand, its step
// and the floor below which the match would divide by zero or run backwards.

#include <array>
#include <string>

namespace velmora {

enum class TuningId {
    Damping,
    SpeedMultiplier,
    ForceDivider,  // player 1's and player 2's together
    BallLinearDamping,
    PlayerDensity,
    BallBaseSpeed,
    BallAllowedOverSpeed,
    CPUSpeedDivider,
};

enum class TuningDirection { Raise, Lower };

struct TuningPoint {
    double x = 0, y = 0;
};

struct TuningControl {
    TuningId id;
    const char* global;  // the tuning global it shows (player 1's for the force dividers)
    TuningPoint value;   // centre of the value text
    TuningPoint raiseBox, lowerBox;
    double step;
    double minimum;
};

inline constexpr double kTuningValueTextSize = 20;
inline constexpr double kTuningBoxWidth = 40, kTuningBoxHeight = 20;

// Dividers stop at 1 so no force is divided by zero or turned round; dampings, density, the stick
// speed multiplier and the ball speeds stop at 0 so nothing runs backwards.
inline constexpr std::array<TuningControl, 8> kTuningControls = {{
    {TuningId::Damping, "global_Damping", {40, 220}, {40, 200}, {40, 240}, 1, 0},
    {TuningId::SpeedMultiplier, "global_SpeedMultiplier", {100, 220}, {100, 200}, {100, 240}, 0.1, 0},
    {TuningId::ForceDivider, "global_p1_forceDivider", {160, 220}, {160, 200}, {160, 240}, 1, 1},
    {TuningId::BallLinearDamping, "global_Ball_LinearDamping", {220, 220}, {220, 200}, {220, 240}, 0.05, 0},
    {TuningId::PlayerDensity, "global_PlayerDensity", {280, 220}, {280, 200}, {280, 240}, 0.05, 0},
    {TuningId::BallBaseSpeed, "global_BallBaseSpeed", {90, 160}, {40, 160}, {140, 160}, 10, 0},
    {TuningId::BallAllowedOverSpeed,
     "global_BallAllowedOverSpeed",
     {250, 160},
     {200, 160},
     {300, 160},
     10,
     0},
    {TuningId::CPUSpeedDivider, "global_CPUSpeedDivider", {250, 270}, {200, 270}, {300, 270}, 10, 1},
}};

const TuningControl& tuningControl(TuningId id);

// The value one box press makes of `current`: one step up or down, never below the floor. A value
// already under its floor (set elsewhere) is lifted to it by a lowering press and not pushed further.
double steppedTuningValue(TuningId id, double current, TuningDirection direction);

// Decimal with at most 14 significant digits and no trailing zeros: 5.1, 0.35, 33.
std::string formatTuningValue(double value);

// The three caption lines that name the unlabelled boxes' columns and rows, as they stand.
struct TuningCaption {
    const char* text;
    TuningPoint at;
};
inline constexpr double kTuningCaptionTextSize = 11;
inline constexpr std::array<TuningCaption, 3> kTuningCaptions = {{
    {"   player damp      MPspeed     forceDivider    BallDamping    PlayerDensity", {160, 180}},
    {"          global_BallBaseSpeed                        global_BallAllowedOverSpeed", {160, 140}},
    {"global_CPUSpeedDivider", {100, 270}},
}};

// Any struct with the tuning globals' names (the game's globals, or a test's): applies one press,
// both force dividers moving together, and returns the value the screen shows afterwards.
template <class Tuning>
double applyTuningStep(Tuning& t, TuningId id, TuningDirection direction) {
    auto step = [&](auto& field) {
        field = steppedTuningValue(id, field, direction);
        return static_cast<double>(field);
    };
    switch (id) {
        case TuningId::Damping:
            return step(t.global_Damping);
        case TuningId::SpeedMultiplier:
            return step(t.global_SpeedMultiplier);
        case TuningId::ForceDivider:
            step(t.global_p2_forceDivider);
            return step(t.global_p1_forceDivider);
        case TuningId::BallLinearDamping:
            return step(t.global_Ball_LinearDamping);
        case TuningId::PlayerDensity:
            return step(t.global_PlayerDensity);
        case TuningId::BallBaseSpeed:
            return step(t.global_BallBaseSpeed);
        case TuningId::BallAllowedOverSpeed:
            return step(t.global_BallAllowedOverSpeed);
        case TuningId::CPUSpeedDivider:
            return step(t.global_CPUSpeedDivider);
    }
    return 0;
}

}  // namespace velmora

/*
 * Draws a score plate from shapes and texts around its group's origin, with its colours taken from
 * the rank. The two colour functions feed addPlate, which the list plate's constructor calls with
 * its own measures; the value text that addPlate returns is the one setText changes later.
 */
#include "training/highscoreRect.h"

#include <algorithm>

#include "core/palette.h"

namespace velmora::highscoreRect {

namespace {

// The disc reaches from -31 to -13, which leaves 3 units to the plate's left edge at -34.
constexpr PlateLook kListPlate{68, 24, 10, 2, 9, -22, 13, 9, 14};
constexpr float kDark = 0.6f;

}  // namespace

engine::Color rankColour(int rank) {
    switch (std::clamp(rank, 1, 3)) {
        case 1:
            return {171 / 255.0f, 141 / 255.0f, 63 / 255.0f, 1};
        case 2:
            return {0.5f, 0.5f, 0.5f, 1};
        default:
            return {130 / 255.0f, 74 / 255.0f, 2 / 255.0f, 1};
    }
}

// Alpha stays 1, so the tone darkens without turning translucent: rank 2 gives an opaque grey of
// 0.3.
engine::Color rankDarkTone(int rank) {
    const engine::Color c = rankColour(rank);
    return {c.r * kDark, c.g * kDark, c.b * kDark, 1};
}

engine::TextRef addPlate(engine::Group& group, const Globals& g, int rank, const PlateLook& look) {
    // The digit prints the rank itself, so a 5 must become 3 here to agree with the bronze
    // colours.
    rank = std::clamp(rank, 1, 3);
    const engine::Color base = rankColour(rank), dark = rankDarkTone(rank);
    auto plate = group.insert(std::make_shared<engine::RoundedRect>(look.width, look.height, look.radius));
    plate->setFillColor(base);
    plate->setStrokeColor(dark);
    plate->strokeWidth = look.outline;
    auto circle = group.insert(std::make_shared<engine::Circle>(look.circleRadius));
    circle->x = look.circleX;
    circle->setFillColor(dark);
    auto digit =
        group.insert(std::make_shared<engine::Text>(std::to_string(rank), g.myFont2, look.rankSize, base));
    digit->x = look.circleX;
    auto value = group.insert(std::make_shared<engine::Text>("", g.myFont2, look.valueSize, kWhite));
    value->x = look.valueX;
    return value;
}

// rank_ is declared before value_, so it is already clamped when addPlate reads it.
HighScorePlate::HighScorePlate(const Globals& g, int rank)
    : rank_(std::clamp(rank, 1, 3)), value_(addPlate(*this, g, rank_, kListPlate)) {}

void HighScorePlate::setText(const std::string& text) {
    value_->setText(text);
}

std::shared_ptr<HighScorePlate> createBlock(const Globals& g, int rank) {
    return std::make_shared<HighScorePlate>(g, rank);
}

}  // namespace velmora::highscoreRect

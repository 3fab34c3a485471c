/*
 * Draws one small score plate: an outlined rounded rectangle, a dark disc left of centre with the
 * rank digit, and the value text right of it. The constructor builds these parts once from the two
 * colour functions; afterwards setText changes the value text alone, while rank and colours stay
 * fixed.
 */
#include "training/highscoreRect.h"

#include <algorithm>

#include "core/palette.h"

namespace velmora::highscoreRect {

namespace {

constexpr float kWidth = 68, kHeight = 24, kRadius = 10, kOutline = 2;
constexpr float kCircleRadius = 9, kCircleX = -22, kRankSize = 13;
constexpr float kValueX = 9, kValueSize = 14;
constexpr float kDark = 0.6f;

}  // namespace

engine::Color rankColour(int rank) {
    // Ranks outside 1 to 3 count as the nearest end: 0 gives gold, 7 gives bronze.
    switch (std::clamp(rank, 1, 3)) {
        case 1:
            return {171 / 255.0f, 141 / 255.0f, 63 / 255.0f, 1};
        case 2:
            return {0.5f, 0.5f, 0.5f, 1};
        default:
            return {130 / 255.0f, 74 / 255.0f, 2 / 255.0f, 1};
    }
}

engine::Color rankDarkTone(int rank) {
    const engine::Color c = rankColour(rank);
    // The alpha is not scaled: silver's 0.5 becomes 0.3 and the tone stays opaque.
    return {c.r * kDark, c.g * kDark, c.b * kDark, 1};
}

HighScorePlate::HighScorePlate(const Globals& g, int rank) : rank_(std::clamp(rank, 1, 3)) {
    const engine::Color base = rankColour(rank_), dark = rankDarkTone(rank_);
    auto plate = insert(std::make_shared<engine::RoundedRect>(kWidth, kHeight, kRadius));
    plate->setFillColor(base);
    plate->setStrokeColor(dark);
    plate->strokeWidth = kOutline;
    auto circle = insert(std::make_shared<engine::Circle>(kCircleRadius));
    circle->x = kCircleX;
    circle->setFillColor(dark);
    // The digit takes the plate's own base colour to stand out from the dark disc.
    auto digit = insert(std::make_shared<engine::Text>(std::to_string(rank_), g.myFont2, kRankSize, base));
    digit->x = kCircleX;
    value_ = insert(std::make_shared<engine::Text>("", g.myFont2, kValueSize, kWhite));
    value_->x = kValueX;
}

void HighScorePlate::setText(const std::string& text) {
    value_->setText(text);
}

std::shared_ptr<HighScorePlate> createBlock(const Globals& g, int rank) {
    return std::make_shared<HighScorePlate>(g, rank);
}

}  // namespace velmora::highscoreRect

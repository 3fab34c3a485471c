/*
 * Builds the congratulation panel for one rank: a black board, the large score plate from addPlate
 * and two lines of text. The constructor leaves the score empty and the frame without particles;
 * the owner sets the score with setText and asks for the frame with displayEmitterAround. The
 * clamped rank settles the colours, the wording and the particle file alike.
 */
#include "training/highscoreRectNewRecord.h"

#include <algorithm>

#include "core/fit_text.h"
#include "core/palette.h"
#include "training/highscoreRect.h"

namespace velmora::highscoreRectNewRecord {

namespace {

constexpr float kWidth = 255, kHeight = 108, kRadius = 20, kOutline = 3;
constexpr highscoreRect::PlateLook kRecordPlate{102, 36, 15, 3, 14, -33, 19, 21, 24};
constexpr float kLineSize = 20, kLineOffset = 37, kLineRoomMargin = 12;
// The particles frame a rectangle of 95 % of the panel, 5 units outside each side.
constexpr float kFrameShare = 0.95f, kFrameOutside = 5;
// Lifts the dark bronze of the rank line against the black board: red goes from 130/255 to
// 156/255.
constexpr float kBronzeLine = 1.2f;

const char* rankLine(int rank) {
    switch (rank) {
        case 1:
            return "NEW PERSONAL BEST";
        case 2:
            return "NEW PERSONAL 2nd BEST";
        default:
            return "NEW PERSONAL 3rd BEST";
    }
}

// Components stop at 1, because a factor above 1 could carry a bright colour out of range; alpha
// is left as it is.
engine::Color brighter(engine::Color c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

}  // namespace

std::string RecordPanel::definitionFile(int rank) {
    switch (rank) {
        case 1:
            return "particles/particle_texture_horizontal_gold.json";
        case 2:
            return "particles/particle_texture_horizontal_silver.json";
        default:
            return "particles/particle_texture_horizontal_bronze.json";
    }
}

// The plate and texts go in after the board so that they lie in front of it. Both lines are fitted
// to 231 units, the width of 255 less 12 on either side.
RecordPanel::RecordPanel(engine::Scene& scene, const Globals& g, std::filesystem::path assetDir, int rank)
    : rank_(std::clamp(rank, 1, 3)), assetDir_(std::move(assetDir)), emitterSet_(scene) {
    const engine::Color base = highscoreRect::rankColour(rank_), dark = highscoreRect::rankDarkTone(rank_);
    auto board = insert(std::make_shared<engine::RoundedRect>(kWidth, kHeight, kRadius));
    board->setFillColor(kBlack);
    board->setStrokeColor(dark);
    board->strokeWidth = kOutline;
    value_ = highscoreRect::addPlate(*this, g, rank_, kRecordPlate);
    auto congratulations =
        insert(std::make_shared<engine::Text>("CONGRATULATIONS!", g.myFont2, kLineSize, base));
    congratulations->y = -kLineOffset;
    auto line = insert(std::make_shared<engine::Text>(rankLine(rank_), g.myFont2, kLineSize,
                                                      rank_ == 3 ? brighter(base, kBronzeLine) : base));
    line->y = kLineOffset;
    // Our font runs wider than the panel was set for: the long rank lines shrink to fit.
    fitText(*line, kWidth - 2 * kLineRoomMargin, FitBy::Scaling);
    fitText(*congratulations, kWidth - 2 * kLineRoomMargin, FitBy::Scaling);
}

void RecordPanel::setText(const std::string& text) {
    value_->setText(text);
}

// The old emitters are dropped before the file is read, so if loading fails the panel stands
// without particles and the entries of emitters_ stay null.
void RecordPanel::displayEmitterAround() {
    for (auto& e : emitters_) {
        emitterSet_.drop(e);
        e.reset();
    }
    const auto definition = training::loadEmitterDefinition(assetDir_, definitionFile(rank_));
    if (!definition) return;
    // This gives 121.1 by 51.3. With the 5 units added, the upper and lower emitters sit 56.3 from
    // the middle, just past the board's edge at 54.
    const float halfW = kWidth * kFrameShare / 2, halfH = kHeight * kFrameShare / 2;
    struct Side {
        float x, y, spreadX, spreadY;
    };
    // A spread of 0 on one axis turns the source into a line along its side. The order matches the
    // one stated for emitters_.
    const Side sides[4] = {{0, -halfH - kFrameOutside, halfW, 0},
                           {0, halfH + kFrameOutside, halfW, 0},
                           {-halfW - kFrameOutside, 0, 0, halfH},
                           {halfW + kFrameOutside, 0, 0, halfH}};
    for (std::size_t i = 0; i < emitters_.size(); ++i) {
        // A fresh copy for each side, since the spreads differ and the copy is moved away below.
        engine::EmitterDefinition d = *definition;
        d.sourceSpreadX = sides[i].spreadX;
        d.sourceSpreadY = sides[i].spreadY;
        // Behind every other part of the panel.
        emitters_[i] = emitterSet_.add(std::move(d), *this, 1, i + 1);
        emitters_[i]->x = sides[i].x;
        emitters_[i]->y = sides[i].y;
    }
}

std::shared_ptr<RecordPanel> createBlock(engine::Scene& scene, const Globals& g,
                                         const std::filesystem::path& assetDir, int rank) {
    return std::make_shared<RecordPanel>(scene, g, assetDir, rank);
}

}  // namespace velmora::highscoreRectNewRecord

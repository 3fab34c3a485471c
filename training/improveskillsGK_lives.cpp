/*
 * Shows the remaining lives as a row of coloured boxes after a caption. The boxes are made once,
 * one per life; losing, regaining or resetting lives changes only the count, and paint then
 * colours the whole row from it. The count stays between 0 and the maximum, so the colours always
 * follow from these two numbers.
 */
#include "training/improveskillsGK_lives.h"

#include <algorithm>

#include "core/fit_text.h"
#include "core/palette.h"
#include "engine/display/text.h"

namespace velmora::improveskillsGK_lives {

namespace {

constexpr float kBoxWidth = 22, kBoxHeight = 18, kBoxRadius = 5, kBoxOutline = 2, kBoxStep = 36;
constexpr float kCaptionSize = 12, kCaptionLeftOfFirst = 40;
constexpr engine::Color kGreenFill{0, 0.7f, 0, 1}, kGreenOutline{0, 0.4f, 0, 1};
constexpr engine::Color kRedFill{0.7f, 0, 0, 1}, kRedOutline{0.4f, 0, 0, 1};

}  // namespace

// A negative count gives a row without boxes. left_ is set from maximum_, which works because the
// class declares maximum_ first; that order must stay.
LivesRow::LivesRow(const Globals& g, int count) : maximum_(std::max(count, 0)), left_(maximum_) {
    anchorChildren = true;
    auto caption = insert(std::make_shared<engine::Text>("L I V E S : ", g.myFont2, kCaptionSize, kWhite));
    // Centred at -40 and given 2 * (40 - 11 - 2) = 54 units, the caption ends at -13, 2 short of
    // the first box's edge at -11.
    caption->x = -kCaptionLeftOfFirst;
    // Our font runs wider than the row was set for: the caption keeps clear of the first box.
    fitText(*caption, 2 * (kCaptionLeftOfFirst - kBoxWidth / 2 - 2), FitBy::Narrowing);
    for (int i = 0; i < maximum_; ++i) {
        auto box = insert(std::make_shared<engine::RoundedRect>(kBoxWidth, kBoxHeight, kBoxRadius));
        box->x = static_cast<float>(i) * kBoxStep;
        box->strokeWidth = kBoxOutline;
        boxes_.push_back(box);
    }
    paint();
}

bool LivesRow::isGreen(int box) const {
    // With 5 boxes and 3 lives left, boxes 3, 4 and 5 are green. Numbers outside the row give
    // false.
    return box > maximum_ - left_ && box <= maximum_;
}

void LivesRow::paint() {
    for (int i = 1; i <= maximum_; ++i) {
        engine::RoundedRect& b = *boxes_[static_cast<std::size_t>(i - 1)];
        const bool green = isGreen(i);
        b.setFillColor(green ? kGreenFill : kRedFill);
        b.setStrokeColor(green ? kGreenOutline : kRedOutline);
    }
}

void LivesRow::initResetLives() {
    left_ = maximum_;
    paint();
}

void LivesRow::lostLife() {
    if (left_ <= 0) return;
    --left_;
    paint();
}

void LivesRow::extraLife() {
    if (left_ >= maximum_) return;
    ++left_;
    paint();
}

std::shared_ptr<LivesRow> createBlock(const Globals& g, int count) {
    return std::make_shared<LivesRow>(g, count);
}

}  // namespace velmora::improveskillsGK_lives

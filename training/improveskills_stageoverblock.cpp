/*
 * Announces the end of a stage with texts that slide over a green panel. The constructor makes all
 * five texts and parks them beside the panel; each of the three show methods sets the result,
 * slides it in with the title, and then sends its verdict after them on a delay. Nothing parks the
 * texts again by itself, so hideTexts must run before the panel is used for the next stage.
 */
#include "training/improveskills_stageoverblock.h"

#include "core/palette.h"
#include "training/tween_steps.h"

namespace velmora::improveskills_stageoverblock {

namespace {

constexpr float kWidth = 240, kHeight = 200, kRadius = 10, kOutline = 3;
constexpr engine::Color kPanelGreen{0, 0.3f, 0.1f, 0.8f};
constexpr engine::Color kDarkGold{0.54f, 0.49f, 0, 0.8f};
constexpr engine::Color kLightGreen{0.5f, 1, 0, 1};
constexpr engine::Color kYellow{1, 1, 0, 1};
constexpr float kTitleY = -75, kResultY = -32, kVerdictY = 16;
constexpr float kTitleSize = 24, kResultSize = 46, kVerdictSize = 24;
constexpr float kWaiting = 500;
constexpr double kTitleSlideMs = 500, kSlideMs = 1000;

}  // namespace

StageResultPanel::StageResultPanel(engine::Scene& scene, const Globals& g) : scene_(scene) {
    panel_ = insert(std::make_shared<engine::RoundedRect>(kWidth, kHeight, kRadius));
    panel_->setFillColor(kPanelGreen);
    panel_->setStrokeColor(kDarkGold);
    panel_->strokeWidth = kOutline;
    auto text = [&](const char* s, float size, engine::Color colour, float y) {
        auto t = insert(std::make_shared<engine::Text>(s, g.myFont2, size, colour));
        t->y = y;
        return t;
    };
    title_ = text("STAGE COMPLETED", kTitleSize, kLightGreen, kTitleY);
    result_ = text("", kResultSize, kWhite, kResultY);
    // The three verdicts share one height, so they would cover each other if two rested at the
    // centre.
    cleanSheet_ = text("CLEAN SHEET!", kVerdictSize, kLightGreen, kVerdictY);
    extraLife_ = text("EXTRA LIFE!", kVerdictSize, kYellow, kVerdictY);
    wellDone_ = text("WELL DONE!", kVerdictSize, kLightGreen, kVerdictY);
    hideTexts();
}

void StageResultPanel::hideTexts() {
    for (const auto& t : {title_, result_, cleanSheet_, extraLife_, wellDone_}) {
        // A slide of the last stage still running would carry its text back in.
        scene_.env().tweens.cancel(t.get());
        t->x = -kWaiting;
    }
    // The loop has parked the result on the left with the others; it moves to the right here and
    // so slides in against the title.
    result_->x = kWaiting;
}

void StageResultPanel::slide(const engine::TextRef& text, float toX, double delayMs) {
    scene_.tween(text, training::slideTo(toX, std::nullopt, kSlideMs, delayMs));
}

void StageResultPanel::open(const std::string& result) {
    // The new text is set before the slide starts, while the result still waits out of view.
    result_->setText(result);
    scene_.tween(title_, training::slideTo(0.0f, std::nullopt, kTitleSlideMs));
    slide(result_, 0, 0);
}

void StageResultPanel::setResultText(const std::string& result) {
    open(result);
    slide(wellDone_, 0, 300);
}

void StageResultPanel::showCleanSheetText(const std::string& result) {
    open(result);
    slide(cleanSheet_, 0, 700);
}

void StageResultPanel::showExtraLifeText(const std::string& result) {
    open(result);
    // "CLEAN SHEET!" slides in from 700 to 1700 ms, rests until 2200 and is gone at 3200. "EXTRA
    // LIFE!" starts at 2500 and arrives at 3500. The first slide must end before the second
    // starts, as both move the same text.
    slide(cleanSheet_, 0, 700);
    slide(cleanSheet_, kWaiting, 2200);
    slide(extraLife_, 0, 2500);
}

std::shared_ptr<StageResultPanel> createBlock(engine::Scene& scene, const Globals& g) {
    return std::make_shared<StageResultPanel>(scene, g);
}

}  // namespace velmora::improveskills_stageoverblock

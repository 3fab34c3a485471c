/*
 * Shows a disc with three stacked digits and plays them as one timeline. The constructor only
 * builds the shapes; `start` resets their alpha and queues every fade at once with delays, so no
 * step waits for another to finish.
 */
#include "training/countdowntimer.h"

#include "core/palette.h"
#include "training/tween_steps.h"

namespace velmora::countdowntimer {

namespace {

constexpr float kRadius = 50, kOutline = 6, kDigitSize = 70;
constexpr engine::Color kDiscGreen{0, 0.3f, 0.1f, 0.8f};
constexpr engine::Color kDarkGold{0.54f, 0.49f, 0, 0.8f};
// Each digit's own nudge so that it looks centred.
constexpr std::array<float, 3> kNudge = {2, 1, -1};
constexpr double kDigitMs = 800, kFadeMs = 400, kDiscFadeFromMs = 2200;

}  // namespace

CountdownDisc::CountdownDisc(engine::Scene& scene, const Globals& g) : scene_(scene) {
    disc_ = insert(std::make_shared<engine::Circle>(kRadius));
    disc_->setFillColor(kDiscGreen);
    disc_->setStrokeColor(kDarkGold);
    disc_->strokeWidth = kOutline;
    const char* const texts[] = {"3", "2", "1"};
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        digits_[i] = insert(std::make_shared<engine::Text>(texts[i], g.myFont2, kDigitSize, kWhite));
        digits_[i]->x = kNudge[i];
    }
}

void CountdownDisc::start() {
    auto& tweens = scene_.env().tweens;
    // Fades left from an earlier start must go first, or they would keep changing the alpha values
    // set below.
    tweens.cancel(disc_.get());
    disc_->alpha = 1;
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        tweens.cancel(digits_[i].get());
        digits_[i]->alpha = i == 0 ? 1.0f : 0.0f;
        const double shownAt = kDigitMs * static_cast<double>(i);
        // A fade of zero length works as a switch at the digit's start time. The "2" appears at
        // 800 ms, begins to fade at 1200 and is gone at 1600, just as the "1" appears.
        if (i > 0) scene_.tween(digits_[i], training::fadeTo(1.0f, 0, shownAt));
        scene_.tween(digits_[i], training::fadeTo(0.0f, kFadeMs, shownAt + kDigitMs - kFadeMs));
    }
    scene_.tween(disc_, training::fadeTo(0.0f, kFadeMs, kDiscFadeFromMs));
}

std::shared_ptr<CountdownDisc> createBlock(engine::Scene& scene, const Globals& g) {
    return std::make_shared<CountdownDisc>(scene, g);
}

}  // namespace velmora::countdowntimer

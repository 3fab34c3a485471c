/*
 * Shows a short message on one reusable panel that slides in from the right, rests at the centre
 * and fades out.
 */
#include "training/referee_message_panel.h"

#include "core/palette.h"
#include "engine/display/shapes.h"
#include "training/tween_steps.h"

namespace velmora::training {

namespace {

constexpr float kWidth = 240, kHeight = 34, kRadius = 8, kOutline = 2, kTextSize = 26;
constexpr float kOffScreen = 250, kWaitingBelowCentre = 45;
constexpr double kSlideMs = 150, kHoldMs = 1500, kFadeMs = 1300;
constexpr float kShownAlpha = 0.8f;

}  // namespace

RefereeMessagePanel::RefereeMessagePanel(engine::Scene& scene, const Globals& g) : scene_(scene), g_(g) {
    auto board = insert(std::make_shared<engine::RoundedRect>(kWidth, kHeight, kRadius));
    board->setFillColor({0, 0, 0, 0.8f});
    board->setStrokeColor({1, 1, 1, 0.7f});
    board->strokeWidth = kOutline;
    text_ = insert(std::make_shared<engine::Text>("REFEREE", g.myFont2, kTextSize, kWhite));
    x = g.width + kOffScreen;
    y = g.centreY + kWaitingBelowCentre;
}

void RefereeMessagePanel::showRefereeMessage(const std::string& message) {
    // A new message can interrupt the last one, whose leftover fade would otherwise go on dimming
    // the new text.
    scene_.env().tweens.cancel(this);
    x = g_.width + kOffScreen;
    y = g_.centreY;
    alpha = 1;
    text_->setText(message);
    // shared_from_this needs a shared_ptr owner, which createRefereePanel provides; a panel on the
    // stack would fail here.
    const auto self = std::static_pointer_cast<engine::DisplayObject>(shared_from_this());
    engine::TweenParams in = slideTo(g_.centreX, std::nullopt, kSlideMs);
    in.alpha = kShownAlpha;
    scene_.tween(self, in);
    // Queued together with the slide, not after it: the slide ends at 150 ms, the fade starts at
    // 1500 and finishes at 2800.
    scene_.tween(self, fadeTo(0, kFadeMs, kHoldMs));
}

std::shared_ptr<RefereeMessagePanel> createRefereePanel(engine::Scene& scene, const Globals& g) {
    return std::make_shared<RefereeMessagePanel>(scene, g);
}

}  // namespace velmora::training

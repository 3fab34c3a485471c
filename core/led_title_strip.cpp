/*
 * Shows an LED title between two blank rows and scrolls it in with a counted scene timer. The
 * methods share one timer handle: setTitle() cancels a running scroll without starting another, so
 * start() has to follow it.
 */
#include "core/led_title_strip.h"

#include <cmath>
#include "core/led_text.h"

namespace velmora {

namespace {

constexpr float kTitleStepUnits = 6;
constexpr double kTitleStepMs = 20;
// Wider than any content area, so the dark band always spans the screen.
const std::string kBlankRow(32, ' ');

}  // namespace

LedTitleStrip::LedTitleStrip(engine::Scene& scene, const Globals& g, engine::Group& parent,
                             const std::string& title)
    : scene_(scene), g_(g) {
    upper_ = parent.insert(createLedText(kBlankRow));
    upper_->y = 19;
    lower_ = parent.insert(createLedText(kBlankRow));
    lower_->y = 31;
    title_ = parent.insert(createLedText(title));
    title_->y = 25;
    upper_->x = lower_->x = title_->x = g.centreX;
}

void LedTitleStrip::setTitle(const std::string& title) {
    engine::Group* parent = title_->parent();
    if (!parent) return;
    int index = 0;
    for (int i = 1; i <= parent->numChildren(); ++i)
        if (parent->child(i) == title_.get()) index = i;
    // The old callback holds the old title, so its scroll could not move the replacement.
    scene_.env().timers.cancel(timer_);
    auto replacement = createLedText(title);
    replacement->x = title_->x;
    replacement->y = title_->y;
    title_->removeSelf();
    // Inserting at the old index keeps the title's place among its siblings.
    title_ = parent->insert(replacement, index);
}

void LedTitleStrip::start() {
    // A scroll still running from the last showing would carry the title past the centre.
    scene_.env().timers.cancel(timer_);
    const float centreX = g_.centreX;
    upper_->x = lower_->x = centreX;
    const float c = std::ceil((g_.width + title_->width()) / 2);
    // With width 320 and a title 180 wide, c is 250: 42 steps of 6 cover 252 of the 253 units,
    // ending 1 right of centre. The extra 3 keeps the rounding error within 3 units either way.
    title_->x = centreX + c + 3;
    const int ticks = static_cast<int>(std::ceil(c / kTitleStepUnits));
    if (ticks <= 0) return;
    std::weak_ptr<engine::Group> title = title_;
    timer_ = scene_.timer(
        kTitleStepMs,
        [title](const engine::TimerEvent&) {
            if (auto t = title.lock()) t->x -= kTitleStepUnits;
        },
        ticks);
}

void LedTitleStrip::pause() {
    scene_.env().timers.pause(timer_);
}

}  // namespace velmora

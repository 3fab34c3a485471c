/*
 * Builds the banner as a group of overlaid shapes and texts, and works out where two such banners
 * fit. Children are reached by position, so the order of inserts in the constructor has to match
 * RefereeChild. The strips start hidden, and the message can be replaced at any time.
 */
#include "match/referee_panel.h"

#include <algorithm>

#include "core/palette.h"

namespace velmora {

namespace {

constexpr float kOutline = 1;  // half the plate's outline, which lies on its edge
constexpr float kClearance = 2;

}  // namespace

BannerPlaces twoPlayerBannerPlaces(float room) {
    // Half of what a banner covers, outline and all; the two keep clear of each other and of
    // the balls by the same margin.
    const BannerPlaces full;
    // With room 40 the reach is min(21, 18.5) = 18.5, giving offset 19.5 and plate height 35: each
    // banner ends 1 unit from the centre line and 2 from the ball.
    const float reach = std::min(full.plateHeight / 2 + kOutline, (room - 1.5f * kClearance) / 2);
    return {std::min(full.offset, room - kClearance - reach), 2 * (reach - kOutline)};
}

RefereePanel::RefereePanel(const Globals& g, float x, float y, float rotation, float plateHeight)
    : restX(x), restY(y) {
    this->x = x, this->y = y;
    this->rotation = rotation;
    auto plate = insert(std::make_shared<engine::RoundedRect>(180, plateHeight, 8));
    plate->setFillColor({0, 0, 0, 0.8f});
    plate->setStrokeColor({1, 1, 1, 0.7f});
    plate->strokeWidth = 2;
    // Takes up position 2 unseen, so that the message lands on kRefereeMessage.
    insert(std::make_shared<engine::Rect>(10, 10))->isVisible = false;
    message_ = insert(std::make_shared<engine::Text>("REFEREE", g.myFont2, 28, kWhite));
    auto strip = [this, &g](float w, float h, engine::Color c, const char* s, float size) {
        auto bar = insert(std::make_shared<engine::RoundedRect>(w, h, 4));
        bar->y = 32;
        bar->setFillColor(c);
        bar->isVisible = false;
        auto t = insert(std::make_shared<engine::Text>(s, g.myFont2, size, kWhite));
        t->y = 32;
        t->isVisible = false;
    };
    // A call inserts the bar, then its text: this one fills children 4 and 5, the next 6 and 7.
    strip(160, 20, {0.55f, 0, 0, 1}, "TIME WASTING", 18);
    strip(280, 22, {0.3f, 0, 0, 1}, "MATCH OVER: TOO MANY CARDS!", 19);
}

void RefereePanel::setMessage(const std::string& message) {
    message_->setText(message);
}

const std::string& RefereePanel::message() const {
    return message_->text();
}

void RefereePanel::hideTooManyRedCards() {
    child(kRefereeTooManyCardsBar)->isVisible = false;
    child(kRefereeTooManyCardsText)->isVisible = false;
}

}  // namespace velmora

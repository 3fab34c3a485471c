/*
 * Builds a banner whose children are later found by number, so the order of insertion in the
 * constructor has to match RefereeChild. The message text can be replaced at any time, while the
 * strips under it start hidden.
 */
#include "match/referee_panel.h"

#include "core/palette.h"

namespace velmora {

RefereePanel::RefereePanel(const Globals& g, float x, float y, float rotation) : restX(x), restY(y) {
    this->x = x, this->y = y;
    this->rotation = rotation;
    auto plate = insert(std::make_shared<engine::RoundedRect>(180, 40, 8));
    plate->setFillColor({0, 0, 0, 0.8f});
    plate->setStrokeColor({1, 1, 1, 0.7f});
    plate->strokeWidth = 2;
    // This hidden square holds child number 2, which keeps the message at 3 and the strips at 4 to
    // 7.
    insert(std::make_shared<engine::Rect>(10, 10))->isVisible = false;
    message_ = insert(std::make_shared<engine::Text>("REFEREE", g.myFont2, 28, kWhite));
    // Each call inserts a bar and then its text, so the first call fills children 4 and 5, the
    // second 6 and 7.
    auto strip = [this, &g](float w, float h, engine::Color c, const char* s, float size) {
        auto bar = insert(std::make_shared<engine::RoundedRect>(w, h, 4));
        bar->y = 32;
        bar->setFillColor(c);
        bar->isVisible = false;
        auto t = insert(std::make_shared<engine::Text>(s, g.myFont2, size, kWhite));
        t->y = 32;
        t->isVisible = false;
    };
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

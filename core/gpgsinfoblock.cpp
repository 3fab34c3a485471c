#include "core/gpgsinfoblock.h"

#include "core/fit_text.h"
#include "core/palette.h"
#include "engine/display/shapes.h"

namespace velmora {

namespace {

constexpr engine::Color kConnected{0, 0.5f, 0, 1};
constexpr engine::Color kNotConnected{0.7f, 0, 0, 1};
// Widths that keep a line 8 units left of centre inside the frame (120) and the field (112).
constexpr float kHeadingRoom = 96, kStatusRoom = 88;

}  // namespace

GpgsInfoBlock::GpgsInfoBlock(const Globals& g) {
    anchorChildren = true;

    auto frame = insert(std::make_shared<engine::RoundedRect>(120, 44, 8));
    frame->setFillColor(kBlack);
    frame->setStrokeColor(kGold);
    frame->strokeWidth = 2;

    auto field = insert(std::make_shared<engine::RoundedRect>(112, 24, 6));
    field->setFillColor(kWhite);
    field->y = 7;

    auto heading = insert(std::make_shared<engine::Text>("GOOGLE PLAY", g.myFont2, 14, kGold));
    heading->x = -8;
    heading->y = -13;
    fitText(*heading, kHeadingRoom, FitBy::Narrowing);

    // White on the white field: blank until the first status change.
    status_ = insert(std::make_shared<engine::Text>("CONNECTED", g.myFont2, 12, kWhite));
    status_->x = -8;
    status_->y = 7;
    fitText(*status_, kStatusRoom, FitBy::Narrowing);
}

void GpgsInfoBlock::changeStatus(const std::string& state) {
    if (state == "loggedin") {
        status_->setText("CONNECTED");
        status_->setFillColor(kConnected);
        fitText(*status_, kStatusRoom, FitBy::Narrowing);
    } else if (state == "loggedout") {
        status_->setText("NOT CONNECTED");
        status_->setFillColor(kNotConnected);
        fitText(*status_, kStatusRoom, FitBy::Narrowing);
    }
}

std::shared_ptr<GpgsInfoBlock> createBlock(const Globals& g) {
    return std::make_shared<GpgsInfoBlock>(g);
}

}  // namespace velmora

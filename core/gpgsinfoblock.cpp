#include "core/gpgsinfoblock.h"

#include "core/fit_text.h"
#include "core/palette.h"
#include "engine/display/shapes.h"

namespace velmora {

namespace {

constexpr engine::Color kConnected{0, 0.5f, 0, 1};
constexpr engine::Color kNotConnected{0.7f, 0, 0, 1};
// The menu's sign-in circle (radius 30, outline 2) stands 68 units right of the block's centre
// and covers the frame's right end: a line centred 8 units left of centre has 36 + 8 units to
// the circle's edge, less 3 to keep clear of it, on each side.
constexpr float kLineX = -8;
constexpr float kLineRoom = 2 * (68 - 32 - kLineX - 3);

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
    heading->x = kLineX;
    heading->y = -13;
    fitText(*heading, kLineRoom, FitBy::FontSize);

    // White on the white field: blank until the first status change.
    status_ = insert(std::make_shared<engine::Text>("CONNECTED", g.myFont2, 12, kWhite));
    status_->x = kLineX;
    status_->y = 7;
    // Both words at the size the longer one needs, so the line keeps its size when it changes.
    status_->setFontSize(blockFontSize({"CONNECTED", "NOT CONNECTED"}, g.myFont2, 12, kLineRoom));
}

void GpgsInfoBlock::changeStatus(const std::string& state) {
    if (state == "loggedin") {
        status_->setText("CONNECTED");
        status_->setFillColor(kConnected);
    } else if (state == "loggedout") {
        status_->setText("NOT CONNECTED");
        status_->setFillColor(kNotConnected);
    }
}

std::shared_ptr<GpgsInfoBlock> createBlock(const Globals& g) {
    return std::make_shared<GpgsInfoBlock>(g);
}

}  // namespace velmora

/*
 * Builds the LED backdrop as one group: a black plate, then a row of unlit cells, then two outline
 * frames. The plate and frame helpers insert into the group they are given and return the shape,
 * so a caller can adjust it further, as createScoreboardBlock does when it sets both frames to
 * alpha 0.
 */
#include "core/scoreboardpattern.h"

#include <cmath>

#include "core/led_text.h"
#include "core/palette.h"
#include "engine/display/image.h"

namespace velmora {

namespace {

// The strip always spans a 480-unit row, a cell more at each end.
constexpr float kStripLength = 480;

}  // namespace

std::shared_ptr<engine::Rect> addPanelPlate(engine::Group& parent, float x) {
    auto plate = parent.insert(std::make_shared<engine::Rect>(110, 24));
    plate->x = x;
    plate->setFillColor(velmora::kBlack);
    return plate;
}

std::shared_ptr<engine::Rect> addPanelFrame(engine::Group& parent, float x, float w, engine::Color outline,
                                            float outlineWidth) {
    auto rect = parent.insert(std::make_shared<engine::Rect>(w, 20));
    rect->x = x;
    rect->fill = engine::Paint::none();
    rect->setStrokeColor(outline);
    rect->strokeWidth = outlineWidth;
    return rect;
}

engine::GroupRef createScoreboardBlock(const Globals& g, float cellWidth, float cellHeight) {
    auto block = std::make_shared<engine::Group>();
    block->anchorChildren = true;
    const float centreX = g.centreX;

    addPanelPlate(*block, centreX);

    // Rounding up covers the strip when the width does not divide evenly: a 7-unit cell gives
    // ceil(68.57) + 2 = 71. A cellWidth of 0 would divide by zero.
    const int cells = static_cast<int>(std::ceil(kStripLength / cellWidth)) + 2;
    const std::string unlit = velmora::ledLetterFile(' ', true);
    for (int i = 1; i <= cells; ++i) {
        auto cell = block->insert(std::make_shared<engine::Image>(unlit, cellWidth, cellHeight));
        cell->x = static_cast<float>(i - 1) * cellWidth;
        cell->y = -2;
    }

    addPanelFrame(*block, centreX, 96, {0.2f, 0.2f, 0.2f, 1}, 1)->alpha = 0;
    addPanelFrame(*block, centreX, g.width, {0, 0.2f, 0, 1}, 3)->alpha = 0;
    return block;
}

}  // namespace velmora

/*
 * Frames the content area with black rectangles placed directly on the stage. Their shared name
 * doubles as the mark that they are already there, so a repeated call adds nothing.
 */
#include "core/letterbox.h"

#include <memory>
#include "engine/display/shapes.h"

namespace velmora {

void layLetterboxCovers(Game& game) {
    engine::Group& stage = *game.runtime().stage();
    for (const auto& child : stage.children())
        if (child->myName == "letterboxCover") return;
    const Globals& g = game.globals();
    const float w = g.width, h = g.height;
    struct Cover {
        float w, h, x, y;
    };
    // Each cover touches the content edge: the top one, centred at -50, spans -100 to 0.
    const Cover covers[] = {
        {w, 100, w / 2, -50}, {w, 100, w / 2, h + 50}, {100, h, -50, h / 2}, {100, h, w + 50, h / 2}};
    for (const Cover& c : covers) {
        auto rect = stage.insert(std::make_shared<engine::Rect>(c.w, c.h));
        rect->x = c.x;
        rect->y = c.y;
        rect->setFillColor({0, 0, 0, 1});
        rect->myName = "letterboxCover";
    }
}

}  // namespace velmora

/*
 * Inserts an empty text into the group, sets its position and horizontal anchor, and returns it
 * for the caller to fill.
 */
#include "tournament/panel_text.h"

namespace velmora {

engine::TextRef addPanelText(engine::Group& group, const std::string& font, float size, engine::Color colour,
                             float x, float y, float anchorX) {
    auto text = group.insert(std::make_shared<engine::Text>("", font, size, colour));
    text->x = x;
    text->y = y;
    text->anchorX = anchorX;
    return text;
}

}  // namespace velmora

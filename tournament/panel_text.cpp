#include "tournament/panel_text.h"

#include <algorithm>

namespace velmora {

engine::TextRef addPanelText(engine::Group& group, const std::string& font, float size, engine::Color colour,
                             float x, float y, float anchorX) {
    auto text = group.insert(std::make_shared<engine::Text>("", font, size, colour));
    text->x = x;
    text->y = y;
    text->anchorX = anchorX;
    return text;
}

void fitName(engine::Text& text, float room) {
    const float w = text.width();
    const float fit = w > room && room > 0 ? room / w : 1;
    text.xScale = fit;
    text.yScale = std::min(1.0f, fit / kMostNarrowed);
}

}  // namespace velmora

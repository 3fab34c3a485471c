#pragma once

#include <string>

#include "engine/display/display_object.h"
#include "engine/display/text.h"

namespace velmora {

// An empty line of a table or chart, filled in when the view is shown; anchorX 0 starts it at x,
// 1 ends it there.
engine::TextRef addPanelText(engine::Group& group, const std::string& font, float size, engine::Color colour,
                             float x, float y = 0, float anchorX = 0.5f);

}  // namespace velmora

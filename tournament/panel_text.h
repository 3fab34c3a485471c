#pragma once

#include <string>

#include "engine/display/display_object.h"
#include "engine/display/text.h"

namespace velmora {

// An empty line of a table or chart, filled in when the view is shown; anchorX 0 starts it at x,
// 1 ends it there.
engine::TextRef addPanelText(engine::Group& group, const std::string& font, float size, engine::Color colour,
                             float x, float y = 0, float anchorX = 0.5f);

// A team name fitted into its room: squeezed sideways, but never below kMostNarrowed of its
// width alone; a name longer still is made smaller as well, so it stays a readable word.
inline constexpr float kMostNarrowed = 0.8f;
void fitName(engine::Text& text, float room);

}  // namespace velmora

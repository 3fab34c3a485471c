#pragma once
// LED texts: one letter image per character, as titles and read-outs are drawn.

#include <string>
#include "engine/display/display_object.h"

namespace velmora {

// "scoreboard_v2_<c>.png" (or "..._lowres.png"); blank, / : - . ' by their words.
std::string ledLetterFile(char c, bool lowres = false);

// One 18 x 27 letter image per character, 18 apart, in a group anchored at the row's centre.
engine::GroupRef createLedText(const std::string& text);

}  // namespace velmora

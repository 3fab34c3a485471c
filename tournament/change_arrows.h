#pragma once
// The place arrows of a table row, as the cup's group tables and the league's displays show
// them: the three images on one spot, at most one of them shown, the one changeArrow names.

#include <array>
#include <string>

#include "engine/display/display_object.h"
#include "engine/display/image.h"

namespace velmora {

// In the order of kChangeArrowFiles: green, yellow, red.
using ChangeArrows = std::array<engine::ImageRef, 3>;

// The three inserted into `parent` at (x, y), hidden.
ChangeArrows addChangeArrows(engine::Group& parent, float x, float y);
// Shows the arrow of that file and hides the others; "" hides all three.
void showChangeArrow(ChangeArrows& arrows, const std::string& file);
// The arrow shown, nullptr when none.
const engine::Image* shownChangeArrow(const ChangeArrows& arrows);
// Its file ("change_arrows_green.png", ...), "" when none.
std::string shownChangeArrowFile(const ChangeArrows& arrows);

}  // namespace velmora

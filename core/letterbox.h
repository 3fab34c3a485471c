#pragma once
// Black covers over the letterbox margins, above every scene.

#include "core/game.h"

namespace velmora {

// Four black rectangles just outside the content area, on the stage above every scene, laid
// once per run so nothing drawn beyond the content area shows in the letterbox margins.
void layLetterboxCovers(Game& game);

}  // namespace velmora

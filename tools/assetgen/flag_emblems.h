// The emblems a flag may carry, as our own simplified silhouettes: each is drawn from geometry
// in a local box 100 units across centred on its place, scaled so that box is `size` units.
#pragma once

#include "canvas.h"
#include "core/flag_recipe.h"

namespace assetgen {

// Draws the layer's emblem, kept inside `clip`.
void paintEmblem(Canvas& c, const velmora::FlagLayer& layer, const Shape& clip);

}  // namespace assetgen

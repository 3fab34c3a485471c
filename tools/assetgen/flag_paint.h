// Paints a team's flag from its recipe: each layer in order, then the cloth sheen and edge.
#pragma once

#include "canvas.h"
#include "core/flag_recipe.h"

namespace assetgen {

Colour flagColour(velmora::FlagColour c);

// The canvas is the flag: 60 by 40 units, or 40 by 40 for a square one.
void paintFlag(Canvas& c, const velmora::FlagRecipe& recipe);

// One layer, kept inside `clip` (the flag, or the layer's own clip within it).
void paintLayer(Canvas& c, const velmora::FlagLayer& layer);

}  // namespace assetgen

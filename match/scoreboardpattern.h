#pragma once
// The dot-matrix backdrop of the match's info panels: a strip of unlit low-resolution LED
// cells on a black plate, placed by the centre of its contents.

#include "app/globals.h"
#include "engine/display/display_object.h"

namespace match {

// Cells of cellWidth x cellHeight, ceil(480 / cellWidth) + 2 of them (26 for 20 x 30).
engine::GroupRef createScoreboardBlock(const Globals& g, float cellWidth, float cellHeight);

}  // namespace match

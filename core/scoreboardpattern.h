#pragma once
// The dot-matrix backdrop of the match's info panels: a strip of unlit low-resolution LED
// cells on a black plate, placed by the centre of its contents; and the plate and frames
// that the panels built over it (the clock) share.

#include <memory>

#include "core/globals.h"
#include "engine/display/display_object.h"
#include "engine/display/shapes.h"

namespace velmora {

// The 110 x 24 black plate every info panel sits on, centred at x.
std::shared_ptr<engine::Rect> addPanelPlate(engine::Group& parent, float x);
// A 20-tall outline with no fill, centred at x: the panels' thin inner and wide outer frames.
std::shared_ptr<engine::Rect> addPanelFrame(engine::Group& parent, float x, float w, engine::Color outline,
                                            float outlineWidth);

// Cells of cellWidth x cellHeight, ceil(480 / cellWidth) + 2 of them (26 for 20 x 30).
engine::GroupRef createScoreboardBlock(const Globals& g, float cellWidth, float cellHeight);

}  // namespace velmora

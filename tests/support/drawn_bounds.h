#pragma once
// What an object leaves on screen, for layout checks: the box of its visible pixels in content
// coordinates rather than the box it was given. An image counts by the opaque part of its file
// (a stick's glow or an icon's clear margin take no room), a shape with its outline, a text by
// its measured line box, a group by what its shown children draw within its mask.

#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/display/display_object.h"
#include "engine/display/transform.h"  // unite, intersect, kNoBounds

namespace testing_support {

// Shown itself and through every group above it, and not fully transparent.
bool isDrawn(const engine::DisplayObject& object);

// Empty (xMax < xMin) when nothing of it is drawn.
engine::Bounds drawnBounds(const engine::DisplayObject& object);

// Whether the two share an area (touching edges do not count).
bool overlap(const engine::Bounds& a, const engine::Bounds& b);
bool inside(const engine::Bounds& inner, const engine::Bounds& outer);
std::string describe(const engine::Bounds& b);

// Named boxes of a layout: every pair that shares an area, as "a / b" lines.
struct LaidOut {
    std::string name;
    engine::Bounds box;
};
std::vector<std::string> overlaps(const std::vector<LaidOut>& items);

}  // namespace testing_support

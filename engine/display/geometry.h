#pragma once
// Mesh builders shared by shapes, images and effects: fills, outlines and the vignette.

#include <vector>

#include "engine/display/paint.h"
#include "engine/display/render_context.h"

namespace engine {

// Fan of a convex local polygon, coloured (and uv-mapped) by its place in box.
void fillPolygon(RenderContext& ctx, const std::vector<Vec2>& poly, const Bounds& box, const Paint& paint,
                 BlendMode blend);
// A band of the given width centred on the closed polygon.
void strokePolygon(RenderContext& ctx, const std::vector<Vec2>& poly, float width, Color color,
                   BlendMode blend);
// A band along an open polyline.
void strokePolyline(RenderContext& ctx, const std::vector<Vec2>& points, float width, Color color,
                    BlendMode blend);
// A quad of the local box sampling the whole of frame.
void imageQuad(RenderContext& ctx, const std::string& file, const ImageFrame& frame, const Bounds& box,
               Color tint, BlendMode blend);
// Black towards the edges of the box, clear within radius (0..1) of the centre.
void vignetteOverlay(RenderContext& ctx, const Bounds& box, float radius);
// How dark the vignette is at distance d from the centre (1 at the box's corners): 0 inside
// the radius, rising smoothly to 0.85 at the corners.
float vignetteShade(float d, float radius);

}  // namespace engine

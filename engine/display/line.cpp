/*
 * Keeps a polyline as offsets from its first point, which is the object's position, and strokes,
 * measures and hit-tests it in those local coordinates.
 */
#include "engine/display/line.h"

#include <algorithm>
#include <cmath>

#include "engine/display/geometry.h"

namespace engine {

Line::Line(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    x = points[0].x, y = points[0].y;
    for (Vec2 p : points) points_.push_back({p.x - x, p.y - y});
}

void Line::append(float px, float py) {
    // Undoes the line's placement, so at position (100, 50) with xScale 2 and no rotation,
    // appending (120, 50) stores (10, 0).
    Affine toLocal =
        (Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale)).inverse();
    if (points_.empty()) x = px, y = py;
    points_.push_back(points_.empty() ? Vec2{} : toLocal.apply({px, py}));
}

Bounds Line::localBox() const {
    if (points_.empty()) return {};
    float h = strokeWidth / 2;
    Bounds b{points_[0].x, points_[0].y, points_[0].x, points_[0].y};
    for (Vec2 p : points_) b = unite(b, Bounds{p.x, p.y, p.x, p.y});
    return {b.xMin - h, b.yMin - h, b.xMax + h, b.yMax + h};
}

void Line::draw(RenderContext& ctx) const {
    strokePolyline(ctx, points_, strokeWidth, strokeColor, blendMode);
}

bool Line::addDrawSignature(DrawSignature& sig) const {
    DisplayObject::addDrawSignature(sig);
    sig.add(points_.size());
    if (!points_.empty()) sig.add(points_.data(), points_.size() * sizeof(Vec2));
    sig.add(strokeColor);
    sig.add(strokeWidth);
    return true;
}

bool Line::hitsLocal(Vec2 p) const {
    // Thin lines still catch points up to one unit away.
    float reach = std::max(strokeWidth / 2, 1.0f);
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        Vec2 a = points_[i], b = points_[i + 1];
        float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        // Nearest point on the segment as a fraction of its length, clamped to the ends: from (0,
        // 0) to (10, 0), a point at (12, 0) gives 1.2, cut to 1, so its distance is 2. A
        // zero-length segment is tested as its start point.
        float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0;
        float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
        if (ex * ex + ey * ey <= reach * reach) return true;
    }
    return false;
}

}  // namespace engine

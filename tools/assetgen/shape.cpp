/*
 * Builds shapes as closures that turn a point into a signed distance to the outline, paired with a
 * box around the filled area. Points and numbers are captured by value, so a shape outlives the
 * arguments it was made from. Several builders reduce to others: rectangles to the rounded
 * rectangle, stars and regular polygons to the polygon, segments and arcs to the path. The
 * combining functions take over the closures of their operands and wrap them, so nested calls run
 * from the outermost operation down to the basic shapes at each sample.
 */
#include "shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

// Starts with an inside-out box so that the first point sets all four sides; coordinates must stay
// within 1e9 of zero for that. An empty list leaves the box inverted.
Box boundsOf(const std::vector<Point>& pts, float pad) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Point& p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return {b.x0 - pad, b.y0 - pad, b.x1 + pad, b.y1 + pad};
}

// Projects the point on the line and clamps the position to the segment, so points past an end
// measure to that end. From (0,0) to (10,0), the point (13,4) gives t = 1.3, clamped to 1, and
// distance 5. A zero-length segment keeps t at 0 and becomes a point.
float segmentDistance(float px, float py, Point a, Point b) {
    const float ex = b.x - a.x, ey = b.y - a.y;
    const float wx = px - a.x, wy = py - a.y;
    const float len2 = ex * ex + ey * ey;
    const float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(wx - ex * t, wy - ey * t);
}

}  // namespace

Shape circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - r; },
            {cx - r, cy - r, cx + r, cy + r}};
}

// Exact for equal radii, otherwise an approximation: the zero line is right, but distances are
// scaled by the smaller radius. With radii 10 and 5, the point 20 along x from the centre reports
// 5 where the true gap is 10. Both radii must be above 0.
Shape ellipse(float cx, float cy, float rx, float ry) {
    const float m = std::min(rx, ry);
    return {[=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * m; },
            {cx - rx, cy - ry, cx + rx, cy + ry}};
}

Shape roundedRect(float x, float y, float w, float h, float radius) {
    // Limits the radius to half the shorter side, so a 10 by 4 box asked for radius 5 gets 2 and
    // hx, hy never go negative. Width and height must not be negative.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    const float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - r, hy = h / 2 - r;
    return {[=](float px, float py) {
                const float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
                // The first term measures outside the inner box, the second is the negative depth
                // within it; taking off r then pushes the edge out to the full size with round
                // corners.
                return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
                       r;
            },
            {x, y, x + w, y + h}};
}

Shape rect(float x, float y, float w, float h) {
    return roundedRect(x, y, w, h, 0);
}

Shape polygon(std::vector<Point> pts) {
    // Taken before the capture below moves the points away.
    const Box b = boundsOf(pts, 0);
    return {[pts = std::move(pts)](float px, float py) {
                float best = 1e30f;
                bool inside = false;
                const size_t n = pts.size();
                for (size_t i = 0, j = n - 1; i < n; j = i++) {
                    const Point a = pts[j], c = pts[i];
                    best = std::min(best, segmentDistance(px, py, a, c));
                    // Even-odd test: a ray towards +x flips the state at each edge it crosses, so
                    // areas covered twice by a self-crossing outline count as outside. The first
                    // comparison rejects horizontal edges, which keeps the division away from
                    // zero.
                    if ((c.y > py) != (a.y > py) && px < (a.x - c.x) * (py - c.y) / (a.y - c.y) + c.x)
                        inside = !inside;
                }
                return inside ? -best : best;
            },
            b};
}

Shape segment(float x0, float y0, float x1, float y1, float width) {
    return path({{x0, y0}, {x1, y1}}, width);
}

Shape path(std::vector<Point> pts, float width) {
    const float h = width / 2;
    const Box b = boundsOf(pts, h);
    return {[pts = std::move(pts), h](float px, float py) {
                float best = 1e30f;
                for (size_t i = 1; i < pts.size(); ++i)
                    best = std::min(best, segmentDistance(px, py, pts[i - 1], pts[i]));
                // A single point has no segment to loop over, so it is measured here and draws as
                // a dot of the given width.
                if (pts.size() == 1) best = std::hypot(px - pts[0].x, py - pts[0].y);
                return best - h;
            },
            b};
}

Shape ring(float cx, float cy, float r, float width) {
    const float h = width / 2;
    return {[=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - h; },
            {cx - r - h, cy - r - h, cx + r + h, cy + r + h}};
}

Shape star(float cx, float cy, float outer, float inner, int points, float rotationDeg) {
    std::vector<Point> pts;
    // Outer and inner corners alternate, 180 / points degrees apart: 4 points give 8 corners at 45
    // degree steps, beginning with an outer one at rotationDeg.
    for (int i = 0; i < points * 2; ++i) {
        const float a = (rotationDeg + 180.0f * i / points) * kDeg;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(pts));
}

Shape regularPolygon(float cx, float cy, float r, int sides, float rotationDeg) {
    std::vector<Point> pts;
    for (int i = 0; i < sides; ++i) {
        const float a = (rotationDeg + 360.0f * i / sides) * kDeg;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(pts));
}

Shape arc(float cx, float cy, float r, float a0Deg, float a1Deg, float width) {
    std::vector<Point> pts;
    // Chords of about 4 degrees, with at least 8 for short arcs: a 90 degree sweep gives 22 steps
    // and 23 points. A negative sweep runs the other way round.
    const int steps = std::max(8, static_cast<int>(std::abs(a1Deg - a0Deg) / 4));
    for (int i = 0; i <= steps; ++i) {
        const float a = (a0Deg + (a1Deg - a0Deg) * i / steps) * kDeg;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return path(std::move(pts), width);
}

Shape unite(Shape a, Shape b) {
    const Box box{std::min(a.bounds.x0, b.bounds.x0), std::min(a.bounds.y0, b.bounds.y0),
                  std::max(a.bounds.x1, b.bounds.x1), std::max(a.bounds.y1, b.bounds.y1)};
    return {[da = std::move(a.distance), db = std::move(b.distance)](float x, float y) {
                return std::min(da(x, y), db(x, y));
            },
            box};
}

// The larger distance wins, so a point must be inside both. Operands whose boxes don't meet leave
// an inverted box.
Shape intersect(Shape a, Shape b) {
    const Box box{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
                  std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
    return {[da = std::move(a.distance), db = std::move(b.distance)](float x, float y) {
                return std::max(da(x, y), db(x, y));
            },
            box};
}

// Negating b's distance swaps its inside and outside. The box of a still holds, as cutting can't
// extend the shape.
Shape subtract(Shape a, Shape b) {
    const Box box = a.bounds;
    return {[da = std::move(a.distance), db = std::move(b.distance)](float x, float y) {
                return std::max(da(x, y), -db(x, y));
            },
            box};
}

Shape inflate(Shape a, float d) {
    const Box b{a.bounds.x0 - d, a.bounds.y0 - d, a.bounds.x1 + d, a.bounds.y1 + d};
    return {[da = std::move(a.distance), d](float x, float y) { return da(x, y) - d; }, b};
}

Shape translate(Shape a, float dx, float dy) {
    const Box b{a.bounds.x0 + dx, a.bounds.y0 + dy, a.bounds.x1 + dx, a.bounds.y1 + dy};
    // Samples are moved back by the offset, into the place where the original shape lies.
    return {[da = std::move(a.distance), dx, dy](float x, float y) { return da(x - dx, y - dy); }, b};
}

Shape rotate(Shape a, float cx, float cy, float degrees) {
    // The angle is negated because the sample point is turned back into the unrotated shape.
    const float c = std::cos(-degrees * kDeg), s = std::sin(-degrees * kDeg);
    // The rotated box is bounded by the circle through the old box's farthest corner.
    const float r = std::max(
        {std::hypot(a.bounds.x0 - cx, a.bounds.y0 - cy), std::hypot(a.bounds.x1 - cx, a.bounds.y0 - cy),
         std::hypot(a.bounds.x0 - cx, a.bounds.y1 - cy), std::hypot(a.bounds.x1 - cx, a.bounds.y1 - cy)});
    return {[da = std::move(a.distance), c, s, cx, cy](float x, float y) {
                const float dx = x - cx, dy = y - cy;
                return da(cx + dx * c - dy * s, cy + dx * s + dy * c);
            },
            {cx - r, cy - r, cx + r, cy + r}};
}

// Samples are shrunk towards the centre by f, and the result is multiplied by f to return to outer
// units: at f = 2 a point 10 from the centre is looked up at 5. The factor must be above 0.
Shape scale(Shape a, float cx, float cy, float f) {
    const Box b{cx + (a.bounds.x0 - cx) * f, cy + (a.bounds.y0 - cy) * f, cx + (a.bounds.x1 - cx) * f,
                cy + (a.bounds.y1 - cy) * f};
    return {[da = std::move(a.distance), cx, cy, f](float x, float y) {
                return da(cx + (x - cx) / f, cy + (y - cy) / f) * f;
            },
            b};
}

}  // namespace assetgen

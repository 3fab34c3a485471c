// Shapes as signed distance functions in content units (negative inside) with a bounding box,
// so one rasteriser fills, strokes, bevels and anti-aliases every kind of shape alike.
#pragma once

#include <functional>
#include <vector>

namespace assetgen {

struct Point {
    float x, y;
};

struct Box {
    float x0, y0, x1, y1;
};

struct Shape {
    std::function<float(float x, float y)> distance;
    Box bounds;
};

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
// Top-left corner, size and corner radius.
Shape roundedRect(float x, float y, float w, float h, float radius);
Shape rect(float x, float y, float w, float h);
Shape polygon(std::vector<Point> points);
// A line of the given width with round ends.
Shape segment(float x0, float y0, float x1, float y1, float width);
// Polyline through the points with round joints.
Shape path(std::vector<Point> points, float width);
Shape ring(float cx, float cy, float r, float width);
Shape star(float cx, float cy, float outer, float inner, int points, float rotationDeg = -90);
Shape regularPolygon(float cx, float cy, float r, int sides, float rotationDeg = -90);
// An arc of a circle, from angle a0 to a1 in degrees (0 along +x, growing clockwise on screen).
Shape arc(float cx, float cy, float r, float a0Deg, float a1Deg, float width);

Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
// Grows (positive) or shrinks (negative) the shape by d units, rounding its corners.
Shape inflate(Shape a, float d);
Shape translate(Shape a, float dx, float dy);
// Rotation about (cx, cy).
Shape rotate(Shape a, float cx, float cy, float degrees);
// Scales about (cx, cy); distances stay approximately correct for uniform scale.
Shape scale(Shape a, float cx, float cy, float factor);

}  // namespace assetgen

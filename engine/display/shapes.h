#pragma once
// Filled and outlined shapes: rectangles, rounded rectangles and circles. Fill and stroke are
// set apart; the stroke is centred on the outline.

#include <optional>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/display/paint.h"

namespace engine {

class Shape : public DisplayObject {
public:
    Paint fill;
    Color strokeColor{1, 1, 1, 1};
    float strokeWidth = 0;

    void setFillColor(Color c) { fill = Paint::solid(c); }
    void setStrokeColor(Color c) { strokeColor = c; }
    void draw(RenderContext& ctx) const override;
    Bounds drawBox() const override;
    bool addDrawSignature(DrawSignature& sig) const override;

    // The closed outline in local coordinates, convex, clockwise on screen.
    virtual std::vector<Vec2> outline() const = 0;

protected:
    // A solid fill drawn by the context's quicker means; false leaves it to triangles.
    virtual bool fastFill(RenderContext&) const { return false; }
    virtual bool fastStroke(RenderContext&) const { return false; }
};

class Rect : public Shape {
public:
    Rect(float w, float h) { width_ = w, height_ = h; }
    // Darkens towards the edges; radius 0..1 is how far from the centre it stays clear, and
    // may change every frame.
    std::optional<float> vignette;

    std::vector<Vec2> outline() const override;
    void draw(RenderContext& ctx) const override;
    bool addDrawSignature(DrawSignature& sig) const override;
};

class RoundedRect : public Shape {
public:
    RoundedRect(float w, float h, float radius) : cornerRadius(radius) { width_ = w, height_ = h; }
    float cornerRadius;
    std::vector<Vec2> outline() const override;
    bool addDrawSignature(DrawSignature& sig) const override;

protected:
    bool fastFill(RenderContext& ctx) const override;
    bool fastStroke(RenderContext& ctx) const override;
};

class Circle : public Shape {
public:
    explicit Circle(float r) { setRadius(r); }
    float radius() const { return width_ / 2; }
    void setRadius(float r) { width_ = height_ = 2 * r; }
    void setSize(float w, float h) override { width_ = height_ = (w + h) / 2; }
    std::vector<Vec2> outline() const override;
    bool hitsLocal(Vec2 local) const override;

protected:
    bool fastFill(RenderContext& ctx) const override;
    bool fastStroke(RenderContext& ctx) const override;
};

using RectRef = std::shared_ptr<Rect>;
using RoundedRectRef = std::shared_ptr<RoundedRect>;
using CircleRef = std::shared_ptr<Circle>;

}  // namespace engine

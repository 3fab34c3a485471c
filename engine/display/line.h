#pragma once
// A polyline of a given width and colour. It stands at its first point; the other points are
// kept relative to it, so moving the line moves every point. Anchors do not apply.

#include <vector>

#include "engine/display/display_object.h"

namespace engine {

class Line : public DisplayObject {
public:
    // Points in the parent's coordinates.
    explicit Line(const std::vector<Vec2>& points);
    Line(float x1, float y1, float x2, float y2) : Line(std::vector<Vec2>{{x1, y1}, {x2, y2}}) {}

    Color strokeColor{1, 1, 1, 1};
    float strokeWidth = 1;

    void setStrokeColor(Color c) { strokeColor = c; }
    // Adds a point given in the parent's coordinates as the line now stands.
    void append(float px, float py);
    const std::vector<Vec2>& points() const { return points_; }

    float width() const override { return localBox().width(); }
    float height() const override { return localBox().height(); }
    Bounds localBox() const override;
    void draw(RenderContext& ctx) const override;
    bool hitsLocal(Vec2 local) const override;
    bool addDrawSignature(DrawSignature& sig) const override;

protected:
    Vec2 pivot() const override { return {0, 0}; }

private:
    std::vector<Vec2> points_;  // relative to the first point
};

using LineRef = std::shared_ptr<Line>;

}  // namespace engine

#pragma once
// A group with a box of its own that clips its children, for windows onto larger contents
// (a goal net, a scrolled list). Children are placed from the box's centre, and neither their
// drawing nor their touches reach beyond the box.

#include "engine/display/display_object.h"

namespace engine {

class Container : public Group {
public:
    Container(float w, float h) { width_ = w, height_ = h; }

    float width() const override { return width_; }
    float height() const override { return height_; }
    Bounds localBox() const override { return {-width_ / 2, -height_ / 2, width_ / 2, height_ / 2}; }
    Bounds contentBounds() const override { return transformBounds(contentTransform(), localBox()); }
    void draw(RenderContext& ctx) const override;
    bool passesToChildren(float cx, float cy) const override;
    bool passesToChildrenLocal(Vec2 local) const override { return localBox().contains(local.x, local.y); }
    // Nothing of its children shows beyond its box.
    Bounds drawBox() const override { return localBox(); }

protected:
    Vec2 pivot() const override { return {(anchorX - 0.5f) * width_, (anchorY - 0.5f) * height_}; }
    bool cullsByDrawBox() const override { return true; }
};

using ContainerRef = std::shared_ptr<Container>;

}  // namespace engine

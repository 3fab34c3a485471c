#include "engine/display/container.h"

#include "engine/display/render_context.h"

namespace engine {

void Container::draw(RenderContext& ctx) const {
    ctx.pushClip(localBox());
    Group::draw(ctx);
    ctx.popClip();
}

bool Container::passesToChildren(float cx, float cy) const {
    Vec2 p = contentToLocal(cx, cy);
    return localBox().contains(p.x, p.y);
}

}  // namespace engine

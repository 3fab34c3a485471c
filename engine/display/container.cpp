/*
 * Drawing and touch tests both use the same local box, so children are touchable only where they
 * can show.
 */
#include "engine/display/container.h"

#include "engine/display/render_context.h"

namespace engine {

void Container::draw(RenderContext& ctx) const {
    ctx.pushClip(localBox());
    Group::draw(ctx);
    ctx.popClip();
}

bool Container::passesToChildren(float cx, float cy) const {
    return passesToChildrenLocal(contentToLocal(cx, cy));
}

}  // namespace engine

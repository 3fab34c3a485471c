#include "engine/display/hit_test.h"

namespace engine {

namespace {

// Returns whether anything in obj's subtree (or obj itself) was hit. parent maps the parent's
// coordinates to content coordinates; each object's own transform is worked out once here, so
// a group whose placement depends on its contents' size (a centred row) is not measured again
// for every child.
bool collect(const DisplayObject& obj, const Affine& parent, float x, float y,
             std::vector<DisplayObject*>& out) {
    if (obj.isDead()) return false;
    if ((!obj.isVisible || obj.alpha <= 0) && !obj.isHitTestable) return false;
    const Affine toContent = parent * obj.localTransform();
    const Vec2 local = toContent.inverse().apply({x, y});
    if (const auto* g = dynamic_cast<const Group*>(&obj)) {
        if (!g->passesToChildrenLocal(local)) return false;
        bool any = false;
        const auto& kids = g->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            any = collect(**it, toContent, x, y, out) || any;
        if (any) out.push_back(const_cast<Group*>(g));
        return any;
    }
    if (!obj.hitsLocal(local)) return false;
    out.push_back(const_cast<DisplayObject*>(&obj));
    return true;
}

}  // namespace

bool withinAncestorClips(const DisplayObject& obj, float x, float y) {
    for (const Group* g = obj.parent(); g; g = g->parent())
        if (!g->passesToChildren(x, y)) return false;
    return true;
}

std::vector<DisplayObject*> hitTest(const Group& root, float x, float y) {
    std::vector<DisplayObject*> out;
    if (root.isDead() || !root.passesToChildren(x, y)) return out;
    const Affine rootToContent = root.contentTransform();
    const auto& kids = root.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect(**it, rootToContent, x, y, out);
    return out;
}

}  // namespace engine

#include "engine/display/hit_test.h"

namespace engine {

namespace {

// Returns whether anything in obj's subtree (or obj itself) was hit.
bool collect(const DisplayObject& obj, float x, float y, std::vector<DisplayObject*>& out) {
    if (obj.isDead()) return false;
    if ((!obj.isVisible || obj.alpha <= 0) && !obj.isHitTestable) return false;
    if (const auto* g = dynamic_cast<const Group*>(&obj)) {
        if (!g->passesToChildren(x, y)) return false;
        bool any = false;
        const auto& kids = g->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) any = collect(**it, x, y, out) || any;
        if (any) out.push_back(const_cast<Group*>(g));
        return any;
    }
    if (!obj.hitsSelf(x, y)) return false;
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
    const auto& kids = root.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect(**it, x, y, out);
    return out;
}

}  // namespace engine

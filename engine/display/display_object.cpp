/*
 * Places, measures, draws and removes the objects of the display tree. Drawing goes down: render()
 * works an object's transform and alpha into the one RenderContext, picks a way to draw, then
 * restores both, and Group::draw() calls render() on its children. Boxes come up: a group works
 * out its size and pivot from its children's boxes. Digests from addDrawSignature() and
 * addSignature() are what the context's kept pictures are looked up by. Removal marks the whole
 * subtree dead, but detaches only its top.
 */
#include "engine/display/display_object.h"

#include <algorithm>
#include <typeinfo>

#include "engine/display/display_context.h"
#include "engine/display/render_context.h"

namespace engine {

void sweepRemoved() {
    DisplayContext::current().sweep();
}

int pendingRemovals() {
    return DisplayContext::current().pendingRemovals();
}

// Children stay in the list of their dead group, so a removed subtree keeps its shape until its
// last reference goes.
void DisplayObject::markDead() {
    dead_ = true;
    touchListeners_.clear();
    if (auto* g = dynamic_cast<Group*>(this))
        for (const DisplayRef& c : g->children_) c->markDead();
}

// The dead_ test makes a second call do nothing, also for a child that died with its group.
void DisplayObject::removeSelf() {
    if (dead_) return;
    markDead();
    if (parent_) parent_->detach(this);
}

// Read from right to left: the pivot moves to the origin, then scale, rotation and position apply.
// An unscaled, unrotated 100 by 40 box with centre anchor at (200, 100) has pivot (50, 20), so its
// local (0, 0) lands at (150, 80).
Affine DisplayObject::localTransform() const {
    Vec2 p = pivot();
    return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale) *
           Affine::translate(-p.x, -p.y);
}

Affine DisplayObject::contentTransform() const {
    Affine t = localTransform();
    for (const DisplayObject* p = parent_; p; p = p->parent_) t = p->localTransform() * t;
    return t;
}

Bounds DisplayObject::contentBounds() const {
    return transformBounds(contentTransform(), localBox());
}

Vec2 DisplayObject::contentToLocal(float cx, float cy) const {
    return contentTransform().inverse().apply({cx, cy});
}

Vec2 DisplayObject::localToContent(float lx, float ly) const {
    return contentTransform().apply({lx, ly});
}

bool DisplayObject::dispatchTouch(const TouchEvent& event) {
    if (dead_) return false;
    // A listener may add listeners or remove this object: run over a copy.
    auto listeners = touchListeners_;
    for (auto& l : listeners) {
        if (l(event)) return true;
        // The copy still holds the listeners that markDead() cleared, so without this test they
        // would run for a removed object.
        if (dead_) return false;
    }
    return false;
}

void DisplayObject::draw(RenderContext&) const {}

bool DisplayObject::hitsSelf(float cx, float cy) const {
    return hitsLocal(contentToLocal(cx, cy));
}

bool DisplayObject::addDrawSignature(DrawSignature& sig) const {
    sig.add(width_);
    sig.add(height_);
    return true;
}

// A hidden object adds only that it is hidden, so changes to it leave a kept picture valid until
// it shows again.
bool DisplayObject::addSignature(DrawSignature& sig) const {
    const bool shown = !dead_ && isVisible && alpha > 0;
    sig.add(shown);
    if (!shown) return true;
    sig.add(typeid(*this).hash_code());
    const float place[] = {x, y, anchorX, anchorY, xScale, yScale, rotation, std::min(alpha, 1.0f)};
    sig.add(place);
    sig.add(blendMode);
    if (blendMode != BlendMode::Normal) sig.blendsOnlyNormally = false;
    const bool masked = mask && !mask->isDead();
    sig.add(masked);
    if (masked && !mask->addSignature(sig)) return false;
    return addDrawSignature(sig);
}

void DisplayObject::renderMasked(RenderContext& ctx) const {
    ctx.beginMaskedContent();
    draw(ctx);
    ctx.beginMaskShape();
    // The mask renders under this object's transform, which places it in local coordinates, but at
    // alpha 1, so that the object's fade does not count a second time through the mask.
    const float contentAlpha = ctx.alpha;
    ctx.alpha = 1;
    mask->render(ctx);
    ctx.alpha = contentAlpha;
    ctx.endMask(BlendMode::Normal);
}

// The object's own position and alpha stay out of the digest, so moving or fading it alone does
// not change it. The mask goes in through addSignature(), place included, because shifting it
// changes the picture.
bool DisplayObject::renderKept(RenderContext& ctx, bool masked) const {
    DrawSignature sig;
    sig.add(typeid(*this).hash_code());
    sig.add(blendMode);
    if (blendMode != BlendMode::Normal) sig.blendsOnlyNormally = false;
    if (!addDrawSignature(sig)) return false;
    if (masked && !mask->addSignature(sig)) return false;
    // A mask's layer composites its content on its own, whatever the blending within; without
    // one, only normal blending looks the same over a copy as drawn straight over the screen.
    if (!masked && !sig.blendsOnlyNormally) return false;
    switch (ctx.drawKeptImage(this, sig.value())) {
        case RenderContext::Kept::Unavailable:
            return false;
        case RenderContext::Kept::Drawn:
            return true;
        case RenderContext::Kept::Missing:
            break;
    }
    Bounds box = drawBox();
    if (masked) {
        // The mask's box is brought into this object's coordinates first, as both boxes must share
        // one space to be intersected.
        box = intersect(box, transformBounds(mask->localTransform(), mask->drawBox()));
    }
    if (!ctx.beginKeptImage(box, masked)) return false;
    draw(ctx);
    if (masked) {
        ctx.beginKeptMask();
        const float contentAlpha = ctx.alpha;
        ctx.alpha = 1;
        mask->render(ctx);
        ctx.alpha = contentAlpha;
    }
    // Not kept after all: the caller draws it the usual way.
    return ctx.endKeptImage();
}

// Only Missing leads to keepScreen(), after the drawing is done; Unavailable just draws.
void DisplayObject::renderKeptScreen(RenderContext& ctx) const {
    DrawSignature sig;
    sig.add(typeid(*this).hash_code());
    sig.add(blendMode);
    const RenderContext::Kept kept =
        addDrawSignature(sig) ? ctx.drawKeptScreen(this, sig.value()) : RenderContext::Kept::Unavailable;
    if (kept == RenderContext::Kept::Drawn) return;
    draw(ctx);
    if (kept == RenderContext::Kept::Missing) ctx.keepScreen();
}

void DisplayObject::render(RenderContext& ctx) const {
    if (dead_ || !isVisible || alpha <= 0) return;
    const Affine savedTransform = ctx.transform;
    const float savedAlpha = ctx.alpha;
    ctx.transform = ctx.transform * localTransform();
    // Alpha above 1 counts as 1, here and in addSignature(), so 1.5 and 1 give the same digest.
    const float own = std::min(alpha, 1.0f);
    using Kept = RenderContext::Kept;
    const Kept layer = fade == Fade::Frozen || (fade == Fade::Whole && own < 1)
                           ? ctx.beginFadeLayer(this, fade == Fade::Frozen)
                           : Kept::Unavailable;
    // Own alpha is applied once: multiplied in here for the parts, or handed to endFadeLayer()
    // when there is a layer.
    if (layer == Kept::Unavailable) ctx.alpha *= own;
    const bool masked = mask && !mask->isDead();
    if (layer == Kept::Drawn) {
        // A frozen layer's picture stands in for the drawing.
    } else if (masked || cacheAsImage) {
        if (!renderKept(ctx, masked)) {
            if (masked)
                renderMasked(ctx);
            else
                draw(ctx);
        }
    } else if (cacheAsScreen || layer == Kept::Missing) {
        // A layer is drawn at full alpha, so a still one is put back whole like a kept screen.
        renderKeptScreen(ctx);
    } else if (!cullsByDrawBox() || !ctx.isClippedAway(drawBox())) {
        draw(ctx);
    }
    if (layer != Kept::Unavailable) ctx.endFadeLayer(own);
    ctx.transform = savedTransform;
    ctx.alpha = savedAlpha;
}

// Children held elsewhere outlive the group, and their raw parent pointer would dangle.
Group::~Group() {
    for (const DisplayRef& c : children_) c->parent_ = nullptr;
}

// A null or dead child, the group itself or one of its ancestors is ignored without a report.
void Group::insertObject(DisplayRef child, int index) {
    if (!child || child->dead_ || child.get() == this) return;
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (p == child.get()) return;  // would make a cycle
    if (child->parent_) child->parent_->detach(child.get());
    child->parent_ = this;
    // The index counts after the child has left its old place. In A, B, C, inserting A at 2 gives
    // B, A, C; at 3 it is past the two left and appends.
    if (index <= 0 || index > numChildren())
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + (index - 1), std::move(child));
}

void Group::remove(DisplayObject* child) {
    if (child && child->parent_ == this) detach(child);
}

void Group::detach(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const DisplayRef& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Removed objects wait for the frame's end, so a pointer taken during the frame (a hit
    // list, a listener's target) never dangles.
    DisplayContext::current().keepUntilSweep(*it);
    (*it)->parent_ = nullptr;
    children_.erase(it);
}

DisplayObject* Group::child(int index) const {
    if (index < 1 || index > numChildren()) return nullptr;
    return children_[index - 1].get();
}

// Invisible children count here, unlike in drawBox(), so hiding one does not shift a group
// anchored on its contents.
Bounds Group::childrenBox() const {
    Bounds box = kNoBounds;
    for (const DisplayRef& c : children_) {
        if (c->dead_) continue;
        box = unite(box, transformBounds(c->localTransform(), c->localBox()));
    }
    return box;
}

Bounds Group::localBox() const {
    Bounds b = childrenBox();
    return b.empty() ? Bounds{} : b;
}

float Group::width() const {
    return localBox().width();
}
float Group::height() const {
    return localBox().height();
}

// With contents from x 10 to 110 and anchorX 0.5 the pivot is at 60. Without anchorChildren the
// anchor is ignored and the origin sits at (x, y).
Vec2 Group::pivot() const {
    if (!anchorChildren) return {0, 0};
    Bounds b = localBox();
    return {b.xMin + anchorX * b.width(), b.yMin + anchorY * b.height()};
}

// A group with nothing to measure reports its origin as a box of no size.
Bounds Group::contentBounds() const {
    Bounds box = kNoBounds;
    for (const DisplayRef& c : children_)
        if (!c->dead_) box = unite(box, c->contentBounds());
    if (box.empty()) {
        Vec2 o = localToContent(0, 0);
        return {o.x, o.y, o.x, o.y};
    }
    return box;
}

// Dead children are not skipped, so box i belongs to children()[i].
std::vector<Bounds> Group::childrenContentBoxes() const {
    // Applied in the order contentTransform() applies them, so each box is the very same.
    std::vector<Affine> above{localTransform()};
    for (const DisplayObject* p = parent_; p; p = p->parent_) above.push_back(p->localTransform());
    std::vector<Bounds> boxes;
    boxes.reserve(children_.size());
    for (const DisplayRef& c : children_) {
        Affine t = c->localTransform();
        for (const Affine& a : above) t = a * t;
        boxes.push_back(transformBounds(t, c->localBox()));
    }
    return boxes;
}

// This walks the list itself, not a copy, so drawing must not insert or remove children of this
// group.
void Group::draw(RenderContext& ctx) const {
    for (const DisplayRef& c : children_) c->render(ctx);
}

Bounds Group::drawBox() const {
    Bounds box = kNoBounds;
    for (const DisplayRef& c : children_) {
        if (c->dead_ || !c->isVisible || c->alpha <= 0) continue;
        Bounds b = c->drawBox();
        if (c->mask && !c->mask->isDead()) {
            // The mask lies in the child's local coordinates, so it cuts the box before the
            // child's transform applies.
            b = intersect(b, transformBounds(c->mask->localTransform(), c->mask->drawBox()));
            if (b.empty()) continue;
        }
        box = unite(box, transformBounds(c->localTransform(), b));
    }
    return box.empty() ? Bounds{} : box;
}

// Children are added in drawing order, so reordering them changes the digest. On false the digest
// is incomplete and must not be used.
bool Group::addDrawSignature(DrawSignature& sig) const {
    DisplayObject::addDrawSignature(sig);
    sig.add(anchorChildren);
    sig.add(children_.size());
    for (const DisplayRef& c : children_)
        if (!c->addSignature(sig)) return false;
    return true;
}

}  // namespace engine

#pragma once
// The display tree's base object and the group that owns children.
// Objects are shared_ptr-owned by their parent; game code may keep a shared_ptr or a weak_ptr.
// removeSelf() marks an object dead at once (no drawing, no hit tests, no more events) and
// detaches it from its parent; the tree keeps a reference until sweepRemoved() runs at the
// end of the frame, so memory goes when the last reference does, never mid-callback.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/types.h"
#include "engine/display/transform.h"

namespace engine {

class Group;
class RenderContext;
struct TouchEvent;

enum class BlendMode { Normal, Add, Multiply, Screen };

// A touch listener returns true to consume the touch, false to pass it to the object beneath.
using TouchListener = std::function<bool(const TouchEvent&)>;

// A 64-bit digest of everything a piece of the tree draws, so a drawing kept as an image can tell
// whether it still shows what the tree would draw now.
class DrawSignature {
public:
    void add(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
    }
    template <class T>
    void add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        add(&value, sizeof value);
    }
    void add(const std::string& text) {
        add(text.size());
        add(text.data(), text.size());
    }
    std::uint64_t value() const { return hash_; }
    // Cleared when anything added blends other than normally.
    bool blendsOnlyNormally = true;

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject() = default;

    // Position of the anchor point in the parent's coordinates.
    float x = 0, y = 0;
    // 0..1 across the object's own box; 0.5, 0.5 is the centre.
    float anchorX = 0.5f, anchorY = 0.5f;
    float xScale = 1, yScale = 1;
    float rotation = 0;  // degrees, clockwise on screen
    float alpha = 1;
    bool isVisible = true;
    // An invisible (or fully transparent) object still takes touches when this is set.
    bool isHitTestable = false;
    BlendMode blendMode = BlendMode::Normal;
    std::string myName;
    // Clips what this object draws to the mask's opaque, light parts (an Image by its alpha
    // and brightness, or any shape). The mask is placed in this object's local coordinates by
    // its own x, y, scale and rotation. Masks change drawing only, never hit tests. A masked
    // object is drawn once into an image of its own with its mask applied, and that image is
    // copied on later frames until something it shows changes (moving it changes nothing).
    std::shared_ptr<DisplayObject> mask;
    // Drawn like a masked object (once into an image, copied while unchanged) without a mask:
    // for a still piece of many parts, such as a panel's backdrop of LED cells. It takes only
    // normal blending; anything else in it is drawn the usual way every frame.
    bool cacheAsImage = false;
    // For the first thing a frame draws (a scene's view beneath an open overlay): while nothing
    // it shows changes, the whole screen it leaves is put back instead of drawing it again. Any
    // blending within keeps, as the finished pixels are what is kept.
    bool cacheAsScreen = false;
    // How it fades (a scene's view during a change): as a whole, drawn at full alpha and laid
    // over what is beneath at its own, rather than each part at it. Frozen: drawn once, as it
    // stood when the fade began, and that picture faded from then on.
    enum class Fade { Parts, Whole, Frozen };
    Fade fade = Fade::Parts;

    // Box size in content units before scale; groups report their contents instead.
    virtual float width() const { return width_; }
    virtual float height() const { return height_; }
    virtual void setSize(float w, float h) { width_ = w, height_ = h; }

    Group* parent() const { return parent_; }
    bool isDead() const { return dead_; }
    void removeSelf();

    // Bounds of this object and its contents in content (stage) coordinates.
    virtual Bounds contentBounds() const;

    // Transform a point between content coordinates and this object's local coordinates:
    // for shapes, images and texts the origin is the box's top-left corner; for groups it
    // is the origin their children are placed from.
    Vec2 contentToLocal(float cx, float cy) const;
    Vec2 localToContent(float lx, float ly) const;
    // Local coordinates to the parent's, and to content coordinates.
    Affine localTransform() const;
    Affine contentTransform() const;
    // The object's own box in local coordinates.
    virtual Bounds localBox() const { return {0, 0, width(), height()}; }

    void addTouchListener(TouchListener listener) { touchListeners_.push_back(std::move(listener)); }
    void clearTouchListeners() { touchListeners_.clear(); }
    bool hasTouchListeners() const { return !touchListeners_.empty(); }
    // Runs the listeners in order until one consumes the touch. A dead object takes none.
    bool dispatchTouch(const TouchEvent& event);

    // Draw hook: the renderer gives the object its accumulated transform and alpha.
    virtual void draw(RenderContext& ctx) const;
    // Whether a content point lies on this object's own shape (not its children).
    virtual bool hitsSelf(float cx, float cy) const;
    // Whether a local point lies on this object's own shape; hitsSelf() with the point already
    // brought into local coordinates.
    virtual bool hitsLocal(Vec2 local) const { return localBox().contains(local.x, local.y); }

    // The local box all of this object's own drawing stays within (strokes and text rasters
    // may reach past localBox()). Nothing is drawn for an object whose box lies outside the
    // clip.
    virtual Bounds drawBox() const { return localBox(); }
    // Adds to sig what this object's own drawing depends on, besides its place, alpha and mask.
    // False when it cannot tell (nothing holding it is then kept as an image). A class that
    // draws in a way of its own overrides both this and draw().
    virtual bool addDrawSignature(DrawSignature& sig) const;
    // The object as its parent draws it: its place, size, alpha, blend, mask and drawing.
    bool addSignature(DrawSignature& sig) const;

    // The tree walk: skips dead and invisible objects, applies this object's transform,
    // alpha and mask, then calls draw().
    void render(RenderContext& ctx) const;

protected:
    // The local point that sits at (x, y) in the parent: the anchor within the box.
    virtual Vec2 pivot() const { return {anchorX * width(), anchorY * height()}; }
    void markDead();
    // Draws the object with its mask applied (if any) through the context's kept images; false
    // when it cannot be kept, and nothing was drawn.
    bool renderKept(RenderContext& ctx, bool masked) const;
    void renderMasked(RenderContext& ctx) const;
    void renderKeptScreen(RenderContext& ctx) const;
    // Whether drawBox() is cheap enough to test against the clip before drawing (not for a
    // group, whose box is its children's).
    virtual bool cullsByDrawBox() const { return true; }

    float width_ = 0, height_ = 0;

private:
    friend class Group;
    Group* parent_ = nullptr;
    bool dead_ = false;
    std::vector<TouchListener> touchListeners_;
};

using DisplayRef = std::shared_ptr<DisplayObject>;

// Owns an ordered list of children; the last child draws on top and is hit first.
class Group : public DisplayObject {
public:
    ~Group() override;

    // When set, the group's anchor is the centre of its contents instead of its origin,
    // so placing the group places the middle of what it holds (LED rows use this).
    bool anchorChildren = false;

    // Inserts at index (1-based as the game counts; 0 or past the end appends). An object
    // already in a group moves here; a dead object is not inserted.
    template <class T>
    std::shared_ptr<T> insert(std::shared_ptr<T> child, int index = 0) {
        insertObject(child, index);
        return child;
    }
    void insertObject(DisplayRef child, int index = 0);
    // Detaches a child without killing it, so it may be inserted elsewhere.
    void remove(DisplayObject* child);
    int numChildren() const { return static_cast<int>(children_.size()); }
    // 1-based, as the game's code addresses panel children; nullptr when out of range.
    DisplayObject* child(int index) const;
    const std::vector<DisplayRef>& children() const { return children_; }

    float width() const override;
    float height() const override;
    Bounds localBox() const override;
    Bounds contentBounds() const override;
    // Each child's own box in content coordinates (as its localBox() through contentTransform()),
    // in the order of children(); the group's and its parents' transforms are worked out once.
    std::vector<Bounds> childrenContentBoxes() const;
    void draw(RenderContext& ctx) const override;
    bool hitsSelf(float, float) const override { return false; }
    bool hitsLocal(Vec2) const override { return false; }
    Bounds drawBox() const override;
    bool addDrawSignature(DrawSignature& sig) const override;
    // Whether a content point may reach the children (containers clip it).
    virtual bool passesToChildren(float, float) const { return true; }
    // The same with the point already in this group's local coordinates.
    virtual bool passesToChildrenLocal(Vec2) const { return true; }

protected:
    Vec2 pivot() const override;
    bool cullsByDrawBox() const override { return false; }
    // Union of the live children's boxes in this group's local coordinates.
    Bounds childrenBox() const;

private:
    friend class DisplayObject;
    void detach(DisplayObject* child);
    std::vector<DisplayRef> children_;
};

using GroupRef = std::shared_ptr<Group>;

// Drops the references that removed objects left with the tree (in the current runtime's
// DisplayContext); the runtime calls it at the end of each frame, after every listener of the
// frame has run.
void sweepRemoved();
// How many removed objects wait for the sweep.
int pendingRemovals();

}  // namespace engine

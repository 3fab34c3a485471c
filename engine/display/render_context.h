#pragma once
// What a display object draws through: flat and textured triangles, text runs, clip boxes,
// mask layers, and effects a context may draw at once. The renderer implements it; the tree
// walk keeps the transform and alpha.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/types.h"
#include "engine/display/display_object.h"
#include "engine/display/transform.h"

namespace engine {

// position in target pixels; uv 0..1 across the sampled image or frame.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    void clear() { vertices.clear(), indices.clear(); }
    void quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
};

// A pixel rectangle of an image file; w == 0 means the whole image.
struct ImageFrame {
    int x = 0, y = 0, w = 0, h = 0;
};

struct TextRun {
    std::string font;
    float size = 12;
    std::string text;
};

// Effects a context may draw at once (RenderContext::drawEffect); each says what its usual way
// is. A new effect is a new member of Effect and a file of the renderer's.

// A solid ellipse filling a local box, or one quarter of it (0 top-left, 1 top-right, 2
// bottom-right, 3 bottom-left, each filling the box), with a hole of innerRatio of the radius
// when above 0 (a ring). Usually triangles; a context cannot draw it under rotation.
struct EllipseFill {
    Bounds localBox;
    int quarter = -1;
    float innerRatio = 0;
    Color color;
    BlendMode blend = BlendMode::Normal;
};

// Darkens what is already drawn under a local box with the shade of vignetteShade(). Usually
// a triangle overlay.
struct VignetteDarkening {
    Bounds localBox;
    float radius = 0;
};

// An image with a vignette over it (a screen's background), drawn both at once as the image
// followed by a VignetteDarkening would draw them. The file is the caller's, for the call.
struct VignettedImage {
    const std::string& file;
    ImageFrame frame;
    Bounds localBox;
    Color tint;
    BlendMode blend = BlendMode::Normal;
    float radius = 0;
};

using Effect = std::variant<EllipseFill, VignetteDarkening, VignettedImage>;

class RenderContext {
public:
    virtual ~RenderContext() = default;

    // Object coordinates to target pixels, and the alpha accumulated down the tree.
    Affine transform;
    float alpha = 1;

    virtual void drawMesh(const Mesh& mesh, BlendMode blend) = 0;
    virtual void drawImageMesh(const std::string& file, const ImageFrame& frame, const Mesh& mesh,
                               BlendMode blend) = 0;
    // Starts decoding image files into the context's cache, so their first draws only draw
    // them; the first `shown` show at once, the rest (pressed looks) come only as room allows.
    // imagesLoading() tells whether some are still decoding, or with `wait` waits until none
    // is. A draw of one still decoding waits for it.
    virtual void loadImages(const std::vector<std::string>& /*files*/, size_t /*shown*/) {}
    virtual bool imagesLoading(bool /*wait*/) { return false; }
    // Draws the run with its top-left at the local origin, stretched to boxW x boxH local units.
    virtual void drawText(const TextRun& run, float boxW, float boxH, Color color, BlendMode blend) = 0;

    // Draws an effect (Effect, below) at once when the context has a fast path for it. False
    // when it cannot: the caller then draws it the usual way (triangles, or an image and an
    // overlay).
    virtual bool drawEffect(const Effect& /*effect*/) { return false; }

    // Clips to the target-pixel box around a local box (exact while the box is not rotated).
    virtual void pushClip(const Bounds& localBox) = 0;
    virtual void popClip() = 0;

    // beginMaskedContent, draw the content, beginMaskShape, draw the mask, endMask: the
    // content shows where the mask is opaque and light.
    virtual void beginMaskedContent() = 0;
    virtual void beginMaskShape() = 0;
    virtual void endMask(BlendMode blend) = 0;

    // Whether nothing drawn within a local box can show: it lies wholly outside the clip.
    virtual bool isClippedAway(const Bounds& /*localBox*/) const { return false; }

    // Kept images: an object drawn once into an image of its own (with its mask, if it has one)
    // and copied from it while its signature and its scale, turn and alpha stay the same.
    enum class Kept { Unavailable, Drawn, Missing };
    // Drawn: the kept image of `id` was copied where the transform puts it. Missing: it must be
    // recorded (beginKeptImage). Unavailable: the context keeps no images; draw as usual.
    virtual Kept drawKeptImage(const void* /*id*/, std::uint64_t /*signature*/) { return Kept::Unavailable; }
    // Records what is drawn next, within the local box, into the image of the id last asked
    // about: the content, then (masked) beginKeptMask and the mask, then endKeptImage, which keeps
    // the image and copies it in. False when it cannot; nothing was begun then. endKeptImage is
    // false when the image could not be kept, and nothing of it was drawn.
    virtual bool beginKeptImage(const Bounds& /*localBox*/, bool /*masked*/) { return false; }
    virtual void beginKeptMask() {}
    virtual bool endKeptImage() { return false; }

    // A kept screen: the first thing a frame draws, kept as the whole screen it leaves and put
    // back while its signature, transform and alpha stay the same. Drawn: put back. Missing: draw
    // it, then keepScreen(). Unavailable: something was drawn before it, or the context keeps no
    // screens; draw as usual.
    virtual Kept drawKeptScreen(const void* /*id*/, std::uint64_t /*signature*/) { return Kept::Unavailable; }
    virtual void keepScreen() {}

    // Fading as a whole (DisplayObject::fade): beginFadeLayer; when Missing, the content at full
    // alpha; then endFadeLayer with the object's alpha, which lays what was drawn over what lay
    // beneath. Drawn: a frozen layer's picture is kept, there is nothing to draw. Unavailable:
    // each part fades on its own as usual, and endFadeLayer is not called. The content is taken
    // to cover the screen: where it does not, black shows through at its alpha.
    virtual Kept beginFadeLayer(const void* /*id*/, bool /*frozen*/) { return Kept::Unavailable; }
    virtual void endFadeLayer(float /*alpha*/) {}
};

}  // namespace engine

#pragma once
// The RenderContext that draws through an SDL_Renderer, and with the software renderer
// straight into the target's pixels where it can. Its members are defined by concern across
// the files of engine/render/ named in the sections below: the drawing core, the image and
// pixel caches, text, mask layers, kept images, the kept screen and large fills, one file per
// effect, and the fading layers.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/display/render_context.h"
#include "engine/render/raster.h"

namespace engine {

class TargetRows;

class SdlContext : public RenderContext {
public:
    explicit SdlContext(SDL_Renderer* renderer);
    ~SdlContext() override;
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    // Starts a frame on the given target (nullptr: the renderer's own surface or window).
    // surface: the pixels of that target when the CPU may work on them directly (headless).
    void beginFrame(SDL_Texture* target, SDL_Surface* surface, int targetW, int targetH, float pixelScale);
    void endFrame();
    // Every frame is drawn, so one starts on the picture of the last (see beginFadeLayer).
    void setFramesFollow(bool on) { framesFollow_ = on; }

    void drawMesh(const Mesh& mesh, BlendMode blend) override;
    void drawImageMesh(const std::string& file, const ImageFrame& frame, const Mesh& mesh,
                       BlendMode blend) override;
    void loadImages(const std::vector<std::string>& files, size_t shown) override;
    bool imagesLoading(bool wait) override;
    // Whether the image cache holds the file's decoded image, for tests.
    bool holdsImage(const std::string& file) const {
        auto it = images_.find(file);
        return it != images_.end() && it->second.valid();
    }
    void drawText(const TextRun& run, float boxW, float boxH, Color color, BlendMode blend) override;
    bool drawEffect(const Effect& effect) override;

    // A scene prepared before its first frame (prepare.cpp): prepare() walks the tree as a frame
    // would draw it on a target of that size at `pixelScale`, and keeps each draw that makes
    // something (a text's raster, an image resampled to the size it covers, a ring); preparing()
    // makes them between frames, for a millisecond or two a call or with `all` all at once, and
    // is true while some are left.
    void prepare(DisplayObject& root, float pixelScale, int targetW, int targetH);
    bool preparing(bool all);
    struct TextDraw {
        TextRun run;
        float boxW = 0, boxH = 0;
        Color color;
        BlendMode blend = BlendMode::Normal;
    };
    struct ImageDraw {
        std::string file;
        ImageFrame frame;
        Mesh mesh;
        BlendMode blend = BlendMode::Normal;
    };
    struct PrepareJob {
        using What = std::variant<TextDraw, ImageDraw, EllipseFill>;
        Affine transform;
        float alpha = 1;
        What what;
        bool look = false;  // a hidden look a touch shows (Image::loadsAhead), kept pinned
    };

    void pushClip(const Bounds& localBox) override;
    void popClip() override;
    void beginMaskedContent() override;
    void beginMaskShape() override;
    void endMask(BlendMode blend) override;
    bool isClippedAway(const Bounds& localBox) const override;
    Kept drawKeptImage(const void* id, std::uint64_t signature) override;
    bool beginKeptImage(const Bounds& localBox, bool masked) override;
    void beginKeptMask() override;
    bool endKeptImage() override;
    Kept drawKeptScreen(const void* id, std::uint64_t signature) override;
    void keepScreen() override;
    Kept beginFadeLayer(const void* id, bool frozen) override;
    void endFadeLayer(float alpha) override;

private:
    // Entries and buffers not used for this many frames (two seconds) are let go, so changing
    // texts (clocks, scores) do not pile up.
    static constexpr long kKeepFrames = 120;

    struct Tex {
        // With the software renderer the pixels are kept once, in `surface`, and the texture is
        // made from them only when a draw goes through the renderer (textureOf).
        mutable SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long lastUsed = 0, usedBefore = -2;      // the last two frames it was drawn in
        mutable SDL_Surface* surface = nullptr;  // pixels kept for pre-scaling (software only)
        // How the texture is made from `surface`: first put back in the pixel format the file
        // came in (0: as it is), so it is the very texture made from the file; its scaling,
        // and whether it starts out blending.
        Uint32 textureFormat = 0;
        bool linear = false, blends = false;
        // A large image drawn only resampled lets its own pixels go once they are resampled:
        // they are loaded again from `file` should it be drawn at another size or as it is.
        std::string file;
        mutable bool dropped = false;
        mutable long usedWhole = 0;  // the frame it was last drawn as it is or through its texture
        mutable long neededLast = -2, neededBefore = -2;  // the last two frames its pixels were needed
        mutable bool shared = false;                      // `surface` looks at the texture's own pixels
        bool valid() const { return texture || surface || dropped; }
        bool opaque = false;                            // every pixel fully opaque: copies need not blend
        mutable std::shared_ptr<const AlphaRuns> runs;  // of `surface`, for laying it over quickly
        // Of `surface`, worked out the first time something is multiplied by it.
        mutable std::shared_ptr<const MultiplySpans> spans;
        std::uint64_t serial = 0;  // names the pixels in cache keys (pointers get reused)
        bool nearest = false;      // scaled by the renderer's nearest-pixel stretch
        // A look the scene on screen shows at a touch (a pressed look): kept, drawn or not,
        // until the next scene is readied.
        mutable bool pinned = false;
    };
    // Frees an entry's texture and pixels (they are mutable: the caches hand out const entries).
    static void release(const Tex& t);

    // ---- The drawing core (sdl_context.cpp): frames, the clear, targets, clips, meshes.
    SDL_Renderer* renderer_;
    SDL_Texture* baseTarget_ = nullptr;
    SDL_Surface* baseSurface_ = nullptr;
    int targetW_ = 0, targetH_ = 0;
    long frame_ = 0;
    bool software_ = false;
    Tex placeholder_;
    std::vector<SDL_Rect> clips_;
    SDL_BlendMode screenMode_ = SDL_BLENDMODE_ADD, multiplyMode_ = SDL_BLENDMODE_MOD;
    bool screenTexturesOk_ = false;
    std::vector<SDL_Vertex> scratch_;
    bool clearPending_ = false;
    std::uint64_t nextSerial_ = 1;
    SDL_BlendMode sdlBlend(BlendMode blend, bool textured);
    void submit(const Tex* tex, const Mesh& mesh, BlendMode blend, const ImageFrame* frame);
    void applyTarget(SDL_Texture* target);
    // The frame's clear, done before the first thing that draws unless that covers it all.
    void clearIfPending();
    SDL_Texture* currentTarget() const;
    void markDirty(const std::vector<SDL_Vertex>& verts);
    // Draws an axis-aligned one-colour quad as a rect fill or a blit; false when it is not one.
    bool drawAsRect(const Tex* tex, SDL_BlendMode mode);
    void copyRect(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color,
                  SDL_BlendMode mode, SDL_RendererFlip flip);
    // The size of what is drawn into now: the target, or the kept image being recorded.
    SDL_Rect currentBounds() const;
    // Whether draws may write straight into the target's pixels (nothing layered or recorded).
    bool directReady() const;
    // The pixels draws may write straight into (headless, nothing layered), else nullptr;
    // queued draws are flushed first so the order holds.
    SDL_Surface* directTarget();
    // The part of the target the current clip lets through.
    SDL_Rect drawableArea() const;
    // Copies cached pixels 1:1 into the direct target; false when it cannot.
    bool copyDirect(const Tex& t, const SDL_FRect& dst, SDL_Color color, SDL_BlendMode mode);

    // ---- The image cache (image_cache.cpp).
    std::map<std::string, Tex> images_;
    const Tex& image(const std::string& file);
    // An image file as decoded on a thread of its own: the file's surface, and its pixels in
    // ARGB with their runs when they are to be kept (software).
    struct Decoded {
        std::string file;
        int w = 0, h = 0;
        Uint32 format = 0;
        bool once = false;                // kept only as `argb`, the texture made from it
        SDL_Surface* original = nullptr;  // when needed for the texture
        SDL_Surface* argb = nullptr;
        std::shared_ptr<const AlphaRuns> runs;
    };
    static Decoded decode(std::string file, const std::string& path, bool keepArgb);
    // The cache entry made of a decoded file (its surfaces are taken or freed).
    Tex entryOf(Decoded& d);
    // Files being decoded together (loadImages) and what they become.
    struct Decoding {
        std::vector<std::string> files;
        std::future<std::vector<Decoded>> done;
    };
    std::vector<Decoding> decoding_;
    // Waits for the batch at `index` and takes its images into the cache.
    void takeDecoded(size_t index);
    // A file of a batch still decoding is waited for before it is drawn.
    void awaitDecoding(const std::string& file);
    // The texture of cached pixels, made the first time a draw needs one.
    SDL_Texture* textureOf(const Tex& t);
    // An image's own pixels, loaded again if they were let go.
    SDL_Surface* sourceOf(const Tex& t);
    // Lets a large image's own pixels go when it has lately been drawn only resampled.
    void dropSource(const Tex& t);
    // Surface kept beside a texture for copying straight into a headless target.
    void keepPixels(Tex& t, SDL_Surface* argb);
    // The surface's alpha runs, worked out the first time a copy blends it.
    static const AlphaRuns* runsOf(const Tex& t);
    static void dropStale(std::map<std::string, Tex>& cache, long frame);
    // Least lately drawn first, entries not drawn for two seconds go until the cache holds at
    // most twice what the last two frames drew (`used`, updated), and never less than `floor`.
    static void trimCache(std::map<std::string, Tex>& cache, long frame, long long floor, long long& used);

    // ---- The pixel cache of resampled sizes and rings (pixel_cache.cpp).
    std::map<std::string, Tex> scaled_;
    // Pixels made once per key and kept while they are drawn.
    const Tex& cachedPixels(const std::string& key, const std::function<SDL_Surface*()>& make);
    // The size each image was last resampled to and when, which tells a size held from one
    // that changes every frame.
    struct LastSize {
        std::string key;
        long frame = -2;
    };
    std::unordered_map<std::string, LastSize> lastSizes_;
    // Pixels made for one draw only (pixelsFor), freed when it is done.
    struct Passing {
        Tex tex;
        Passing() = default;
        Passing(const Passing&) = delete;
        Passing& operator=(const Passing&) = delete;
        ~Passing() { release(tex); }
    };
    // The pixels cached under `key`; on a miss, made and kept, unless what `last` follows (one
    // image's sizes, one ring's colours) took another new key the frame before: then made into
    // `passing` for this frame only.
    const Tex& pixelsFor(const std::string& key, LastSize& last, Passing& passing,
                         const std::function<SDL_Surface*()>& make);
    // Takes pixels just made into an entry: kept as they are for copying (software), else as
    // a texture. Null (nothing made) leaves the entry empty.
    void holdMade(Tex& t, SDL_Surface* made);
    // Bytes of the pixel cache's and the image cache's entries the last frame drew, which size
    // both caches: what a screen needs, with room for the next.
    long long scaledUsed_ = 0, imagesUsed_ = 0;

    // ---- Text (text_runs.cpp).
    std::map<std::string, Tex> texts_;

    // ---- Mask layers (masks.cpp).
    struct Layer {
        SDL_Texture* content = nullptr;
        SDL_Texture* mask = nullptr;
        SDL_Rect dirty{0, 0, 0, 0};
        bool drawingMask = false;
    };
    std::vector<Layer> layers_;
    int depth_ = 0;  // layers in use
    SDL_Texture* composite_ = nullptr;
    std::vector<Uint32> layerPixels_, layerMask_;  // a layer's pixels read back, kept for the next

    // ---- Kept images (kept_images.cpp).
    // An object's drawing kept as an image: for which signature, scale, turn and alpha, and
    // where its top-left lies from the object's origin rounded to a whole pixel.
    struct KeptImage {
        std::uint64_t signature = 0;
        float a = 0, b = 0, c = 0, d = 0, alpha = -1;
        int x = 0, y = 0;
        Tex tex;  // no texture when nothing of it shows
        // Drawn afresh two frames running (a list gliding): laid straight in and not kept.
        bool passing = false;
        long recorded = -2;  // the frame it was last drawn afresh
        bool sameAs(const KeptImage& o) const {
            return signature == o.signature && a == o.a && b == o.b && c == o.c && d == o.d &&
                   alpha == o.alpha;
        }
    };
    // A kept image being drawn: its pixels, its offscreen targets and what to restore afterwards.
    struct Recording {
        const void* id = nullptr;
        KeptImage image;
        int w = 0, h = 0, originX = 0, originY = 0, depth = 0;
        // Drawn by the CPU into `pixels` (and `maskPixels`), until a draw only the renderer can
        // do moves both onto the textures (toRenderer); read back into them at the end.
        std::vector<Uint32> pixels, maskPixels;
        SDL_Surface* view = nullptr;  // over `pixels`
        SDL_Surface* maskView = nullptr;
        bool onCpu = false, failed = false;
        SDL_Texture* content = nullptr;
        SDL_Texture* mask = nullptr;
        bool masked = false, drawingMask = false;
        Affine savedTransform;
        std::vector<SDL_Rect> savedClips;
    };
    std::unordered_map<const void*, KeptImage> kept_;
    std::vector<Recording> recordings_;
    // The object last asked about by drawKeptImage, which beginKeptImage records.
    const void* askedId_ = nullptr;
    std::uint64_t askedSignature_ = 0;
    // Recordings left unfinished (a frame that ended inside one), freed.
    void dropRecordings();
    void blitKept(const KeptImage& k, int originX, int originY);
    // The CPU pixels the recording now drawn into stands for, else nullptr.
    SDL_Surface* recordingSurface() const;
    // Moves a recording drawn by the CPU onto textures before the renderer draws into it;
    // false when it cannot (the recording then fails).
    bool toRenderer();
    // Frees what a recording holds; its pixel buffers go back for the next one.
    void recycle(Recording& r);
    // Recordings' pixel buffers, kept from one to the next so no frame allocates them.
    std::vector<std::vector<Uint32>> spareBuffers_;
    long spareTaken_ = 0;  // the frame a recording or a layer last began or ended

    // ---- The kept screen and large fills (kept_screen.cpp).
    // A translucent or multiplying fill straight into the target. A large one over the very
    // pixels it last covered puts back what it made of them then.
    void fillOnce(SDL_Surface* target, const SDL_Rect& box, SDL_Color color, bool multiply);
    // What a large translucent or multiplying fill covers and with what, as its caches know it.
    struct FillKey {
        SDL_Rect area{0, 0, 0, 0};
        SDL_Color color{0, 0, 0, 0};
        bool multiply = false;
        bool operator==(const FillKey& o) const {
            return area.x == o.area.x && area.y == o.area.y && area.w == o.area.w && area.h == o.area.h &&
                   color.r == o.color.r && color.g == o.color.g && color.b == o.color.b &&
                   color.a == o.color.a && multiply == o.multiply;
        }
    };
    struct LargeFill {
        FillKey key;
        long lastUsed = 0;
        int seen = 0;  // frames it was drawn in before it was taken
        std::vector<Uint32> before, after;
    };
    std::vector<LargeFill> largeFills_;
    // Fills of this many pixels or more are worth comparing with what they last covered.
    static constexpr long kLargeFill = 64 * 1024;
    // The screen as the first thing drawn left it: which object, signature, transform and
    // size. Its pixels are taken the second frame running it draws the same, so a drawing
    // that changes every frame costs no copies.
    struct KeptScreen {
        const void* id = nullptr;
        std::uint64_t signature = 0;
        Affine transform;
        float alpha = -1;
        int w = 0, h = 0;
        bool seenOnce = false;
        long lastUsed = 0;
        std::vector<Uint32> pixels;
        // The same screen with the large fill first drawn over it (an overlay's backdrop).
        struct Fill {
            FillKey key;
            bool seenOnce = false;
            std::vector<Uint32> pixels;
        } fill;
    };
    KeptScreen screen_;
    bool screenAsked_ = false;
    // The kept screen is to be put back in place of the frame's clear.
    bool restorePending_ = false;
    // Between the kept screen's pixels (sized w x h) and the target's.
    void copyScreen(std::vector<Uint32>& pixels, bool toScreen);
    // Puts back the kept screen with a large fill over it, as drawn or as kept; false for a
    // small fill, left to the usual path.
    bool fillOverKeptScreen(const SDL_Rect& box, SDL_Color color, bool multiply);

    // ---- The effects (effect_ellipse.cpp, effect_vignette.cpp, effect_vignetted_image.cpp).
    bool fillEllipse(const EllipseFill& e);
    bool darkenVignette(const VignetteDarkening& e);
    bool drawVignettedImage(const VignettedImage& e);
    // The vignette over the box it was last drawn over: each pixel's step along the shading
    // curve (which depends on the box alone), the factor of each step (256: untouched) for a
    // radius and alpha, and the pixels it last made.
    static constexpr int kVignetteSteps = 1024;
    struct VignetteShades {
        SDL_Rect area{0, 0, 0, 0};
        Bounds box;
        std::vector<std::uint16_t> steps;
        float radius = -1, strength = -1;
        std::uint16_t table[kVignetteSteps] = {};
        // darkenVignette: the pixels beneath when last drawn with these shades, and what they
        // became. drawVignettedImage: the image shaded, for the image, box and radius `shaded`.
        std::vector<Uint32> before, after;
        std::string shaded;
        long lastUsed = 0;
    };
    // Each pixel's step along the curve for the box, worked out again only when the box
    // moves; true when it did.
    static bool vignetteSteps(VignetteShades& vs, const SDL_Rect& area, const Bounds& box);
    // The factor of each step for the radius and alpha; true when they changed.
    static bool vignetteTable(VignetteShades& vs, float radius, float strength);
    VignetteShades vignette_;
    // A vignetted image is shaded once for each radius it takes (a pulse changes it every few
    // frames) and copied as it is while the radius holds.
    VignetteShades imageShades_;

    // ---- Preparing (prepare.cpp). While a job makes what its draw would, nothing is laid in.
    std::vector<PrepareJob> prepared_;
    size_t nextJob_ = 0;
    bool making_ = false;
    bool makingLook_ = false;
    bool spareWanted_ = false;
    bool masksWanted_ = false;         // the scene draws through a mask
    std::vector<std::string> pinned_;  // keys of the pixel cache's pinned looks
    static constexpr double kPrepareMsPerFrame = 1.5;
    // A large image's resampling (the pitch, a background) is more than a frame can spare: it
    // goes to a thread of its own, its source held for it, and is kept under its key once in.
    struct Resampling {
        std::string key;
        SDL_Surface* source = nullptr;
        std::future<SDL_Surface*> done;
    };
    std::vector<Resampling> resampling_;
    bool deferResample(const Tex& tex, const UvCorners& uv, int dw, int dh);
    // Records, below `object` (the root: whatever it shows), the hidden images that load ahead.
    void recordLooks(const DisplayObject& object, const Affine& above, RenderContext& recorder, bool root);
    // Keeps the resamplings that are in (with `wait`, all); true while some are not.
    bool takeResampled(bool wait);

    // ---- Spare copies (sdl_context.cpp). The frozen picture, the kept screen and large fills
    // are copies of the frame that come and go with each change; their memory is handed to the
    // next one rather than given back, so a copy does not fault in fresh pages as it is taken.
    // The box into `into`, from a spare if `into` is too small for it.
    void keep(const TargetRows& rows, std::vector<Uint32>& into);
    // Leaves `pixels` empty, its memory kept as a spare.
    void recycle(std::vector<Uint32>& pixels);
    void dropKeptScreen();
    void dropFrozen();
    // One is kept, the largest: the next change's frozen picture, which is taken as the change
    // begins; more would raise the peak the memory goal bounds.
    std::vector<Uint32> spare_;

    // ---- Fading layers (fade_layers.cpp).
    // Fading layers (beginFadeLayer). The frozen one's picture: the scene being left, as it
    // stood when its fade began.
    struct FrozenLayer {
        const void* id = nullptr;
        int w = 0, h = 0;
        long lastUsed = 0;
        std::vector<Uint32> pixels;
    };
    FrozenLayer frozen_;
    // The frozen picture at this weight (of 256) over black is all the frame holds so far, not
    // yet written into the target: a layer drawn next is mixed with it in the same pass. -1: none.
    int frozenWeight_ = -1;
    // The layer being drawn, and what it is laid over when it ends: black (it was drawn first),
    // the pending frozen picture, the target as it is (a frozen picture laid over it), or what
    // the target held when the layer began (`beneath_`).
    enum class Under { Black, Frozen, Target, Beneath };
    struct OpenFade {
        bool open = false, kept = false, freeze = false;
        Under under = Under::Black;
    };
    OpenFade fade_;
    std::vector<Uint32> beneath_;
    bool framesFollow_ = false;
    bool lastFrameWhole_ = false;  // the target holds the last frame as it was finished
    // Nothing is drawn into the frame yet: its clear is pending and no frozen picture waits.
    bool frameBlank() const { return clearPending_ && (frozenWeight_ < 0 || fade_.open); }
    // The pending frozen picture written into the target.
    void flushFrozen();
};

}  // namespace engine

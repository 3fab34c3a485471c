// Kept images: an object drawn once into an image of its own (a recording, drawn by the CPU
// while the draws allow it) and copied from it while its signature, scale, turn and alpha
// hold. One drawn afresh two frames running (a list gliding) is laid straight in, not kept.

#include <cmath>

#include "engine/render/context_helpers.h"
#include "engine/render/mask_pixels.h"
#include "engine/render/raster.h"
#include "engine/render/sdl_context.h"

namespace engine {

SdlContext::Kept SdlContext::drawKeptImage(const void* id, std::uint64_t signature) {
    askedId_ = nullptr;
    if (!std::isfinite(transform.tx) || !std::isfinite(transform.ty) || std::fabs(transform.tx) > 1e6f ||
        std::fabs(transform.ty) > 1e6f)
        return Kept::Unavailable;
    askedId_ = id, askedSignature_ = signature;
    auto it = kept_.find(id);
    if (it == kept_.end()) return Kept::Missing;
    KeptImage& k = it->second;
    if (k.passing || k.signature != signature || k.a != transform.a || k.b != transform.b ||
        k.c != transform.c || k.d != transform.d || k.alpha != alpha)
        return Kept::Missing;
    k.tex.lastUsed = frame_;
    blitKept(k, static_cast<int>(std::lround(transform.tx)), static_cast<int>(std::lround(transform.ty)));
    return Kept::Drawn;
}

bool SdlContext::beginKeptImage(const Bounds& localBox, bool masked) {
    if (!askedId_) return false;
    Recording r;
    r.id = askedId_;
    askedId_ = nullptr;
    KeptImage& k = r.image;
    k.signature = askedSignature_;
    k.a = transform.a, k.b = transform.b, k.c = transform.c, k.d = transform.d, k.alpha = alpha;
    k.tex.lastUsed = frame_;
    // The object's origin lands on a whole pixel, so the image is the same wherever it stands
    // and moving it is a plain copy.
    const Bounds b = transformBounds(Affine{k.a, k.b, k.c, k.d, 0, 0}, localBox);
    if (b.empty() || !std::isfinite(b.xMin) || !std::isfinite(b.yMin) || !std::isfinite(b.xMax) ||
        !std::isfinite(b.yMax) || b.xMax - b.xMin > 4096 || b.yMax - b.yMin > 4096) {
        if (!b.empty()) return false;
        // Nothing of it can show: kept as nothing.
        release(kept_[r.id].tex);
        kept_[r.id] = k;
        return false;
    }
    // Two pixels of slack for soft edges and the rounding of what is drawn within.
    k.x = static_cast<int>(std::floor(b.xMin)) - 2, k.y = static_cast<int>(std::floor(b.yMin)) - 2;
    r.w = static_cast<int>(std::ceil(b.xMax)) + 2 - k.x, r.h = static_cast<int>(std::ceil(b.yMax)) + 2 - k.y;
    clearIfPending();
    // Cleared pixels from the spare buffers; drawn by the CPU while the draws allow it.
    spareTaken_ = frame_;
    for (auto* buffer : {&r.pixels, &r.maskPixels}) {
        if (buffer == &r.maskPixels && !masked) break;
        if (!spareBuffers_.empty()) {
            *buffer = std::move(spareBuffers_.back());
            spareBuffers_.pop_back();
        }
        // Room to grow: a list's box gains a few rows a frame as it starts to glide.
        const size_t n = static_cast<size_t>(r.w) * r.h;
        if (buffer->capacity() < n) buffer->reserve(n + n / 4);
        buffer->assign(n, 0);
    }
    r.view =
        SDL_CreateRGBSurfaceWithFormatFrom(r.pixels.data(), r.w, r.h, 32, r.w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (masked)
        r.maskView = SDL_CreateRGBSurfaceWithFormatFrom(r.maskPixels.data(), r.w, r.h, 32, r.w * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    r.masked = masked;
    r.depth = depth_;
    r.onCpu = true;
    if (!r.view || (masked && !r.maskView)) {
        recycle(r);
        return false;
    }
    r.originX = static_cast<int>(std::lround(transform.tx)),
    r.originY = static_cast<int>(std::lround(transform.ty));
    r.savedTransform = transform;
    r.savedClips = std::move(clips_);
    clips_.clear();
    // A quarter turn leaves a cosine of a few 1e-8 that the screen's large offsets round away;
    // near the image's own origin it would not, and a box a hair short of a whole pixel loses it.
    auto clean = [](float v) { return std::fabs(v) < 1e-5f ? 0.0f : v; };
    transform = Affine{
        clean(k.a), clean(k.b), clean(k.c), clean(k.d), static_cast<float>(-k.x), static_cast<float>(-k.y)};
    recordings_.push_back(std::move(r));
    // Only the software renderer's pixels are the CPU's own.
    recordings_.back().onCpu = software_;
    if (!software_ && !toRenderer()) {
        Recording failed = std::move(recordings_.back());
        recordings_.pop_back();
        transform = failed.savedTransform;
        clips_ = std::move(failed.savedClips);
        recycle(failed);
        return false;
    }
    return true;
}

void SdlContext::beginKeptMask() {
    if (recordings_.empty() || !recordings_.back().masked) return;
    Recording& r = recordings_.back();
    while (depth_ > r.depth) endMask(BlendMode::Normal);
    r.drawingMask = true;
    clips_.clear();
    // On the CPU the mask's pixels are still clear.
    if (r.onCpu || r.failed) return;
    applyTarget(r.mask);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
}

bool SdlContext::endKeptImage() {
    if (recordings_.empty()) return false;
    while (depth_ > recordings_.back().depth) endMask(BlendMode::Normal);
    Recording r = std::move(recordings_.back());
    recordings_.pop_back();
    const SDL_Rect all{0, 0, r.w, r.h};
    bool ok = !r.failed;
    if (ok && !r.onCpu) {
        // Drawn by the renderer: read back into the recording's own buffers.
        SDL_SetRenderTarget(renderer_, r.content);
        ok = SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, r.pixels.data(), r.w * 4) == 0;
        if (ok && r.masked) {
            SDL_SetRenderTarget(renderer_, r.mask);
            ok = SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, r.maskPixels.data(),
                                      r.w * 4) == 0;
        }
    }
    transform = r.savedTransform;
    clips_ = std::move(r.savedClips);
    applyTarget(currentTarget());
    // The tables take a while to build, the first time: only a masked image needs them.
    const MaskTables* tables = r.masked ? &maskTables() : nullptr;
    // Row y of the image as it shows, from column x0 to x1, into `out`; whether any of it shows.
    auto compose = [&](int y, int x0, int x1, Uint32* out) {
        const Uint32* c = r.pixels.data() + static_cast<size_t>(y) * r.w;
        const Uint32* m = r.masked ? r.maskPixels.data() + static_cast<size_t>(y) * r.w : nullptr;
        Uint32 any = 0;
        for (int x = x0; x < x1; ++x)
            any |= out[x] = m ? maskedPixel(*tables, c[x], m[x]) : unmultiplied(c[x]);
        return any != 0;
    };
    // Drawn afresh last frame as well, and changed since: likely to change again next frame,
    // so it is laid straight in, only what of it shows, and not kept.
    const auto last = kept_.find(r.id);
    SDL_Surface* target = ok && last != kept_.end() && last->second.recorded == frame_ - 1 &&
                                  !(last->second.passing && last->second.sameAs(r.image))
                              ? directTarget()
                              : nullptr;
    if (target) {
        KeptImage& k = last->second;
        const SDL_Rect box{r.originX + r.image.x, r.originY + r.image.y, r.w, r.h};
        const SDL_Rect shown = intersect(drawableArea(), box);
        // A row at a time, laid over while it is still in the cache.
        for (int y = shown.y; y < shown.y + shown.h; ++y) {
            compose(y - box.y, shown.x - box.x, shown.x - box.x + shown.w,
                    r.pixels.data() + static_cast<size_t>(y - box.y) * r.w);
            copyPixels(target, SDL_Rect{shown.x, y, shown.w, 1}, r.view, box.x, box.y, true);
        }
        release(k.tex);
        k = r.image;
        k.passing = true, k.recorded = frame_;
        recycle(r);
        return true;
    }
    SDL_Surface* out =
        ok ? SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    ok = out != nullptr;
    if (ok) {
        bool any = false;
        for (int y = 0; y < r.h; ++y)
            any = compose(y, 0, r.w,
                          reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) +
                                                    static_cast<size_t>(y) * out->pitch)) ||
                  any;
        if (any) {
            r.image.tex.w = r.w, r.image.tex.h = r.h;
            r.image.tex.serial = nextSerial_++;
            r.image.tex.blends = true;
            if (software_) {
                keepPixels(r.image.tex, out);
                out = nullptr;
            } else if ((r.image.tex.texture = SDL_CreateTextureFromSurface(renderer_, out))) {
                SDL_SetTextureBlendMode(r.image.tex.texture, SDL_BLENDMODE_BLEND);
            }
        }
    }
    if (out) SDL_FreeSurface(out);
    recycle(r);
    if (!ok) return false;
    KeptImage& k = kept_[r.id];
    release(k.tex);
    k = r.image;
    k.recorded = frame_;
    r.image.tex = Tex{};  // now k's
    blitKept(k, r.originX, r.originY);
    return true;
}

void SdlContext::blitKept(const KeptImage& k, int originX, int originY) {
    if (!k.tex.valid()) return;
    const SDL_FRect dst{static_cast<float>(originX + k.x), static_cast<float>(originY + k.y),
                        static_cast<float>(k.tex.w), static_cast<float>(k.tex.h)};
    const SDL_Color white{255, 255, 255, 255};
    if (copyDirect(k.tex, dst, white, SDL_BLENDMODE_BLEND)) return;
    scratch_.assign(
        {SDL_Vertex{{dst.x, dst.y}, white, {}}, SDL_Vertex{{dst.x + dst.w, dst.y + dst.h}, white, {}}});
    markDirty(scratch_);
    if (SDL_Texture* texture = textureOf(k.tex))
        copyRect(texture, SDL_Rect{0, 0, k.tex.w, k.tex.h}, dst, white, SDL_BLENDMODE_BLEND, SDL_FLIP_NONE);
}

SDL_Surface* SdlContext::recordingSurface() const {
    if (recordings_.empty()) return nullptr;
    const Recording& r = recordings_.back();
    if (!r.onCpu || r.depth != depth_) return nullptr;
    return r.drawingMask ? r.maskView : r.view;
}

bool SdlContext::toRenderer() {
    if (recordings_.empty()) return true;
    Recording& r = recordings_.back();
    if (r.failed) return false;
    if (!r.onCpu || r.depth != depth_) return true;
    r.onCpu = false;
    r.content = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, r.w, r.h);
    if (r.masked)
        r.mask = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, r.w, r.h);
    r.failed = !r.content || (r.masked && !r.mask) ||
               SDL_UpdateTexture(r.content, nullptr, r.pixels.data(), r.w * 4) != 0 ||
               (r.masked && SDL_UpdateTexture(r.mask, nullptr, r.maskPixels.data(), r.w * 4) != 0);
    if (r.failed) return false;
    applyTarget(currentTarget());
    return true;
}

void SdlContext::recycle(Recording& r) {
    if (r.content) SDL_DestroyTexture(r.content);
    if (r.mask) SDL_DestroyTexture(r.mask);
    if (r.view) SDL_FreeSurface(r.view);
    if (r.maskView) SDL_FreeSurface(r.maskView);
    r.content = r.mask = nullptr, r.view = r.maskView = nullptr;
    // A few kept, none larger than the frame.
    for (auto* b : {&r.pixels, &r.maskPixels})
        if (b->capacity() && spareBuffers_.size() < 4 &&
            b->capacity() <= static_cast<size_t>(targetW_) * static_cast<size_t>(targetH_))
            spareBuffers_.push_back(std::move(*b));
}

void SdlContext::dropRecordings() {
    for (Recording& r : recordings_) {
        release(r.image.tex);
        recycle(r);
    }
    recordings_.clear();
}

}  // namespace engine

#include "engine/render/sdl_context.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/display/assets.h"
#include "engine/display/geometry.h"
#include "engine/render/context_helpers.h"
#include "engine/render/raster.h"

namespace engine {

namespace {

// Each channel of p times k / 256 (256 leaves it as it is). Red and blue scale together in one
// product, green in another: a channel times at most 256 stays within its own 16 bits.
inline Uint32 darkened(Uint32 p, Uint32 k) {
    const Uint32 rb = (((p & 0x00FF00FFu) * k) >> 8) & 0x00FF00FFu;
    const Uint32 g = (((p & 0x0000FF00u) * k) >> 8) & 0x0000FF00u;
    return (p & 0xFF000000u) | rb | g;
}

}  // namespace

SdlContext::SdlContext(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // Magenta and black checks: unmistakable on screen and in screenshots.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) {
        for (int yy = 0; yy < 16; ++yy)
            for (int xx = 0; xx < 16; ++xx) {
                bool magenta = ((xx / 4) + (yy / 4)) % 2 == 0;
                static_cast<Uint32*>(s->pixels)[yy * (s->pitch / 4) + xx] =
                    magenta ? 0xFFFF00FFu : 0xFF000000u;
            }
        placeholder_.texture = SDL_CreateTextureFromSurface(renderer_, s);
        placeholder_.w = placeholder_.h = 16;
        if (placeholder_.texture) SDL_SetTextureScaleMode(placeholder_.texture, SDL_ScaleModeNearest);
        SDL_FreeSurface(s);
    }
    SDL_BlendMode screen = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    if (SDL_SetRenderDrawBlendMode(renderer_, screen) == 0) screenMode_ = screen;
    if (placeholder_.texture && screenMode_ == screen)
        screenTexturesOk_ = SDL_SetTextureBlendMode(placeholder_.texture, screen) == 0;
    if (SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MUL) == 0) multiplyMode_ = SDL_BLENDMODE_MUL;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlContext::~SdlContext() {
    while (!decoding_.empty()) takeDecoded(0);
    for (auto* cache : {&images_, &texts_, &scaled_})
        for (auto& [k, t] : *cache) release(t);
    for (Layer& l : layers_) {
        if (l.content) SDL_DestroyTexture(l.content);
        if (l.mask) SDL_DestroyTexture(l.mask);
    }
    for (auto& [id, k] : kept_) release(k.tex);
    dropRecordings();
    if (composite_) SDL_DestroyTexture(composite_);
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

void SdlContext::beginFrame(SDL_Texture* target, SDL_Surface* surface, int targetW, int targetH,
                            float pixelScale) {
    lastFrameWhole_ =
        lastFrameWhole_ && surface == baseSurface_ && targetW == targetW_ && targetH == targetH_;
    baseSurface_ = surface;
    if (targetW != targetW_ || targetH != targetH_) {
        // Layers are sized to the target; a resized target needs new ones.
        for (Layer& l : layers_) {
            if (l.content) SDL_DestroyTexture(l.content);
            if (l.mask) SDL_DestroyTexture(l.mask);
        }
        layers_.clear();
        if (composite_) SDL_DestroyTexture(composite_);
        composite_ = nullptr;
    }
    baseTarget_ = target;
    targetW_ = targetW, targetH_ = targetH;
    ++frame_;
    clips_.clear();
    depth_ = 0;
    dropRecordings();
    // Spare buffers go once nothing has been recorded or layered for two seconds.
    if (frame_ - spareTaken_ > kKeepFrames) {
        spareBuffers_.clear();
        layerPixels_ = {}, layerMask_ = {};
    }
    transform = Affine::scale(pixelScale, pixelScale);
    alpha = 1;
    applyTarget(baseTarget_);
    // Cleared only when something draws: a screen whose background covers it all need not be.
    clearPending_ = true;
    restorePending_ = false;
    frozenWeight_ = -1;
    fade_ = OpenFade{};
}

void SdlContext::clearIfPending() {
    if (!clearPending_) return;
    clearPending_ = false;
    if (restorePending_) {
        restorePending_ = false;
        SDL_RenderFlush(renderer_);
        copyScreen(screen_.pixels, true);
        return;
    }
    if (frozenWeight_ >= 0 && !fade_.open) {
        flushFrozen();
        return;
    }
    if (directReady()) {
        // The whole surface, clip or not, as the renderer's clear does.
        SDL_RenderFlush(renderer_);
        const SDL_Rect all{0, 0, baseSurface_->w, baseSurface_->h};
        solidFill(baseSurface_, all, all, {0, 0, 0, 255});
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlContext::endFrame() {
    clearIfPending();
    while (depth_ > 0) endMask(BlendMode::Normal);
    // A screen not asked for this frame is let go: what kept it has gone or changed.
    if (screen_.lastUsed != frame_ && screen_.id) screen_ = KeptScreen{};
    if (frozen_.lastUsed != frame_ && frozen_.id) frozen_ = FrozenLayer{};
    std::vector<Uint32>().swap(beneath_);  // wanted only the frame a change begins
    // What a kept screen or kept image was drawn from is not drawn while it is shown, so only
    // what has not been drawn for a while goes.
    const long long frameBytes = 4ll * targetW_ * targetH_;
    trimCache(scaled_, frame_, 4 * frameBytes, scaledUsed_);
    trimCache(images_, frame_, 4 * frameBytes, imagesUsed_);
    if (frame_ % 60 == 0) {
        std::erase_if(lastSizes_, [&](const auto& entry) { return entry.second.frame < frame_ - 1; });
        // What large fills and vignettes last covered, let go once they are no longer drawn.
        std::erase_if(largeFills_, [&](const LargeFill& f) { return frame_ - f.lastUsed > kKeepFrames; });
        for (VignetteShades* vs : {&vignette_, &imageShades_})
            if (frame_ - vs->lastUsed > kKeepFrames) *vs = VignetteShades{};
        dropStale(texts_, frame_);
        dropStale(scaled_, frame_);
        for (auto it = kept_.begin(); it != kept_.end();) {
            if (frame_ - it->second.tex.lastUsed > kKeepFrames) {
                release(it->second.tex);
                it = kept_.erase(it);
            } else {
                ++it;
            }
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    lastFrameWhole_ = true;
}

bool SdlContext::directReady() const {
    return software_ && depth_ == 0 && recordings_.empty() && !baseTarget_ && baseSurface_ &&
           baseSurface_->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(baseSurface_);
}

SDL_Surface* SdlContext::directTarget() {
    clearIfPending();
    if (SDL_Surface* s = recordingSurface()) return s;
    if (!directReady()) return nullptr;
    SDL_RenderFlush(renderer_);
    return baseSurface_;
}

SDL_Rect SdlContext::drawableArea() const {
    const SDL_Rect whole = recordingSurface() ? currentBounds()
                                              : SDL_Rect{0, 0, std::min(targetW_, baseSurface_->w),
                                                         std::min(targetH_, baseSurface_->h)};
    return clips_.empty() ? whole : intersect(whole, clips_.back());
}

bool SdlContext::copyDirect(const Tex& t, const SDL_FRect& dst, SDL_Color color, SDL_BlendMode mode) {
    const bool multiply = mode == SDL_BLENDMODE_MUL;
    if (!t.surface || (mode != SDL_BLENDMODE_NONE && mode != SDL_BLENDMODE_BLEND && !multiply)) return false;
    // A fading copy (alpha below 255) is laid over likewise; a tinted one is left to the renderer.
    if (color.r != 255 || color.g != 255 || color.b != 255) return false;
    if (color.a != 255 && mode != SDL_BLENDMODE_BLEND) return false;
    // Whole pixels, as the renderer itself would place them; only an unscaled copy.
    const int x = static_cast<int>(std::round(dst.x)), y = static_cast<int>(std::round(dst.y));
    if (std::lround(dst.w) != t.surface->w || std::lround(dst.h) != t.surface->h) return false;
    SDL_Surface* target = directTarget();
    if (!target) return false;
    if (multiply) {
        if (!t.spans) t.spans = std::make_shared<const MultiplySpans>(multiplySpans(t.surface));
        multiplyPixels(target, drawableArea(), t.surface, x, y, t.spans.get());
    } else {
        copyPixels(target, drawableArea(), t.surface, x, y, mode == SDL_BLENDMODE_BLEND,
                   mode == SDL_BLENDMODE_BLEND ? runsOf(t) : nullptr, color.a);
    }
    return true;
}

SDL_Texture* SdlContext::currentTarget() const {
    if (!recordings_.empty() && recordings_.back().depth == depth_) {
        const Recording& r = recordings_.back();
        return r.drawingMask ? r.mask : r.content;
    }
    if (depth_ == 0) return baseTarget_;
    const Layer& l = layers_[depth_ - 1];
    return l.drawingMask ? l.mask : l.content;
}

void SdlContext::applyTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(renderer_, target);
    // Switching targets resets SDL's clip, so it is set again from our stack.
    if (clips_.empty())
        SDL_RenderSetClipRect(renderer_, nullptr);
    else
        SDL_RenderSetClipRect(renderer_, &clips_.back());
}

SDL_BlendMode SdlContext::sdlBlend(BlendMode blend, bool textured) {
    switch (blend) {
        case BlendMode::Normal:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return multiplyMode_;
        case BlendMode::Screen:
            if (screenMode_ != SDL_BLENDMODE_ADD && (!textured || screenTexturesOk_)) return screenMode_;
            return SDL_BLENDMODE_ADD;
    }
    return SDL_BLENDMODE_BLEND;
}

void SdlContext::markDirty(const std::vector<SDL_Vertex>& verts) {
    if (depth_ == 0 || verts.empty()) return;
    Layer& l = layers_[depth_ - 1];
    if (l.drawingMask) return;
    float x0 = verts[0].position.x, y0 = verts[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : verts) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    SDL_Rect r{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
               static_cast<int>(std::ceil(x1 - x0)) + 3, static_cast<int>(std::ceil(y1 - y0)) + 3};
    if (l.dirty.w <= 0 || l.dirty.h <= 0)
        l.dirty = r;
    else
        SDL_UnionRect(&l.dirty, &r, &l.dirty);
}

void SdlContext::submit(const Tex* tex, const Mesh& mesh, BlendMode blend, const ImageFrame* frame) {
    if (mesh.vertices.empty() || mesh.indices.empty()) return;
    SDL_BlendMode mode = sdlBlend(blend, tex != nullptr);
    const bool premultiply = mode == screenMode_ && blend == BlendMode::Screen && mode != SDL_BLENDMODE_ADD;
    scratch_.clear();
    scratch_.reserve(mesh.vertices.size());
    for (const Vertex& v : mesh.vertices) {
        SDL_Vertex out;
        out.position = {v.position.x, v.position.y};
        float a = v.color.a;
        out.color =
            premultiply
                ? SDL_Color{channel(v.color.r * a), channel(v.color.g * a), channel(v.color.b * a), 255}
                : SDL_Color{channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(a)};
        out.tex_coord = {v.uv.x, v.uv.y};
        if (tex && frame && frame->w > 0 && tex->w > 0 && tex->h > 0) {
            out.tex_coord = {(frame->x + v.uv.x * frame->w) / tex->w,
                             (frame->y + v.uv.y * frame->h) / tex->h};
        }
        scratch_.push_back(out);
    }
    markDirty(scratch_);
    // The frame's clear comes first; drawAsRect puts it down itself, as a fill may take its place.
    if (mesh.vertices.size() == 4 && drawAsRect(tex, mode)) return;
    clearIfPending();
    if (!toRenderer()) return;
    SDL_Texture* texture = tex ? textureOf(*tex) : nullptr;
    if (tex && !texture) return;
    if (texture) {
        // Triangles carry their own colours; a blit may have left the texture modulated.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, mode);
    } else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

void SdlContext::copyRect(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color,
                          SDL_BlendMode mode, SDL_RendererFlip flip) {
    clearIfPending();
    if (!toRenderer()) return;
    SDL_FRect to = dst;
    // The software renderer truncates a float box; one a hair short of whole pixels would be
    // stretched by a pixel, the slow way.
    if (software_) to = {std::round(dst.x), std::round(dst.y), std::round(dst.w), std::round(dst.h)};
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, texture, &src, &to);
    else
        SDL_RenderCopyExF(renderer_, texture, &src, &to, 0, nullptr, flip);
}

bool SdlContext::drawAsRect(const Tex* tex, SDL_BlendMode mode) {
    // The software renderer fills and blits rectangles far faster than it rasterises
    // triangles, and most of a screen is unrotated rectangles and images.
    if (tex || !restorePending_) clearIfPending();
    const SDL_Vertex* v = scratch_.data();
    auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    if (!same(v[0].color, v[1].color) || !same(v[0].color, v[2].color) || !same(v[0].color, v[3].color))
        return false;
    auto eq = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    bool alongX = eq(v[0].position.y, v[1].position.y) && eq(v[1].position.x, v[2].position.x) &&
                  eq(v[2].position.y, v[3].position.y) && eq(v[3].position.x, v[0].position.x);
    bool alongY = eq(v[0].position.x, v[1].position.x) && eq(v[1].position.y, v[2].position.y) &&
                  eq(v[2].position.x, v[3].position.x) && eq(v[3].position.y, v[0].position.y);
    if (!alongX && !alongY) return false;
    int tl = 0, br = 0, tr = 0;
    for (int i = 1; i < 4; ++i) {
        if (v[i].position.x + v[i].position.y < v[tl].position.x + v[tl].position.y) tl = i;
        if (v[i].position.x + v[i].position.y > v[br].position.x + v[br].position.y) br = i;
        if (v[i].position.x - v[i].position.y > v[tr].position.x - v[tr].position.y) tr = i;
    }
    SDL_FRect dst{v[tl].position.x, v[tl].position.y, v[br].position.x - v[tl].position.x,
                  v[br].position.y - v[tl].position.y};
    if (dst.w <= 0 || dst.h <= 0) return true;  // nothing to cover
    if (!tex) {
        // An opaque fill need not blend: a plain fill is many times quicker.
        if (mode == SDL_BLENDMODE_BLEND && v[0].color.a == 255) mode = SDL_BLENDMODE_NONE;
        // Whole pixels the way the renderer cuts a float box: truncated, at least one.
        const SDL_Rect box{static_cast<int>(dst.x), static_cast<int>(dst.y),
                           std::max(static_cast<int>(dst.w), 1), std::max(static_cast<int>(dst.h), 1)};
        if (mode == SDL_BLENDMODE_ADD) {
            if (SDL_Surface* target = directTarget()) {
                addFill(target, drawableArea(), box, v[0].color);
                return true;
            }
        }
        if (mode == SDL_BLENDMODE_NONE || mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_MUL) {
            // An overlay's dimming backdrop straight over the kept screen beneath it.
            if (restorePending_ && mode != SDL_BLENDMODE_NONE && directReady() &&
                fillOverKeptScreen(box, v[0].color, mode == SDL_BLENDMODE_MUL))
                return true;
            clearIfPending();
            if (SDL_Surface* target = directTarget()) {
                if (mode == SDL_BLENDMODE_NONE)
                    solidFill(target, drawableArea(), box, v[0].color);
                else
                    fillOnce(target, box, v[0].color, mode == SDL_BLENDMODE_MUL);
                return true;
            }
        }
        clearIfPending();
        if (!toRenderer()) return true;
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_SetRenderDrawColor(renderer_, v[0].color.r, v[0].color.g, v[0].color.b, v[0].color.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    int bl = 0;
    for (int i = 0; i < 4; ++i)
        if (i != tl && i != br && i != tr) bl = i;
    const int dw = static_cast<int>(std::lround(dst.w)), dh = static_cast<int>(std::lround(dst.h));
    if (software_ && tex && (tex->surface || tex->dropped) &&
        (!tex->nearest || (dw == tex->w && dh == tex->h) || (dw == tex->h && dh == tex->w))) {
        // Resampled once to exactly the pixels it covers, then copied pixel for pixel:
        // scaling, flips and quarter turns all become a plain blit. (A text is stretched by the
        // renderer's nearest pixels, as it always was: only its unscaled copies come here.)
        if (dw <= 0 || dh <= 0) return true;
        if (dw > 4096 || dh > 4096) return false;
        UvCorners uv{v[tl].tex_coord, v[tr].tex_coord, v[bl].tex_coord};
        // Drawn at its own size, unturned: the pixels are already the ones it covers.
        const bool asItIs = dw == tex->w && dh == tex->h && uv.topLeft.x == 0 && uv.topLeft.y == 0 &&
                            uv.topRight.x == 1 && uv.topRight.y == 0 && uv.bottomLeft.x == 0 &&
                            uv.bottomLeft.y == 1;
        if (asItIs) {
            if (!sourceOf(*tex)) return false;
            tex->usedWhole = frame_;
        }
        // A size the image takes for one frame only (a size tween, a pulse) is not kept.
        Passing passing;
        const Tex& exact = asItIs ? *tex
                                  : pixelsFor(keyOf(tex->serial, uv, dw, dh), lastSizes_[keyOf(tex->serial)],
                                              passing, [&] { return resample(sourceOf(*tex), uv, dw, dh); });
        if (!asItIs) dropSource(*tex);
        if (!exact.valid()) return false;
        // An opaque image at full strength covers what is beneath: a straight copy will do.
        if (tex->opaque && mode == SDL_BLENDMODE_BLEND && v[0].color.a == 255) mode = SDL_BLENDMODE_NONE;
        if (copyDirect(exact, dst, v[0].color, mode)) return true;
        SDL_Texture* exactTexture = textureOf(exact);
        if (!exactTexture) return false;
        copyRect(exactTexture, SDL_Rect{0, 0, dw, dh}, dst, v[0].color, mode, SDL_FLIP_NONE);
        return true;
    }
    // Elsewhere the image must run along the same axes: u across, v down (flips allowed).
    SDL_FPoint a = v[tl].tex_coord, b = v[br].tex_coord, c = v[tr].tex_coord;
    if (!eq(c.x, b.x) || !eq(c.y, a.y)) return false;
    SDL_Texture* texture = textureOf(*tex);
    if (!texture) return true;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    int flip = SDL_FLIP_NONE;
    if (b.x < a.x) std::swap(a.x, b.x), flip |= SDL_FLIP_HORIZONTAL;
    if (b.y < a.y) std::swap(a.y, b.y), flip |= SDL_FLIP_VERTICAL;
    SDL_Rect src{static_cast<int>(std::lround(a.x * tw)), static_cast<int>(std::lround(a.y * th)), 0, 0};
    src.w = std::max(1, static_cast<int>(std::lround(b.x * tw)) - src.x);
    src.h = std::max(1, static_cast<int>(std::lround(b.y * th)) - src.y);
    copyRect(texture, src, dst, v[0].color, mode, static_cast<SDL_RendererFlip>(flip));
    return true;
}

bool SdlContext::fillEllipse(const Bounds& localBox, int quarter, float innerRatio, Color color,
                             BlendMode blend) {
    if (std::fabs(transform.b) > 1e-6f || std::fabs(transform.c) > 1e-6f || transform.a <= 0 ||
        transform.d <= 0)
        return false;
    Bounds b = transformBounds(transform, localBox);
    int dw = static_cast<int>(std::lround(b.width())), dh = static_cast<int>(std::lround(b.height()));
    if (dw <= 0 || dh <= 0) return true;
    if (dw > 4096 || dh > 4096) return false;
    // Rings are drawn at their exact pixel size, so the copy is never stretched.
    const int fw = quarter < 0 ? dw : 2 * dw, fh = quarter < 0 ? dh : 2 * dh;
    const float ratio = std::clamp(innerRatio, 0.0f, 1.0f);
    SDL_BlendMode mode = sdlBlend(blend, true);
    const bool premultiply = blend == BlendMode::Screen && mode != SDL_BLENDMODE_ADD;
    float a = color.a;
    // Colour and alpha are baked into the ring's pixels, which the software renderer copies
    // several times faster than it tints.
    SDL_Color c = premultiply
                      ? SDL_Color{channel(color.r * a), channel(color.g * a), channel(color.b * a), 255}
                      : SDL_Color{channel(color.r), channel(color.g), channel(color.b), channel(a)};
    // A fading ring is a new colour each frame: those are made for their frame and not kept.
    const std::string shape = "ring" + keyOf(fw, fh, static_cast<int>(std::lround(ratio * 1000)));
    Passing passing;
    const Tex& ringTex = pixelsFor(shape + keyOf(c), lastSizes_[shape], passing,
                                   [&] { return ringSurface(fw, fh, ratio, c); });
    if (!ringTex.valid()) return false;
    SDL_Rect src{0, 0, fw, fh};
    if (quarter >= 0) src = {quarter == 1 || quarter == 2 ? dw : 0, quarter >= 2 ? dh : 0, dw, dh};
    SDL_FRect dst{b.xMin, b.yMin, static_cast<float>(dw), static_cast<float>(dh)};
    scratch_.assign({SDL_Vertex{{dst.x, dst.y}, c, {}}, SDL_Vertex{{dst.x + dst.w, dst.y + dst.h}, c, {}}});
    markDirty(scratch_);
    if (ringTex.surface && (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_NONE)) {
        if (SDL_Surface* target = directTarget()) {
            // Laid over straight, clear runs skipped; a quarter by keeping to its box.
            const int x = static_cast<int>(std::round(dst.x)), y = static_cast<int>(std::round(dst.y));
            const SDL_Rect area = intersect(drawableArea(), SDL_Rect{x, y, dw, dh});
            if (area.w > 0 && area.h > 0)
                copyPixels(target, area, ringTex.surface, x - src.x, y - src.y, mode == SDL_BLENDMODE_BLEND,
                           mode == SDL_BLENDMODE_BLEND ? runsOf(ringTex) : nullptr);
            return true;
        }
    }
    SDL_Texture* ring = textureOf(ringTex);
    if (!ring) return false;
    copyRect(ring, src, dst, SDL_Color{255, 255, 255, 255}, mode, SDL_FLIP_NONE);
    return true;
}

bool SdlContext::vignetteSteps(VignetteShades& vs, const SDL_Rect& area, const Bounds& b) {
    if (!vs.steps.empty() && vs.area.x == area.x && vs.area.y == area.y && vs.area.w == area.w &&
        vs.area.h == area.h && vs.box.xMin == b.xMin && vs.box.yMin == b.yMin && vs.box.xMax == b.xMax &&
        vs.box.yMax == b.yMax)
        return false;
    // Squared distance from the centre, half of it from each axis, 1 at the corners.
    std::vector<float> across(area.w);
    for (int x = 0; x < area.w; ++x) {
        float u = ((area.x + x + 0.5f) - b.xMin) / b.width() * 2 - 1;
        across[x] = u * u / 2;
    }
    vs.area = area, vs.box = b;
    vs.steps.resize(static_cast<size_t>(area.w) * area.h);
    for (int y = 0; y < area.h; ++y) {
        float v = ((area.y + y + 0.5f) - b.yMin) / b.height() * 2 - 1;
        float down = v * v / 2;
        std::uint16_t* row = vs.steps.data() + static_cast<size_t>(y) * area.w;
        for (int x = 0; x < area.w; ++x)
            row[x] = static_cast<std::uint16_t>(std::min(across[x] + down, 1.0f) * (kVignetteSteps - 1));
    }
    return true;
}

bool SdlContext::vignetteTable(VignetteShades& vs, float radius, float strength) {
    if (vs.radius == radius && vs.strength == strength) return false;
    vs.radius = radius, vs.strength = strength;
    for (int i = 0; i < kVignetteSteps; ++i) {
        float d = std::sqrt(static_cast<float>(i) / (kVignetteSteps - 1));
        vs.table[i] = static_cast<std::uint16_t>(
            std::min(256l, std::lround((1 - vignetteShade(d, radius) * strength) * 256)));
    }
    return true;
}

bool SdlContext::darkenVignette(const Bounds& localBox, float radius) {
    clearIfPending();
    if (!baseSurface_ || depth_ > 0 || !recordings_.empty() || std::fabs(transform.b) > 1e-6f ||
        std::fabs(transform.c) > 1e-6f)
        return false;
    Bounds b = transformBounds(transform, localBox);
    if (b.width() < 1 || b.height() < 1) return true;
    SDL_Rect area{static_cast<int>(std::floor(b.xMin)), static_cast<int>(std::floor(b.yMin)), 0, 0};
    area.w = static_cast<int>(std::ceil(b.xMax)) - area.x;
    area.h = static_cast<int>(std::ceil(b.yMax)) - area.y;
    area = intersect(
        area, SDL_Rect{0, 0, std::min(targetW_, baseSurface_->w), std::min(targetH_, baseSurface_->h)});
    if (!clips_.empty()) area = intersect(area, clips_.back());
    if (area.w <= 0 || area.h <= 0) return true;
    // Multiplying the drawn pixels in place is what a black overlay of that alpha does, at a
    // fraction of the cost of blending a full-screen mesh in software.
    SDL_RenderFlush(renderer_);
    // A fade changes only the alpha: each pixel's place on the shading curve stays, and only
    // the curve's steps are worked out again.
    const float strength = std::min(alpha, 1.0f);
    VignetteShades& vs = vignette_;
    const bool moved = vignetteSteps(vs, area, b);
    const bool fresh = vignetteTable(vs, radius, strength) || moved;
    vs.lastUsed = frame_;
    SDL_LockSurface(baseSurface_);
    auto rowAt = [&](int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(baseSurface_->pixels) +
                                         (area.y + y) * baseSurface_->pitch) +
               area.x;
    };
    const size_t rowBytes = static_cast<size_t>(area.w) * sizeof(Uint32);
    // The same pixels beneath as last frame (a still background): last frame's result.
    bool same = !vs.before.empty() && !fresh;
    for (int y = 0; y < area.h && same; ++y)
        same = std::memcmp(rowAt(y), vs.before.data() + static_cast<size_t>(y) * area.w, rowBytes) == 0;
    if (same) {
        for (int y = 0; y < area.h; ++y)
            std::memcpy(rowAt(y), vs.after.data() + static_cast<size_t>(y) * area.w, rowBytes);
        SDL_UnlockSurface(baseSurface_);
        return true;
    }
    // Kept only while the shading holds still; a pulsing vignette would never reuse them.
    const bool keep = !fresh;
    if (keep)
        vs.before.resize(static_cast<size_t>(area.w) * area.h);
    else
        vs.before.clear(), vs.after.clear();
    for (int y = 0; y < area.h; ++y) {
        const std::uint16_t* step = vs.steps.data() + static_cast<size_t>(y) * area.w;
        Uint32* row = rowAt(y);
        if (keep) std::memcpy(vs.before.data() + static_cast<size_t>(y) * area.w, row, rowBytes);
        for (int x = 0; x < area.w; ++x) row[x] = darkened(row[x], vs.table[step[x]]);
    }
    if (keep) {
        vs.after.resize(vs.before.size());
        for (int y = 0; y < area.h; ++y)
            std::memcpy(vs.after.data() + static_cast<size_t>(y) * area.w, rowAt(y), rowBytes);
    }
    SDL_UnlockSurface(baseSurface_);
    return true;
}

bool SdlContext::drawVignettedImage(const std::string& file, const ImageFrame& frame, const Bounds& localBox,
                                    Color tint, BlendMode blend, float radius) {
    // Only the plain case: a whole opaque image, untinted, unturned, at full strength, drawn
    // straight into the headless target.
    if (!software_ || blend != BlendMode::Normal || frame.w != 0 || alpha < 1 || tint.r != 1 || tint.g != 1 ||
        tint.b != 1 || tint.a != 1)
        return false;
    if (std::fabs(transform.b) > 1e-6f || std::fabs(transform.c) > 1e-6f || transform.a <= 0 ||
        transform.d <= 0)
        return false;
    const Tex& tex = image(file);
    if (&tex == &placeholder_ || !(tex.surface || tex.dropped) || !tex.opaque) return false;
    const Bounds b = transformBounds(transform, localBox);
    const int x = static_cast<int>(std::round(b.xMin)), y = static_cast<int>(std::round(b.yMin));
    const int dw = static_cast<int>(std::lround(b.width())), dh = static_cast<int>(std::lround(b.height()));
    if (dw <= 0 || dh <= 0 || dw > 4096 || dh > 4096) return false;
    // Whole-pixel boxes only, so the shading lands on exactly the pixels it would otherwise.
    if (b.xMin != x || b.yMin != y || b.width() != dw || b.height() != dh) return false;
    const std::string key = keyOf(tex.serial, x, y, dw, dh, radius);
    // Covering the whole target, this copy is the frame's clear as well (and should it fail
    // below, the image drawn the usual way covers it just the same).
    const SDL_Rect whole{0, 0, std::min(targetW_, baseSurface_ ? baseSurface_->w : 0),
                         std::min(targetH_, baseSurface_ ? baseSurface_->h : 0)};
    if (frameBlank() && clips_.empty() && depth_ == 0 && x <= 0 && y <= 0 && x + dw >= whole.w &&
        y + dh >= whole.h)
        clearPending_ = false, restorePending_ = false;
    // Within a kept image it is left to the image and a vignette overlay, as ever.
    SDL_Surface* target = recordings_.empty() ? directTarget() : nullptr;
    if (!target) return false;
    const UvCorners asItIs{{0, 0}, {1, 0}, {0, 1}};
    const Tex& plain = cachedPixels(keyOf(tex.serial, asItIs, dw, dh),
                                    [&] { return resample(sourceOf(tex), asItIs, dw, dh); });
    dropSource(tex);
    if (!plain.surface) return false;
    VignetteShades& vs = imageShades_;
    vs.lastUsed = frame_;
    if (vs.shaded != key) {
        vignetteSteps(vs, SDL_Rect{x, y, dw, dh}, b);
        vignetteTable(vs, radius, 1);
        vs.after.resize(static_cast<size_t>(dw) * dh);
        for (int yy = 0; yy < dh; ++yy) {
            const Uint32* from =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(plain.surface->pixels) +
                                                static_cast<size_t>(yy) * plain.surface->pitch);
            const std::uint16_t* step = vs.steps.data() + static_cast<size_t>(yy) * dw;
            Uint32* to = vs.after.data() + static_cast<size_t>(yy) * dw;
            for (int xx = 0; xx < dw; ++xx) to[xx] = darkened(from[xx], vs.table[step[xx]]);
        }
        vs.shaded = key;
    }
    const SDL_Rect area = intersect(drawableArea(), SDL_Rect{x, y, dw, dh});
    for (int yy = area.y; yy < area.y + area.h; ++yy)
        std::memcpy(reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                              static_cast<size_t>(yy) * target->pitch) +
                        area.x,
                    vs.after.data() + static_cast<size_t>(yy - y) * dw + (area.x - x),
                    static_cast<size_t>(area.w) * sizeof(Uint32));
    return true;
}

void SdlContext::drawMesh(const Mesh& mesh, BlendMode blend) {
    submit(nullptr, mesh, blend, nullptr);
}

void SdlContext::drawImageMesh(const std::string& file, const ImageFrame& frame, const Mesh& mesh,
                               BlendMode blend) {
    const Tex& t = image(file);
    if (!t.valid()) return;
    // A placeholder shows whole, whatever frame was asked for.
    submit(&t, mesh, blend, &t == &placeholder_ ? nullptr : &frame);
}

void SdlContext::pushClip(const Bounds& localBox) {
    Bounds b = transformBounds(transform, localBox);
    SDL_Rect r{static_cast<int>(std::lround(b.xMin)), static_cast<int>(std::lround(b.yMin)), 0, 0};
    r.w = std::max(0, static_cast<int>(std::lround(b.xMax)) - r.x);
    r.h = std::max(0, static_cast<int>(std::lround(b.yMax)) - r.y);
    r = intersect(r, clips_.empty() ? currentBounds() : clips_.back());
    // SDL treats an empty clip rect as no clip at all; keep a one-pixel box off the target instead.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    clips_.push_back(r);
    SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void SdlContext::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    if (clips_.empty())
        SDL_RenderSetClipRect(renderer_, nullptr);
    else
        SDL_RenderSetClipRect(renderer_, &clips_.back());
}

SDL_Rect SdlContext::currentBounds() const {
    if (!recordings_.empty() && recordings_.back().depth == depth_)
        return {0, 0, recordings_.back().w, recordings_.back().h};
    return {0, 0, targetW_, targetH_};
}

bool SdlContext::isClippedAway(const Bounds& localBox) const {
    const Bounds b = transformBounds(transform, localBox);
    const SDL_Rect r = clips_.empty() ? currentBounds() : clips_.back();
    // A pixel of slack for the renderer's own rounding.
    return b.xMax < r.x - 1 || b.yMax < r.y - 1 || b.xMin > r.x + r.w + 1 || b.yMin > r.y + r.h + 1;
}

SdlContext::Kept SdlContext::drawKeptScreen(const void* id, std::uint64_t signature) {
    screenAsked_ = false;
    if (!frameBlank() || !clips_.empty() || !directReady()) return Kept::Unavailable;
    const bool same = screen_.id == id && screen_.signature == signature && screen_.transform == transform &&
                      screen_.alpha == alpha && screen_.w == baseSurface_->w && screen_.h == baseSurface_->h;
    if (same && !screen_.pixels.empty()) {
        screen_.lastUsed = frame_;
        // Put back by the first thing drawn next (clearIfPending), unless that is the backdrop
        // kept with it.
        restorePending_ = true;
        return Kept::Drawn;
    }
    if (!same) {
        screen_ = KeptScreen{};
        screen_.id = id, screen_.signature = signature, screen_.transform = transform, screen_.alpha = alpha;
        screen_.w = baseSurface_->w, screen_.h = baseSurface_->h;
    }
    screen_.lastUsed = frame_;
    screenAsked_ = true;
    return Kept::Missing;
}

void SdlContext::keepScreen() {
    if (!screenAsked_) return;
    screenAsked_ = false;
    // Anything left layered or clipped means the drawing did not finish as it began.
    if (!clips_.empty() || !directReady()) return;
    if (!screen_.seenOnce) {
        screen_.seenOnce = true;
        return;
    }
    clearIfPending();
    SDL_RenderFlush(renderer_);
    copyScreen(screen_.pixels, false);
}

void SdlContext::copyScreen(std::vector<Uint32>& pixels, bool toScreen) {
    const int w = screen_.w, h = screen_.h;
    const size_t rowBytes = static_cast<size_t>(w) * sizeof(Uint32);
    if (!toScreen) pixels.resize(static_cast<size_t>(w) * h);
    auto* base = static_cast<Uint8*>(baseSurface_->pixels);
    for (int y = 0; y < h; ++y) {
        Uint8* row = base + static_cast<size_t>(y) * baseSurface_->pitch;
        Uint32* kept = pixels.data() + static_cast<size_t>(y) * w;
        if (toScreen)
            std::memcpy(row, kept, rowBytes);
        else
            std::memcpy(kept, row, rowBytes);
    }
}

bool SdlContext::fillOverKeptScreen(const SDL_Rect& box, SDL_Color color, bool multiply) {
    const SDL_Rect area = intersect(drawableArea(), box);
    if (static_cast<long>(std::max(area.w, 0)) * std::max(area.h, 0) < kLargeFill) return false;
    KeptScreen::Fill& f = screen_.fill;
    const FillKey key{area, color, multiply};
    const bool same = f.key == key;
    restorePending_ = false;
    clearPending_ = false;
    SDL_RenderFlush(renderer_);
    if (same && !f.pixels.empty()) {
        copyScreen(f.pixels, true);
        return true;
    }
    if (!same) {
        f = KeptScreen::Fill{};
        f.key = key;
    }
    copyScreen(screen_.pixels, true);
    if (multiply)
        multiplyFill(baseSurface_, area, area, color);
    else
        blendFill(baseSurface_, area, area, color);
    // Taken the second frame running, like the screen itself: a fading backdrop costs no copies.
    if (f.seenOnce)
        copyScreen(f.pixels, false);
    else
        f.seenOnce = true;
    return true;
}

void SdlContext::fillOnce(SDL_Surface* target, const SDL_Rect& box, SDL_Color color, bool multiply) {
    const SDL_Rect area = intersect(drawableArea(), box);
    if (area.w <= 0 || area.h <= 0) return;
    // Small fills are cheap; only a large one (a screen's dimming backdrop) is worth comparing.
    auto fill = [&] {
        if (multiply)
            multiplyFill(target, area, area, color);
        else
            blendFill(target, area, area, color);
    };
    if (static_cast<long>(area.w) * area.h < kLargeFill || target != baseSurface_) return fill();
    auto rowAt = [&](int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                         static_cast<size_t>(area.y + y) * target->pitch) +
               area.x;
    };
    const size_t rowBytes = static_cast<size_t>(area.w) * sizeof(Uint32);
    const FillKey key{area, color, multiply};
    LargeFill* slot = nullptr;
    for (LargeFill& f : largeFills_)
        if (f.key == key) slot = &f;
    // The same pixels beneath as when last filled: what they became then.
    bool hit = slot && slot->before.size() == static_cast<size_t>(area.w) * area.h;
    for (int y = 0; y < area.h && hit; ++y)
        hit = std::memcmp(rowAt(y), slot->before.data() + static_cast<size_t>(y) * area.w, rowBytes) == 0;
    if (hit) {
        for (int y = 0; y < area.h; ++y)
            std::memcpy(rowAt(y), slot->after.data() + static_cast<size_t>(y) * area.w, rowBytes);
        slot->lastUsed = frame_;
        return;
    }
    if (!slot) {
        // One remembered, a screen's backdrop: two full frames of pixels a fill already, for
        // the little a hit saves over filling again. Taken the second frame the fill is seen,
        // so one that moves every frame costs no copies.
        slot = largeFills_.empty() ? &largeFills_.emplace_back() : &largeFills_.front();
        slot->key = key;
        slot->before.clear(), slot->after.clear();
        slot->lastUsed = frame_;
        return fill();
    }
    slot->lastUsed = frame_;
    slot->before.resize(static_cast<size_t>(area.w) * area.h);
    for (int y = 0; y < area.h; ++y)
        std::memcpy(slot->before.data() + static_cast<size_t>(y) * area.w, rowAt(y), rowBytes);
    fill();
    slot->after.resize(slot->before.size());
    for (int y = 0; y < area.h; ++y)
        std::memcpy(slot->after.data() + static_cast<size_t>(y) * area.w, rowAt(y), rowBytes);
}

}  // namespace engine

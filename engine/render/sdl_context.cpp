// The drawing core: frames begun and ended, the frame's clear, targets and clips, meshes
// submitted, and the fast path that draws an axis-aligned quad as a fill or a copy straight
// into the target's pixels. Caches, effects, masks and kept pictures have files of their own.

#include "engine/render/sdl_context.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <variant>

#include "engine/render/context_helpers.h"
#include "engine/render/pixel_rows.h"
#include "engine/render/raster.h"

namespace engine {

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
    takeResampled(true);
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
    if (!clearPending_ || making_) return;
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

void SdlContext::keep(const TargetRows& rows, std::vector<Uint32>& into) {
    if (into.capacity() < rows.size() && spare_.capacity() >= rows.size()) {
        std::vector<Uint32> spare = std::exchange(spare_, {});
        recycle(into);
        into = std::move(spare);
    }
    rows.keep(into);
}

void SdlContext::recycle(std::vector<Uint32>& pixels) {
    std::vector<Uint32> gone = std::exchange(pixels, {});
    // The larger of the two is kept.
    if (gone.capacity() < static_cast<size_t>(kLargeFill) || gone.capacity() <= spare_.capacity()) return;
    gone.clear();
    spare_ = std::move(gone);
}

void SdlContext::dropKeptScreen() {
    recycle(screen_.pixels);
    recycle(screen_.fill.pixels);
    screen_ = KeptScreen{};
}

void SdlContext::dropFrozen() {
    recycle(frozen_.pixels);
    frozen_ = FrozenLayer{};
}

void SdlContext::endFrame() {
    clearIfPending();
    while (depth_ > 0) endMask(BlendMode::Normal);
    // A screen not asked for this frame is let go: what kept it has gone or changed.
    if (screen_.lastUsed != frame_ && screen_.id) dropKeptScreen();
    if (frozen_.lastUsed != frame_ && frozen_.id) dropFrozen();
    recycle(beneath_);  // wanted only the frame a change begins
    // What a kept screen or kept image was drawn from is not drawn while it is shown, so only
    // what has not been drawn for a while goes.
    const long long frameBytes = 4ll * targetW_ * targetH_;
    trimCache(scaled_, frame_, 4 * frameBytes, scaledUsed_);
    trimCache(images_, frame_, 4 * frameBytes, imagesUsed_);
    if (frame_ % 60 == 0) {
        std::erase_if(lastSizes_, [&](const auto& entry) { return entry.second.frame < frame_ - 1; });
        // What large fills and vignettes last covered, let go once they are no longer drawn.
        std::erase_if(largeFills_, [&](LargeFill& f) {
            if (frame_ - f.lastUsed <= kKeepFrames) return false;
            recycle(f.before), recycle(f.after);
            return true;
        });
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
    if (making_) return;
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
        if (making_ && !makingLook_ && !asItIs && deferResample(*tex, uv, dw, dh)) return true;
        // A size the image takes for one frame only (a size tween, a pulse) is not kept.
        Passing passing;
        const Tex& exact = asItIs ? *tex
                                  : pixelsFor(keyOf(tex->serial, uv, dw, dh), lastSizes_[keyOf(tex->serial)],
                                              passing, [&] { return resample(sourceOf(*tex), uv, dw, dh); });
        if (!asItIs) dropSource(*tex);
        if (!exact.valid()) return false;
        // An opaque image at full strength covers what is beneath: a straight copy will do.
        if (tex->opaque && mode == SDL_BLENDMODE_BLEND && v[0].color.a == 255) mode = SDL_BLENDMODE_NONE;
        if (making_) {
            // Its first blend would work out its alpha runs: done now.
            if (mode == SDL_BLENDMODE_BLEND) runsOf(exact);
            return true;
        }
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

bool SdlContext::drawEffect(const Effect& effect) {
    struct Draw {
        SdlContext& ctx;
        bool operator()(const EllipseFill& e) const { return ctx.fillEllipse(e); }
        bool operator()(const VignetteDarkening& e) const { return ctx.darkenVignette(e); }
        bool operator()(const VignettedImage& e) const { return ctx.drawVignettedImage(e); }
    };
    return std::visit(Draw{*this}, effect);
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

}  // namespace engine

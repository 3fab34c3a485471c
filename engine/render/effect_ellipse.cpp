// The ellipse and ring effect: a solid ellipse, a quarter of one or a ring, made once at the
// exact pixel size it covers (its colour baked in) and copied in, never stretched.

#include <algorithm>
#include <cmath>

#include "engine/render/context_helpers.h"
#include "engine/render/raster.h"
#include "engine/render/sdl_context.h"

namespace engine {

bool SdlContext::fillEllipse(const EllipseFill& e) {
    const auto& [localBox, quarter, innerRatio, color, blend] = e;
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
    if (making_) {
        if (mode == SDL_BLENDMODE_BLEND) runsOf(ringTex);
        return true;
    }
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

}  // namespace engine

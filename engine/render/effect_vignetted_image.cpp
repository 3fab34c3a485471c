// The vignetted image effect: a screen's background image with its vignette over it, shaded
// once for each radius it takes and copied in whole while the radius holds.

#include <cmath>

#include "engine/render/context_helpers.h"
#include "engine/render/pixel_rows.h"
#include "engine/render/raster.h"
#include "engine/render/sdl_context.h"

namespace engine {

bool SdlContext::drawVignettedImage(const VignettedImage& e) {
    const auto& [file, frame, localBox, tint, blend, radius] = e;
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
    TargetRows(target, area).put(vs.after.data() + static_cast<size_t>(area.y - y) * dw + (area.x - x), dw);
    return true;
}

}  // namespace engine

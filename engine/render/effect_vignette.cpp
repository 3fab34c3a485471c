// The vignette effect: what is already drawn under a box is darkened in place along the
// shading curve, which a black overlay of that alpha would do at many times the cost; over the
// same pixels as last frame it puts back last frame's result.

#include <algorithm>
#include <cmath>

#include "engine/display/geometry.h"
#include "engine/render/context_helpers.h"
#include "engine/render/pixel_rows.h"
#include "engine/render/sdl_context.h"

namespace engine {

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

bool SdlContext::darkenVignette(const VignetteDarkening& e) {
    const auto& [localBox, radius] = e;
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
    const TargetRows rows(baseSurface_, area);
    // The same pixels beneath as last frame (a still background): last frame's result.
    if (!vs.before.empty() && !fresh && rows.same(vs.before)) {
        rows.put(vs.after);
        SDL_UnlockSurface(baseSurface_);
        return true;
    }
    // Kept only while the shading holds still; a pulsing vignette would never reuse them.
    const bool keep = !fresh;
    if (keep)
        vs.before.resize(rows.size());
    else
        vs.before.clear(), vs.after.clear();
    for (int y = 0; y < area.h; ++y) {
        const std::uint16_t* step = vs.steps.data() + static_cast<size_t>(y) * area.w;
        Uint32* row = rows.row(y);
        if (keep) rows.keepRow(y, vs.before.data());
        for (int x = 0; x < area.w; ++x) row[x] = darkened(row[x], vs.table[step[x]]);
    }
    if (keep) rows.keep(vs.after);
    SDL_UnlockSurface(baseSurface_);
    return true;
}

}  // namespace engine

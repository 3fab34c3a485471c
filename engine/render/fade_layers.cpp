// Fading layers: a scene in a change is drawn whole at full alpha and mixed with what lies
// beneath in one pass, the scene being left kept as one picture; a frame of a cross-fade then
// costs one drawing of the scene entering (often a copy of its kept screen) and one mix.

#include <algorithm>
#include <cmath>

#include "engine/render/pixel_rows.h"
#include "engine/render/sdl_context.h"

namespace engine {

namespace {

// Each row of the target becomes a * wa + b * wb (weights of 256, together at most 256), opaque;
// `a` or `b` null stands for the target's own row. Red and blue go in one product: neither
// half can carry into the other.
void mix(SDL_Surface* target, const Uint32* a, unsigned wa, const Uint32* b, unsigned wb) {
    const int w = target->w;
    const TargetRows rows(target);
    if (wa == 256 && wb == 0) {
        // Wholly the one picture (a frozen one held before its fade starts): a copy, or nothing.
        if (a) rows.put(a, static_cast<size_t>(w));
        return;
    }
    for (int y = 0; y < target->h; ++y) {
        Uint32* out = rows.row(y);
        const Uint32* pa = a ? a + static_cast<size_t>(y) * w : out;
        const Uint32* pb = b ? b + static_cast<size_t>(y) * w : out;
        for (int x = 0; x < w; ++x) {
            const Uint32 p = pa[x], q = pb[x];
            const Uint32 rb =
                (((p & 0x00FF00FFu) * wa + (q & 0x00FF00FFu) * wb + 0x00800080u) >> 8) & 0x00FF00FFu;
            const Uint32 g =
                (((p & 0x0000FF00u) * wa + (q & 0x0000FF00u) * wb + 0x00008000u) >> 8) & 0x0000FF00u;
            out[x] = 0xFF000000u | rb | g;
        }
    }
}

unsigned weightOf(float alpha) {
    return static_cast<unsigned>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 256));
}

}  // namespace

RenderContext::Kept SdlContext::beginFadeLayer(const void* id, bool frozen) {
    if (fade_.open || !clips_.empty() || !directReady()) return Kept::Unavailable;
    fade_ = OpenFade{};
    fade_.open = true;
    auto holdsPicture = [&] {
        return frozen_.id == id && frozen_.w == baseSurface_->w && frozen_.h == baseSurface_->h &&
               !frozen_.pixels.empty();
    };
    if (frozen && !holdsPicture() && framesFollow_ && lastFrameWhole_ && frameBlank() && !restorePending_) {
        // The frame starts on the last one, the scene as it stood when its fade began: that
        // picture is kept as it is, rather than drawing the scene again to make it.
        dropFrozen();
        frozen_ = FrozenLayer{id, baseSurface_->w, baseSurface_->h, frame_, {}};
        keep(TargetRows(baseSurface_), frozen_.pixels);
    }
    if (frozen && holdsPicture()) {
        frozen_.lastUsed = frame_;
        fade_.kept = true;
        // First in the frame it waits to be mixed with whatever comes next; later it is laid
        // over what is there.
        fade_.under = frameBlank() && !restorePending_ ? Under::Black : Under::Target;
        return Kept::Drawn;
    }
    if (frozenWeight_ >= 0) {
        fade_.under = Under::Frozen;
    } else if (frameBlank() && !restorePending_) {
        fade_.under = Under::Black;
    } else {
        // What is beneath is set aside, and the layer starts on a fresh frame of its own, so
        // it may put back its kept screen.
        clearIfPending();
        SDL_RenderFlush(renderer_);
        keep(TargetRows(baseSurface_), beneath_);
        clearPending_ = true, restorePending_ = false;
        fade_.under = Under::Beneath;
    }
    // Kept from its first frame, unless the frozen picture in hand is still to be mixed.
    fade_.freeze = frozen && fade_.under != Under::Frozen;
    if (fade_.freeze) {
        dropFrozen();
        frozen_ = FrozenLayer{id, baseSurface_->w, baseSurface_->h, frame_, {}};
    }
    return Kept::Missing;
}

void SdlContext::endFadeLayer(float alpha) {
    if (!fade_.open) return;
    const OpenFade layer = fade_;
    fade_ = OpenFade{};
    const unsigned w = weightOf(alpha);
    if (layer.kept && layer.under == Under::Black) {
        frozenWeight_ = static_cast<int>(w);
        return;
    }
    clearIfPending();
    SDL_RenderFlush(renderer_);
    if (layer.kept) {
        mix(baseSurface_, frozen_.pixels.data(), w, nullptr, 256 - w);
        return;
    }
    if (layer.freeze) keep(TargetRows(baseSurface_), frozen_.pixels);
    switch (layer.under) {
        case Under::Black:
            mix(baseSurface_, nullptr, w, nullptr, 0);
            break;
        case Under::Frozen:
            mix(baseSurface_, nullptr, w, frozen_.pixels.data(),
                static_cast<unsigned>(frozenWeight_) * (256 - w) / 256);
            frozenWeight_ = -1;
            break;
        case Under::Target:
            break;
        case Under::Beneath:
            mix(baseSurface_, nullptr, w, beneath_.data(), 256 - w);
            break;
    }
}

void SdlContext::flushFrozen() {
    const unsigned w = static_cast<unsigned>(frozenWeight_);
    frozenWeight_ = -1;
    SDL_RenderFlush(renderer_);
    mix(baseSurface_, frozen_.pixels.data(), w, nullptr, 0);
}

}  // namespace engine

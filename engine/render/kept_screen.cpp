// The kept screen and large fills: what the first thing a frame draws leaves on the screen,
// and what a large translucent fill (an overlay's dimming backdrop) makes of the pixels it
// covers, are put back as they were while nothing about them changes.

#include <algorithm>

#include "engine/render/context_helpers.h"
#include "engine/render/pixel_rows.h"
#include "engine/render/raster.h"
#include "engine/render/sdl_context.h"

namespace engine {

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
        dropKeptScreen();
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
    const TargetRows rows(baseSurface_, SDL_Rect{0, 0, screen_.w, screen_.h});
    if (toScreen)
        rows.put(pixels);
    else
        keep(rows, pixels);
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
        recycle(f.pixels);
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
    const TargetRows rows(target, area);
    const FillKey key{area, color, multiply};
    LargeFill* slot = nullptr;
    for (LargeFill& f : largeFills_)
        if (f.key == key) slot = &f;
    // The same pixels beneath as when last filled: what they became then.
    const bool same = slot && !slot->before.empty() && rows.same(slot->before);
    if (same && !slot->after.empty()) {
        rows.put(slot->after);
        slot->lastUsed = frame_;
        return;
    }
    if (!slot || slot->seen < 2) {
        // One remembered, a screen's backdrop: two full frames of pixels a fill already, for
        // the little a hit saves over filling again. Taken the third frame the fill is seen, so
        // one that moves every frame costs no copies, nor one in a scene fading in: from its
        // second frame that is put back whole.
        if (!slot) {
            slot = largeFills_.empty() ? &largeFills_.emplace_back() : &largeFills_.front();
            slot->key = key, slot->seen = 0;
            recycle(slot->before), recycle(slot->after);
        }
        ++slot->seen;
        slot->lastUsed = frame_;
        return fill();
    }
    slot->lastUsed = frame_;
    // Taken over two frames, what lies beneath and then, if that held, what the fill makes of
    // it: one copy a frame rather than two at once.
    if (same) {
        fill();
        keep(rows, slot->after);
        return;
    }
    recycle(slot->after);
    keep(rows, slot->before);
    fill();
}

}  // namespace engine

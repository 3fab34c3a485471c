// The kept screen and large fills: what the first thing a frame draws leaves on the screen,
// and what a large translucent fill (an overlay's dimming backdrop) makes of the pixels it
// covers, are put back as they were while nothing about them changes.

#include <algorithm>
#include <cstring>

#include "engine/render/context_helpers.h"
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

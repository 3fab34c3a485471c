// The pixel cache: an image resampled to the very size it covers, or a ring made at its own,
// kept under a key of what was made while it is drawn; a size or colour taken for one frame
// only (a tween, a fade) is made for that frame and not kept.

#include "engine/render/sdl_context.h"

namespace engine {

const SdlContext::Tex& SdlContext::cachedPixels(const std::string& key,
                                                const std::function<SDL_Surface*()>& make) {
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        Tex t;
        t.serial = nextSerial_++;
        holdMade(t, make());
        it = scaled_.emplace(key, t).first;
    }
    it->second.lastUsed = frame_;
    if (makingLook_ && !it->second.pinned) {
        it->second.pinned = true;
        pinned_.push_back(key);
    }
    return it->second;
}

const SdlContext::Tex& SdlContext::pixelsFor(const std::string& key, LastSize& last, Passing& passing,
                                             const std::function<SDL_Surface*()>& make) {
    auto hit = scaled_.find(key);
    if (hit != scaled_.end()) {
        hit->second.lastUsed = frame_;
        last.key = key, last.frame = frame_;
        return hit->second;
    }
    // Made ahead of the frame that draws it, it is kept for that frame.
    const bool changing = !making_ && last.frame == frame_ - 1 && last.key != key;
    last.key = key, last.frame = frame_;
    if (!changing) return cachedPixels(key, make);
    holdMade(passing.tex, make());
    return passing.tex;
}

void SdlContext::holdMade(Tex& t, SDL_Surface* made) {
    if (!made) return;
    t.w = made->w, t.h = made->h;
    // Kept for copying straight into a headless target, the texture made if need be.
    if (software_ && made->format->format == SDL_PIXELFORMAT_ARGB8888) {
        keepPixels(t, made);
    } else {
        t.texture = SDL_CreateTextureFromSurface(renderer_, made);
        SDL_FreeSurface(made);
    }
}

}  // namespace engine

#pragma once
// Small helpers the SdlContext's files share: colour channels, pixel boxes, cache keys and
// the vignette's darkening.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

inline Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// The overlap of two boxes; empty (all zero) when they do not meet.
inline SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

// A cache key of the bytes of each value in turn (a struct's would take in its padding too,
// whose bytes are anything).
template <class... T>
std::string keyOf(const T&... values) {
    std::string key;
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    return key;
}

// Each channel of p times k / 256 (256 leaves it as it is), as a vignette shades. Red and blue
// scale together in one product, green in another: a channel times at most 256 stays within
// its own 16 bits.
inline Uint32 darkened(Uint32 p, Uint32 k) {
    const Uint32 rb = (((p & 0x00FF00FFu) * k) >> 8) & 0x00FF00FFu;
    const Uint32 g = (((p & 0x0000FF00u) * k) >> 8) & 0x0000FF00u;
    return (p & 0xFF000000u) | rb | g;
}

}  // namespace engine

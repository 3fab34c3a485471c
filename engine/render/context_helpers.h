#pragma once
// Small helpers the SdlContext's files share: colour channels, pixel boxes and cache keys.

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

}  // namespace engine

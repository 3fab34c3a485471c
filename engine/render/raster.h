#pragma once
// CPU pixel work for the software renderer, whose own stretching and triangle filling are
// slow: images resampled once to the exact pixels they cover, and anti-aliased rings.

#include <SDL.h>

namespace engine {

struct UvCorners {
    SDL_FPoint topLeft, topRight, bottomLeft;  // texture coordinates 0..1 at those corners
};

// A w x h ARGB surface sampling source bilinearly along the corners' mapping (so scaling,
// flips and quarter turns all come out as a plain copy). nullptr on failure.
SDL_Surface* resample(SDL_Surface* source, const UvCorners& uv, int w, int h);

// A w x h ellipse in one colour, its coverage multiplying the colour's alpha; innerRatio > 0
// cuts a hole of that fraction of the radius, making a ring.
SDL_Surface* ringSurface(int w, int h, float innerRatio, SDL_Color color);

}  // namespace engine

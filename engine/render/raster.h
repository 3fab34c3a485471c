#pragma once
// CPU pixel work for the software renderer, whose own stretching and triangle filling are
// slow: images resampled once to the exact pixels they cover, and anti-aliased rings.

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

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

// Straight into ARGB8888 pixels, keeping to `area` (already inside dst), with the same
// arithmetic as the software renderer's own blending, which does them several times slower.

// Sets the part of the box within area to one colour as it is, alpha and all. Plain stores:
// the library's own fill bypasses the cache, and the pixels it fills are read again at once by
// whatever is drawn over them.
void solidFill(SDL_Surface* dst, const SDL_Rect& area, const SDL_Rect& box, SDL_Color color);

// Covers the part of a w x h box at (x, y) within area with one colour at alpha a over what is there.
void blendFill(SDL_Surface* dst, const SDL_Rect& area, const SDL_Rect& box, SDL_Color color);

// Adds one colour, scaled by its alpha, to the part of the box within area, each channel at
// most 255 and the alpha beneath kept, as the renderer's additive fill does.
void addFill(SDL_Surface* dst, const SDL_Rect& area, const SDL_Rect& box, SDL_Color color);

// Multiplies the part of the box within area by one colour, as the renderer's multiply mode
// fills it: each channel times the colour's plus what the colour's alpha leaves of it, at most
// 255.
void multiplyFill(SDL_Surface* dst, const SDL_Rect& area, const SDL_Rect& box, SDL_Color color);

// Each row of an ARGB8888 surface cut into runs of clear (alpha 0), solid (alpha 255) and
// part-transparent pixels, worked out once per cached image: laying it over then copies its
// solid runs whole and skips its clear ones instead of testing every pixel.
struct AlphaRuns {
    enum Kind : std::uint8_t { Clear, Solid, Blend };
    struct Run {
        std::uint16_t x, length;
        Kind kind;
    };
    std::vector<Run> runs;
    std::vector<std::uint32_t> rowStart;  // index of each row's first run; one more at the end
};
AlphaRuns alphaRuns(const SDL_Surface* src);

// Each row's stretches of pixels that are not opaque white, as [first, past last) columns: all
// that multiplying by the image can change. Worked out once per cached image, so a vignette's
// white middle costs nothing.
struct MultiplySpans {
    std::vector<std::pair<std::uint16_t, std::uint16_t>> spans;
    std::vector<std::uint32_t> rowStart;  // index of each row's first span; one more at the end
};
MultiplySpans multiplySpans(const SDL_Surface* src);

// Puts src (ARGB8888) with its top-left at (x, y): copied as it is when blend is false,
// else laid over by its own alpha (faster with the source's runs, when given), that alpha
// first scaled by alphaMod / 255 as the renderer's alpha modulation does.
void copyPixels(SDL_Surface* dst, const SDL_Rect& area, const SDL_Surface* src, int x, int y, bool blend,
                const AlphaRuns* runs = nullptr, unsigned alphaMod = 255);

// Multiplies what is there by src (ARGB8888) with its top-left at (x, y), as the renderer's
// multiply mode does: each channel times src's plus what src's alpha leaves of it, at most 255;
// the alpha beneath stays.
void multiplyPixels(SDL_Surface* dst, const SDL_Rect& area, const SDL_Surface* src, int x, int y,
                    const MultiplySpans* spans = nullptr);

}  // namespace engine

/*
 * Checks hand-written pixel fills, copies and multiplies against SDL's software renderer. The
 * renderer draws straight into one surface of seeded noise, the code under test does the same
 * operation on a twin surface, and the two are compared channel by channel over their whole area,
 * so a write outside the clip fails as surely as a wrong colour. Copies and multiplies also run a
 * second time with a precomputed summary of the picture (alpha runs or spans), which must give
 * exactly the pixels of the plain call.
 */
#include "engine/render/raster.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace engine {
namespace {

// The same seed gives the same pixels on every run, so a failure can be repeated. The caller frees
// the surface.
SDL_Surface* noise(int w, int h, unsigned seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 p = rng();
            // Some fully clear and fully solid pixels among the rest.
            if (x % 7 == 0) p &= 0x00FFFFFFu;
            // Comes after the clearing above, so a column that passes both tests, such as x = 0 or
            // 35, ends up solid.
            if (x % 5 == 0) p |= 0xFF000000u;
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = p;
        }
    return s;
}

// The conversion makes a new surface even when the format is already the same, so the copy can be
// drawn on separately and must be freed by the caller.
SDL_Surface* duplicate(SDL_Surface* s) {
    return SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
}

// The largest difference of any channel of any pixel.
int largestDifference(SDL_Surface* a, SDL_Surface* b) {
    // The loops take their size from a, so b must be at least as large. Each surface is indexed by
    // its own pitch.
    int worst = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Uint32 p = static_cast<Uint32*>(a->pixels)[y * (a->pitch / 4) + x];
            Uint32 q = static_cast<Uint32*>(b->pixels)[y * (b->pitch / 4) + x];
            // All four bytes count, alpha included. They become int before the subtraction, since
            // 16 - 17 in unsigned arithmetic would wrap round instead of giving -1.
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 255) -
                                                 static_cast<int>((q >> shift) & 255)));
        }
    return worst;
}

class RasterMatchTest : public ::testing::Test {
protected:
    // The twin is taken before anything is drawn, so both surfaces start from identical noise.
    void SetUp() override {
        target = noise(64, 48, 7);
        ours = duplicate(target);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        // The renderer draws into target, so it goes before the surface does.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        SDL_FreeSurface(ours);
    }
    SDL_Surface* target = nullptr;
    SDL_Surface* ours = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// Each of our fills against the renderer's own fill in the same blend mode, over the same
// pixels, clipped alike. Without blending the renderer stores a translucent colour's alpha as it
// is; an additive fill keeps the alpha beneath.
TEST_F(RasterMatchTest, FillsMatchTheRenderersOwn) {
    using Fill = void (*)(SDL_Surface*, const SDL_Rect&, const SDL_Rect&, SDL_Color);
    struct Case {
        const char* name;
        SDL_BlendMode mode;
        Fill fill;
        std::vector<SDL_Color> colours;
    };
    const Case cases[] = {
        {"blend",
         SDL_BLENDMODE_BLEND,
         blendFill,
         {{200, 100, 30, 179}, {255, 255, 255, 1}, {0, 0, 0, 254}, {12, 240, 99, 64}}},
        {"solid", SDL_BLENDMODE_NONE, solidFill, {{200, 100, 30, 255}, {0, 0, 0, 255}, {12, 240, 99, 64}}},
        {"add",
         SDL_BLENDMODE_ADD,
         addFill,
         {{200, 100, 30, 179}, {255, 255, 255, 255}, {0, 0, 0, 254}, {12, 240, 99, 64}}},
        {"multiply",
         SDL_BLENDMODE_MUL,
         multiplyFill,
         {{200, 100, 30, 179}, {255, 255, 255, 1}, {0, 0, 0, 254}, {12, 240, 99, 128}}},
    };
    const SDL_Rect area{3, 2, 58, 40};
    // Sticks out of the area at the left and the bottom: only x 3 to 34 and y 7 to 41 may change.
    const SDL_Rect box{-5, 7, 40, 60};
    // Neither surface is reset between colours, so each fill lands on the results of those before
    // it. That works only because an exact match is demanded every time.
    for (const Case& c : cases) {
        ASSERT_EQ(SDL_SetRenderDrawBlendMode(renderer, c.mode), 0) << c.name;
        for (SDL_Color colour : c.colours) {
            SDL_RenderSetClipRect(renderer, &area);
            SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRect(renderer, &box);
            // SDL may queue draw commands; without the flush, target could still lack the fill
            // when it is compared.
            SDL_RenderFlush(renderer);
            c.fill(ours, area, box, colour);
            EXPECT_EQ(largestDifference(target, ours), 0) << c.name << " alpha " << int(colour.a);
        }
    }
}

TEST_F(RasterMatchTest, CopiesMatchTheRenderersOwn) {
    SDL_Surface* picture = noise(30, 20, 11);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    ASSERT_NE(texture, nullptr);
    const SDL_Rect area{0, 0, 50, 40};
    // In turn: cut at the left to 25 columns, fitting exactly up to the right edge at 50, cut to a
    // 10x10 corner, and wholly outside the area, where nothing may change.
    const SDL_Rect at[] = {{-5, 10, 30, 20}, {20, 3, 30, 20}, {40, 30, 30, 20}, {100, 5, 30, 20}};
    const AlphaRuns runs = alphaRuns(picture);
    SDL_Surface* byRuns = duplicate(target);
    for (bool blend : {true, false}) {
        SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        for (const SDL_Rect& dst : at) {
            // Starts again from the renderer's present pixels, as the small differences allowed
            // below would otherwise add up from copy to copy. Copying whole pitches relies on both
            // surfaces having the same layout.
            std::memcpy(ours->pixels, target->pixels, static_cast<size_t>(target->pitch) * target->h);
            SDL_RenderSetClipRect(renderer, &area);
            SDL_RenderCopy(renderer, texture, nullptr, &dst);
            SDL_RenderFlush(renderer);
            // Must come before ours is drawn on, so that both variants begin with the same pixels.
            std::memcpy(byRuns->pixels, ours->pixels, static_cast<size_t>(ours->pitch) * ours->h);
            copyPixels(ours, area, picture, dst.x, dst.y, blend);
            // The renderer blends with whichever vector path the processor has; any of them
            // lands within a level or two of ours.
            EXPECT_LE(largestDifference(target, ours), blend ? 2 : 0)
                << blend << " at " << dst.x << "," << dst.y;
            // Going by the picture's clear, solid and part-clear runs changes no pixel.
            copyPixels(byRuns, area, picture, dst.x, dst.y, blend, &runs);
            EXPECT_EQ(largestDifference(byRuns, ours), 0) << blend << " at " << dst.x << "," << dst.y;
        }
    }
    // A fading copy: the alpha scaled down first, with and without the runs.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The runs were worked out from the unfaded picture and serve every level here. At 128 a solid
    // pixel's alpha drops from 255 to 128, so even a solid run has to let the pixels beneath show
    // through.
    for (Uint8 mod : {Uint8{1}, Uint8{77}, Uint8{128}, Uint8{254}}) {
        SDL_SetTextureAlphaMod(texture, mod);
        for (const SDL_Rect& dst : at) {
            std::memcpy(ours->pixels, target->pixels, static_cast<size_t>(target->pitch) * target->h);
            SDL_RenderSetClipRect(renderer, &area);
            SDL_RenderCopy(renderer, texture, nullptr, &dst);
            SDL_RenderFlush(renderer);
            std::memcpy(byRuns->pixels, ours->pixels, static_cast<size_t>(ours->pitch) * ours->h);
            copyPixels(ours, area, picture, dst.x, dst.y, true, nullptr, mod);
            EXPECT_LE(largestDifference(target, ours), 1) << int{mod} << " at " << dst.x << "," << dst.y;
            copyPixels(byRuns, area, picture, dst.x, dst.y, true, &runs, mod);
            EXPECT_EQ(largestDifference(byRuns, ours), 0) << int{mod} << " at " << dst.x << "," << dst.y;
        }
    }
    SDL_FreeSurface(byRuns);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
}

TEST_F(RasterMatchTest, MultipliesMatchTheRenderersOwn) {
    SDL_Surface* picture = noise(30, 20, 13);
    auto put = [&](int x, int y, Uint32 p) {
        static_cast<Uint32*>(picture->pixels)[y * (picture->pitch / 4) + x] = p;
    };
    // Every third row opaque grey, as a vignette's shading is, and some of them white.
    for (int y = 0; y < 20; y += 3)
        for (int x = 0; x < 30; ++x) {
            // For example, x = 1, y = 3 gives 37 + 33 = 70, a pixel of 0xFF464646, while x = 4
            // gives white. Opaque white multiplies by one and leaves what is beneath unchanged.
            const Uint32 k = x % 4 == 0 ? 255 : (x * 37 + y * 11) % 256;
            put(x, y, 0xFF000000u | k << 16 | k << 8 | k);
        }
    // Rows white throughout, and white at both ends, which the spans pass over.
    for (int x = 0; x < 30; ++x) put(x, 1, 0xFFFFFFFFu), put(x, 19, 0xFFFFFFFFu);
    // Noise stays in columns 4 to 25, which is the span {4, 26} expected below: the end is
    // exclusive.
    for (int x = 0; x < 30; ++x)
        if (x < 4 || x > 25) put(x, 2, 0xFFFFFFFFu);
    // A row dark at both ends and white between: two spans.
    for (int x = 0; x < 30; ++x) put(x, 4, x < 3 || x > 27 ? 0xFF000000u : 0xFFFFFFFFu);
    const MultiplySpans spans = multiplySpans(picture);
    // Twenty rows and a closing entry, so row y owns the spans from rowStart[y] up to rowStart[y +
    // 1]. Equal neighbours mean an empty row.
    ASSERT_EQ(spans.rowStart.size(), 21u);
    EXPECT_EQ(spans.rowStart[1], spans.rowStart[2]);  // row 1: nothing to multiply
    using Span = std::pair<std::uint16_t, std::uint16_t>;
    EXPECT_EQ(spans.spans[spans.rowStart[2]], (Span{4, 26}));
    // The white gap from column 3 to 27 splits the row, leaving {0, 3} and {28, 30}.
    ASSERT_EQ(spans.rowStart[5] - spans.rowStart[4], 2u);
    EXPECT_EQ(spans.spans[spans.rowStart[4] + 1], (Span{28, 30}));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_MUL), 0);
    const SDL_Rect area{0, 0, 50, 40};
    const SDL_Rect at[] = {{-5, 10, 30, 20}, {20, 3, 30, 20}, {40, 30, 30, 20}};
    for (const SDL_Rect& dst : at) {
        std::memcpy(ours->pixels, target->pixels, static_cast<size_t>(target->pitch) * target->h);
        SDL_RenderSetClipRect(renderer, &area);
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
        SDL_RenderFlush(renderer);
        // Taken after the reset and before ours is multiplied, so the call with spans works on the
        // same starting pixels.
        SDL_Surface* spanned = duplicate(ours);
        multiplyPixels(ours, area, picture, dst.x, dst.y);
        multiplyPixels(spanned, area, picture, dst.x, dst.y, &spans);
        // The renderer may round differently by up to two levels, but leaving out the white pixels
        // may not alter the result at all.
        EXPECT_LE(largestDifference(target, ours), 2) << "at " << dst.x << "," << dst.y;
        EXPECT_EQ(largestDifference(spanned, ours), 0) << "at " << dst.x << "," << dst.y;
        SDL_FreeSurface(spanned);
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace engine

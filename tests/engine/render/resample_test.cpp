/*
 * Checks that resample() returns, bit for bit, the ARGB8888 pixels that the slow bilinear sampler
 * in this code works out. A test builds a seeded source with picture(), passes it to
 * firstDifference(), which runs both forms over the same corners and output size, and expects an
 * empty text back; release() then frees the source. One test walks a table of chosen shapes,
 * another draws random ones from a fixed seed, so a failure can be repeated. Since equality is
 * exact, even reordering the float arithmetic of the reference can change what is expected.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/render/raster.h"

namespace engine {
namespace {

// The resampling as it first was, one pixel at a time: every faster form has to give exactly
// its bytes, since the game's screenshots were drawn with it.
Uint32 referenceSample(const SDL_Surface* s, float u, float v) {
    // Pixel centres lie at half positions, hence the 0.5. With w = 4, u = 0.125 gives fx = 0,
    // which is pixel 0 alone, and u = 0.5 gives fx = 1.5, an even blend of pixels 1 and 2.
    float fx = u * s->w - 0.5f, fy = v * s->h - 0.5f;
    // floor and not a bare cast, which rounds towards zero: fx = -0.25 has to give x0 = -1 and ax
    // = 0.75, where a cast would give 0 and a negative weight.
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float ax = fx - x0, ay = fy - y0;
    auto at = [s](int x, int y) {
        // x0 can be -1 and x0 + 1 can be w even for u within 0 to 1, so the clamp both repeats the
        // edge pixels and keeps the read inside the surface.
        x = std::clamp(x, 0, s->w - 1), y = std::clamp(y, 0, s->h - 1);
        // The pitch counts bytes and may exceed w * 4, so rows are stepped by pitch / 4 pixels,
        // not by w.
        return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    };
    Uint32 p[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
    // In the same order as p; the four weights add up to 1, apart from rounding.
    float wgt[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
    float a = 0, r = 0, g = 0, b = 0;
    for (int i = 0; i < 4; ++i) {
        // Colour is weighted by alpha too, so a clear pixel lends none of its hidden colour. Solid
        // red 0xFFFF0000 and clear blue 0x000000FF in equal parts give a = 127.5 and r / a = 255,
        // so the result is 0x80FF0000.
        float pa = ((p[i] >> 24) & 255) * wgt[i];
        a += pa;
        r += ((p[i] >> 16) & 255) * pa;
        g += ((p[i] >> 8) & 255) * pa;
        b += (p[i] & 255) * pa;
    }
    // Where all the weight falls on clear pixels there is nothing to divide by; the result is
    // plain 0, with the colour dropped.
    if (a <= 0) return 0;
    // Dividing by the summed alpha takes the weighting out again. Adding 0.5 before the cast
    // rounds to the nearest whole, and the clamp keeps a float error from pushing a channel past
    // 255 into its neighbour's bits.
    auto c = [a](float v) { return static_cast<Uint32>(std::clamp(v / a, 0.0f, 255.0f) + 0.5f); };
    return (static_cast<Uint32>(std::min(a, 255.0f) + 0.5f) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

std::vector<Uint32> referenceResample(SDL_Surface* source, const UvCorners& uv, int w, int h) {
    // The shifts in referenceSample() need ARGB order. This is a new surface, freed below; the
    // source stays the caller's.
    SDL_Surface* src = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<Uint32> out(static_cast<size_t>(w) * h);
    const SDL_FPoint o = uv.topLeft;
    // Three corners fix the whole mapping: du is one full step across the output and dv one full
    // step down it, so the fourth corner is topRight + bottomLeft - topLeft.
    const SDL_FPoint du{uv.topRight.x - o.x, uv.topRight.y - o.y};
    const SDL_FPoint dv{uv.bottomLeft.x - o.x, uv.bottomLeft.y - o.y};
    for (int y = 0; y < h; ++y) {
        // Samples are taken at the centres of the output pixels: h = 4 gives t = 0.125, 0.375,
        // 0.625 and 0.875.
        float t = (y + 0.5f) / h;
        for (int x = 0; x < w; ++x) {
            float s = (x + 0.5f) / w;
            out[static_cast<size_t>(y) * w + x] =
                referenceSample(src, o.x + s * du.x + t * dv.x, o.y + s * du.y + t * dv.y);
        }
    }
    SDL_FreeSurface(src);
    return out;
}

enum class Content { Mixed, Opaque, Clear, Flat };

// Random pixels; Mixed has fully clear and fully solid ones among part-transparent ones, Clear
// has colour under alpha 0, Flat is one translucent colour.
SDL_Surface* picture(int w, int h, Content content, unsigned seed, int extraPitch = 0) {
    // The extra columns are real pixels and get random values as well, so code that ignored the
    // pitch would read wrong colours rather than zeros.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w + extraPitch, h, 32, SDL_PIXELFORMAT_ARGB8888);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w + extraPitch; ++x) {
            Uint32 p = rng();
            // The two draws are independent and the later one wins, so about a quarter of the
            // pixels end solid, three sixteenths clear and the rest keep a random alpha.
            if (content == Content::Mixed && rng() % 4 == 0) p &= 0x00FFFFFFu;
            if (content == Content::Mixed && rng() % 4 == 0) p |= 0xFF000000u;
            if (content == Content::Opaque) p |= 0xFF000000u;
            if (content == Content::Clear) p &= 0x00FFFFFFu;
            if (content == Content::Flat) p = 0x80C04020u;
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = p;
        }
    if (extraPitch == 0) return s;
    // The same pixels seen as a narrower image whose rows are further apart than its width.
    SDL_Surface* narrow =
        SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, w, h, 32, s->pitch, SDL_PIXELFORMAT_ARGB8888);
    // The narrow surface only borrows the pixels, so the wide one must outlive it; userdata
    // carries it along to release().
    narrow->userdata = s;
    return narrow;
}

void release(SDL_Surface* s) {
    // Read before s is freed. A surface without extra pitch has null here and owns its pixels
    // itself.
    SDL_Surface* owner = static_cast<SDL_Surface*>(s->userdata);
    SDL_FreeSurface(s);
    if (owner) SDL_FreeSurface(owner);
}

// Empty when the two agree, else where and how they first differ.
std::string firstDifference(SDL_Surface* source, const UvCorners& uv, int w, int h) {
    const std::vector<Uint32> want = referenceResample(source, uv, w, h);
    SDL_Surface* got = resample(source, uv, w, h);
    if (!got) return "no surface";
    std::string found;
    // Checked before any pixel is read: a wrong size or format fills found, which keeps both loops
    // from starting and reading out of bounds.
    if (got->w != w || got->h != h || got->format->format != SDL_PIXELFORMAT_ARGB8888)
        found = "wrong surface";
    for (int y = 0; y < h && found.empty(); ++y)
        for (int x = 0; x < w && found.empty(); ++x) {
            // The row step is in bytes, so it is added to a Uint8 pointer before indexing by
            // pixel.
            Uint32 p =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(got->pixels) + y * got->pitch)[x];
            Uint32 q = want[static_cast<size_t>(y) * w + x];
            if (p != q) {
                char text[96];
                std::snprintf(text, sizeof text, "(%d, %d): %08x instead of %08x", x, y, p, q);
                found = text;
            }
        }
    SDL_FreeSurface(got);
    return found;
}

// The corners are the output's top left, top right and bottom left, each given as a place in the
// source from 0 to 1.
const UvCorners kPlain{{0, 0}, {1, 0}, {0, 1}};
const UvCorners kFlipX{{1, 0}, {0, 0}, {1, 1}};
const UvCorners kFlipY{{0, 1}, {1, 1}, {0, 0}};
const UvCorners kHalfTurn{{1, 1}, {0, 1}, {1, 0}};
// The output's top edge runs from the source's bottom left to its top left, so going across the
// output climbs a source column.
const UvCorners kQuarterRight{{0, 1}, {0, 0}, {1, 1}};
const UvCorners kQuarterLeft{{1, 0}, {1, 1}, {0, 0}};
const UvCorners kTransposed{{0, 0}, {0, 1}, {1, 0}};
// Frame (1, 2) of a sheet of 4 x 3, upright and turned a quarter.
const UvCorners kFrame{{0.25f, 2 / 3.0f}, {0.5f, 2 / 3.0f}, {0.25f, 1}};
// Clamping stops at the sheet's edge, not the frame's, so enlarged frames blend in their
// neighbours. With the upright frame, 40 source pixels and 23 output ones, the first sample has fx
// of about 9.72 and mixes column 9 with the frame's own column 10.
const UvCorners kFrameTurned{{0.25f, 1}, {0.25f, 2 / 3.0f}, {0.5f, 1}};
// Reaching past the edges, where the edge pixels are repeated.
const UvCorners kBeyond{{-0.5f, -0.25f}, {1.5f, -0.25f}, {-0.5f, 1.25f}};
const UvCorners kBeyondTurned{{1.3f, -0.2f}, {1.3f, 1.1f}, {-0.4f, -0.2f}};
// Neither upright nor a quarter turn: a twelfth of a turn.
const UvCorners kSlanted{{0.1f, 0.05f}, {0.966f, 0.55f}, {-0.4f, 0.916f}};

// sw and sh size the source, w and h the output. The rows below fill the fields by position, so a
// new field belongs at the end with a default.
struct Case {
    const char* what;
    int sw, sh;
    Content content;
    UvCorners uv;
    int w, h;
    int extraPitch = 0;
};

// For "to one pixel" the only sample is at 0.5, 0.5: fx = 18 and fy = 11, so the result comes from
// source pixel (18, 11) alone.
const Case kCases[] = {
    {"scaled up", 37, 23, Content::Mixed, kPlain, 64, 48},
    {"scaled down", 37, 23, Content::Mixed, kPlain, 11, 7},
    {"scaled up across, down along", 37, 23, Content::Mixed, kPlain, 81, 9},
    {"the same size", 37, 23, Content::Mixed, kPlain, 37, 23},
    {"to one pixel", 37, 23, Content::Mixed, kPlain, 1, 1},
    {"to one row", 37, 23, Content::Mixed, kPlain, 50, 1},
    {"to one column", 37, 23, Content::Mixed, kQuarterRight, 1, 41},
    {"flipped across", 37, 23, Content::Mixed, kFlipX, 53, 29},
    {"flipped upside down", 37, 23, Content::Mixed, kFlipY, 53, 29},
    {"half a turn", 37, 23, Content::Mixed, kHalfTurn, 19, 13},
    {"a quarter turn right, up", 37, 23, Content::Mixed, kQuarterRight, 47, 75},
    {"a quarter turn right, down", 37, 23, Content::Mixed, kQuarterRight, 13, 21},
    {"a quarter turn left", 37, 23, Content::Mixed, kQuarterLeft, 47, 75},
    {"turned and flipped", 37, 23, Content::Mixed, kTransposed, 30, 45},
    {"opaque", 31, 17, Content::Opaque, kPlain, 77, 43},
    {"opaque turned", 31, 17, Content::Opaque, kQuarterRight, 43, 77},
    {"all clear", 31, 17, Content::Clear, kPlain, 45, 26},
    {"one translucent colour", 31, 17, Content::Flat, kQuarterLeft, 45, 26},
    {"a frame of a sheet", 40, 30, Content::Mixed, kFrame, 23, 17},
    {"a frame of a sheet turned", 40, 30, Content::Mixed, kFrameTurned, 17, 23},
    {"reaching past the edges", 20, 14, Content::Mixed, kBeyond, 57, 39},
    {"reaching past the edges turned", 20, 14, Content::Mixed, kBeyondTurned, 39, 57},
    {"slanted", 37, 23, Content::Mixed, kSlanted, 45, 33},
    {"one source pixel", 1, 1, Content::Mixed, kPlain, 9, 5},
    {"one source pixel turned", 1, 1, Content::Opaque, kQuarterRight, 5, 9},
    {"one source row", 13, 1, Content::Mixed, kPlain, 29, 6},
    {"one source column turned", 1, 13, Content::Mixed, kQuarterLeft, 29, 6},
    {"rows further apart than wide", 21, 15, Content::Mixed, kPlain, 34, 25, 3},
    {"rows further apart than wide, turned", 21, 15, Content::Mixed, kQuarterRight, 34, 25, 3},
    {"the match's grass", 1500, 900, Content::Opaque, kQuarterRight, 816, 640},
    {"a full-screen background", 960, 1704, Content::Opaque, kPlain, 640, 1136},
    {"a full-screen background scaled up", 96, 170, Content::Mixed, kPlain, 640, 1136},
};

TEST(Resample, GivesExactlyTheBytesOfThePlainForm) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The seed comes from the row's own sizes, 37 * 131 + 48 = 4895 for the first, so a row
        // draws the same picture wherever it stands in the table.
        SDL_Surface* source =
            picture(c.sw, c.sh, c.content, static_cast<unsigned>(c.sw * 131 + c.h), c.extraPitch);
        EXPECT_EQ(firstDifference(source, c.uv, c.w, c.h), "");
        release(source);
    }
}

TEST(Resample, ConvertsAnotherPixelFormatFirst) {
    SDL_Surface* argb = picture(29, 19, Content::Mixed, 5);
    // Reordering 8-bit channels loses nothing; what is tested is that resample() reads them by
    // format and still answers in ARGB.
    SDL_Surface* abgr = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_ABGR8888, 0);
    EXPECT_EQ(firstDifference(abgr, kPlain, 51, 40), "");
    EXPECT_EQ(firstDifference(abgr, kQuarterLeft, 40, 51), "");
    SDL_FreeSurface(abgr);
    release(argb);
}

// Many random sizes, frames and turns of them, so every way a row's end falls is met.
TEST(Resample, AgreesOverRandomFramesAndSizes) {
    std::mt19937 rng(2024);
    // Both ends are included.
    auto between = [&](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
    // Frame edges as a sheet's are (k / n), and now and then any fraction at all, past the edges too.
    auto edge = [&] {
        if (rng() % 4 == 0) return std::uniform_real_distribution<float>(-0.3f, 1.3f)(rng);
        const int n = between(1, 9);
        return static_cast<float>(between(0, n)) / n;
    };
    for (int i = 0; i < 400; ++i) {
        const int sw = between(1, 40), sh = between(1, 40), w = between(1, 70), h = between(1, 70);
        // The edges are drawn independently, so u1 may lie below u0, which flips the frame, or
        // equal it, which makes it zero wide.
        const float u0 = edge(), u1 = edge(), v0 = edge(), v1 = edge();
        const UvCorners upright{{u0, v0}, {u1, v0}, {u0, v1}};
        // Going across the output moves v and going down moves u, so rows of the output follow
        // columns of the source.
        const UvCorners turned{{u0, v0}, {u0, v1}, {u1, v0}};
        const UvCorners& uv = rng() % 2 ? upright : turned;
        SCOPED_TRACE(testing::Message()
                     << "case " << i << ": " << sw << "x" << sh << " to " << w << "x" << h << " from ("
                     << uv.topLeft.x << ", " << uv.topLeft.y << "), (" << uv.topRight.x << ", "
                     << uv.topRight.y << "), (" << uv.bottomLeft.x << ", " << uv.bottomLeft.y << ")");
        // The 4 is the number of Content values and has to grow with them.
        SDL_Surface* source = picture(sw, sh, static_cast<Content>(rng() % 4), rng());
        EXPECT_EQ(firstDifference(source, uv, w, h), "");
        release(source);
    }
}

TEST(Resample, RefusesNothingToDraw) {
    SDL_Surface* source = picture(4, 4, Content::Mixed, 1);
    // A missing source, a zero width and a negative height each give null, so there is no result
    // to free.
    EXPECT_EQ(resample(nullptr, kPlain, 4, 4), nullptr);
    EXPECT_EQ(resample(source, kPlain, 0, 4), nullptr);
    EXPECT_EQ(resample(source, kPlain, 4, -1), nullptr);
    release(source);
}

}  // namespace
}  // namespace engine

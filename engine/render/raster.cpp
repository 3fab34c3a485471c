#include "engine/render/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Four neighbouring pixels in the order top-left, top-right, bottom-left, bottom-right,
// weighted in premultiplied form, so transparent pixels do not bleed their colour.
inline Uint32 mix(const Uint32 p[4], const float wgt[4]) {
    float a = 0, r = 0, g = 0, b = 0;
    for (int i = 0; i < 4; ++i) {
        float pa = ((p[i] >> 24) & 255) * wgt[i];
        a += pa;
        r += ((p[i] >> 16) & 255) * pa;
        g += ((p[i] >> 8) & 255) * pa;
        b += (p[i] & 255) * pa;
    }
    if (a <= 0) return 0;
    auto c = [a](float v) { return static_cast<Uint32>(std::clamp(v / a, 0.0f, 255.0f) + 0.5f); };
    return (static_cast<Uint32>(std::min(a, 255.0f) + 0.5f) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

Uint32 sample(const SDL_Surface* s, float u, float v) {
    // Pixel centres sit at half-pixel positions.
    float fx = u * s->w - 0.5f, fy = v * s->h - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float ax = fx - x0, ay = fy - y0;
    auto at = [s](int x, int y) {
        x = std::clamp(x, 0, s->w - 1), y = std::clamp(y, 0, s->h - 1);
        return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    };
    Uint32 p[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
    float wgt[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
    return mix(p, wgt);
}

// Where each output column (or row) falls along one axis of the source, worked out once for
// the whole column: the two source pixels either side of it, clamped to the edge, as pixel
// offsets (for rows, times the row length), and their weights, 1 - a and a.
struct Taps {
    std::vector<int> first, second;
    std::vector<float> near, far;
};

// The same arithmetic as sample's along one axis, for coordinates at(0 .. count - 1); false
// when one is too far out (or not a number) to take an int, which the per-pixel form is left to.
template <class Coordinate>
bool tapsAlong(Taps& taps, int count, int size, int step, Coordinate at) {
    taps.first.resize(count), taps.second.resize(count), taps.near.resize(count), taps.far.resize(count);
    for (int i = 0; i < count; ++i) {
        float f = at(i) * size - 0.5f;
        if (!(f > -1e9f && f < 1e9f)) return false;
        int i0 = static_cast<int>(std::floor(f));
        float a = f - i0;
        taps.first[i] = std::clamp(i0, 0, size - 1) * step,
        taps.second[i] = std::clamp(i0 + 1, 0, size - 1) * step;
        taps.near[i] = 1 - a, taps.far[i] = a;
    }
    return true;
}

#if defined(__SSE2__)
// mix for four pixels side by side, each lane taking the same operations in the same order.
inline __m128i mix4(const __m128i p[4], const __m128 wgt[4]) {
    const __m128i byte = _mm_set1_epi32(255);
    const __m128 zero = _mm_setzero_ps();
    __m128 a = zero, r = zero, g = zero, b = zero;
    for (int i = 0; i < 4; ++i) {
        const __m128 pa = _mm_mul_ps(_mm_cvtepi32_ps(_mm_srli_epi32(p[i], 24)), wgt[i]);
        a = _mm_add_ps(a, pa);
        r = _mm_add_ps(r, _mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(p[i], 16), byte)), pa));
        g = _mm_add_ps(g, _mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(p[i], 8), byte)), pa));
        b = _mm_add_ps(b, _mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(p[i], byte)), pa));
    }
    const __m128 top = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f);
    // Lanes with no alpha divide by zero here; the mask below clears them as mix returns 0.
    auto c = [&](__m128 v) {
        return _mm_cvttps_epi32(_mm_add_ps(_mm_min_ps(_mm_max_ps(_mm_div_ps(v, a), zero), top), half));
    };
    const __m128i alpha = _mm_cvttps_epi32(_mm_add_ps(_mm_min_ps(a, top), half));
    const __m128i argb = _mm_or_si128(_mm_or_si128(_mm_slli_epi32(alpha, 24), _mm_slli_epi32(c(r), 16)),
                                      _mm_or_si128(_mm_slli_epi32(c(g), 8), c(b)));
    return _mm_and_si128(argb, _mm_castps_si128(_mm_cmpgt_ps(a, zero)));
}

inline __m128i gather4(const Uint32* pixels, const int* at) {
    return _mm_setr_epi32(static_cast<int>(pixels[at[0]]), static_cast<int>(pixels[at[1]]),
                          static_cast<int>(pixels[at[2]]), static_cast<int>(pixels[at[3]]));
}
#endif

// One output row whose pixels share one tap along one source axis (fixed) and each have their
// own along the other (along). Upright, the row's taps are the source's columns and the fixed
// one a source row; turned a quarter, the other way about. The pixels and weights come in the
// order sample takes them.
template <bool Turned>
void mixRow(Uint32* out, int w, const Uint32* pixels, const Taps& along, int fixedFirst, int fixedSecond,
            float fixedNear, float fixedFar) {
    const Uint32* first = pixels + fixedFirst;
    const Uint32* second = pixels + fixedSecond;
    int x = 0;
#if defined(__SSE2__)
    const __m128 fn = _mm_set1_ps(fixedNear), ff = _mm_set1_ps(fixedFar);
    for (; x + 4 <= w; x += 4) {
        const int* a0 = &along.first[x];
        const int* a1 = &along.second[x];
        const __m128 an = _mm_loadu_ps(&along.near[x]), af = _mm_loadu_ps(&along.far[x]);
        __m128i p[4];
        __m128 wgt[4];
        if (Turned) {
            p[0] = gather4(first, a0), p[1] = gather4(second, a0), p[2] = gather4(first, a1),
            p[3] = gather4(second, a1);
            wgt[0] = _mm_mul_ps(fn, an), wgt[1] = _mm_mul_ps(ff, an), wgt[2] = _mm_mul_ps(fn, af),
            wgt[3] = _mm_mul_ps(ff, af);
        } else {
            p[0] = gather4(first, a0), p[1] = gather4(first, a1), p[2] = gather4(second, a0),
            p[3] = gather4(second, a1);
            wgt[0] = _mm_mul_ps(an, fn), wgt[1] = _mm_mul_ps(af, fn), wgt[2] = _mm_mul_ps(an, ff),
            wgt[3] = _mm_mul_ps(af, ff);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), mix4(p, wgt));
    }
#endif
    for (; x < w; ++x) {
        const int a0 = along.first[x], a1 = along.second[x];
        const float an = along.near[x], af = along.far[x];
        Uint32 p[4];
        float wgt[4];
        if (Turned) {
            p[0] = first[a0], p[1] = second[a0], p[2] = first[a1], p[3] = second[a1];
            wgt[0] = fixedNear * an, wgt[1] = fixedFar * an, wgt[2] = fixedNear * af, wgt[3] = fixedFar * af;
        } else {
            p[0] = first[a0], p[1] = first[a1], p[2] = second[a0], p[3] = second[a1];
            wgt[0] = an * fixedNear, wgt[1] = af * fixedNear, wgt[2] = an * fixedFar, wgt[3] = af * fixedFar;
        }
        out[x] = mix(p, wgt);
    }
}

Uint32* rowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

// Upright (flipped or not) or turned a quarter, each source coordinate depends on the output
// column alone or the row alone: the other's share is a product with an exact zero, adding
// nothing (at most the sign of a zero, which the half-pixel step drops). So taps worked out
// once per column and once per row give sample's very numbers.
bool resampleSeparable(SDL_Surface* src, SDL_Surface* out, const SDL_FPoint& o, const SDL_FPoint& du,
                       const SDL_FPoint& dv) {
    const int w = out->w, h = out->h;
    const bool upright = du.y == 0 && dv.x == 0, turned = du.x == 0 && dv.y == 0;
    if (!upright && !turned) return false;
    const int stride = src->pitch / 4;
    // At (s, t), written as the per-pixel form writes them.
    auto u = [&](float s, float t) { return o.x + s * du.x + t * dv.x; };
    auto v = [&](float s, float t) { return o.y + s * du.y + t * dv.y; };
    auto across = [w](int x) { return (x + 0.5f) / w; };
    auto down = [h](int y) { return (y + 0.5f) / h; };
    Taps columns, rows;
    if (upright) {
        if (!tapsAlong(columns, w, src->w, 1, [&](int x) { return u(across(x), down(0)); }) ||
            !tapsAlong(rows, h, src->h, stride, [&](int y) { return v(across(0), down(y)); }))
            return false;
    } else if (!tapsAlong(columns, h, src->w, 1, [&](int y) { return u(across(0), down(y)); }) ||
               !tapsAlong(rows, w, src->h, stride, [&](int x) { return v(across(x), down(0)); })) {
        return false;
    }
    const Uint32* pixels = static_cast<const Uint32*>(src->pixels);
    for (int y = 0; y < h; ++y) {
        if (upright)
            mixRow<false>(rowOf(out, y), w, pixels, columns, rows.first[y], rows.second[y], rows.near[y],
                          rows.far[y]);
        else
            mixRow<true>(rowOf(out, y), w, pixels, rows, columns.first[y], columns.second[y], columns.near[y],
                         columns.far[y]);
    }
    return true;
}

}  // namespace

SDL_Surface* resample(SDL_Surface* source, const UvCorners& uv, int w, int h) {
    if (!source || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* src = source->format->format == SDL_PIXELFORMAT_ARGB8888
                           ? source
                           : SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!src) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        SDL_LockSurface(src);
        const SDL_FPoint o = uv.topLeft;
        const SDL_FPoint du{uv.topRight.x - o.x, uv.topRight.y - o.y};
        const SDL_FPoint dv{uv.bottomLeft.x - o.x, uv.bottomLeft.y - o.y};
        if (!resampleSeparable(src, out, o, du, dv)) {
            for (int y = 0; y < h; ++y) {
                Uint32* row = rowOf(out, y);
                float t = (y + 0.5f) / h;
                for (int x = 0; x < w; ++x) {
                    float s = (x + 0.5f) / w;
                    row[x] = sample(src, o.x + s * du.x + t * dv.x, o.y + s * du.y + t * dv.y);
                }
            }
        }
        SDL_UnlockSurface(src);
    }
    if (src != source) SDL_FreeSurface(src);
    return out;
}

SDL_Surface* ringSurface(int w, int h, float innerRatio, SDL_Color color) {
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const float rx = w / 2.0f, ry = h / 2.0f, rmin = std::min(rx, ry);
    const Uint32 rgb = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
    for (int y = 0; y < h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            float dx = (x + 0.5f - rx) / rx, dy = (y + 0.5f - ry) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            // Distances in pixels of the shorter radius give about one pixel of soft edge.
            float cover = std::clamp((1 - d) * rmin + 0.5f, 0.0f, 1.0f);
            if (innerRatio > 0) cover *= std::clamp((d - innerRatio) * rmin + 0.5f, 0.0f, 1.0f);
            row[x] = (static_cast<Uint32>(cover * color.a + 0.5f) << 24) | rgb;
        }
    }
    return out;
}

namespace {

// t / 255, exactly, for t up to 65534.
inline Uint32 div255(Uint32 t) {
    return (t + 1 + (t >> 8)) >> 8;
}

// The same for each of the two 16-bit halves of t.
inline Uint32 div255Halves(Uint32 t) {
    return ((t + 0x00010001u + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

}  // namespace

void solidFill(SDL_Surface* dst, const SDL_Rect& area, const SDL_Rect& box, SDL_Color color) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&area, &box, &r)) return;
    const Uint32 pixel = (Uint32{color.a} << 24) | (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
    // One row filled, the rest copied from it: the copy moves whole vectors at a time.
    Uint32* first = rowOf(dst, r.y) + r.x;
    std::fill_n(first, r.w, pixel);
    for (int y = r.y + 1; y < r.y + r.h; ++y)
        std::memcpy(rowOf(dst, y) + r.x, first, static_cast<size_t>(r.w) * sizeof(Uint32));
}

void blendFill(SDL_Surface* dst, const SDL_Rect& area, const SDL_Rect& box, SDL_Color color) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&area, &box, &r)) return;
    // Colour multiplied by its alpha, then each channel of what is beneath scaled by the rest:
    // a table per channel keeps the exact division by 255 off the per-pixel path.
    const unsigned a = color.a, inva = 255 - a;
    Uint32 tr[256], tg[256], tb[256], ta[256];
    const unsigned pr = color.r * a / 255, pg = color.g * a / 255, pb = color.b * a / 255;
    for (unsigned v = 0; v < 256; ++v) {
        const unsigned k = inva * v / 255;
        tr[v] = (k + pr) << 16, tg[v] = (k + pg) << 8, tb[v] = k + pb, ta[v] = (k + a) << 24;
    }
    for (int y = r.y; y < r.y + r.h; ++y) {
        Uint32* p = rowOf(dst, y) + r.x;
        for (int x = 0; x < r.w; ++x) {
            const Uint32 d = p[x];
            p[x] = ta[d >> 24] | tr[(d >> 16) & 255] | tg[(d >> 8) & 255] | tb[d & 255];
        }
    }
}

void addFill(SDL_Surface* dst, const SDL_Rect& area, const SDL_Rect& box, SDL_Color color) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&area, &box, &r)) return;
    const unsigned a = color.a;
    const Uint32 add = (color.r * a / 255) << 16 | (color.g * a / 255) << 8 | color.b * a / 255;
    for (int y = r.y; y < r.y + r.h; ++y) {
        Uint32* p = rowOf(dst, y) + r.x;
        for (int x = 0; x < r.w; ++x) {
            // Red and blue added together, green alone; a carry out of a channel fills it with ones.
            const Uint32 d = p[x];
            const Uint32 rb = (d & 0x00ff00ffu) + (add & 0x00ff00ffu), g = (d & 0xff00u) + (add & 0xff00u);
            const Uint32 rbOver = rb & 0x01000100u, gOver = g & 0x10000u;
            p[x] = (d & 0xff000000u) | ((rb | (rbOver - (rbOver >> 8))) & 0x00ff00ffu) |
                   ((g | (gOver - (gOver >> 8))) & 0xff00u);
        }
    }
}

void multiplyFill(SDL_Surface* dst, const SDL_Rect& area, const SDL_Rect& box, SDL_Color color) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&area, &box, &r)) return;
    // Each channel times the colour's own plus what the alpha leaves of it, each part divided
    // by 255 on its own, at most 255; the alpha beneath likewise by the fill's alpha.
    const unsigned a = color.a, inva = 255 - a;
    Uint32 tr[256], tg[256], tb[256], ta[256];
    for (unsigned v = 0; v < 256; ++v) {
        const unsigned kept = v * inva / 255;
        tr[v] = std::min(255u, v * color.r / 255 + kept) << 16;
        tg[v] = std::min(255u, v * color.g / 255 + kept) << 8;
        tb[v] = std::min(255u, v * color.b / 255 + kept);
        ta[v] = (v * a / 255 + kept) << 24;
    }
    for (int y = r.y; y < r.y + r.h; ++y) {
        Uint32* p = rowOf(dst, y) + r.x;
        for (int x = 0; x < r.w; ++x) {
            const Uint32 d = p[x];
            p[x] = ta[d >> 24] | tr[(d >> 16) & 255] | tg[(d >> 8) & 255] | tb[d & 255];
        }
    }
}

namespace {

// One pixel laid over another: each channel as source times alpha plus what is beneath times
// the rest, both shifted down by 8 (the renderer's own vector blend); alpha counts as 255.
inline Uint32 over(Uint32 sp, Uint32 dp) {
    const Uint32 alpha = sp >> 24, inv = 255 - alpha;
    const Uint32 rb =
        ((((sp & 0xff00ff) * alpha) >> 8) & 0xff00ff) + ((((dp & 0xff00ff) * inv) >> 8) & 0xff00ff);
    const Uint32 g = ((((sp & 0xff00) * alpha) >> 8) & 0xff00) + ((((dp & 0xff00) * inv) >> 8) & 0xff00);
    const Uint32 a = ((255 * alpha) >> 8) + (((dp >> 24) * inv) >> 8);
    return (a << 24) | rb | g;
}

// Laid over with its alpha scaled by mod / 255 first, each part divided by 255 exactly, as the
// renderer's own modulated blend does.
inline Uint32 overModulated(Uint32 sp, Uint32 dp, Uint32 mod) {
    const Uint32 a = div255((sp >> 24) * mod);
    if (a == 0) return dp;
    const Uint32 inv = 255 - a;
    // Red and blue in one product each way: every half stays within 16 bits, and the two
    // quotients of a channel add up to at most 255.
    const Uint32 rb = div255Halves((sp & 0x00ff00ffu) * a) + div255Halves((dp & 0x00ff00ffu) * inv);
    const Uint32 g = div255(((sp >> 8) & 255) * a) + div255(((dp >> 8) & 255) * inv);
    return ((a + div255(inv * (dp >> 24))) << 24) | rb | (g << 8);
}

// overModulated over opaque pixels, whose alpha after modulation is one for the whole span:
// no branch per pixel, so a fading full-screen image goes a vector at a time.
void fadeSolidSpan(Uint32* __restrict d, const Uint32* __restrict s, int n, Uint32 mod) {
    const Uint32 a = div255(255 * mod);
    if (a == 0) return;
    const Uint32 inv = 255 - a;
    for (int i = 0; i < n; ++i) {
        const Uint32 sp = s[i], dp = d[i];
        const Uint32 rb = div255Halves((sp & 0x00ff00ffu) * a) + div255Halves((dp & 0x00ff00ffu) * inv);
        const Uint32 g = div255(((sp >> 8) & 255) * a) + div255(((dp >> 8) & 255) * inv);
        d[i] = ((a + div255(inv * (dp >> 24))) << 24) | rb | (g << 8);
    }
}

inline void blendSpan(Uint32* d, const Uint32* s, int n) {
    for (int i = 0; i < n; ++i) {
        const Uint32 sp = s[i], alpha = sp >> 24;
        if (alpha == 0) continue;
        d[i] = alpha == 255 ? sp : over(sp, d[i]);
    }
}

}  // namespace

AlphaRuns alphaRuns(const SDL_Surface* src) {
    AlphaRuns out;
    if (!src || src->w > 65535) return out;
    out.rowStart.reserve(static_cast<size_t>(src->h) + 1);
    for (int yy = 0; yy < src->h; ++yy) {
        out.rowStart.push_back(static_cast<std::uint32_t>(out.runs.size()));
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + yy * src->pitch);
        for (int xx = 0; xx < src->w;) {
            const Uint32 a = row[xx] >> 24;
            const auto kind = a == 0 ? AlphaRuns::Clear : a == 255 ? AlphaRuns::Solid : AlphaRuns::Blend;
            int end = xx + 1;
            while (end < src->w) {
                const Uint32 b = row[end] >> 24;
                const auto k = b == 0 ? AlphaRuns::Clear : b == 255 ? AlphaRuns::Solid : AlphaRuns::Blend;
                if (k != kind) break;
                ++end;
            }
            out.runs.push_back({static_cast<std::uint16_t>(xx), static_cast<std::uint16_t>(end - xx), kind});
            xx = end;
        }
    }
    out.rowStart.push_back(static_cast<std::uint32_t>(out.runs.size()));
    return out;
}

void copyPixels(SDL_Surface* dst, const SDL_Rect& area, const SDL_Surface* src, int x, int y, bool blend,
                const AlphaRuns* runs, unsigned alphaMod) {
    SDL_Rect box{x, y, src->w, src->h}, r;
    if (!SDL_IntersectRect(&area, &box, &r)) return;
    if (runs && runs->rowStart.size() != static_cast<size_t>(src->h) + 1) runs = nullptr;
    const int from = r.x - x, to = from + r.w;  // the source columns in view
    for (int yy = r.y; yy < r.y + r.h; ++yy) {
        Uint32* d = rowOf(dst, yy) + r.x;
        const Uint32* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                          static_cast<size_t>(yy - y) * src->pitch) +
                          from;
        if (!blend) {
            std::memcpy(d, s, static_cast<size_t>(r.w) * sizeof(Uint32));
            continue;
        }
        if (alphaMod < 255) {
            const int row = yy - y;
            if (!runs) {
                for (int i = 0; i < r.w; ++i) d[i] = overModulated(s[i], d[i], alphaMod);
                continue;
            }
            for (std::uint32_t i = runs->rowStart[row]; i < runs->rowStart[row + 1]; ++i) {
                const AlphaRuns::Run& run = runs->runs[i];
                const int a = std::max<int>(run.x, from), b = std::min<int>(run.x + run.length, to);
                if (a >= b || run.kind == AlphaRuns::Clear) continue;
                if (run.kind == AlphaRuns::Solid) {
                    fadeSolidSpan(d + (a - from), s + (a - from), b - a, alphaMod);
                    continue;
                }
                for (int k = a; k < b; ++k) d[k - from] = overModulated(s[k - from], d[k - from], alphaMod);
            }
            continue;
        }
        if (!runs) {
            blendSpan(d, s, r.w);
            continue;
        }
        const int row = yy - y;
        for (std::uint32_t i = runs->rowStart[row]; i < runs->rowStart[row + 1]; ++i) {
            const AlphaRuns::Run& run = runs->runs[i];
            const int a = std::max<int>(run.x, from), b = std::min<int>(run.x + run.length, to);
            if (a >= b || run.kind == AlphaRuns::Clear) continue;
            if (run.kind == AlphaRuns::Solid) {
                std::memcpy(d + (a - from), s + (a - from), static_cast<size_t>(b - a) * sizeof(Uint32));
            } else {
                for (int k = a; k < b; ++k) d[k - from] = over(s[k - from], d[k - from]);
            }
        }
    }
}

MultiplySpans multiplySpans(const SDL_Surface* src) {
    MultiplySpans out;
    if (!src || src->w > 65535) return out;
    out.rowStart.reserve(static_cast<size_t>(src->h) + 1);
    for (int yy = 0; yy < src->h; ++yy) {
        out.rowStart.push_back(static_cast<std::uint32_t>(out.spans.size()));
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + yy * src->pitch);
        for (int xx = 0; xx < src->w;) {
            while (xx < src->w && row[xx] == 0xffffffffu) ++xx;
            if (xx == src->w) break;
            int end = xx + 1;
            while (end < src->w && row[end] != 0xffffffffu) ++end;
            out.spans.emplace_back(static_cast<std::uint16_t>(xx), static_cast<std::uint16_t>(end));
            xx = end;
        }
    }
    out.rowStart.push_back(static_cast<std::uint32_t>(out.spans.size()));
    return out;
}

namespace {

// Multiplies d[i] by s[i] for i in [i, stop), as multiplyPixels does.
void multiplyRange(Uint32* d, const Uint32* s, int i, int stop) {
    while (i < stop) {
        // Opaque white leaves what is beneath: whole stretches of it are passed over.
        while (i < stop && s[i] == 0xffffffffu) ++i;
        int end = i;
        while (end < stop && s[end] != 0xffffffffu) ++end;
        for (; i < end; ++i) {
            const Uint32 sp = s[i], dp = d[i], inv = 255 - (sp >> 24);
            const Uint32 k = sp & 255;
            if (inv == 0 && ((sp >> 16) & 255) == k && ((sp >> 8) & 255) == k) {
                // Opaque grey (a vignette's shading): one factor for all three channels, red
                // and blue scaled together.
                d[i] = (dp & 0xff000000u) | div255Halves((dp & 0x00ff00ffu) * k) |
                       (div255(((dp >> 8) & 255) * k) << 8);
                continue;
            }
            // Channel times (source channel plus what the source's alpha leaves), over 255,
            // at most 255: a translucent light source brightens, as the renderer's own does,
            // even where it is clear. From 255 x 255 up the quotient is 255 or more anyway.
            auto mul = [&](int shift) {
                const Uint32 dc = (dp >> shift) & 255, sc = (sp >> shift) & 255;
                return div255(std::min<Uint32>(dc * (sc + inv), 65025)) << shift;
            };
            d[i] = (dp & 0xff000000u) | mul(16) | mul(8) | mul(0);
        }
    }
}

}  // namespace

void multiplyPixels(SDL_Surface* dst, const SDL_Rect& area, const SDL_Surface* src, int x, int y,
                    const MultiplySpans* spans) {
    SDL_Rect box{x, y, src->w, src->h}, r;
    if (!SDL_IntersectRect(&area, &box, &r)) return;
    if (spans && spans->rowStart.size() != static_cast<size_t>(src->h) + 1) spans = nullptr;
    const int from = r.x - x;  // the source column at the area's left edge
    for (int yy = r.y; yy < r.y + r.h; ++yy) {
        Uint32* d = rowOf(dst, yy) + r.x;
        const Uint32* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                          static_cast<size_t>(yy - y) * src->pitch) +
                          from;
        if (!spans) {
            multiplyRange(d, s, 0, r.w);
            continue;
        }
        const size_t row = static_cast<size_t>(yy - y);
        for (std::uint32_t k = spans->rowStart[row]; k < spans->rowStart[row + 1]; ++k) {
            const auto [first, last] = spans->spans[k];
            multiplyRange(d, s, std::max(0, first - from), std::min(r.w, last - from));
        }
    }
}

}  // namespace engine

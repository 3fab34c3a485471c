#include "engine/render/raster.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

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
    // Weighted in premultiplied form, so transparent pixels do not bleed their colour.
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
        for (int y = 0; y < h; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
            float t = (y + 0.5f) / h;
            for (int x = 0; x < w; ++x) {
                float s = (x + 0.5f) / w;
                row[x] = sample(src, o.x + s * du.x + t * dv.x, o.y + s * du.y + t * dv.y);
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

}  // namespace engine

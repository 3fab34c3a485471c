// Text: each run rastered once at the pixel size and colour it is drawn at, kept while it is
// drawn, and laid in unscaled like any cached pixels.

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/display/assets.h"
#include "engine/render/context_helpers.h"
#include "engine/render/sdl_context.h"

namespace engine {

void SdlContext::drawText(const TextRun& run, float boxW, float, Color color, BlendMode blend) {
    if (run.text.empty() || boxW <= 0) return;
    // Raster at the pixel size the text is drawn at, so it stays sharp when scaled up.
    float s = std::sqrt(std::fabs(transform.a * transform.d - transform.b * transform.c));
    int points = std::max(1, static_cast<int>(std::lround(run.size * s)));
    // The colour is baked into the raster: a tinted copy is far slower for the software
    // renderer than a plain one. Only alpha is applied at draw time.
    const SDL_Color rgb{channel(color.r), channel(color.g), channel(color.b), 255};
    std::string key =
        run.font + '\x1f' + std::to_string(points) + '\x1f' +
        std::string{static_cast<char>(rgb.r), static_cast<char>(rgb.g), static_cast<char>(rgb.b)} + run.text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Tex t;
        t.serial = nextSerial_++;
        if (TTF_Font* font = openFont(run.font, static_cast<float>(points))) {
            if (SDL_Surface* surf = TTF_RenderUTF8_Blended(font, run.text.c_str(), rgb)) {
                t.w = surf->w, t.h = surf->h;
                // The software renderer's own blit of a text is slow; its pixels are kept to be
                // laid over directly, clear runs skipped, and its texture made from them if need be.
                SDL_Surface* argb =
                    software_ ? SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
                if (argb) {
                    keepPixels(t, argb);
                    t.textureFormat = surf->format->format;
                } else {
                    t.texture = SDL_CreateTextureFromSurface(renderer_, surf);
                }
                t.nearest = true;
                SDL_FreeSurface(surf);
            }
        }
        it = texts_.emplace(key, t).first;
    }
    Tex& t = it->second;
    t.lastUsed = frame_;
    if (!t.valid() || t.w <= 0) return;
    if (making_) {
        runsOf(t);  // a text is always laid over, so its first copy would work them out
        return;
    }
    // Drawn at the raster's own pixel size, so it is blitted unscaled, and centred on the
    // measured box (hinting makes the two widths differ by a pixel or two).
    const float k = run.size / points;
    const float w = t.w * k, h = t.h * k, x0 = (boxW - w) / 2;
    Color c{1, 1, 1, color.a * alpha};
    auto vert = [&](float lx, float ly, float u, float v) {
        return Vertex{transform.apply({x0 + lx, ly}), c, {u, v}};
    };
    Mesh mesh;
    mesh.quad(vert(0, 0, 0, 0), vert(w, 0, 1, 0), vert(w, h, 1, 1), vert(0, h, 0, 1));
    submit(&t, mesh, blend, nullptr);
}

}  // namespace engine

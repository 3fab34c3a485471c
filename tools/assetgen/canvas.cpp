/*
 * Rasterises shapes into a buffer of float RGBA pixels whose colour is premultiplied by alpha.
 * Callers work in content units and s_ converts these to pixels, with sampling at pixel centres.
 * Fills, strokes, bevels and copies from other canvases all end in blendPixel, which takes
 * straight colour and keeps the buffer premultiplied; code that reads pixels back divides by alpha
 * first. Tinting, recolouring and blurring change the buffer directly, and conversion to and from
 * SDL surfaces translates between this form and straight 8-bit colour.
 */
#include "canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

namespace {

// A pixel range that includes x0 and y0 but excludes x1 and y1.
struct PixelBox {
    int x0, y0, x1, y1;
};

// Converts a box in units to the pixels it may touch, rounding outwards and clipping to the
// canvas. The pad is in pixels: at scale 2 with a pad of 2, a span from 1.5 to 4.2 units becomes
// pixels 1 to 11. A box wholly off the canvas gives a start at or past the end, so the callers'
// loops don't run.
PixelBox pixelBox(const Box& b, float s, int pw, int ph, float pad) {
    return {std::max(0, static_cast<int>(std::floor(b.x0 * s - pad))),
            std::max(0, static_cast<int>(std::floor(b.y0 * s - pad))),
            std::min(pw, static_cast<int>(std::ceil(b.x1 * s + pad))),
            std::min(ph, static_cast<int>(std::ceil(b.y1 * s + pad)))};
}

}  // namespace

// Each side gets at least one pixel, because clamping to pw_ - 1 and ph_ - 1 elsewhere needs a
// valid index. The buffer's size is computed from pw_ and ph_, so those members must be declared
// before data_.
Canvas::Canvas(float w, float h, float s)
    : w_(w),
      h_(h),
      s_(s),
      pw_(std::max(1, static_cast<int>(std::lround(w * s)))),
      ph_(std::max(1, static_cast<int>(std::lround(h * s)))),
      data_(static_cast<size_t>(pw_) * ph_ * 4, 0.0f) {}

// Positions outside the canvas read the nearest edge pixel. The result is straight colour, and a
// fully transparent pixel returns zeros because it has no colour to recover.
Colour Canvas::colourAt(float x, float y) const {
    const int px = std::clamp(static_cast<int>(x * s_), 0, pw_ - 1),
              py = std::clamp(static_cast<int>(y * s_), 0, ph_ - 1);
    const float* p = pixel(px, py);
    if (p[3] <= 0) return {0, 0, 0, 0};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

// Replaces the pixels rather than blending, so a translucent c also lowers the alpha of what was
// opaque.
void Canvas::clear(Colour c) {
    for (int y = 0; y < ph_; ++y)
        for (int x = 0; x < pw_; ++x) {
            float* p = pixel(x, y);
            p[0] = c.r * c.a, p[1] = c.g * c.a, p[2] = c.b * c.a, p[3] = c.a;
        }
}

// Blends one straight colour into a premultiplied pixel; coverage scales its alpha. The callers
// here clip x and y to the canvas beforehand.
void Canvas::blendPixel(int x, int y, Colour c, float coverage, Blend blend) {
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    float* d = pixel(x, y);
    const float sr = c.r * a, sg = c.g * a, sb = c.b * a;
    switch (blend) {
        case Blend::Normal:
            d[0] = sr + d[0] * (1 - a), d[1] = sg + d[1] * (1 - a), d[2] = sb + d[2] * (1 - a);
            d[3] = a + d[3] * (1 - a);
            break;
        case Blend::Add:
            d[0] = std::min(d[0] + sr, 1.0f), d[1] = std::min(d[1] + sg, 1.0f),
            d[2] = std::min(d[2] + sb, 1.0f);
            d[3] = std::min(1.0f, a + d[3] * (1 - a));
            // Adding can lift a colour channel above alpha, which premultiplied data doesn't
            // allow: dividing by alpha later would give more than 1. Alpha is therefore updated
            // first and then caps the channels.
            d[0] = std::min(d[0], d[3]), d[1] = std::min(d[1], d[3]), d[2] = std::min(d[2], d[3]);
            break;
        case Blend::Multiply:
            // Over an opaque pixel this multiplies: an opaque source of 0.5 on 0.8 gives 0.4. Over
            // an empty pixel the middle term alone remains, so the source appears as it would with
            // Normal.
            d[0] = sr * d[0] + sr * (1 - d[3]) + d[0] * (1 - a);
            d[1] = sg * d[1] + sg * (1 - d[3]) + d[1] * (1 - a);
            d[2] = sb * d[2] + sb * (1 - d[3]) + d[2] * (1 - a);
            d[3] = a + d[3] * (1 - a);
            break;
        case Blend::Erase:
            // Scaling all four channels alike keeps the remaining colour the same and makes it
            // more transparent. The source's red, green and blue play no part.
            for (int i = 0; i < 4; ++i) d[i] *= (1 - a);
            break;
    }
}

void Canvas::fill(const Shape& shape, const Paint& paint, float opacity, Blend blend) {
    const PixelBox b = pixelBox(shape.bounds, s_, pw_, ph_, 2);
    for (int y = b.y0; y < b.y1; ++y) {
        const float uy = (y + 0.5f) / s_;
        for (int x = b.x0; x < b.x1; ++x) {
            const float ux = (x + 0.5f) / s_;
            // The distance is negative inside the shape and, times s_, counts in pixels. The edge
            // becomes a ramp one pixel wide: a centre right on the edge gets 0.5, one a quarter
            // pixel inside gets 0.75.
            const float cover = std::clamp(0.5f - shape.distance(ux, uy) * s_, 0.0f, 1.0f);
            if (cover > 0) blendPixel(x, y, paint(ux, uy), cover * opacity, blend);
        }
    }
}

// The line is centred on the shape's edge, half inside and half outside, so the bounds grow by
// half the width. The outline refers to shape without copying it, which holds because fill
// finishes before this returns.
void Canvas::stroke(const Shape& shape, float width, const Paint& paint, float opacity) {
    const float h = width / 2;
    Shape outline{[&shape, h](float x, float y) { return std::abs(shape.distance(x, y)) - h; },
                  {shape.bounds.x0 - h, shape.bounds.y0 - h, shape.bounds.x1 + h, shape.bounds.y1 + h}};
    fill(outline, paint, opacity);
}

void Canvas::bevel(const Shape& shape, float depth, Colour highlight, Colour shadow, float strength) {
    const PixelBox b = pixelBox(shape.bounds, s_, pw_, ph_, 2);
    const float e = 0.5f / s_;
    const float lx = -0.6f, ly = -0.8f;  // light from the upper left, mostly from above
    for (int y = b.y0; y < b.y1; ++y) {
        const float uy = (y + 0.5f) / s_;
        for (int x = b.x0; x < b.x1; ++x) {
            const float ux = (x + 0.5f) / s_;
            const float d = shape.distance(ux, uy);
            if (d > 0.5f / s_ || d < -depth) continue;
            const float cover = std::clamp(0.5f - d * s_, 0.0f, 1.0f);
            // The difference in distance half a pixel to either side gives the direction in which
            // the edge lies. Where it vanishes, as at the centre of a circle, there is no
            // direction and the pixel is skipped.
            float nx = shape.distance(ux + e, uy) - shape.distance(ux - e, uy);
            float ny = shape.distance(ux, uy + e) - shape.distance(ux, uy - e);
            const float len = std::hypot(nx, ny);
            if (len < 1e-6f) continue;
            nx /= len, ny /= len;
            // The strength is 1 at the edge and falls smoothly to 0 at the given depth; a quarter
            // of the way in, t is 0.75 and the profile about 0.84.
            const float t = std::clamp(1.0f + d / depth, 0.0f, 1.0f);
            const float profile = t * t * (3 - 2 * t);
            const float facing = -(nx * lx + ny * ly) * profile * strength;
            if (facing > 0)
                blendPixel(x, y, highlight, cover * facing, Blend::Normal);
            else
                blendPixel(x, y, shadow, cover * -facing, Blend::Normal);
        }
    }
}

// Copies pixel for pixel, without scaling, so the layer should share this canvas's scale. The
// offset is rounded to whole pixels: 1.3 units at scale 2 moves the layer by 3. Parts shifted off
// the canvas are dropped.
void Canvas::composite(const Canvas& layer, float opacity, Blend blend, float dxUnits, float dyUnits) {
    const int dx = static_cast<int>(std::lround(dxUnits * s_)),
              dy = static_cast<int>(std::lround(dyUnits * s_));
    for (int y = 0; y < ph_; ++y) {
        const int sy = y - dy;
        if (sy < 0 || sy >= layer.ph_) continue;
        for (int x = 0; x < pw_; ++x) {
            const int sx = x - dx;
            if (sx < 0 || sx >= layer.pw_) continue;
            const float* p = layer.pixel(sx, sy);
            if (p[3] <= 0) continue;
            blendPixel(x, y, {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]}, opacity, blend);
        }
    }
}

// Uses the existing alpha as a mask and discards the old colours, so a drawing becomes a
// silhouette in c.
void Canvas::tint(Colour c) {
    for (size_t i = 0; i < data_.size(); i += 4) {
        const float a = data_[i + 3] * c.a;
        data_[i] = c.r * a, data_[i + 1] = c.g * a, data_[i + 2] = c.b * a, data_[i + 3] = a;
    }
}

void Canvas::recolour(const Paint& paint) {
    for (int y = 0; y < ph_; ++y)
        for (int x = 0; x < pw_; ++x) {
            float* p = pixel(x, y);
            if (p[3] <= 0) continue;
            const Colour c = paint((x + 0.5f) / s_, (y + 0.5f) / s_);
            const float a = p[3] * c.a;
            p[0] = c.r * a, p[1] = c.g * a, p[2] = c.b * a, p[3] = a;
        }
}

// Runs a box blur three times in each direction, which comes close to a Gaussian. The half-width
// is at least one pixel, so even a radius of 0 softens the image. A radius of 2 units at scale 3
// gives a half-width of 4 and a window of 9 pixels.
void Canvas::blur(float radiusUnits) {
    const int r = std::max(1, static_cast<int>(std::lround(radiusUnits * s_ / 1.7f)));
    std::vector<float> line(static_cast<size_t>(std::max(pw_, ph_)) * 4);
    auto pass = [&](int count, int length, auto at) {
        for (int k = 0; k < count; ++k) {
            // Results overwrite the pixels in place, so the sums read from this untouched copy of
            // the row or column.
            for (int i = 0; i < length; ++i)
                for (int c = 0; c < 4; ++c) line[i * 4 + c] = at(k, i)[c];
            float sum[4] = {0, 0, 0, 0};
            for (int i = -r; i <= r; ++i) {
                const int j = std::clamp(i, 0, length - 1);
                if (i >= 0 && i < length)
                    for (int c = 0; c < 4; ++c) sum[c] += line[j * 4 + c];
            }
            // The divisor stays the full window even where part of it lies beyond the border.
            // Outside therefore counts as transparent, and content at the border fades.
            const float norm = 1.0f / (2 * r + 1);
            for (int i = 0; i < length; ++i) {
                float* p = at(k, i);
                for (int c = 0; c < 4; ++c) p[c] = sum[c] * norm;
                // Sliding the window drops one pixel and adds one, so the cost per pixel doesn't
                // grow with the radius.
                const int out = i - r, in = i + r + 1;
                if (out >= 0)
                    for (int c = 0; c < 4; ++c) sum[c] -= line[out * 4 + c];
                if (in < length)
                    for (int c = 0; c < 4; ++c) sum[c] += line[in * 4 + c];
            }
        }
    };
    for (int n = 0; n < 3; ++n) {
        pass(ph_, pw_, [this](int y, int x) { return pixel(x, y); });
        pass(pw_, ph_, [this](int x, int y) { return pixel(x, y); });
    }
}

void Canvas::drawCanvas(const Canvas& src, float x, float y, float w, float h, float opacity) {
    const PixelBox b = pixelBox({x, y, x + w, y + h}, s_, pw_, ph_, 0);
    const float fx = src.pw_ / (w * s_), fy = src.ph_ / (h * s_);
    // Takes n by n samples per target pixel so that shrinking averages the source: 300 source
    // pixels across 100 gives n = 3. Enlarging uses one sample, and the cap of 8 bounds the cost
    // of strong reductions.
    const int n = std::clamp(static_cast<int>(std::ceil(std::max(fx, fy))), 1, 8);
    for (int py = b.y0; py < b.y1; ++py)
        for (int px = b.x0; px < b.x1; ++px) {
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    const float sx = ((px + (i + 0.5f) / n) - x * s_) * fx,
                                sy = ((py + (j + 0.5f) / n) - y * s_) * fy;
                    const int ix = std::clamp(static_cast<int>(sx), 0, src.pw_ - 1);
                    const int iy = std::clamp(static_cast<int>(sy), 0, src.ph_ - 1);
                    const float* p = src.pixel(ix, iy);
                    // Summing premultiplied values keeps transparent source pixels from tinting
                    // the edges; the division by the summed alpha comes afterwards.
                    for (int c = 0; c < 4; ++c) acc[c] += p[c];
                }
            const float a = acc[3] / (n * n);
            if (a > 0)
                blendPixel(px, py, {acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], a}, opacity,
                           Blend::Normal);
        }
}

// The caller owns the returned surface and must free it; it is null if SDL can't create one. Rows
// are found through pitch, since a row may be longer than its pixels need.
SDL_Surface* Canvas::toSurface() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw_, ph_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < ph_; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < pw_; ++x) {
            const float* p = pixel(x, y);
            const float a = std::clamp(p[3], 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c) {
                const float v = a > 0 ? std::clamp(p[c] / a, 0.0f, 1.0f) : 0.0f;
                row[x * 4 + c] = static_cast<Uint8>(std::lround(v * 255));
            }
            row[x * 4 + 3] = static_cast<Uint8>(std::lround(a * 255));
        }
    }
    return s;
}

// Works on a converted copy and frees that, so the surface passed in stays the caller's. Colours
// are premultiplied on the way in, the reverse of toSurface.
Canvas Canvas::fromSurface(SDL_Surface* surface, float pixelsPerUnit) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    Canvas c(s->w / pixelsPerUnit, s->h / pixelsPerUnit, pixelsPerUnit);
    for (int y = 0; y < std::min(c.ph_, s->h); ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < std::min(c.pw_, s->w); ++x) {
            float* p = c.pixel(x, y);
            const float a = row[x * 4 + 3] / 255.0f;
            for (int k = 0; k < 3; ++k) p[k] = row[x * 4 + k] / 255.0f * a;
            p[3] = a;
        }
    }
    SDL_FreeSurface(s);
    return c;
}

// Writes to a temporary file beside the target and renames it once complete, so a failed write
// leaves no partial image under the final name. A path ending in lower-case .jpg is saved as JPEG,
// other paths as PNG.
bool Canvas::save(const std::string& path) const {
    SDL_Surface* s = toSurface();
    if (!s) return false;
    const bool jpg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    const std::string tmp = path + (jpg ? ".tmp.jpg" : ".tmp.png");
    int rc;
    if (jpg) {
        // JPEG has no alpha channel, so it is dropped here; fully transparent pixels come out
        // black because toSurface gives them zero colour.
        SDL_Surface* opaque = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
        rc = opaque ? IMG_SaveJPG(opaque, tmp.c_str(), 92) : -1;
        SDL_FreeSurface(opaque);
    } else {
        rc = IMG_SavePNG(s, tmp.c_str());
    }
    SDL_FreeSurface(s);
    if (rc != 0 || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace assetgen

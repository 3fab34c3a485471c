/*
 * Makes repeatable noise from integer hashes and soft effects from blurred layers. fractalNoise
 * sums valueNoise, which blends hashNoise at the four corners of a grid cell; no state is kept, so
 * the result depends on the arguments alone. Shadows and glows both go through softLayer.
 */
#include "effects.h"

#include <cmath>

namespace assetgen {

namespace {

uint32_t mixBits(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

}  // namespace

float hashNoise(int x, int y, uint32_t seed) {
    return mixBits(static_cast<uint32_t>(x) * 0x9E3779B1U ^
                   mixBits(static_cast<uint32_t>(y) + seed * 0x85EBCA77U)) /
           4294967295.0f;
}

float valueNoise(float x, float y, uint32_t seed) {
    // floor, not a plain cast, keeps cells even below zero: -0.3 belongs to cell -1.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    // Eases the blend so its slope is zero at cell edges; a straight blend would show creases
    // along the grid.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const float a = hashNoise(ix, iy, seed), b = hashNoise(ix + 1, iy, seed);
    const float c = hashNoise(ix, iy + 1, seed), d = hashNoise(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float fractalNoise(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, amp = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // A separate seed per octave keeps their patterns from lining up.
        sum += valueNoise(x, y, seed + i * 101) * amp;
        total += amp;
        amp *= 0.5f;
        x *= 2.03f, y *= 2.03f;
    }
    return sum / total;
}

void softLayer(Canvas& canvas, const std::function<void(Canvas&)>& draw, Colour tint, float blurUnits,
               float opacity, float dx, float dy, Blend blend) {
    Canvas layer = canvas.blankLike();
    draw(layer);
    // Only the coverage of what draw painted survives, so its colours do not matter.
    layer.tint(tint);
    if (blurUnits > 0) layer.blur(blurUnits);
    canvas.composite(layer, opacity, blend, dx, dy);
}

void dropShadow(Canvas& canvas, const Shape& shape, float blurUnits, float dx, float dy, float opacity) {
    softLayer(
        canvas,
        [&](Canvas& l) {
            l.fill(shape, Colour{0, 0, 0, 1});
        },
        {0, 0, 0, 1}, blurUnits, opacity, dx, dy);
}

void glow(Canvas& canvas, const Shape& shape, Colour c, float blurUnits, float opacity) {
    softLayer(
        canvas, [&](Canvas& l) { l.fill(shape, c); }, c, blurUnits, opacity);
}

}  // namespace assetgen

// Soft effects built from layers (drop shadows, glows) and deterministic noise for textures.
#pragma once

#include <cstdint>
#include <functional>

#include "canvas.h"

namespace assetgen {

// Smooth value noise in 0 to 1, the same on every machine for the same seed.
float valueNoise(float x, float y, uint32_t seed);
// Sum of octaves of value noise, normalised to 0 to 1.
float fractalNoise(float x, float y, int octaves, uint32_t seed);
// Hash of a point to 0 to 1 (grain).
float hashNoise(int x, int y, uint32_t seed);

// Draws into a fresh layer, blurs it, tints it and lays it under or over what is there.
void softLayer(Canvas& canvas, const std::function<void(Canvas&)>& draw, Colour tint, float blurUnits,
               float opacity = 1.0f, float dx = 0, float dy = 0, Blend blend = Blend::Normal);
void dropShadow(Canvas& canvas, const Shape& shape, float blurUnits, float dx, float dy,
                float opacity = 0.5f);
void glow(Canvas& canvas, const Shape& shape, Colour c, float blurUnits, float opacity = 1.0f);

}  // namespace assetgen

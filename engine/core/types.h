#pragma once
// Small value types shared by every engine service: colours, points and boxes in content units.

#include <cmath>

namespace engine {

// Components from 0 to 1, as the game's colour tables store them.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// Axis-aligned box in content coordinates (y grows downward).
struct Bounds {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    bool contains(float x, float y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
    bool empty() const { return xMax < xMin || yMax < yMin; }
};

constexpr double kFramesPerSecond = 60.0;
constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

}  // namespace engine

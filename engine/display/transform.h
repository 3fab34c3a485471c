#pragma once
// A 2D affine transform: how display objects map their own coordinates into their parent's.

#include <algorithm>
#include <cmath>

#include "engine/core/types.h"

namespace engine {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    friend bool operator==(const Affine&, const Affine&) = default;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies rhs first, then this.
    Affine operator*(const Affine& r) const {
        return {a * r.a + c * r.b, b * r.a + d * r.b,        a * r.c + c * r.d,
                b * r.c + d * r.d, a * r.tx + c * r.ty + tx, b * r.tx + d * r.ty + ty};
    }
    Affine inverse() const {
        float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Degrees, clockwise on screen because y grows downward.
    static Affine rotate(float degrees) {
        if (degrees == 0) return {};
        float r = degrees * 3.14159265358979f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

// Axis-aligned box around a transformed box.
inline Bounds transformBounds(const Affine& t, const Bounds& box) {
    Vec2 p[4] = {t.apply({box.xMin, box.yMin}), t.apply({box.xMax, box.yMin}), t.apply({box.xMax, box.yMax}),
                 t.apply({box.xMin, box.yMax})};
    Bounds out{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const Vec2& q : p) {
        out.xMin = std::fmin(out.xMin, q.x);
        out.yMin = std::fmin(out.yMin, q.y);
        out.xMax = std::fmax(out.xMax, q.x);
        out.yMax = std::fmax(out.yMax, q.y);
    }
    return out;
}

inline Bounds unite(const Bounds& a, const Bounds& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::fmin(a.xMin, b.xMin), std::fmin(a.yMin, b.yMin), std::fmax(a.xMax, b.xMax),
            std::fmax(a.yMax, b.yMax)};
}

// What two boxes share; empty when they do not meet.
inline Bounds intersect(const Bounds& a, const Bounds& b) {
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
            std::min(a.yMax, b.yMax)};
}

// An empty box that unite() ignores.
constexpr Bounds kNoBounds{1, 1, 0, 0};

}  // namespace engine

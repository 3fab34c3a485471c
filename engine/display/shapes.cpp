#include "engine/display/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/display/geometry.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// Enough segments that a curve looks round at two pixels per unit.
int segmentsFor(float radius) {
    return std::clamp(static_cast<int>(radius * 1.5f), 8, 96);
}
}  // namespace

void Shape::draw(RenderContext& ctx) const {
    std::vector<Vec2> poly = outline();
    if (fill.kind != Paint::Kind::Solid || !fastFill(ctx))
        fillPolygon(ctx, poly, localBox(), fill, blendMode);
    if (strokeWidth > 0) strokePolygon(ctx, poly, strokeWidth, strokeColor, blendMode);
}

std::vector<Vec2> Rect::outline() const {
    return {{0, 0}, {width_, 0}, {width_, height_}, {0, height_}};
}

void Rect::draw(RenderContext& ctx) const {
    std::vector<Vec2> poly = outline();
    fillPolygon(ctx, poly, localBox(), fill, blendMode);
    if (vignette) vignetteOverlay(ctx, localBox(), *vignette);
    if (strokeWidth > 0) strokePolygon(ctx, poly, strokeWidth, strokeColor, blendMode);
}

std::vector<Vec2> RoundedRect::outline() const {
    float r = std::clamp(cornerRadius, 0.0f, std::min(width_, height_) / 2);
    if (r <= 0) return {{0, 0}, {width_, 0}, {width_, height_}, {0, height_}};
    int seg = std::max(2, segmentsFor(r) / 4);
    std::vector<Vec2> pts;
    // Corner centres, clockwise on screen from the top-left.
    const Vec2 centres[4] = {{r, r}, {width_ - r, r}, {width_ - r, height_ - r}, {r, height_ - r}};
    for (int c = 0; c < 4; ++c) {
        float start = kPi + c * kPi / 2;
        for (int i = 0; i <= seg; ++i) {
            float a = start + (kPi / 2) * i / seg;
            pts.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
        }
    }
    return pts;
}

std::vector<Vec2> Circle::outline() const {
    float r = radius();
    int seg = segmentsFor(r);
    std::vector<Vec2> pts;
    for (int i = 0; i < seg; ++i) {
        float a = 2 * kPi * i / seg;
        pts.push_back({r + r * std::cos(a), r + r * std::sin(a)});
    }
    return pts;
}

bool Circle::fastFill(RenderContext& ctx) const {
    Color c = fill.color;
    c.a *= ctx.alpha;
    return ctx.fillDisc(localBox(), -1, c, blendMode);
}

bool RoundedRect::fastFill(RenderContext& ctx) const {
    float r = std::clamp(cornerRadius, 0.0f, std::min(width_, height_) / 2);
    if (r <= 0) return false;
    Color c = fill.color;
    c.a *= ctx.alpha;
    const float w = width_, h = height_;
    // Four quarter discs and three bands that tile the shape without overlapping.
    if (!ctx.fillDisc({0, 0, r, r}, 0, c, blendMode)) return false;
    ctx.fillDisc({w - r, 0, w, r}, 1, c, blendMode);
    ctx.fillDisc({w - r, h - r, w, h}, 2, c, blendMode);
    ctx.fillDisc({0, h - r, r, h}, 3, c, blendMode);
    Paint solid = Paint::solid(fill.color);
    auto band = [&](float x0, float y0, float x1, float y1) {
        if (x1 > x0 && y1 > y0)
            fillPolygon(ctx, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, localBox(), solid, blendMode);
    };
    band(r, 0, w - r, h);
    band(0, r, r, h - r);
    band(w - r, r, w, h - r);
    return true;
}

bool Circle::hitsSelf(float cx, float cy) const {
    Vec2 p = contentToLocal(cx, cy);
    float r = radius(), dx = p.x - r, dy = p.y - r;
    return dx * dx + dy * dy <= r * r;
}

}  // namespace engine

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
    if (strokeWidth > 0 && !fastStroke(ctx)) strokePolygon(ctx, poly, strokeWidth, strokeColor, blendMode);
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
    return ctx.fillEllipse(localBox(), -1, 0, c, blendMode);
}

bool RoundedRect::fastFill(RenderContext& ctx) const {
    float r = std::clamp(cornerRadius, 0.0f, std::min(width_, height_) / 2);
    if (r <= 0) return false;
    Color c = fill.color;
    c.a *= ctx.alpha;
    const float w = width_, h = height_;
    // Four quarter discs and three bands that tile the shape without overlapping.
    if (!ctx.fillEllipse({0, 0, r, r}, 0, 0, c, blendMode)) return false;
    ctx.fillEllipse({w - r, 0, w, r}, 1, 0, c, blendMode);
    ctx.fillEllipse({w - r, h - r, w, h}, 2, 0, c, blendMode);
    ctx.fillEllipse({0, h - r, r, h}, 3, 0, c, blendMode);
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

bool Circle::fastStroke(RenderContext& ctx) const {
    const float r = radius(), h = strokeWidth / 2, outer = r + h;
    Color c = strokeColor;
    c.a *= ctx.alpha;
    return ctx.fillEllipse({-h, -h, 2 * r + h, 2 * r + h}, -1, std::max(0.0f, r - h) / outer, c, blendMode);
}

bool RoundedRect::fastStroke(RenderContext& ctx) const {
    const float r = std::clamp(cornerRadius, 0.0f, std::min(width_, height_) / 2);
    if (r <= 0) return false;
    const float h = strokeWidth / 2, w = width_, hh = height_, ratio = std::max(0.0f, r - h) / (r + h);
    Color c = strokeColor;
    c.a *= ctx.alpha;
    // Quarter rings at the corners and straight bands between them, none overlapping.
    if (!ctx.fillEllipse({-h, -h, r, r}, 0, ratio, c, blendMode)) return false;
    ctx.fillEllipse({w - r, -h, w + h, r}, 1, ratio, c, blendMode);
    ctx.fillEllipse({w - r, hh - r, w + h, hh + h}, 2, ratio, c, blendMode);
    ctx.fillEllipse({-h, hh - r, r, hh + h}, 3, ratio, c, blendMode);
    Paint solid = Paint::solid(strokeColor);
    auto band = [&](float x0, float y0, float x1, float y1) {
        if (x1 > x0 && y1 > y0)
            fillPolygon(ctx, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, localBox(), solid, blendMode);
    };
    band(r, -h, w - r, h);
    band(r, hh - h, w - r, hh + h);
    band(-h, r, h, hh - r);
    band(w - h, r, w + h, hh - r);
    return true;
}

bool Circle::hitsSelf(float cx, float cy) const {
    Vec2 p = contentToLocal(cx, cy);
    float r = radius(), dx = p.x - r, dy = p.y - r;
    return dx * dx + dy * dy <= r * r;
}

}  // namespace engine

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

// A local box in target pixels with every edge rounded to a whole pixel, and the pixels per
// local unit along each axis.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float scaleX = 1, scaleY = 1;
};

// False unless the transform keeps the box's edges on the pixel axes (no rotation or shear).
bool snapToPixels(const Affine& t, const Bounds& local, PixelBox& out) {
    if (std::fabs(t.b) > 1e-6f || std::fabs(t.c) > 1e-6f || t.a == 0 || t.d == 0) return false;
    const Bounds b = transformBounds(t, local);
    out.x0 = static_cast<int>(std::lround(b.xMin)), out.y0 = static_cast<int>(std::lround(b.yMin));
    out.x1 = static_cast<int>(std::lround(b.xMax)), out.y1 = static_cast<int>(std::lround(b.yMax));
    out.scaleX = std::fabs(t.a), out.scaleY = std::fabs(t.d);
    return true;
}

// While it lives, the context draws in target pixels: pieces given in whole pixels land on
// exactly those pixels, with no rounding of their own to disagree about.
class PixelSpace {
public:
    explicit PixelSpace(RenderContext& ctx) : ctx_(ctx), saved_(ctx.transform) { ctx.transform = Affine{}; }
    ~PixelSpace() { ctx_.transform = saved_; }
    PixelSpace(const PixelSpace&) = delete;
    PixelSpace& operator=(const PixelSpace&) = delete;

private:
    RenderContext& ctx_;
    Affine saved_;
};

bool quarterDisc(RenderContext& ctx, int x0, int y0, int x1, int y1, int quarter, float innerRatio, Color c,
                 BlendMode blend) {
    const Bounds box{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                     static_cast<float>(y1)};
    return ctx.drawEffect(EllipseFill{box, quarter, innerRatio, c, blend});
}

void band(RenderContext& ctx, int x0, int y0, int x1, int y1, const Paint& paint, BlendMode blend) {
    if (x1 <= x0 || y1 <= y0) return;
    const float l = static_cast<float>(x0), t = static_cast<float>(y0), r = static_cast<float>(x1),
                b = static_cast<float>(y1);
    fillPolygon(ctx, {{l, t}, {r, t}, {r, b}, {l, b}}, {l, t, r, b}, paint, blend);
}
}  // namespace

Bounds Shape::drawBox() const {
    const float h = strokeWidth > 0 ? strokeWidth / 2 : 0;
    const Bounds b = localBox();
    return {b.xMin - h, b.yMin - h, b.xMax + h, b.yMax + h};
}

bool Shape::addDrawSignature(DrawSignature& sig) const {
    DisplayObject::addDrawSignature(sig);
    sig.add(fill.kind);
    sig.add(fill.color);
    sig.add(fill.color2);
    sig.add(fill.direction);
    sig.add(fill.image);
    sig.add(fill.scaleX);
    sig.add(fill.scaleY);
    sig.add(strokeColor);
    sig.add(strokeWidth);
    return true;
}

bool Rect::addDrawSignature(DrawSignature& sig) const {
    Shape::addDrawSignature(sig);
    sig.add(vignette.has_value());
    if (vignette) {
        sig.add(*vignette);
        // Shaded straight on the screen, which a copy of it cannot be.
        sig.blendsOnlyNormally = false;
    }
    return true;
}

bool RoundedRect::addDrawSignature(DrawSignature& sig) const {
    Shape::addDrawSignature(sig);
    sig.add(cornerRadius);
    return true;
}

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
    return ctx.drawEffect(EllipseFill{localBox(), -1, 0, c, blendMode});
}

bool RoundedRect::fastFill(RenderContext& ctx) const {
    float r = std::clamp(cornerRadius, 0.0f, std::min(width_, height_) / 2);
    if (r <= 0) return false;
    PixelBox p;
    if (!snapToPixels(ctx.transform, localBox(), p)) return false;
    if (p.x1 <= p.x0 || p.y1 <= p.y0) return true;  // covers no whole pixel
    const int rx = std::min(static_cast<int>(std::lround(r * p.scaleX)), (p.x1 - p.x0) / 2);
    const int ry = std::min(static_cast<int>(std::lround(r * p.scaleY)), (p.y1 - p.y0) / 2);
    Color c = fill.color;
    c.a *= ctx.alpha;
    PixelSpace pixels(ctx);
    // Four quarter discs and three bands that tile the box without overlapping.
    if (!quarterDisc(ctx, p.x0, p.y0, p.x0 + rx, p.y0 + ry, 0, 0, c, blendMode)) return false;
    quarterDisc(ctx, p.x1 - rx, p.y0, p.x1, p.y0 + ry, 1, 0, c, blendMode);
    quarterDisc(ctx, p.x1 - rx, p.y1 - ry, p.x1, p.y1, 2, 0, c, blendMode);
    quarterDisc(ctx, p.x0, p.y1 - ry, p.x0 + rx, p.y1, 3, 0, c, blendMode);
    const Paint solid = Paint::solid(fill.color);
    band(ctx, p.x0 + rx, p.y0, p.x1 - rx, p.y1, solid, blendMode);
    band(ctx, p.x0, p.y0 + ry, p.x0 + rx, p.y1 - ry, solid, blendMode);
    band(ctx, p.x1 - rx, p.y0 + ry, p.x1, p.y1 - ry, solid, blendMode);
    return true;
}

bool Circle::fastStroke(RenderContext& ctx) const {
    const float r = radius(), h = strokeWidth / 2, outer = r + h;
    Color c = strokeColor;
    c.a *= ctx.alpha;
    return ctx.drawEffect(
        EllipseFill{{-h, -h, 2 * r + h, 2 * r + h}, -1, std::max(0.0f, r - h) / outer, c, blendMode});
}

bool RoundedRect::fastStroke(RenderContext& ctx) const {
    const float r = std::clamp(cornerRadius, 0.0f, std::min(width_, height_) / 2);
    if (r <= 0) return false;
    const float h = strokeWidth / 2;
    PixelBox p;
    if (!snapToPixels(ctx.transform, {-h, -h, width_ + h, height_ + h}, p)) return false;
    const int w = p.x1 - p.x0, hh = p.y1 - p.y0;
    if (w <= 0 || hh <= 0) return true;  // covers no whole pixel
    // Thickness and outer corner radius in whole pixels, each worked out once, so that the
    // rings and the bands share every edge. A stroke always shows at least a pixel.
    const int tx = std::clamp(static_cast<int>(std::lround(strokeWidth * p.scaleX)), 1, std::max(1, w / 2));
    const int ty = std::clamp(static_cast<int>(std::lround(strokeWidth * p.scaleY)), 1, std::max(1, hh / 2));
    const int rx = std::min(static_cast<int>(std::lround((r + h) * p.scaleX)), w / 2);
    const int ry = std::min(static_cast<int>(std::lround((r + h) * p.scaleY)), hh / 2);
    // A stroke wider than the corner leaves no hole: the corners become whole quarter discs.
    const float ratio = rx > tx ? static_cast<float>(rx - tx) / rx : 0.0f;
    Color c = strokeColor;
    c.a *= ctx.alpha;
    PixelSpace pixels(ctx);
    // Quarter rings at the corners and straight bands between them, none overlapping.
    if (!quarterDisc(ctx, p.x0, p.y0, p.x0 + rx, p.y0 + ry, 0, ratio, c, blendMode)) return false;
    quarterDisc(ctx, p.x1 - rx, p.y0, p.x1, p.y0 + ry, 1, ratio, c, blendMode);
    quarterDisc(ctx, p.x1 - rx, p.y1 - ry, p.x1, p.y1, 2, ratio, c, blendMode);
    quarterDisc(ctx, p.x0, p.y1 - ry, p.x0 + rx, p.y1, 3, ratio, c, blendMode);
    const Paint solid = Paint::solid(strokeColor);
    band(ctx, p.x0 + rx, p.y0, p.x1 - rx, p.y0 + ty, solid, blendMode);
    band(ctx, p.x0 + rx, p.y1 - ty, p.x1 - rx, p.y1, solid, blendMode);
    // The sides run between the corners; past a corner smaller than the stroke, the part of
    // the side inside the corner's reach starts below the top and bottom bands instead.
    const int sx = std::min(rx, tx);
    band(ctx, p.x0, p.y0 + ry, p.x0 + sx, p.y1 - ry, solid, blendMode);
    band(ctx, p.x0 + rx, p.y0 + ty, p.x0 + tx, p.y1 - ty, solid, blendMode);
    band(ctx, p.x1 - sx, p.y0 + ry, p.x1, p.y1 - ry, solid, blendMode);
    band(ctx, p.x1 - tx, p.y0 + ty, p.x1 - rx, p.y1 - ty, solid, blendMode);
    return true;
}

bool Circle::hitsLocal(Vec2 p) const {
    float r = radius(), dx = p.x - r, dy = p.y - r;
    return dx * dx + dy * dy <= r * r;
}

}  // namespace engine

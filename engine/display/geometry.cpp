/*
 * Turns shapes, outlines, images and a vignette, all given in local coordinates, into triangle
 * meshes and hands them to the RenderContext. Vertices pass through vertexAt, which applies the
 * context's transform and alpha, so both must be set before a builder is called. Each builder
 * fills a Mesh of its own and keeps nothing between calls. Fills and images carry uv for sampling,
 * outlines leave it at zero, and the vignette first offers the work to the context as an effect.
 */
#include "engine/display/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Color withAlpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Bakes the context's state into the vertex: the position leaves in target pixels and only the
// alpha channel is scaled, so colours are not premultiplied here. Changing ctx.transform or
// ctx.alpha later does not affect a vertex already built.
Vertex vertexAt(RenderContext& ctx, Vec2 local, Color color, Vec2 uv = {}) {
    return {ctx.transform.apply(local), withAlpha(color, ctx.alpha), uv};
}

// Unit normal, the edge direction turned a quarter: an edge along (1, 0) gives (0, 1). Coincident
// points give a zero vector instead of a division by zero, and callers must cope with that.
Vec2 normalOf(Vec2 a, Vec2 b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return {0, 0};
    return {-dy / len, dx / len};
}

template <class UvOf>
Vertex vert4(RenderContext& ctx, Vec2 p, const Paint& paint, const UvOf& uvOf) {
    Vec2 uv = uvOf(p);
    Color c = paint.kind == Paint::Kind::Image ? paint.color : paint.colorAt(uv.x, uv.y);
    return vertexAt(ctx, p, c, uv);
}

// Matches only corners whose first edge is horizontal, compared exactly. A rectangle that starts
// with a vertical edge, or is slightly off, is stroked as a general polygon.
bool isAxisRect(const std::vector<Vec2>& poly) {
    return poly.size() == 4 && poly[0].y == poly[1].y && poly[1].x == poly[2].x && poly[2].y == poly[3].y &&
           poly[3].x == poly[0].x;
}

}  // namespace

// Corners must follow the perimeter, since both triangles share the a-c diagonal. Indices start at
// the current vertex count, so quads can be appended to one mesh: the second gets 4, 5, 6 and 4,
// 6, 7.
void Mesh::quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Color Paint::colorAt(float u, float v) const {
    if (kind != Kind::Gradient) return color;
    float t = 0;
    switch (direction) {
        case GradientDirection::Down:
            t = v;
            break;
        case GradientDirection::Up:
            t = 1 - v;
            break;
        case GradientDirection::Right:
            t = u;
            break;
        case GradientDirection::Left:
            t = 1 - u;
            break;
    }
    // The clamp holds points outside the box at the nearer end colour. With Up and v = 0.25, t is
    // 0.75, three quarters of the way to color2.
    return lerp(color, color2, std::clamp(t, 0.0f, 1.0f));
}

void fillPolygon(RenderContext& ctx, const std::vector<Vec2>& poly, const Bounds& box, const Paint& paint,
                 BlendMode blend) {
    if (paint.kind == Paint::Kind::None || poly.size() < 3) return;
    // A box with no width or height divides by 1 instead, which keeps uv finite for a flat shape.
    float bw = box.width() > 0 ? box.width() : 1, bh = box.height() > 0 ? box.height() : 1;
    auto uvOf = [&](Vec2 p) { return Vec2{(p.x - box.xMin) / bw, (p.y - box.yMin) / bh}; };

    // This path tiles box and never reads the corner positions in poly, so the four points are
    // taken to be the box's corners.
    if (paint.kind == Paint::Kind::Image && poly.size() == 4 && paint.scaleX > 0 && paint.scaleY > 0 &&
        (paint.scaleX != 1 || paint.scaleY != 1)) {
        // A rectangle with a scaled image fill: one quad per whole or cut tile, so the image
        // repeats without relying on texture wrapping.
        float tw = bw * paint.scaleX, th = bh * paint.scaleY;
        Mesh mesh;
        Color white = paint.color;
        // The small tolerance stops rounding in the repeated additions from adding a sliver tile
        // at the far edge.
        for (float ty = box.yMin; ty < box.yMax - 1e-4f; ty += th) {
            for (float tx = box.xMin; tx < box.xMax - 1e-4f; tx += tw) {
                float x1 = std::min(tx + tw, box.xMax), y1 = std::min(ty + th, box.yMax);
                // A cut tile samples only the part of the image it shows. For a box 100 wide with
                // scaleX 0.4, tiles are 40 wide and start at 0, 40 and 80; the last ends at 100,
                // so its u1 is 0.5.
                float u1 = (x1 - tx) / tw, v1 = (y1 - ty) / th;
                mesh.quad(vertexAt(ctx, {tx, ty}, white, {0, 0}), vertexAt(ctx, {x1, ty}, white, {u1, 0}),
                          vertexAt(ctx, {x1, y1}, white, {u1, v1}), vertexAt(ctx, {tx, y1}, white, {0, v1}));
                if (mesh.vertices.size() > 40000) break;
            }
        }
        ctx.drawImageMesh(paint.image, {}, mesh, blend);
        return;
    }

    Mesh mesh;
    if (poly.size() == 4) {
        // Two triangles: the renderer's rectangle fast path recognises them.
        mesh.quad(vert4(ctx, poly[0], paint, uvOf), vert4(ctx, poly[1], paint, uvOf),
                  vert4(ctx, poly[2], paint, uvOf), vert4(ctx, poly[3], paint, uvOf));
        if (paint.kind == Paint::Kind::Image)
            ctx.drawImageMesh(paint.image, {}, mesh, blend);
        else
            ctx.drawMesh(mesh, blend);
        return;
    }
    // The fan's hub is the mean of the corners, which lies inside a convex polygon, so the
    // triangles do not overlap.
    Vec2 centre{0, 0};
    for (Vec2 p : poly) centre.x += p.x, centre.y += p.y;
    centre.x /= poly.size(), centre.y /= poly.size();
    auto vert = [&](Vec2 p) {
        Vec2 uv = uvOf(p);
        Color c = paint.kind == Paint::Kind::Image ? paint.color : paint.colorAt(uv.x, uv.y);
        return vertexAt(ctx, p, c, uv);
    };
    mesh.vertices.push_back(vert(centre));
    for (Vec2 p : poly) mesh.vertices.push_back(vert(p));
    int n = static_cast<int>(poly.size());
    // Index 0 is the hub and corners start at 1. The modulo closes the fan: with five corners the
    // last triangle is 0, 5, 1.
    for (int i = 0; i < n; ++i) mesh.indices.insert(mesh.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    if (paint.kind == Paint::Kind::Image)
        ctx.drawImageMesh(paint.image, {}, mesh, blend);
    else
        ctx.drawMesh(mesh, blend);
}

void strokePolygon(RenderContext& ctx, const std::vector<Vec2>& poly, float width, Color color,
                   BlendMode blend) {
    int n = static_cast<int>(poly.size());
    if (width <= 0 || n < 2) return;
    Mesh mesh;
    float h = width / 2;
    if (isAxisRect(poly)) {
        // Four bands that do not overlap, so a translucent outline has no darker corners.
        float x0 = std::min(poly[0].x, poly[1].x), x1 = std::max(poly[0].x, poly[1].x);
        float y0 = std::min(poly[1].y, poly[2].y), y1 = std::max(poly[1].y, poly[2].y);
        auto band = [&](float a, float b, float c, float d) {
            mesh.quad(vertexAt(ctx, {a, b}, color), vertexAt(ctx, {c, b}, color),
                      vertexAt(ctx, {c, d}, color), vertexAt(ctx, {a, d}, color));
        };
        // Top and bottom bands take the corners, and the side bands fit between them. A 10 by 10
        // square at the origin with width 2 has a top band from y -1 to 1 and sides from 1 to 9.
        band(x0 - h, y0 - h, x1 + h, y0 + h);
        band(x0 - h, y1 - h, x1 + h, y1 + h);
        band(x0 - h, y0 + h, x0 + h, y1 - h);
        band(x1 - h, y0 + h, x1 + h, y1 - h);
        ctx.drawMesh(mesh, blend);
        return;
    }
    std::vector<Vec2> inner(n), outer(n);
    for (int i = 0; i < n; ++i) {
        Vec2 prev = poly[(i + n - 1) % n], cur = poly[i], next = poly[(i + 1) % n];
        Vec2 n1 = normalOf(prev, cur), n2 = normalOf(cur, next);
        Vec2 m{n1.x + n2.x, n1.y + n2.y};
        float len = std::sqrt(m.x * m.x + m.y * m.y);
        // Opposite normals, where the outline doubles back, cancel out and have no direction to
        // normalise, so the next edge's normal is used.
        if (len < 1e-6f) m = n2, len = 1;
        m.x /= len, m.y /= len;
        // Miter length, capped so sharp corners do not spike.
        float dot = m.x * n2.x + m.y * n2.y;
        // dot is the cosine of half the turn, and dividing by it keeps the band's full width along
        // both edges. A right angle gives 0.707, so k is about 1.41 h; the floor of 0.25 limits k
        // to 4 h.
        float k = h / std::max(dot, 0.25f);
        // Which side is really outside depends on the winding, but reversing it only swaps the two
        // lists and the band covers the same area.
        outer[i] = {cur.x - m.x * k, cur.y - m.y * k};
        inner[i] = {cur.x + m.x * k, cur.y + m.y * k};
    }
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        mesh.quad(vertexAt(ctx, outer[i], color), vertexAt(ctx, outer[j], color),
                  vertexAt(ctx, inner[j], color), vertexAt(ctx, inner[i], color));
    }
    ctx.drawMesh(mesh, blend);
}

void strokePolyline(RenderContext& ctx, const std::vector<Vec2>& pts, float width, Color color,
                    BlendMode blend) {
    if (width <= 0 || pts.size() < 2) return;
    Mesh mesh;
    float h = width / 2;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vec2 a = pts[i], b = pts[i + 1];
        // A repeated point gives a zero normal, so its quad collapses to no area and draws
        // nothing.
        Vec2 nn = normalOf(a, b);
        Vec2 o{nn.x * h, nn.y * h};
        mesh.quad(vertexAt(ctx, {a.x + o.x, a.y + o.y}, color), vertexAt(ctx, {b.x + o.x, b.y + o.y}, color),
                  vertexAt(ctx, {b.x - o.x, b.y - o.y}, color), vertexAt(ctx, {a.x - o.x, a.y - o.y}, color));
    }
    ctx.drawMesh(mesh, blend);
}

void imageQuad(RenderContext& ctx, const std::string& file, const ImageFrame& frame, const Bounds& box,
               Color tint, BlendMode blend) {
    Mesh mesh;
    // The uv runs 0 to 1 across frame, not across the whole file, so the same corners serve a full
    // image and a sheet frame.
    mesh.quad(
        vertexAt(ctx, {box.xMin, box.yMin}, tint, {0, 0}), vertexAt(ctx, {box.xMax, box.yMin}, tint, {1, 0}),
        vertexAt(ctx, {box.xMax, box.yMax}, tint, {1, 1}), vertexAt(ctx, {box.xMin, box.yMax}, tint, {0, 1}));
    ctx.drawImageMesh(file, frame, mesh, blend);
}

float vignetteShade(float d, float radius) {
    radius = std::clamp(radius, 0.0f, 1.0f);
    // The floor of 0.05 avoids dividing by zero as radius nears 1. With radius 0.5 and d 0.75, t
    // is 0.5 and the smoothstep below returns 0.425.
    float t = d <= radius ? 0 : (d - radius) / std::max(1 - radius, 0.05f);
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t) * 0.85f;
}

void vignetteOverlay(RenderContext& ctx, const Bounds& box, float radius) {
    if (ctx.drawEffect(VignetteDarkening{box, radius})) return;
    // Colour is interpolated linearly inside a triangle, so the curved shade needs a grid: 17 by
    // 17 vertices for 16 by 16 cells.
    constexpr int kCells = 16;
    Mesh mesh;
    for (int j = 0; j <= kCells; ++j) {
        for (int i = 0; i <= kCells; ++i) {
            float u = static_cast<float>(i) / kCells, v = static_cast<float>(j) / kCells;
            // Distance from the centre, 1 at the corners.
            float du = (u - 0.5f) * 2, dv = (v - 0.5f) * 2;
            float d = std::sqrt(du * du + dv * dv) / std::sqrt(2.0f);
            float shade = vignetteShade(d, radius);
            mesh.vertices.push_back(
                vertexAt(ctx, {box.xMin + u * box.width(), box.yMin + v * box.height()}, {0, 0, 0, shade}));
        }
    }
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            // Rows are kCells + 1 vertices apart, so the first cell uses a = 0, b = 1, c = 17, d =
            // 18, and its triangles share the a-d diagonal.
            int a = j * (kCells + 1) + i, b = a + 1, c = a + kCells + 1, d = c + 1;
            mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
        }
    }
    ctx.drawMesh(mesh, BlendMode::Normal);
}

}  // namespace engine

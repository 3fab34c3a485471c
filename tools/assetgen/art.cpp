/*
 * Draws the ball, icons, badges, button faces and outlined lettering as vector shapes filled onto
 * a Canvas. Sizes are given as fractions of a radius, a scale or the canvas height, with a few
 * pixel minimums and caps, so one routine serves many resolutions. Painting runs from back to
 * front, and later fills rely on covering or erasing earlier ones, so the order of calls is part
 * of each picture. Pictograms go through a separate blank layer because they cut holes with
 * Blend::Erase.
 */
#include "art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "effects.h"

namespace assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Vec3 {
    float x, y, z;
};

// Turns about the y axis by ay first and then about the x axis by ax, both in radians; swapping
// the two gives a different result. With ax = 0 and ay a quarter turn, (0, 0, 1) becomes (1, 0,
// 0).
Vec3 rotateXY(Vec3 v, float ax, float ay) {
    const float cy = std::cos(ay), sy = std::sin(ay), cx = std::cos(ax), sx = std::sin(ax);
    const Vec3 a{v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy};
    return {a.x, a.y * cx - a.z * sx, a.y * sx + a.z * cx};
}

// The 60 corners of a truncated icosahedron, the shape a stitched football takes.
std::vector<Vec3> ballCorners() {
    const float p = std::numbers::phi_v<float>;
    // Each base yields its sign variants in three cyclic orders. The first has a zero, so 4 signs
    // x 3 orders give 12 corners; the other two give 8 x 3 = 24 each, 60 in all. Neighbouring
    // corners end up exactly 2 apart, which the seam search in drawBall depends on.
    const std::array<Vec3, 3> bases{{{0, 1, 3 * p}, {1, 2 + p, 2 * p}, {p, 2, 2 * p + 1}}};
    std::vector<Vec3> out;
    for (const Vec3& b : bases)
        for (int s = 0; s < 8; ++s) {
            const Vec3 v{(s & 1) ? -b.x : b.x, (s & 2) ? -b.y : b.y, (s & 4) ? -b.z : b.z};
            // Flipping the sign of a zero coordinate would produce the same corner twice, and
            // duplicates would upset the count of five per patch in drawBall.
            if ((b.x == 0 && (s & 1)) || (b.y == 0 && (s & 2))) continue;
            out.push_back(v);
            out.push_back({v.y, v.z, v.x});
            out.push_back({v.z, v.x, v.y});
        }
    return out;
}

}  // namespace

// Projects the solid straight along z, keeping the corners with positive z as the near side.
// Layers go body, seams, dark patches, then shading, so the shading darkens the patches too and
// the patches cover the seams along their own edges.
void drawBall(Canvas& c, float cx, float cy, float r, float spinDeg) {
    const Shape body = circle(cx, cy, r);
    c.fill(body, radial(cx - r * 0.3f, cy - r * 0.35f, r * 1.4f,
                        {{0, rgb(255, 255, 255)}, {0.7f, rgb(236, 238, 240)}, {1, rgb(200, 204, 210)}}));
    std::vector<Vec3> v = ballCorners();
    // One corner is enough to measure, since all 60 lie on the same sphere: the squared length is
    // 1 + 9 x 2.618, about 24.56, for each base, so norm is about 4.96.
    const float norm = std::sqrt(v[0].x * v[0].x + v[0].y * v[0].y + v[0].z * v[0].z);
    // The spin turns the ball about its own y axis before the fixed tilt of 0.45 radians, about 26
    // degrees, so successive spin angles read as one ball rolling about a leaning axis.
    const float ax = 0.45f, ay = spinDeg * kPi / 180.0f;
    std::vector<Vec3> rv;
    for (const Vec3& p : v) rv.push_back(rotateXY({p.x / norm, p.y / norm, p.z / norm}, ax, ay));
    const float p = std::numbers::phi_v<float>;
    std::vector<Vec3> axes;
    // The twelve corners of an icosahedron, 4 sign pairs in 3 cyclic orders, point at the centres
    // of the twelve pentagons.
    for (int s = 0; s < 4; ++s) {
        const Vec3 a{0, (s & 1) ? -1.0f : 1.0f, (s & 2) ? -p : p};
        axes.push_back(a);
        axes.push_back({a.y, a.z, a.x});
        axes.push_back({a.z, a.x, a.y});
    }
    const Colour patch = rgb(28, 30, 36);
    // Seams: corners two units apart on the unscaled solid.
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j) {
            const float dx = v[i].x - v[j].x, dy = v[i].y - v[j].y, dz = v[i].z - v[j].z;
            // Compares squared lengths, 2 x 2 = 4, on the unscaled corners in v; rv is already
            // divided by norm and would never match. The tolerance absorbs float rounding.
            if (std::abs(dx * dx + dy * dy + dz * dz - 4.0f) > 0.01f) continue;
            // A seam with either end on the far side is dropped whole, not cut at the rim.
            if (rv[i].z < 0 || rv[j].z < 0) continue;
            c.fill(intersect(segment(cx + rv[i].x * r, cy + rv[i].y * r, cx + rv[j].x * r, cy + rv[j].y * r,
                                     std::max(r * 0.035f, 0.25f)),
                             body),
                   withAlpha(rgb(120, 124, 132), 0.8f));
        }
    for (const Vec3& a0 : axes) {
        const float an = std::sqrt(a0.x * a0.x + a0.y * a0.y + a0.z * a0.z);
        const Vec3 a = rotateXY({a0.x / an, a0.y / an, a0.z / an}, ax, ay);
        // The limit lies a little behind the rim, about 8.6 degrees, because a pentagon reaches
        // about 20 degrees from its centre and part of it can still be in view. The intersection
        // with the body trims what sticks out.
        if (a.z < -0.15f) continue;
        std::vector<std::pair<float, Vec3>> near;
        for (size_t i = 0; i < v.size(); ++i) {
            // Cosine of the angle between corner and axis, taken before rotation as turning both
            // changes nothing. A pentagon's own five corners give about 0.94 and the next nearest
            // about 0.73, so 0.9 separates them.
            const float d = (v[i].x * a0.x + v[i].y * a0.y + v[i].z * a0.z) / (norm * an);
            if (d > 0.9f) near.push_back({0, rv[i]});
        }
        if (near.size() != 5) continue;
        float mx = 0, my = 0;
        for (auto& n : near) mx += n.second.x / 5, my += n.second.y / 5;
        // The corners come in generation order, which would make a self-crossing outline. Sorting
        // them by angle around their projected middle puts them in order along the edge.
        for (auto& n : near) n.first = std::atan2(n.second.y - my, n.second.x - mx);
        std::sort(near.begin(), near.end(), [](auto& l, auto& rr) { return l.first < rr.first; });
        std::vector<Point> poly;
        for (auto& n : near) poly.push_back({cx + n.second.x * r, cy + n.second.y * r});
        c.fill(intersect(inflate(polygon(poly), r * 0.02f), body), patch);
    }
    // Sphere shading: darker towards the lower right rim, a soft highlight at the upper left.
    c.fill(body, radial(cx - r * 0.35f, cy - r * 0.4f, r * 1.75f,
                        {{0, {0, 0, 0, 0}}, {0.55f, {0, 0, 0, 0.05f}}, {1, {0.05f, 0.08f, 0.15f, 0.55f}}}));
    c.fill(ellipse(cx - r * 0.38f, cy - r * 0.45f, r * 0.32f, r * 0.22f),
           radial(cx - r * 0.38f, cy - r * 0.45f, r * 0.32f, {{0, {1, 1, 1, 0.75f}}, {1, {1, 1, 1, 0}}}));
    c.stroke(body, std::max(r * 0.04f, 0.3f), withAlpha(rgb(40, 44, 52), 0.7f));
}

// The outline is written in units of s around (cx, cy), with y growing downwards. For cx = 50 and
// s = 100 the tip at 0.38 lands on x = 88 before the outline is inflated by 3.
Shape arrowRightShape(float cx, float cy, float s) {
    auto X = [&](float u) { return cx + u * s; };
    auto Y = [&](float u) { return cy + u * s; };
    return inflate(polygon({{X(-0.34f), Y(-0.1f)},
                            {X(0.02f), Y(-0.1f)},
                            {X(0.02f), Y(-0.3f)},
                            {X(0.38f), Y(0)},
                            {X(0.02f), Y(0.3f)},
                            {X(0.02f), Y(0.1f)},
                            {X(-0.34f), Y(0.1f)}}),
                   0.03f * s);
}

namespace {

// Draws on its own layer, so the holes a pictogram cuts never go through what lies beneath.
void pictogramLayer(Canvas& c, Pictogram p, float cx, float cy, float s, Colour col) {
    // The glyphs below are written in units of s around the centre, roughly half a unit each way.
    // Positions go through X and Y, while lengths and radii must be multiplied by s directly.
    auto X = [&](float u) { return cx + u * s; };
    auto Y = [&](float u) { return cy + u * s; };
    const float line = s * 0.13f;
    switch (p) {
        case Pictogram::Cross:
            c.fill(unite(segment(X(-0.3f), Y(-0.3f), X(0.3f), Y(0.3f), line * 1.2f),
                         segment(X(0.3f), Y(-0.3f), X(-0.3f), Y(0.3f), line * 1.2f)),
                   col);
            break;
        case Pictogram::Check:
            c.fill(path({{X(-0.34f), Y(0.0f)}, {X(-0.1f), Y(0.25f)}, {X(0.36f), Y(-0.27f)}}, line * 1.25f),
                   col);
            break;
        case Pictogram::House: {
            Shape roof = path({{X(-0.42f), Y(-0.02f)}, {X(0), Y(-0.4f)}, {X(0.42f), Y(-0.02f)}}, line);
            Shape body = subtract(rect(X(-0.28f), Y(-0.08f), 0.56f * s, 0.44f * s),
                                  roundedRect(X(-0.08f), Y(0.1f), 0.16f * s, 0.3f * s, 0.03f * s));
            c.fill(unite(roof, body), col);
            break;
        }
        case Pictogram::Dice: {
            Shape die =
                rotate(roundedRect(X(-0.32f), Y(-0.32f), 0.64f * s, 0.64f * s, 0.12f * s), cx, cy, 12);
            c.fill(die, col);
            const std::array<Point, 5> pips{
                {{-0.16f, -0.16f}, {0.16f, -0.16f}, {0, 0}, {-0.16f, 0.16f}, {0.16f, 0.16f}}};
            for (const Point& q : pips) {
                // The pips are turned by hand by the same 12 degrees as the die, so both numbers
                // must change together. The pip at (0.16, -0.16) moves to about (0.19, -0.12).
                const float a = 12 * kPi / 180;
                const float x = q.x * std::cos(a) - q.y * std::sin(a),
                            y = q.x * std::sin(a) + q.y * std::cos(a);
                c.fill(circle(X(x), Y(y), 0.065f * s), {0, 0, 0, 0.85f}, 1.0f, Blend::Erase);
            }
            break;
        }
        case Pictogram::PadlockOpen:
            c.fill(subtract(roundedRect(X(-0.3f), Y(-0.05f), 0.6f * s, 0.45f * s, 0.07f * s),
                            unite(circle(X(0), Y(0.13f), 0.07f * s),
                                  rect(X(-0.03f), Y(0.13f), 0.06f * s, 0.15f * s))),
                   col);
            // The shackle's arc ends at x = -0.08 and x = 0.32, but only the right end is carried
            // down to the body. The left end hangs free, which is what makes the lock read as
            // open.
            c.fill(unite(arc(X(0.12f), Y(-0.2f), 0.2f * s, 180, 360, line),
                         segment(X(0.32f), Y(-0.2f), X(0.32f), Y(-0.08f), line)),
                   col);
            break;
        case Pictogram::Coins:
            for (int i = 0; i < 3; ++i) {
                // The pile grows from the bottom up, at y = 0.22, 0.08 and -0.06.
                const float y = 0.22f - i * 0.14f;
                Shape coin = unite(ellipse(X(-0.05f), Y(y), 0.3f * s, 0.11f * s),
                                   rect(X(-0.35f), Y(y), 0.6f * s, 0.07f * s));
                // Clearing a slightly larger coin first leaves a thin gap against the coin
                // beneath; without it the three would merge into one blob of the same colour.
                c.fill(inflate(coin, 0.03f * s), {0, 0, 0, 1}, 1.0f, Blend::Erase);
                c.fill(coin, col);
            }
            c.fill(unite(segment(X(0.33f), Y(-0.38f), X(0.33f), Y(-0.1f), line * 0.8f),
                         segment(X(0.19f), Y(-0.24f), X(0.47f), Y(-0.24f), line * 0.8f)),
                   col);
            break;
        case Pictogram::Exit:
            // The door frame is a rectangle less the same one inset by the line width on each
            // side. The arrow starts inside it and crosses its right edge at 0.04.
            c.fill(
                subtract(rect(X(-0.36f), Y(-0.38f), 0.4f * s, 0.76f * s),
                         rect(X(-0.36f) + line, Y(-0.38f) + line, 0.4f * s - 2 * line, 0.76f * s - 2 * line)),
                col);
            c.fill(unite(segment(X(-0.12f), Y(0), X(0.3f), Y(0), line),
                         path({{X(0.16f), Y(-0.15f)}, {X(0.33f), Y(0)}, {X(0.16f), Y(0.15f)}}, line)),
                   col);
            break;
        case Pictogram::Document: {
            Shape page = polygon({{X(-0.28f), Y(-0.4f)},
                                  {X(0.14f), Y(-0.4f)},
                                  {X(0.28f), Y(-0.26f)},
                                  {X(0.28f), Y(0.4f)},
                                  {X(-0.28f), Y(0.4f)}});
            c.fill(page, col);
            for (int i = 0; i < 4; ++i)
                c.fill(
                    segment(X(-0.17f), Y(-0.16f + i * 0.14f), X(0.17f), Y(-0.16f + i * 0.14f), line * 0.55f),
                    {0, 0, 0, 1}, 0.75f, Blend::Erase);
            break;
        }
        case Pictogram::ShieldCheck: {
            Shape shield = polygon({{X(0), Y(-0.42f)},
                                    {X(0.34f), Y(-0.3f)},
                                    {X(0.3f), Y(0.08f)},
                                    {X(0), Y(0.42f)},
                                    {X(-0.3f), Y(0.08f)},
                                    {X(-0.34f), Y(-0.3f)}});
            c.fill(inflate(shield, 0.02f * s), col);
            c.fill(path({{X(-0.16f), Y(0)}, {X(-0.03f), Y(0.13f)}, {X(0.18f), Y(-0.14f)}}, line * 0.9f),
                   {0, 0, 0, 1}, 1.0f, Blend::Erase);
            break;
        }
        case Pictogram::Star:
            c.fill(inflate(star(cx, cy, 0.42f * s, 0.18f * s, 5), 0.015f * s), col);
            break;
        case Pictogram::Controller: {
            // The two grips mirror each other, turned -18 and 18 degrees about points at x = -0.32
            // and 0.32, so a change to one needs the opposite change to the other.
            Shape body = unite(roundedRect(X(-0.36f), Y(-0.2f), 0.72f * s, 0.3f * s, 0.14f * s),
                               unite(rotate(roundedRect(X(-0.42f), Y(-0.14f), 0.2f * s, 0.44f * s, 0.1f * s),
                                            X(-0.32f), Y(-0.08f), -18),
                                     rotate(roundedRect(X(0.22f), Y(-0.14f), 0.2f * s, 0.44f * s, 0.1f * s),
                                            X(0.32f), Y(-0.08f), 18)));
            c.fill(body, col);
            const Colour hole{0, 0, 0, 1};
            // Both bars of the cross share the centre (-0.19, -0.045): -0.27 + 0.16 / 2 and -0.215
            // + 0.05 / 2 both come to -0.19.
            c.fill(unite(rect(X(-0.27f), Y(-0.07f), 0.16f * s, 0.05f * s),
                         rect(X(-0.215f), Y(-0.125f), 0.05f * s, 0.16f * s)),
                   hole, 1.0f, Blend::Erase);
            // The four round holes sit 0.065 above, below, left and right of (0.21, -0.06).
            c.fill(unite(circle(X(0.21f), Y(-0.125f), 0.03f * s), circle(X(0.21f), Y(0.005f), 0.03f * s)),
                   hole, 1.0f, Blend::Erase);
            c.fill(unite(circle(X(0.145f), Y(-0.06f), 0.03f * s), circle(X(0.275f), Y(-0.06f), 0.03f * s)),
                   hole, 1.0f, Blend::Erase);
            break;
        }
        case Pictogram::ArrowRight:
            c.fill(arrowRightShape(cx, cy, s), col);
            break;
        case Pictogram::Trophy: {
            // The rectangle cuts the circle off at y = -0.36, giving the cup a flat rim. The
            // bowl's lowest point is at 0.08 and the stem starts at 0.06, so they overlap without
            // a gap.
            Shape bowl =
                intersect(circle(X(0), Y(-0.22f), 0.3f * s), rect(X(-0.3f), Y(-0.36f), 0.6f * s, 0.45f * s));
            Shape cup = unite(bowl, unite(rect(X(-0.05f), Y(0.06f), 0.1f * s, 0.18f * s),
                                          roundedRect(X(-0.2f), Y(0.24f), 0.4f * s, 0.12f * s, 0.03f * s)));
            cup = unite(cup, unite(arc(X(-0.3f), Y(-0.18f), 0.11f * s, 90, 270, line * 0.6f),
                                   arc(X(0.3f), Y(-0.18f), 0.11f * s, -90, 90, line * 0.6f)));
            c.fill(cup, col);
            break;
        }
        case Pictogram::Info:
            c.fill(circle(X(0), Y(-0.27f), 0.08f * s), col);
            c.fill(roundedRect(X(-0.07f), Y(-0.12f), 0.14f * s, 0.48f * s, 0.03f * s), col);
            break;
        case Pictogram::Podium:
            // The three steps have different tops but share a floor at y = 0.4, for example -0.16
            // + 0.56 and 0.16 + 0.24. Falling opacity tells them apart in a single colour.
            c.fill(rect(X(-0.14f), Y(-0.16f), 0.28f * s, 0.56f * s), col);
            c.fill(rect(X(-0.44f), Y(0.04f), 0.28f * s, 0.36f * s), col, 0.8f);
            c.fill(rect(X(0.16f), Y(0.16f), 0.28f * s, 0.24f * s), col, 0.65f);
            c.fill(circle(X(0), Y(-0.3f), 0.1f * s), col);
            break;
        case Pictogram::Goal: {
            const float t = s * 0.055f;
            // Six cords at x = -0.30 to 0.30 split the width of 0.84 into seven equal meshes of
            // 0.12.
            for (int i = 1; i < 7; ++i)
                c.fill(segment(X(-0.42f + i * 0.12f), Y(-0.24f), X(-0.42f + i * 0.12f), Y(0.26f), s * 0.012f),
                       col, 0.55f);
            for (int i = 1; i < 5; ++i)
                c.fill(segment(X(-0.4f), Y(-0.26f + i * 0.1f), X(0.4f), Y(-0.26f + i * 0.1f), s * 0.012f),
                       col, 0.55f);
            // The inner rectangle runs t past the bottom of the outer one, so the subtraction
            // leaves two posts and a crossbar with no bar along the ground.
            c.fill(subtract(rect(X(-0.42f) - t, Y(-0.26f) - t, 0.84f * s + 2 * t, 0.52f * s + t),
                            rect(X(-0.42f), Y(-0.26f), 0.84f * s, 0.52f * s + t)),
                   col);
            break;
        }
        case Pictogram::Whistle:
            c.fill(unite(circle(X(-0.08f), Y(0.08f), 0.24f * s),
                         rect(X(-0.08f), Y(-0.16f), 0.46f * s, 0.18f * s)),
                   col);
            c.fill(circle(X(-0.08f), Y(0.08f), 0.09f * s), {0, 0, 0, 1}, 1.0f, Blend::Erase);
            break;
        case Pictogram::Shirt: {
            Shape body = polygon({{X(-0.16f), Y(-0.36f)},
                                  {X(0.16f), Y(-0.36f)},
                                  {X(0.42f), Y(-0.18f)},
                                  {X(0.32f), Y(0.0f)},
                                  {X(0.22f), Y(-0.06f)},
                                  {X(0.22f), Y(0.38f)},
                                  {X(-0.22f), Y(0.38f)},
                                  {X(-0.22f), Y(-0.06f)},
                                  {X(-0.32f), Y(0.0f)},
                                  {X(-0.42f), Y(-0.18f)}});
            c.fill(inflate(body, 0.01f * s), col);
            c.fill(ellipse(X(0), Y(-0.36f), 0.1f * s, 0.07f * s), {0, 0, 0, 1}, 1.0f, Blend::Erase);
            c.fill(segment(X(0.0f), Y(-0.02f), X(0.0f), Y(0.24f), line * 0.7f), {0, 0, 0, 1}, 0.8f,
                   Blend::Erase);
            break;
        }
        case Pictogram::Folder: {
            Shape back = unite(roundedRect(X(-0.4f), Y(-0.28f), 0.34f * s, 0.16f * s, 0.03f * s),
                               roundedRect(X(-0.4f), Y(-0.2f), 0.8f * s, 0.54f * s, 0.04f * s));
            // The back is fainter than the front flap painted over it, which keeps the two apart
            // although they share a colour.
            c.fill(back, col, 0.7f);
            c.fill(polygon({{X(-0.34f), Y(-0.06f)},
                            {X(0.46f), Y(-0.06f)},
                            {X(0.36f), Y(0.34f)},
                            {X(-0.4f), Y(0.34f)}}),
                   col);
            break;
        }
        case Pictogram::Disk: {
            c.fill(subtract(roundedRect(X(-0.36f), Y(-0.36f), 0.72f * s, 0.72f * s, 0.06f * s),
                            rect(X(0.22f), Y(-0.36f), 0.14f * s, 0.12f * s)),
                   col);
            // The slot must be erased before the small shutter bar is filled inside it; the other
            // way round the bar would be wiped out.
            c.fill(rect(X(-0.2f), Y(-0.36f), 0.36f * s, 0.24f * s), {0, 0, 0, 1}, 1.0f, Blend::Erase);
            c.fill(rect(X(0.04f), Y(-0.32f), 0.08f * s, 0.16f * s), col);
            c.fill(roundedRect(X(-0.24f), Y(0.04f), 0.48f * s, 0.26f * s, 0.03f * s), {0, 0, 0, 1}, 1.0f,
                   Blend::Erase);
            break;
        }
        case Pictogram::Person:
            c.fill(circle(X(0), Y(-0.2f), 0.17f * s), col);
            // The ellipse is clipped to y = 0 to 0.4, giving shoulders with a flat base. The head
            // ends at -0.03, so a narrow gap remains between them.
            c.fill(intersect(ellipse(X(0), Y(0.38f), 0.36f * s, 0.4f * s),
                             rect(X(-0.4f), Y(0.0f), 0.8f * s, 0.4f * s)),
                   col);
            break;
        case Pictogram::Robot: {
            c.fill(roundedRect(X(-0.36f), Y(-0.22f), 0.72f * s, 0.5f * s, 0.1f * s), col);
            c.fill(unite(circle(X(-0.15f), Y(0.0f), 0.08f * s), circle(X(0.15f), Y(0.0f), 0.08f * s)),
                   {0, 0, 0, 1}, 1.0f, Blend::Erase);
            c.fill(rect(X(-0.14f), Y(0.14f), 0.28f * s, 0.05f * s), {0, 0, 0, 1}, 1.0f, Blend::Erase);
            c.fill(segment(X(0), Y(-0.22f), X(0), Y(-0.36f), line * 0.6f), col);
            c.fill(circle(X(0), Y(-0.38f), 0.06f * s), col);
            c.fill(unite(rect(X(-0.44f), Y(-0.08f), 0.08f * s, 0.2f * s),
                         rect(X(0.36f), Y(-0.08f), 0.08f * s, 0.2f * s)),
                   col);
            break;
        }
    }
}

}  // namespace

void drawPictogram(Canvas& c, Pictogram p, float cx, float cy, float s, Colour col) {
    // The erasing fills act on this blank layer alone, and only the finished glyph is laid over c.
    Canvas layer = c.blankLike();
    pictogramLayer(layer, p, cx, cy, s, col);
    c.composite(layer);
}

void drawBadge(Canvas& c, float cx, float cy, float r, Colour face, bool pressed) {
    if (pressed) glow(c, circle(cx, cy, r * 1.02f), rgb(255, 230, 80), r * 0.18f, 0.9f);
    dropShadow(c, circle(cx, cy, r), r * 0.08f, r * 0.03f, r * 0.07f, 0.6f);
    const Shape outer = circle(cx, cy, r);
    c.fill(outer, linear(cx, cy - r, cx, cy + r,
                         {{0, rgb(250, 236, 170)}, {0.5f, rgb(190, 150, 50)}, {1, rgb(110, 80, 20)}}));
    // The face takes 84% of the radius, leaving the gold ring the rest: for r = 50 the face is 42
    // and the ring 8 wide.
    const float ri = r * 0.84f;
    const Shape inner = circle(cx, cy, ri);
    // A pressed badge is lit up, not darkened: both ends of its gradient are brighter than in the
    // normal state, in addition to the glow drawn behind it.
    const Colour top = shade(face, pressed ? 1.55f : 1.3f), bottom = shade(face, pressed ? 0.85f : 0.6f);
    c.fill(inner, radial(cx - ri * 0.3f, cy - ri * 0.4f, ri * 1.6f, {{0, top}, {1, bottom}}));
    c.bevel(inner, ri * 0.18f, {0, 0, 0, 0.5f}, {1, 1, 1, 0.35f}, 1.0f);
    c.fill(intersect(inner, ellipse(cx, cy - ri * 0.45f, ri * 0.8f, ri * 0.5f)),
           linear(cx, cy - ri, cx, cy, {{0, {1, 1, 1, 0.35f}}, {1, {1, 1, 1, 0.0f}}}));
    c.bevel(outer, r * 0.1f, {1, 1, 1, 0.6f}, {0, 0, 0, 0.4f});
}

void drawButtonBase(Canvas& c, bool pressed) {
    // The button fills the whole canvas but for a 1.5 margin. Corners follow the height up to a
    // cap: a height of 30 gives 8.4, while 40 would give 11.2 and is held at 10.
    const float w = c.width(), h = c.height(), m = 1.5f, r = std::min(h * 0.28f, 10.0f);
    const Shape body = roundedRect(m, m, w - 2 * m, h - 2 * m, r);
    if (pressed) {
        glow(c, body, rgb(255, 220, 60), 2.2f, 0.9f);
        c.fill(body, linear(0, m, 0, h - m,
                            {{0, rgb(10, 52, 34)}, {0.55f, rgb(16, 78, 48)}, {1, rgb(30, 110, 66)}}));
        // The light and dark bevel colours trade places with those of the normal state, and the
        // gradient above runs dark to light, so the face looks sunk in.
        c.bevel(body, std::min(h * 0.18f, 6.0f), {0, 0, 0, 0.55f}, {1, 1, 1, 0.25f});
        c.stroke(inflate(body, -1.2f), 1.2f, withAlpha(rgb(255, 225, 90), 0.9f));
    } else {
        c.fill(body, linear(0, m, 0, h - m,
                            {{0, rgb(74, 186, 112)}, {0.5f, rgb(30, 128, 72)}, {1, rgb(14, 78, 44)}}));
        c.bevel(body, std::min(h * 0.2f, 7.0f), {1, 1, 1, 0.55f}, {0, 0, 0, 0.5f});
        c.fill(intersect(inflate(body, -2.0f), rect(0, 0, w, h * 0.48f)),
               linear(0, m, 0, h * 0.48f, {{0, {1, 1, 1, 0.28f}}, {1, {1, 1, 1, 0.04f}}}));
    }
    c.stroke(body, 1.0f, rgb(6, 30, 18));
}

void drawOutlinedText(Canvas& c, std::string_view text, float x, float y, const TextStyle& style,
                      Colour outline, float width) {
    softLayer(
        c,
        [&](Canvas& l) {
            // Only the paint of the copied style changes, so the outline keeps the font settings
            // of the text it surrounds.
            TextStyle s = style;
            s.paint = solid({0, 0, 0, 1});
            for (int i = 0; i < 8; ++i) {
                // Eight copies are set 45 degrees apart on a circle of radius width; for width 2
                // the offsets are (2, 0), (1.41, 1.41) and so on. Neighbouring copies are about
                // 0.77 x width apart, so an outline much wider than the letter strokes would show
                // separate copies.
                const float a = i * kPi / 4;
                drawText(l, text, x + width * std::cos(a), y + width * std::sin(a), s);
            }
        },
        outline, 0.35f, 1.0f);
    // The real text goes on last, covering the middle of the outline copies.
    drawText(c, text, x, y, style);
}

}  // namespace assetgen

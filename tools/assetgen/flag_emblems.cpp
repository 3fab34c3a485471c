/*
 * Draws one flag emblem by building its figure from distance-based shapes and filling that figure
 * through a clip. The painter at the end turns a layer's centre, size, rotation and mirror flag
 * into a Local, and the figure functions give their coordinates in a box of -50 to 50 through it,
 * so the shapes they return are already in canvas units. Nothing is kept between calls. Within one
 * emblem later fills cover earlier ones, so the order of the fills is part of the picture.
 */
#include "flag_emblems.h"

#include <cmath>
#include <numbers>

#include "flag_paint.h"

namespace assetgen {

using velmora::FlagEmblem;
using velmora::FlagLayer;

namespace {

// Degrees to radians when multiplied, radians to degrees when divided.
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

// Needs at least one part, since front() on an empty vector is undefined. The vector is taken by
// value, so its shapes can be moved out without touching the caller's.
Shape uniteAll(std::vector<Shape> parts) {
    Shape out = std::move(parts.front());
    for (size_t i = 1; i < parts.size(); ++i) out = unite(std::move(out), std::move(parts[i]));
    return out;
}

// A band of the given width along the shape's outline.
Shape outline(Shape s, float width) {
    // The width here is in canvas units, not local ones, which is why callers pass f.len(...).
    // Taking the absolute distance makes both sides of the edge count alike: with width 4, a point
    // 1 outside gives 1 - 2 = -1 and is in the band, while a point 3 inside gives 3 - 2 = 1 and is
    // not. Half the band lies outside the shape, so the bounds grow by h.
    const float h = width / 2;
    const Box b{s.bounds.x0 - h, s.bounds.y0 - h, s.bounds.x1 + h, s.bounds.y1 + h};
    return {[d = std::move(s.distance), h](float x, float y) { return std::abs(d(x, y)) - h; }, b};
}

// Maps the emblem's local box (-50 to 50 each way, y down) onto the flag: scaled, turned about
// its centre and, when mirrored, flipped left for right.
struct Local {
    // The centre in canvas units, the canvas units per local unit, the turn in degrees (positive
    // is clockwise, as y points down) and 1 or -1 to multiply x by.
    float cx, cy, k, turn, flip;

    // Negates flip instead of setting it to -1, so the other half of an already mirrored figure
    // comes out unmirrored and the two still make a pair.
    Local mirrored() const { return {cx, cy, k, turn, -flip}; }
    Point at(float x, float y) const {
        // The flip comes before the turn, so a mirrored emblem still turns the same way round.
        // With centre (100, 50), k 0.5 and turn 90, local (10, 0) becomes px 5 and lands on (100,
        // 55); with flip -1 it lands on (100, 45).
        const float px = x * flip * k, py = y * k, c = std::cos(turn * kDeg), s = std::sin(turn * kDeg);
        return {cx + px * c - py * s, cy + px * s + py * c};
    }
    float len(float v) const { return v * k; }
    Shape poly(std::initializer_list<Point> pts) const { return poly(std::vector<Point>(pts)); }
    Shape poly(const std::vector<Point>& pts) const {
        std::vector<Point> mapped;
        for (const Point& p : pts) mapped.push_back(at(p.x, p.y));
        return polygon(std::move(mapped));
    }
    Shape line(std::initializer_list<Point> pts, float width) const {
        std::vector<Point> mapped;
        for (const Point& p : pts) mapped.push_back(at(p.x, p.y));
        return path(std::move(mapped), len(width));
    }
    Shape disc(float x, float y, float r) const {
        const Point p = at(x, y);
        return circle(p.x, p.y, len(r));
    }
    // The ellipse is built upright at its mapped centre and then turned about it. Its own tilt
    // changes sign when mirrored but the emblem's turn does not: tilt 30 with flip -1 and turn 10
    // gives -20.
    Shape oval(float x, float y, float rx, float ry, float degrees = 0) const {
        const Point p = at(x, y);
        return rotate(ellipse(p.x, p.y, len(rx), len(ry)), p.x, p.y, degrees * flip + turn);
    }
    // The corners are mapped one by one, so the box follows turn and flip without a separate
    // rotation. (x, y) is the corner with the smallest local coordinates.
    Shape box(float x, float y, float w, float h) const {
        return poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
    }
    // Maps the centre, not a corner, because the rectangle is laid out unturned around that point
    // and then rotated about it. The shape is the same left and right, so flip matters only for
    // where the centre falls.
    Shape roundBox(float x, float y, float w, float h, float r) const {
        const Point p = at(x + w / 2, y + h / 2);
        return rotate(roundedRect(p.x - len(w) / 2, p.y - len(h) / 2, len(w), len(h), len(r)), p.x, p.y,
                      turn);
    }
    // Part of a circle, angles clockwise from straight up.
    Shape arcBand(float x, float y, float r, float from, float to, float width) const {
        std::vector<Point> mapped;
        // About 6 degrees per segment, with at least 6 segments so short arcs stay round: 172 to
        // 118 spans 54 degrees and gets 9. The sign of to - from is kept below, so an arc may run
        // either way.
        const int steps = std::max(6, static_cast<int>(std::abs(to - from) / 6));
        for (int i = 0; i <= steps; ++i) {
            const float a = (from + (to - from) * i / steps) * kDeg;
            mapped.push_back(at(x + r * std::sin(a), y - r * std::cos(a)));
        }
        return path(std::move(mapped), len(width));
    }
    // inner is a share of r, not a length: r 50 with inner 0.54 puts the notches at 27 local
    // units. As with oval, degrees is reversed by a mirror and turn is not.
    Shape starAt(float x, float y, float r, float inner, int points, float degrees = 0) const {
        const Point p = at(x, y);
        return star(p.x, p.y, len(r), len(r) * inner, points, -90 + degrees * flip + turn);
    }
};

// Both halves of a figure drawn by one function for its right-hand half.
template <class Half>
Shape symmetric(const Local& f, Half half) {
    // The half is called twice, the second time with x negated about the local axis x = 0. A half
    // whose parts stop short of that axis leaves a gap unless another part of the figure covers
    // it.
    return unite(half(f), half(f.mirrored()));
}

// A heater shield 80 wide and 100 high, flat at the top and pointed at the foot.
Shape shieldShape(const Local& f, float share = 1.0f) {
    std::vector<Point> pts = {{-40, -50}, {40, -50}, {40, 5}};
    // Right edge as a quadratic curve from (40, 5) to the foot (0, 50), pulled towards (40, 40).
    // At t = 0.5 it passes through x = 10 + 20 = 30 and y = 1.25 + 20 + 12.5 = 33.75.
    for (int i = 1; i <= 10; ++i) {
        const float t = i / 10.0f, u = 1 - t;
        pts.push_back({u * u * 40 + 2 * u * t * 40, u * u * 5 + 2 * u * t * 40 + t * t * 50});
    }
    // Walks back up the left side by mirroring the curve points. Point i sits at index 3 + i - 1
    // because three corners come first, so adding a corner above means changing this offset. It
    // starts at 9 to avoid repeating the foot, which lies on the axis.
    for (int i = 9; i >= 1; --i) pts.push_back({-pts[3 + i - 1].x, pts[3 + i - 1].y});
    pts.push_back({-40, 5});
    // Scales about the local origin, so an inner shield is not evenly inset: share 0.86 leaves 5.6
    // at the sides and 7 at the top.
    for (Point& p : pts) p = {p.x * share, p.y * share};
    return f.poly(pts);
}

// The right wing only. Its root points at x 5 and 6 lie inside the body oval of eagleBody, which
// hides the joint.
Shape wing(const Local& f) {
    return f.poly({{5, -6},   {14, -16}, {22, -28}, {30, -40}, {38, -46}, {44, -44}, {47, -36},
                   {51, -31}, {46, -25}, {51, -19}, {45, -14}, {49, -7},  {41, -3},  {44, 4},
                   {35, 5},   {36, 12},  {27, 11},  {25, 17},  {12, 13},  {6, 9}});
}

// Everything but the neck and head, which eagle adds. The oval and tail are symmetric already, so
// only the wing, leg and claw go through symmetric.
Shape eagleBody(const Local& f) {
    return uniteAll(
        {f.oval(0, 6, 10, 19),
         f.poly({{-9, 20}, {9, 20}, {16, 41}, {8, 37}, {4, 45}, {0, 38}, {-4, 45}, {-8, 37}, {-16, 41}}),
         symmetric(f, [](const Local& h) {
             return uniteAll(
                 {wing(h), h.line({{5, 18}, {12, 26}, {19, 27}}, 4), h.line({{12, 26}, {13, 33}}, 3)});
         })});
}

Shape doubleEagle(const Local& f) {
    // Wings held apart from the two heads, so the necks stand clear against the field.
    return uniteAll(
        {f.oval(0, 6, 10, 19),
         f.poly({{-9, 20}, {9, 20}, {16, 41}, {8, 37}, {4, 45}, {0, 38}, {-4, 45}, {-8, 37}, {-16, 41}}),
         symmetric(f, [](const Local& h) {
             // Neck, head and beak belong to the half here, so mirroring yields two heads looking
             // outwards. The neck starts at x 2 and is 7 wide, so it overlaps its twin at the base
             // before they part.
             return uniteAll({h.poly({{7, -2},   {17, -12}, {24, -24}, {28, -36}, {31, -46}, {36, -43},
                                      {39, -49}, {43, -42}, {47, -45}, {47, -36}, {51, -34}, {48, -26},
                                      {52, -22}, {46, -16}, {50, -10}, {42, -6},  {44, 0},   {36, 1},
                                      {37, 7},   {29, 7},   {27, 13},  {14, 12},  {6, 9}}),
                              h.line({{5, 18}, {12, 26}, {19, 27}}, 4), h.line({{12, 26}, {13, 33}}, 3),
                              h.line({{2, -6}, {6, -18}, {10, -27}}, 7), h.disc(11, -31, 6.5f),
                              h.poly({{14, -36}, {23, -32}, {20, -27}, {14, -26}})});
         })});
}

// Seen from below against the sky: wings spread wide and level, tips curving up.
Shape eagleSoaring(const Local& f) {
    // The beak points towards negative x and is kept out of symmetric, so the layer's mirror flag
    // decides which way the bird looks.
    return uniteAll({f.oval(0, 0, 7, 13), f.disc(0, -14, 5), f.poly({{-4, -17}, {-11, -13}, {-4, -11}}),
                     f.poly({{-6, 10}, {6, 10}, {11, 25}, {4, 21}, {0, 26}, {-4, 21}, {-11, 25}}),
                     symmetric(f, [](const Local& h) {
                         return h.poly({{5, -5},
                                        {16, -11},
                                        {28, -16},
                                        {40, -21},
                                        {50, -22},
                                        {47, -16},
                                        {51, -12},
                                        {44, -10},
                                        {48, -5},
                                        {40, -4},
                                        {42, 1},
                                        {34, 0},
                                        {35, 5},
                                        {26, 3},
                                        {18, 7},
                                        {8, 7}});
                     })});
}

Shape eagle(const Local& f) {
    return uniteAll({eagleBody(f), f.line({{0, -8}, {-1, -22}}, 9), f.disc(-2, -28, 7),
                     f.poly({{-7, -33}, {-18, -28}, {-14, -24}, {-6, -23}})});
}

Shape eaglePerched(const Local& f) {
    // Fully asymmetric: head to negative x, raised wing to positive x. The legs end at y 32, just
    // above the base oval that cactus draws, so moving one means moving the other.
    return uniteAll({
        f.oval(0, 2, 13, 21, 25),
        f.line({{-6, -12}, {-12, -20}}, 10),
        f.disc(-14, -24, 7),
        f.poly({{-19, -29}, {-30, -24}, {-26, -20}, {-18, -19}}),
        f.poly({{0, -12},
                {6, -30},
                {14, -44},
                {24, -48},
                {30, -42},
                {34, -45},
                {38, -37},
                {43, -35},
                {42, -27},
                {47, -22},
                {40, -17},
                {42, -10},
                {34, -6},
                {30, 0},
                {14, 4}}),
        f.poly({{6, 18}, {14, 14}, {30, 32}, {22, 33}, {18, 38}, {12, 30}}),
        f.line({{-4, 20}, {-8, 32}}, 4),
        f.line({{4, 20}, {6, 32}}, 4),
        f.line({{-27, -21}, {-33, -14}, {-26, -8}, {-33, 0}}, 2.5f),
    });
}

// Drawn separately from the bird because it takes its own colour.
Shape cactus(const Local& f) {
    return uniteAll({f.oval(-2, 41, 16, 6), f.oval(-16, 34, 6, 9, -30), f.oval(14, 34, 6, 9, 30)});
}

Shape dragon(const Local& f) {
    // The pieces overlap on purpose: legs and tail start inside the body polygon, so their line
    // ends vanish in the union. Shifting the body outline can expose them.
    return uniteAll({
        // body and haunch
        f.poly({{-24, 10}, {-12, -2}, {6, 0}, {20, -2}, {30, 7}, {30, 18}, {16, 25}, {-15, 25}}),
        // neck and head, looking to the hoist
        f.poly({{-22, 14},
                {-10, 2},
                {-17, -10},
                {-23, -15},
                {-27, -23},
                {-31, -17},
                {-39, -18},
                {-46, -13},
                {-40, -10},
                {-46, -6},
                {-36, -5},
                {-29, -5},
                {-29, 6}}),
        f.line({{-44, -8}, {-52, -10}}, 1.5f),
        f.poly({{-52, -13}, {-55, -9}, {-50, -8}}),
        // raised wing
        f.poly({{-8, 2},
                {-14, -18},
                {-6, -32},
                {6, -37},
                {12, -31},
                {9, -26},
                {17, -25},
                {13, -19},
                {21, -17},
                {16, -11},
                {23, -8},
                {12, 2}}),
        // forelegs, one raised, and hind legs
        f.line({{-16, 18}, {-26, 20}, {-31, 14}}, 6.5f),
        f.line({{-9, 20}, {-12, 32}, {-19, 34}}, 6.5f),
        f.line({{18, 18}, {23, 30}, {16, 33}}, 6.5f),
        f.line({{9, 20}, {8, 31}, {1, 33}}, 6.5f),
        // tail curling up over the back to an arrowhead
        f.line({{24, 12}, {36, 19}, {45, 11}, {43, -2}, {37, -8}}, 3.5f),
        f.poly({{31, -7}, {37, -16}, {41, -6}}),
    });
}

Shape mapleLeaf(const Local& f) {
    // The right half from the top point down to the stem; the left is its mirror.
    const std::vector<Point> half = {{0, -48},  {7, -34},  {14, -38}, {11, -12}, {20, -18},
                                     {24, -27}, {30, -16}, {47, -22}, {40, -6},  {46, -3},
                                     {22, 12},  {25, 20},  {4, 16},   {2, 17},   {2, 46}};
    std::vector<Point> all = half;
    // Adds the left half in reverse so the outline stays one closed loop. The decrement happens in
    // the test, so i runs from 14 down to 1 and skips index 0, the top point on the axis; 15
    // points become 29. The last point (2, 46) and its mirror give a stem 4 wide.
    for (size_t i = half.size(); i-- > 1;) all.push_back({-half[i].x, half[i].y});
    return f.poly(all);
}

Shape crownShape(const Local& f) {
    // The dome is the upper part of an ellipse: the box cuts it off at y 10, just inside the band
    // that starts at y 8, so no slit shows between them.
    return uniteAll({f.box(-30, 8, 60, 14), intersect(f.oval(0, 10, 28, 30), f.box(-30, -30, 60, 40)),
                     f.disc(-30, 8, 4), f.disc(-15, 4, 4), f.disc(15, 4, 4), f.disc(30, 8, 4),
                     f.disc(0, -24, 6), f.box(-2, -40, 4, 14), f.box(-6, -36, 12, 4)});
}

Shape crownLines(const Local& f) {
    // Uses the same coordinates as crownShape and is painted over it: the dots at y 15 sit in the
    // middle of the band that runs from 8 to 22.
    return uniteAll({f.line({{-30, 9}, {30, 9}}, 2.5f), f.line({{0, 8}, {0, -18}}, 2.5f),
                     f.line({{-20, 8}, {-12, -14}}, 2), f.line({{20, 8}, {12, -14}}, 2),
                     f.disc(-15, 15, 2.5f), f.disc(0, 15, 2.5f), f.disc(15, 15, 2.5f)});
}

Shape castleWalls(const Local& f) {
    std::vector<Shape> parts = {f.box(-42, -6, 84, 30), f.box(-14, -36, 28, 32), f.box(-42, -24, 18, 20),
                                f.box(24, -24, 18, 20)};
    // Three battlements per tower, given as left edge, width and top. Each is a fifth of the width
    // with steps of two fifths, so the last ends flush: the keep's start at -14, -2.8 and 8.4 and
    // finish at 14. The height reaches down to the tower's own top, 44 - 36 = 8 for the keep and
    // 31 - 24 = 7 for the sides, so those numbers must follow the boxes above.
    for (const auto& [x0, w, top] :
         {std::tuple{-14.0f, 28.0f, -44.0f}, {-42.0f, 18.0f, -31.0f}, {24.0f, 18.0f, -31.0f}})
        for (int i = 0; i < 3; ++i)
            parts.push_back(f.box(x0 + w * 0.4f * i, top, w / 5, -top - (top < -40 ? 36 : 24)));
    return uniteAll(std::move(parts));
}

Shape castleOpenings(const Local& f) {
    // Painted over the walls in a second colour, not cut out of them. The disc has half the door's
    // width as its radius and sits on its top edge, which rounds the arch.
    return uniteAll({f.box(-7, 8, 14, 16), f.disc(0, 8, 7), f.box(-3, -28, 6, 9), f.box(-36, -18, 6, 7),
                     f.box(30, -18, 6, 7)});
}

Shape key(const Local& f) {
    // The ring's band reaches from radius 6.5 to 11.5, so its lowest point is y -21.5 and the
    // shaft starting at -24 joins it.
    return uniteAll({outline(f.disc(0, -33, 9), f.len(5)), f.box(-3, -24, 6, 56), f.box(3, 20, 12, 5),
                     f.box(3, 27, 9, 5)});
}

Shape armillary(const Local& f) {
    const float w = f.len(4);
    return uniteAll({outline(f.disc(0, 0, 40), f.len(5)), outline(f.oval(0, 0, 14, 40), w),
                     outline(f.oval(0, 0, 40, 11, -15), w), outline(f.oval(0, 0, 40, 9, 28), w),
                     f.line({{-44, 0}, {44, 0}}, 3)});
}

Shape cyprus(const Local& f) {
    // Points run once round the outline, out along the upper side and back along the lower. A new
    // one has to go between its neighbours, or the edges cross.
    return f.poly({{-44, -2}, {-36, -8}, {-27, -10}, {-20, -5}, {-10, -12}, {10, -13}, {22, -14}, {30, -18},
                   {40, -24}, {50, -32}, {45, -24},  {34, -15}, {26, -8},   {27, 0},   {30, 6},   {22, 7},
                   {12, 8},   {4, 14},   {-6, 16},   {-10, 23}, {-16, 16},  {-26, 14}, {-36, 10}, {-44, 4}});
}

Shape kosovo(const Local& f) {
    return f.poly({{-8, -44}, {6, -40},  {14, -30}, {26, -28},  {36, -18},  {42, -4},  {38, 8},
                   {44, 18},  {34, 28},  {22, 32},  {12, 44},   {-2, 40},   {-14, 34}, {-26, 36},
                   {-34, 24}, {-40, 10}, {-44, -4}, {-36, -14}, {-30, -26}, {-20, -32}});
}

Shape branch(const Local& f) {
    // Along a circle from the foot outwards and up, with leaves on alternate sides.
    std::vector<Shape> parts = {f.arcBand(0, -25, 55, 172, 118, 2.5f)};
    for (int i = 1; i <= 7; ++i) {
        // Leaves sit every 7.2 degrees, from 164.8 to 121.6, so the last stays short of the stem's
        // end at 118.
        const float a = (172 - 54.0f * i / 7.5f) * kDeg;
        const float x = 55 * std::sin(a), y = -25 - 55 * std::cos(a);
        // For these angles atan2 simply returns a, and adding 180 gives the stem's direction as a
        // rotation from positive x. At a = 164.8 that is 344.8, or -15.2: to the right and
        // slightly up.
        const float along = std::atan2(std::sin(a), std::cos(a)) / kDeg + 180;  // towards the tip
        const float leaf = along + (i % 2 ? 35.0f : -35.0f);
        // The leaf's centre is moved 5 along its own axis while its half length is 6.5, so its
        // base reaches 1.5 past the stem's centre line and stays attached.
        const float lx = x + 5 * std::cos(leaf * kDeg), ly = y + 5 * std::sin(leaf * kDeg);
        parts.push_back(f.oval(lx, ly, 6.5f, 2.6f, leaf));
    }
    return uniteAll(std::move(parts));
}

Shape hand(const Local& f) {
    // Each finger ends at y -1, 5 units into the palm that starts at -6, so the rounded lower ends
    // are hidden. The gaps between fingers are 1 unit wide.
    return uniteAll({f.roundBox(-15, -6, 30, 32, 6), f.roundBox(-15, -27, 7, 26, 3.5f),
                     f.roundBox(-7, -37, 7, 36, 3.5f), f.roundBox(1, -42, 7, 41, 3.5f),
                     f.roundBox(9, -37, 7, 36, 3.5f), f.line({{12, 16}, {22, 2}, {27, -7}}, 8),
                     f.box(-11, 24, 22, 18)});
}

Shape halfCog(const Local& f) {
    std::vector<Shape> parts = {f.arcBand(0, 0, 30, 40, 250, 10)};
    // Nine teeth, from 45 to 225 degrees; the next would be 247.5. The step of 22.5 is exact in a
    // float, so the count cannot drift.
    for (float a = 45; a <= 246; a += 22.5f) {
        // (s, c) points outwards from the centre and (tx, ty) at right angles to it, along the
        // rim. The rim's band covers radius 25 to 35, so teeth starting at 33 are rooted in it;
        // they narrow from 8 to 6.4 wide.
        const float s = std::sin(a * kDeg), c = -std::cos(a * kDeg), tx = -c, ty = s;
        const float r0 = 33, r1 = 41, half = 4;
        parts.push_back(f.poly({{s * r0 + tx * half, c * r0 + ty * half},
                                {s * r1 + tx * half * 0.8f, c * r1 + ty * half * 0.8f},
                                {s * r1 - tx * half * 0.8f, c * r1 - ty * half * 0.8f},
                                {s * r0 - tx * half, c * r0 - ty * half}}));
    }
    return uniteAll(std::move(parts));
}

Shape machete(const Local& f) {
    return unite(f.roundBox(-48, -3.5f, 19, 7, 2),
                 f.poly({{-30, -5}, {30, -6}, {45, -10}, {40, 0}, {30, 6}, {-30, 5}}));
}

Shape sunRays(const Local& f) {
    // The second star is turned by 11.25, half of the 22.5 between 16 points, so its shorter rays
    // fall between the long ones.
    return uniteAll({f.starAt(0, 0, 50, 0.54f, 16), f.starAt(0, 0, 40, 0.67f, 16, 11.25f), f.disc(0, 0, 25)});
}

Shape sunFace(const Local& f) {
    // The ring has the same radius, 25, as the disc in sunRays and marks its edge. The mouth arc
    // passes through 180, its lowest point, so it curves as a smile.
    return uniteAll({outline(f.disc(0, 0, 25), f.len(1.6f)), f.disc(-8, -5, 2.6f), f.disc(8, -5, 2.6f),
                     f.line({{0, -3}, {-1, 5}, {2, 6}}, 1.6f), f.arcBand(0, 2, 9, 130, 230, 1.8f)});
}

Shape tulip(const Local& f) {
    return uniteAll(
        {f.poly({{0, -44}, {4, -30}, {3, 30}, {0, 36}, {-3, 30}, {-4, -30}}),
         f.line({{-8, -47}, {-4, -41}, {0, -47}, {4, -41}, {8, -47}}, 2.5f), symmetric(f, [](const Local& h) {
             // Each petal is a crescent: a disc minus a slightly smaller one shifted towards the
             // axis. The outer one is 42 - 34 = 8 thick at the widest, the inner 28 - 22 = 6. The
             // boxes keep only x from 6 up, clear of the central blade, which is 4 wide each way.
             return unite(intersect(subtract(h.disc(2, 0, 40), h.disc(-4, 0, 38)), h.box(6, -38, 40, 76)),
                          intersect(subtract(h.disc(2, 2, 26), h.disc(-3, 2, 25)), h.box(6, -24, 30, 52)));
         })});
}

Shape script(const Local& f) {
    // A flowing base line with tall letters, bowls below it, loops and a sweeping last stroke.
    auto baseY = [](float x) { return 10 + 2.5f * std::sin(x / 5); };
    std::vector<Point> base;
    // These points go through at() by hand because path takes canvas coordinates, unlike f.line;
    // the stroke width needs f.len for the same reason. The last x is 38, and the closing stroke
    // picks up at 40.
    for (float x = -46; x <= 40; x += 3) base.push_back(f.at(x, baseY(x)));
    std::vector<Shape> parts = {path(std::move(base), f.len(3))};
    const float uprights[][3] = {{-43, -14, -4}, {-35, -4, 0}, {-29, -17, -5}, {-21, -8, 3},
                                 {-11, -19, -4}, {-4, -10, 0}, {6, -16, -5},   {14, -6, 4},
                                 {21, -19, -4},  {30, -12, 3}, {37, -17, -3}};
    // Each entry is foot x, top y and lean. {-43, -14, -4} rises from the base line to (-44.2,
    // -14) and ends in a flick at (-47, -17).
    for (const auto& u : uprights) {
        parts.push_back(
            f.line({{u[0], baseY(u[0])}, {u[0] + u[2] * 0.3f, u[1]}, {u[0] + u[2], u[1] - 3}}, 3));
    }
    // Angles 95 to 265 are the lower half of the circle, which makes open bowls hanging from the
    // base line.
    for (float x : {-39.0f, -16.0f, 10.0f}) parts.push_back(f.arcBand(x, baseY(x) + 1, 5, 95, 265, 2.6f));
    for (const auto& [x, y] : {std::pair{-26.0f, 4.0f}, {1.0f, 4.0f}, {26.0f, 4.0f}})
        parts.push_back(outline(f.disc(x, y, 3.2f), f.len(2.2f)));
    parts.push_back(f.line({{40, baseY(40)}, {46, 12}, {50, 4}, {48, -10}}, 3));
    for (const auto& [x, y] : {std::pair{-33.0f, 20.0f}, {-8.0f, 21.0f}, {18.0f, 20.0f}, {34.0f, 21.0f}})
        parts.push_back(f.disc(x, y, 1.8f));
    return uniteAll(std::move(parts));
}

Shape sword(const Local& f) {
    // Lies flat with the tip at negative x; upright swords come from the layer's rotation.
    return uniteAll({f.poly({{-50, 0}, {-36, -3}, {30, -3}, {30, 3}, {-36, 2}}), f.box(29, -8, 4, 16),
                     f.box(33, -2.5f, 14, 5), f.disc(49, 0, 3.2f)});
}

Shape crossPattee(const Local& f) {
    return f.poly({{-16, -45},
                   {16, -45},
                   {5, -5},
                   {45, -16},
                   {45, 16},
                   {5, 5},
                   {16, 45},
                   {-16, 45},
                   {-5, 5},
                   {-45, 16},
                   {-45, -16},
                   {-5, -5}});
}

Shape doubleCross(const Local& f) {
    return uniteAll({f.box(-5, -44, 10, 88), f.box(-17, -31, 34, 8), f.box(-27, -9, 54, 9)});
}

Shape hills(const Local& f) {
    // Cut to the same 0.86 shield that paintEmblem uses for the face of a two-colour Shield, so
    // with equal placement the hills stop at its border. The two shares must stay equal.
    return intersect(uniteAll({f.disc(0, 44, 22), f.disc(-27, 54, 20), f.disc(27, 54, 20)}),
                     shieldShape(f, 0.86f));
}

Shape mountain(const Local& f) {
    // The polygon runs down to y 60, below the shield's foot, so the shield alone shapes the lower
    // edge.
    return intersect(
        f.poly({{-40, 24}, {-22, 2}, {-12, 10}, {0, -18}, {12, 10}, {22, 2}, {40, 24}, {40, 60}, {-40, 60}}),
        shieldShape(f, 0.86f));
}

Shape waves(const Local& f) {
    std::vector<Shape> parts;
    for (float y : {29.0f, 37.0f}) {
        // The crests are 2 high and the lines run from -36 to 36, wider than the inner shield, so
        // their ends are always trimmed by it.
        std::vector<Point> pts;
        for (float x = -36; x <= 36; x += 3) pts.push_back(f.at(x, y + 2 * std::sin(x / 4)));
        parts.push_back(path(std::move(pts), f.len(3)));
    }
    return intersect(uniteAll(std::move(parts)), shieldShape(f, 0.86f));
}

}  // namespace

// size is the side of the whole local box, hence the division by 100: size 60 gives k 0.6 and a
// shield 48 units wide.
void paintEmblem(Canvas& c, const FlagLayer& l, const Shape& clip) {
    const Local f{l.x, l.y, l.size / 100.0f, l.rotation, l.mirror ? -1.0f : 1.0f};
    auto colour = [&](size_t i) { return flagColour(l.colour(i)); };
    // A second colour when given, else a darker shade of the first for lines within the figure.
    const Colour detail = l.colours.size() > 1 ? colour(1) : shade(colour(0), 0.55f);
    // Shapes arrive in canvas units, as clip must be too; the intersection keeps an emblem from
    // spilling outside the given area.
    auto put = [&](Shape s, Colour k) { c.fill(intersect(std::move(s), clip), k); };
    // There is no default, so a value without a case paints nothing.
    switch (l.emblem) {
        case FlagEmblem::Eagle:
            put(eagle(f), colour(0));
            break;
        case FlagEmblem::EagleSoaring:
            put(eagleSoaring(f), colour(0));
            break;
        case FlagEmblem::DoubleEagle:
            put(doubleEagle(f), colour(0));
            break;
        case FlagEmblem::EaglePerched:
            // Goes first so that the bird's feet lie over it, and is left out when no second
            // colour is given.
            if (l.colours.size() > 1) put(cactus(f), colour(1));
            put(eaglePerched(f), colour(0));
            break;
        case FlagEmblem::Dragon:
            put(dragon(f), colour(0));
            break;
        case FlagEmblem::MapleLeaf:
            put(mapleLeaf(f), colour(0));
            break;
        case FlagEmblem::Shield:
            if (l.colours.size() > 1) {
                // The border is not a stroke: the full shield is filled with the second colour and
                // the smaller face laid on top, so swapping these lines would hide the face.
                put(shieldShape(f), colour(1));
                put(shieldShape(f, 0.86f), colour(0));
            } else {
                put(shieldShape(f), colour(0));
            }
            break;
        case FlagEmblem::ShieldChequy: {
            // The whole shield takes colour 1 and the 13 cells with an even row plus column are
            // laid over it in colour 0, starting at the top left. Cells of 16 by 20 fill the 80 by
            // 100 box exactly.
            put(shieldShape(f), colour(1));
            std::vector<Shape> squares;
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 5; ++col)
                    if ((row + col) % 2 == 0)
                        squares.push_back(f.box(-40 + col * 16, -50 + row * 20, 16, 20));
            // The lower cells stick out past the curved sides, so the union is cut back to the
            // shield.
            put(intersect(uniteAll(std::move(squares)), shieldShape(f)), colour(0));
            put(outline(shieldShape(f), f.len(2)), l.colours.size() > 2 ? colour(2) : colour(0));
            break;
        }
        case FlagEmblem::ShieldQuartered: {
            const Shape whole = shieldShape(f);
            // The dividing line is 8 above the centre. Upper boxes are 50 - 8 = 42 high; the lower
            // ones are 60 high and end at y 52, past the foot at 50, so no strip is left
            // unpainted.
            const float split = -8;
            put(intersect(f.box(-40, -50, 40, 50 + split), whole), colour(0));
            put(intersect(f.box(0, -50, 40, 50 + split), whole), colour(1));
            put(intersect(f.box(-40, split, 40, 60), whole), colour(2));
            put(intersect(f.box(0, split, 40, 60), whole), colour(3));
            // The optional fifth colour follows the outer edge only and comes last to cover the
            // ends of the quarters.
            if (l.colours.size() > 4) put(outline(shieldShape(f), f.len(3)), colour(4));
            break;
        }
        case FlagEmblem::Crown:
            put(crownShape(f), colour(0));
            put(crownLines(f), detail);
            break;
        case FlagEmblem::Castle:
            put(castleWalls(f), colour(0));
            put(castleOpenings(f), colour(1));
            break;
        case FlagEmblem::Key:
            put(key(f), colour(0));
            break;
        case FlagEmblem::Armillary:
            put(armillary(f), colour(0));
            break;
        case FlagEmblem::Cyprus:
            put(cyprus(f), colour(0));
            break;
        case FlagEmblem::Kosovo:
            put(kosovo(f), colour(0));
            break;
        case FlagEmblem::Branches:
            // Each branch starts about 7.7 from the axis, so the pair stays open at the foot.
            put(symmetric(f, branch), colour(0));
            break;
        case FlagEmblem::Hand:
            put(hand(f), colour(0));
            break;
        case FlagEmblem::HalfCog:
            put(halfCog(f), colour(0));
            break;
        case FlagEmblem::Machete:
            put(machete(f), colour(0));
            break;
        case FlagEmblem::Sun:
            put(sunRays(f), colour(0));
            put(sunFace(f), colour(1));
            break;
        case FlagEmblem::Tulip:
            put(tulip(f), colour(0));
            break;
        case FlagEmblem::Script:
            put(script(f), colour(0));
            break;
        case FlagEmblem::Sword:
            put(sword(f), colour(0));
            break;
        case FlagEmblem::CrossPattee:
            put(crossPattee(f), colour(0));
            // The band is centred on the edge, so it widens the cross by 1.5 and covers as much of
            // its fill.
            if (l.colours.size() > 1) put(outline(crossPattee(f), f.len(3)), colour(1));
            break;
        case FlagEmblem::DoubleCross:
            put(doubleCross(f), colour(0));
            break;
        case FlagEmblem::Hills:
            put(hills(f), colour(0));
            break;
        case FlagEmblem::Mountain:
            // The waves cross the mountain's lower part, so they have to be painted after it.
            put(mountain(f), colour(0));
            put(waves(f), colour(1));
            break;
    }
}

}  // namespace assetgen

/*
 * Turns a flag recipe into paint by building each layer as a Shape in flag units, cutting it to
 * the layer's clip and filling it. paintFlag hands the layers in list order to paintLayer, which
 * settles the clip box first, then builds simple shapes itself or calls a helper for stars,
 * saltires, trigrams and the like. Later fills cover earlier ones, so the order of layers, and of
 * fills within a layer, is part of the picture. Star and ray angles are headings, in degrees
 * clockwise from straight up, while y grows downwards. The helpers keep no state between calls.
 */
#include "flag_paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "flag_emblems.h"

namespace assetgen {

using velmora::FlagBox;
using velmora::FlagLayer;
using velmora::FlagShape;
using velmora::StarPlacement;

namespace {

// Multiplying by this turns degrees into radians; headingTo divides by it to go back.
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
// Past every edge of the flag: rays and bands that run off it are cut by the clip.
constexpr float kFar = 200;

// Direction of an angle counted clockwise from straight up.
Point heading(float degrees) {
    // The cosine is negated because y grows downwards: 0 gives (0, -1), straight up, and 90 gives
    // (1, 0), to the right.
    return {std::sin(degrees * kDeg), -std::cos(degrees * kDeg)};
}

// The inverse of heading(): the angle at which a star or ray at (x, y) points to (tx, ty).
float headingTo(float x, float y, float tx, float ty) {
    // atan2 counts from the x axis, so 90 is added to make straight up zero. A target directly
    // above gives -90 + 90 = 0, one to the right 0 + 90 = 90.
    return std::atan2(ty - y, tx - x) / kDeg + 90.0f;
}

// The empty shape, to unite parts into.
Shape nothing() {
    // The distance is huge everywhere, so no point is inside. The bounds are inside out, low
    // corner above high, so that merging them by minimum and maximum with a real box gives that
    // box.
    return {[](float, float) { return 1e9f; }, {1e9f, 1e9f, -1e9f, -1e9f}};
}

Shape boxShape(const FlagBox& b) {
    return rect(b.x, b.y, b.w, b.h);
}

// The usual inner radius: the star's points are the tips of its regular star polygon.
float innerShare(const FlagLayer& l) {
    // The result is a share of the outer radius, and a positive value in the recipe wins. 0.382 is
    // where the lines of a pentagram cross (cos 72 / cos 36), 0.577 the same for a hexagram (1 /
    // sqrt 3); other counts take a fixed 0.45.
    if (l.inner > 0) return l.inner;
    if (l.points == 5) return 0.382f;
    if (l.points == 6) return 0.577f;
    return 0.45f;
}

// Builds one star about (x, y), as strokes when the layer has a line width and as a solid
// otherwise. Only the solid form uses innerShare(); in the line form the crossings fall where the
// strokes meet.
Shape starShape(const FlagLayer& l, float x, float y, float rotation) {
    if (l.line > 0) {
        // Each point joined to the next but one: a pentagram, or a hexagram's two triangles.
        std::vector<Point> tips;
        for (int i = 0; i < l.points; ++i) {
            const Point d = heading(rotation + 360.0f * i / l.points);
            tips.push_back({x + d.x * l.r, y + d.y * l.r});
        }
        // Starts the union with the first stroke, so the loop begins at 1; this needs at least one
        // point. Five points give 0-2, 1-3, 2-4, 3-0 and 4-1, a single closed path, while six give
        // 0-2-4 and 1-3-5, two separate triangles.
        Shape lines = segment(tips[0].x, tips[0].y, tips[2 % l.points].x, tips[2 % l.points].y, l.line);
        for (int i = 1; i < l.points; ++i) {
            const Point a = tips[i], b = tips[(i + 2) % l.points];
            lines = unite(std::move(lines), segment(a.x, a.y, b.x, b.y, l.line));
        }
        return lines;
    }
    // The rotation is a heading, so 90 is taken off to give an angle from the x axis; with
    // rotation 0 a point faces straight up.
    return star(x, y, l.r, l.r * innerShare(l), l.points, -90.0f + rotation);
}

struct Placed {
    float x, y, rotation;
};

// Works out centre and heading for each star of a Stars layer; paintLayer then draws them one by
// one with starShape(). A placement of None gives an empty list and so paints nothing.
std::vector<Placed> starPlaces(const FlagLayer& l) {
    std::vector<Placed> out;
    switch (l.placement) {
        case StarPlacement::Circle: {
            // A full turn divides by the count, since its two ends are the same place: 12 stars
            // stand 30 degrees apart and the last is at 330, not on top of the first. A part turn
            // fills both ends, so 5 stars from -60 to 60 also step by 30, dividing by 4. A lone
            // star on a part turn sits at `from`.
            const bool whole = std::abs(l.to - l.from) >= 360.0f;
            const float step = whole         ? 360.0f / l.count
                               : l.count > 1 ? (l.to - l.from) / (l.count - 1)
                                             : 0.0f;
            for (int i = 0; i < l.count; ++i) {
                const float a = l.from + step * i;
                const Point d = heading(a);
                // circle holds centre x, centre y and radius. With `outward` the star takes its
                // own place's heading, so its point faces away from the centre.
                out.push_back(
                    {l.circle[0] + d.x * l.circle[2], l.circle[1] + d.y * l.circle[2], l.outward ? a : 0});
            }
            break;
        }
        case StarPlacement::Row:
            for (int i = 0; i < l.count; ++i) {
                // Both ends of the row are filled: three stars get t = 0, 0.5 and 1. A single star
                // stays at the start, which also avoids dividing by zero.
                const float t = l.count > 1 ? static_cast<float>(i) / (l.count - 1) : 0.0f;
                out.push_back(
                    {l.row[0] + (l.row[2] - l.row[0]) * t, l.row[1] + (l.row[3] - l.row[1]) * t, 0});
            }
            break;
        case StarPlacement::Grid: {
            // Stars stand at the middle of equal cells. Six columns over a width of 24 give cells
            // of 4 and stars at 2, 6 and so on to 22; a staggered odd row shifts half a cell and
            // has five, at 4 to 20.
            const float cw = l.grid.w / l.columns, rh = l.grid.h / l.rows;
            for (int r = 0; r < l.rows; ++r) {
                // A staggered grid's odd rows hold one star fewer, between the stars above.
                const bool between = l.stagger && r % 2 == 1;
                for (int col = 0; col < l.columns - (between ? 1 : 0); ++col)
                    out.push_back(
                        {l.grid.x + cw * (col + (between ? 1.0f : 0.5f)), l.grid.y + rh * (r + 0.5f), 0});
            }
            break;
        }
        case StarPlacement::At:
            for (const auto& p : l.at) out.push_back({p.x, p.y, 0});
            break;
        case StarPlacement::None:
            break;
    }
    // The layer's rotation adds to an outward heading, but `towards` replaces both, so it has to
    // be applied last.
    for (Placed& p : out) {
        p.rotation += l.rotation;
        if (l.towards) p.rotation = headingTo(p.x, p.y, l.towards->x, l.towards->y);
    }
    return out;
}

// Builds the diagonal cross over the box f, either as two plain strokes or, counterchanged, as
// four offset arms.
Shape saltireShape(const FlagLayer& l, const FlagBox& f) {
    // The plain strokes run on by a whole box width and height past each corner. That keeps them
    // on the diagonals and puts their ends outside, where the clip removes them.
    const float x0 = f.x, y0 = f.y, x1 = f.x + f.w, y1 = f.y + f.h;
    if (!l.counterchange)
        return unite(segment(x0 - f.w, y0 - f.h, x1 + f.w, y1 + f.h, l.width),
                     segment(x1 + f.w, y0 - f.h, x0 - f.w, y1 + f.h, l.width));
    // Each arm's band lies beside the diagonal, on the side a quarter turn anticlockwise of the
    // way out to its corner: the broad white above it at the hoist, as on the Union Flag.
    const float cx = f.x + f.w / 2, cy = f.y + f.h / 2;
    const Point corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    Shape arms = nothing();
    for (const Point& k : corners) {
        const float len = std::hypot(k.x - cx, k.y - cy);
        const float dx = (k.x - cx) / len, dy = (k.y - cy) / len;
        // (dy, -dx) is the outward direction turned a quarter anticlockwise on screen. For the top
        // left corner, whose direction points up and left, it points down and left, so that arm
        // lies below its diagonal.
        const float nx = dy * l.width, ny = -dx * l.width;
        const float ex = dx * kFar, ey = dy * kFar;
        Shape band =
            polygon({{cx, cy}, {cx + ex, cy + ey}, {cx + ex + nx, cy + ey + ny}, {cx + nx, cy + ny}});
        // Each band is cut to the quarter between the centre and its corner. Its inner end is
        // square to the diagonal and would otherwise stick out into the next quarter.
        const Shape quarter =
            rect(std::min(cx, k.x), std::min(cy, k.y), std::abs(k.x - cx), std::abs(k.y - cy));
        arms = unite(std::move(arms), intersect(std::move(band), quarter));
    }
    return arms;
}

// Gives only the first colour's part; paintLayer must already have laid the whole disc in the
// second colour beneath it. The small discs have half the radius, so they meet at the centre and
// form the S-shaped edge.
Shape taegeukHalf(const FlagLayer& l) {
    // The first colour's half before turning: the top half, with a small disc added at the
    // hoist end of the axis and the same cut from the fly end.
    const float r = l.r, x = l.x, y = l.y;
    Shape top = intersect(circle(x, y, r), rect(x - r, y - r, 2 * r, r));
    top = subtract(std::move(top), circle(x + r / 2, y, r / 2));
    top = unite(std::move(top), circle(x - r / 2, y, r / 2));
    return rotate(std::move(top), x, y, l.rotation);
}

// Stacks three bars about (x, y), then turns them together. `lines` needs three characters, the
// first for the top bar before turning: '1' is a whole bar and anything else a broken one.
Shape trigramShape(const FlagLayer& l) {
    const float t = l.thickness, gap = t * 0.5f, half = l.length / 2;
    Shape bars = nothing();
    for (int i = 0; i < 3; ++i) {
        // Bars stand 1.5 thicknesses apart, so the stack reaches from 2 thicknesses above y to 2
        // below, with the middle bar centred on y.
        const float top = l.y + (i - 1) * (t + gap) - t / 2;
        if (l.lines[i] == '1') {
            bars = unite(std::move(bars), rect(l.x - half, top, l.length, t));
        } else {
            // The two pieces and the gap add up to the full length: length 12 and thickness 2 give
            // a gap of 1 and pieces of 5.5.
            const float piece = (l.length - gap) / 2;
            bars = unite(std::move(bars), rect(l.x - half, top, piece, t));
            bars = unite(std::move(bars), rect(l.x + gap / 2, top, piece, t));
        }
    }
    return rotate(std::move(bars), l.x, l.y, l.rotation);
}

// Repeats a motif along the layer's box in one colour. Sizes are shares of the box's width, or of
// its height for Kufic, so that side must be above zero for the step to advance the loop.
void paintOrnament(Canvas& c, const FlagLayer& l, const Shape& clip) {
    const Colour col = flagColour(l.colour());
    const FlagBox& b = l.box;
    auto put = [&](Shape s) { c.fill(intersect(std::move(s), clip), col); };
    switch (l.ornament) {
        case velmora::FlagOrnament::Rhombi: {
            // A column of lozenges, each an outline round a solid one, with small ones between.
            const float w = b.w, step = w * 1.5f, cx = b.x + w / 2;
            // Runs up to a step beyond the foot of the box, so the column can finish on part of a
            // motif. The clip does the cutting, not the box.
            for (float y = b.y + step / 2; y < b.y + b.h + step; y += step) {
                const float rx = w * 0.42f, ry = step * 0.45f;
                Shape outer = polygon({{cx, y - ry}, {cx + rx, y}, {cx, y + ry}, {cx - rx, y}});
                Shape hole = polygon(
                    {{cx, y - ry * 0.7f}, {cx + rx * 0.7f, y}, {cx, y + ry * 0.7f}, {cx - rx * 0.7f, y}});
                put(subtract(std::move(outer), std::move(hole)));
                put(polygon({{cx, y - ry * 0.35f},
                             {cx + rx * 0.35f, y},
                             {cx, y + ry * 0.35f},
                             {cx - rx * 0.35f, y}}));
                // The small lozenges sit midway between two large ones: one on the centre line and
                // one touching each side of the box.
                const float my = y + step / 2, s = w * 0.14f;
                put(polygon({{cx, my - s}, {cx + s, my}, {cx, my + s}, {cx - s, my}}));
                put(polygon({{b.x + s, my - s}, {b.x + 2 * s, my}, {b.x + s, my + s}, {b.x, my}}));
                put(polygon(
                    {{b.x + w - s, my - s}, {b.x + w, my}, {b.x + w - s, my + s}, {b.x + w - 2 * s, my}}));
            }
            break;
        }
        case velmora::FlagOrnament::Curls: {
            // A column of paired scrolls like rams' horns on a stem.
            const float w = b.w, step = w * 1.4f, cx = b.x + w / 2, line = w * 0.12f;
            put(rect(cx - line / 2, b.y, line, b.h));
            for (float y = b.y + step / 2; y < b.y + b.h + step; y += step) {
                const float r = w * 0.22f;
                // The two scrolls touch at the stem, each centred one radius from it. Their angles
                // are mirrored, a becoming 180 - a, which turns -20 to 250 into -70 to 200.
                put(arc(cx - r, y, r, -20, 250, line));
                put(arc(cx + r, y, r, -70, 200, line));
            }
            break;
        }
        case velmora::FlagOrnament::Kufic: {
            // A line of squared script: a base with short uprights and gaps.
            const float h = b.h, step = h * 1.1f, line = h * 0.3f;
            int i = 0;
            for (float x = b.x; x < b.x + b.w; x += step, ++i) {
                // The base covers 0.8 of each step and leaves the rest as a gap. Uprights
                // alternate between its left end and just past its middle, by the parity of i.
                put(rect(x, b.y + h - line, step * 0.8f, line));
                put(rect(x + (i % 2 ? step * 0.55f : 0), b.y, line, h));
            }
            break;
        }
    }
}

}  // namespace

Colour flagColour(velmora::FlagColour c) {
    return rgb(c.r, c.g, c.b);
}

void paintLayer(Canvas& c, const FlagLayer& l) {
    // f is also the frame that bands, crosses, triangles and other box-filling shapes are laid out
    // in, so a layer clipped to a corner divides that corner and not the whole flag.
    const FlagBox f = l.clip.value_or(FlagBox{0, 0, c.width(), c.height()});
    // The layer's own box may reach over the edge, so it is cut to the canvas too. The disc, given
    // as x, y and radius, narrows the clip but leaves f and thus the layout alone.
    Shape clip = intersect(boxShape(f), rect(0, 0, c.width(), c.height()));
    if (l.clipDisc)
        clip = intersect(std::move(clip), circle((*l.clipDisc)[0], (*l.clipDisc)[1], (*l.clipDisc)[2]));
    const Colour col = flagColour(l.colour());
    auto put = [&](Shape s, Colour k) { c.fill(intersect(std::move(s), clip), k); };
    switch (l.shape) {
        case FlagShape::Bands: {
            // Without weights the bands are equal. Weights 1, 2, 1 on a height of 40 give edges at
            // 0, 10, 30 and 40.
            const std::vector<float> w =
                l.weights.empty() ? std::vector<float>(l.colours.size(), 1.0f) : l.weights;
            const float total = std::accumulate(w.begin(), w.end(), 0.0f);
            float at = 0;
            for (size_t i = 0; i < w.size(); ++i) {
                const float t0 = at / total, t1 = (at + w[i]) / total;
                // Painting in order matters here: the next band covers the overlap, and the last
                // has none because nothing follows it.
                at += w[i];
                // Each band runs a little under the next, so no seam shows between them.
                const float over = i + 1 < w.size() ? 0.3f : 0;
                if (l.vertical)
                    put(rect(f.x + f.w * t0, f.y, f.w * (t1 - t0) + over, f.h), flagColour(l.colour(i)));
                else
                    put(rect(f.x, f.y + f.h * t0, f.w, f.h * (t1 - t0) + over), flagColour(l.colour(i)));
            }
            break;
        }
        case FlagShape::Rect:
            put(boxShape(l.box), col);
            break;
        case FlagShape::Cross:
            put(unite(rect(f.x, l.y - l.width / 2, f.w, l.width), rect(l.x - l.width / 2, f.y, l.width, f.h)),
                col);
            break;
        case FlagShape::Saltire:
            put(saltireShape(l, f), col);
            break;
        case FlagShape::Triangle:
            // The base lies one unit outside the box, so the clip and not the triangle's own edge
            // ends it at the hoist.
            put(polygon({{f.x - 1, f.y}, {f.x + l.depth, f.y + f.h / 2}, {f.x - 1, f.y + f.h}}), col);
            break;
        case FlagShape::Chevron: {
            Shape outer = polygon({{f.x - 1, f.y}, {f.x + l.depth, f.y + f.h / 2}, {f.x - 1, f.y + f.h}});
            // The same triangle moved left is cut away, so `width` is measured along x and not
            // across the arm. The copy must be made before outer is moved from.
            Shape inner = translate(outer, -l.width, 0);
            put(subtract(std::move(outer), std::move(inner)), col);
            break;
        }
        case FlagShape::Diagonal: {
            // dy is negative for a rising stripe, so one expression extends both kinds past their
            // corners: on 60 by 40, rising runs from (-60, 80) to (120, -40).
            const float y0 = l.rising ? f.y + f.h : f.y, y1 = l.rising ? f.y : f.y + f.h;
            const float dx = f.w, dy = y1 - y0;
            put(segment(f.x - dx, y0 - dy, f.x + f.w + dx, y1 + dy, l.width), col);
            break;
        }
        case FlagShape::Polygon: {
            std::vector<Point> pts;
            for (const auto& p : l.at) pts.push_back({p.x, p.y});
            put(polygon(std::move(pts)), col);
            break;
        }
        case FlagShape::Disc:
            put(circle(l.x, l.y, l.r), col);
            break;
        case FlagShape::Ellipse:
            put(rotate(ellipse(l.x, l.y, l.rx, l.ry), l.x, l.y, l.rotation), col);
            break;
        case FlagShape::Ring:
            put(ring(l.x, l.y, l.r, l.width), col);
            break;
        case FlagShape::Crescent:
            put(subtract(circle(l.x, l.y, l.r), circle(l.cutX, l.cutY, l.cutR)), col);
            break;
        case FlagShape::Star: {
            const float rot = l.towards ? headingTo(l.x, l.y, l.towards->x, l.towards->y) : l.rotation;
            put(starShape(l, l.x, l.y, rot), col);
            break;
        }
        case FlagShape::Stars:
            for (const Placed& p : starPlaces(l)) put(starShape(l, p.x, p.y, p.rotation), col);
            break;
        case FlagShape::Rhombus:
            put(polygon({{l.x, l.y - l.ry}, {l.x + l.rx, l.y}, {l.x, l.y + l.ry}, {l.x - l.rx, l.y}}), col);
            break;
        case FlagShape::Frame:
            // The frame follows the edges of f: on 60 by 40 a width of 3 leaves a hole of 54 by
            // 34.
            put(subtract(boxShape(f),
                         rect(f.x + l.width, f.y + l.width, f.w - 2 * l.width, f.h - 2 * l.width)),
                col);
            break;
        case FlagShape::Rays: {
            std::vector<float> angles;
            // Aims at the four corners and four edge middles of f, wherever the centre is, and
            // ignores count and rotation; otherwise the rays are evenly spread from `rotation`.
            if (l.toCorners) {
                for (const Point& k :
                     {Point{f.x, f.y}, Point{f.x + f.w / 2, f.y}, Point{f.x + f.w, f.y},
                      Point{f.x + f.w, f.y + f.h / 2}, Point{f.x + f.w, f.y + f.h},
                      Point{f.x + f.w / 2, f.y + f.h}, Point{f.x, f.y + f.h}, Point{f.x, f.y + f.h / 2}})
                    angles.push_back(headingTo(l.x, l.y, k.x, k.y));
            } else {
                for (int i = 0; i < l.count; ++i) angles.push_back(l.rotation + 360.0f * i / l.count);
            }
            for (float a : angles) {
                // Each ray is a triangle `spread` degrees wide about its heading. Its far side is
                // a straight chord that must stay off the flag; at 90 degrees it is still 141
                // units out.
                const Point d0 = heading(a - l.spread / 2), d1 = heading(a + l.spread / 2);
                put(polygon({{l.x, l.y},
                             {l.x + d0.x * kFar, l.y + d0.y * kFar},
                             {l.x + d1.x * kFar, l.y + d1.y * kFar}}),
                    col);
            }
            break;
        }
        case FlagShape::Wheel: {
            // The spokes end at the same radius as the rim is given, so they meet it. Everything
            // is united and filled once.
            Shape wheel = unite(ring(l.x, l.y, l.r - l.width / 2, l.width), circle(l.x, l.y, l.r * 0.17f));
            for (int i = 0; i < l.spokes; ++i) {
                const Point d = heading(360.0f * i / l.spokes);
                wheel = unite(std::move(wheel), segment(l.x, l.y, l.x + d.x * (l.r - l.width / 2),
                                                        l.y + d.y * (l.r - l.width / 2), l.r * 0.06f));
            }
            put(std::move(wheel), col);
            break;
        }
        case FlagShape::Serration: {
            // A block from the hoist to x, with teeth reaching `depth` further. Five teeth on a
            // height of 40 are 8 tall, with tips at 4, 12 and so on to 36; the outer edges lie a
            // unit outside for the clip to cut.
            std::vector<Point> pts = {{f.x - 1, f.y - 1}, {l.x, f.y - 1}};
            const float tooth = f.h / l.count;
            for (int i = 0; i < l.count; ++i) {
                pts.push_back({l.x + l.depth, f.y + tooth * (i + 0.5f)});
                pts.push_back({l.x, f.y + tooth * (i + 1)});
            }
            pts.push_back({l.x, f.y + f.h + 1});
            pts.push_back({f.x - 1, f.y + f.h + 1});
            put(polygon(std::move(pts)), col);
            break;
        }
        case FlagShape::Arc:
            // from and to are headings like the other angles, so 90 comes off each to count from
            // the x axis.
            put(arc(l.x, l.y, l.r, l.from - 90, l.to - 90, l.width), col);
            break;
        case FlagShape::Taegeuk:
            // The whole disc goes down first in the second colour, then the first colour's half
            // over it.
            put(circle(l.x, l.y, l.r), flagColour(l.colour(1)));
            put(taegeukHalf(l), col);
            break;
        case FlagShape::Trigram:
            put(trigramShape(l), col);
            break;
        case FlagShape::Ornament:
            paintOrnament(c, l, clip);
            break;
        case FlagShape::Emblem:
            paintEmblem(c, l, clip);
            break;
    }
}

void paintFlag(Canvas& c, const velmora::FlagRecipe& recipe) {
    const float w = c.width(), h = c.height();
    // The sheen must come after all layers, since it is see-through and tints what is already
    // there: white fades out by 45% of the diagonal, and the fold is darkest at 70%.
    for (const FlagLayer& layer : recipe.layers) paintLayer(c, layer);
    // Cloth sheen: a soft diagonal light and a darker fold.
    c.fill(
        rect(0, 0, w, h),
        linear(
            0, 0, w, h,
            {{0, {1, 1, 1, 0.18f}}, {0.45f, {1, 1, 1, 0}}, {0.7f, {0, 0, 0, 0.08f}}, {1, {1, 1, 1, 0.06f}}}));
    // Inset by half its own thickness, the line covers 0 to 0.5 and stays wholly on the canvas.
    c.stroke(rect(0.25f, 0.25f, w - 0.5f, h - 0.5f), 0.5f, {0, 0, 0, 0.45f});
}

}  // namespace assetgen

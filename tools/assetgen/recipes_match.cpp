// The pitch, the ball, the sticks with their masks, shadows and glows, and the small pieces
// the match draws around them: shields, panel arrows, the electric band,
// the extras token, the goal-rush bumper and the teleport portal.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art.h"
#include "effects.h"
#include "recipe.h"
#include "text.h"

namespace assetgen {

namespace {

// Mown grass: ten stripes across the width, patchy colour and blade-scale grain.
void drawGrass(Canvas& c) {
    const float w = c.width(), h = c.height();
    c.fill(rect(0, 0, w, h), [w](float x, float y) {
        const bool light = static_cast<int>(x / (w / 10)) % 2 == 0;
        const Colour base = light ? rgb(70, 150, 58) : rgb(56, 128, 48);
        const float patch = fractalNoise(x / 60, y / 60, 4, 3) - 0.5f;
        const float streak = valueNoise(x / 3, y / 40, 5) - 0.5f;
        const float grain = hashNoise(static_cast<int>(x * 3), static_cast<int>(y * 3), 9) - 0.5f;
        const float f = 1 + patch * 0.22f + streak * 0.08f + grain * 0.14f;
        return Colour{base.r * f, base.g * f, base.b * (f * 0.95f), 1};
    });
}

// The bar's outline in stick coordinates (origin at the centre, 10 deep): the upper edge is
// rounded off towards both tips, the lower edge straight, as the physics body is.
std::vector<Point> barOutline(float w, float cx, float cy, float k) {
    const float h = w / 2;
    const std::vector<Point> left{{-h, 5},      {-h + 1, 2},   {-h + 4, -1}, {-h + 6, -2},
                                  {-h + 8, -3}, {-h + 11, -4}, {-h + 20, -5}};
    std::vector<Point> pts;
    for (const Point& p : left) pts.push_back({cx + p.x * k, cy + p.y * k});
    for (auto it = left.rbegin(); it != left.rend(); ++it) pts.push_back({cx - it->x * k, cy + it->y * k});
    return pts;
}

// A light, shaded bar: the game multiplies the kit colours over it, so white shows the colour
// as it is and the shading gives it depth.
void drawStick(Canvas& c, float barWidth) {
    const float cx = c.width() / 2, cy = c.height() / 2;
    const Shape bar = polygon(barOutline(barWidth, cx, cy, 1));
    c.fill(bar, linear(0, cy - 5, 0, cy + 5,
                       {{0, rgb(255, 255, 255)},
                        {0.35f, rgb(246, 246, 246)},
                        {0.8f, rgb(200, 200, 200)},
                        {1, rgb(150, 150, 150)}}));
    c.fill(intersect(bar, rect(cx - barWidth / 2 + 3, cy - 3.6f, barWidth - 6, 1.2f)), {1, 1, 1, 0.9f});
    c.bevel(bar, 1.6f, {1, 1, 1, 0.6f}, {0, 0, 0, 0.35f});
    c.stroke(bar, 0.5f, rgb(90, 90, 90));
}

// White where the bar is, black elsewhere; at the bar's own size, as it is drawn.
void drawStickMask(Canvas& c, float barWidth) {
    c.clear(rgb(0, 0, 0));
    c.fill(polygon(barOutline(barWidth, c.width() / 2, c.height() / 2, 1)), rgb(255, 255, 255));
}

// The halo a stick wears while its finger steers: a soft light rim around the bar on
// transparent ground (the game draws it with screen blending, so only light adds).
void drawStickShadow(Canvas& c, float barWidth) {
    const float cx = c.width() / 2, cy = c.height() / 2;
    const Shape bar = polygon(barOutline(barWidth, cx, cy, 1));
    softLayer(
        c,
        [&](Canvas& l) {
            l.fill(inflate(bar, 2.5f), {1, 1, 1, 1});
        },
        rgb(190, 255, 200), 2.2f, 0.85f);
    c.stroke(inflate(bar, 1.2f), 0.8f, rgb(230, 255, 235), 0.7f);
}

// Sparks crackling along the bar: jagged arcs over a faint haze, on transparent ground.
void drawTesla(Canvas& c, Colour hot, Colour haze, uint32_t seed) {
    const float w = c.width(), h = c.height(), cy = h / 2;
    softLayer(
        c,
        [&](Canvas& l) {
            l.fill(roundedRect(6, cy - 5, w - 12, 10, 5), {1, 1, 1, 1});
        },
        haze, 3, 0.6f);
    for (int arcIndex = 0; arcIndex < 5; ++arcIndex) {
        std::vector<Point> pts;
        const float y0 = cy + (hashNoise(arcIndex, 1, seed) - 0.5f) * 12;
        for (int i = 0; i <= 12; ++i) {
            const float x = 4 + (w - 8) * static_cast<float>(i) / 12;
            const float jitter = (hashNoise(arcIndex * 31 + i, 7, seed) - 0.5f) * 9;
            pts.push_back({x, std::clamp(y0 + jitter, 1.5f, h - 1.5f)});
        }
        softLayer(
            c,
            [&](Canvas& l) {
                l.fill(path(pts, 1.6f), {1, 1, 1, 1});
            },
            hot, 1.2f, 0.8f);
        c.fill(path(pts, 0.5f), rgb(255, 255, 255), 0.9f);
    }
}

// Where a glow may show: a soft-edged white band a little larger than the bar, black
// elsewhere; ten times the glow's size, scaled to a tenth in use.
void drawTeslaMask(Canvas& c, float barWidth) {
    c.clear(rgb(0, 0, 0));
    const float cx = c.width() / 2, cy = c.height() / 2;
    const float w = barWidth + 16, hgt = 16;
    c.fill(roundedRect(cx - w / 2, cy - hgt / 2, w, hgt, 6), rgb(255, 255, 255));
}

// Steel-blue bricks, two courses, each brick bevelled.
void drawShieldBricks(Canvas& c) {
    const float w = c.width(), h = c.height(), course = h / 2, brick = 14;
    c.clear(rgb(40, 50, 70));
    for (int row = 0; row < 2; ++row) {
        const float offset = row == 0 ? 0 : brick / 2;
        for (float x = -offset; x < w; x += brick) {
            const Shape b = rect(x + 0.5f, row * course + 0.5f, brick - 1, course - 1);
            const float tone = 0.85f + 0.3f * hashNoise(static_cast<int>(x), row, 5);
            c.fill(b, shade(rgb(110, 140, 190), tone));
            c.bevel(b, 0.8f, {1, 1, 1, 0.5f}, {0, 0, 0, 0.45f});
        }
    }
}

void drawArrowUp(Canvas& c) {
    const float s = c.width(), m = s / 2;
    const Shape arrow = unite(polygon({{m, 1.5f}, {s - 2, m}, {2, m}}), rect(m - 2.5f, m - 0.5f, 5, m - 1));
    c.fill(arrow, rgb(120, 230, 120));
    c.stroke(arrow, 0.6f, rgb(20, 70, 20));
}

// The jolt out of the strip between the sticks: a bright lightning band across the pitch.
void drawElectricity(Canvas& c) {
    const float w = c.width(), h = c.height(), cy = h / 2;
    softLayer(
        c,
        [&](Canvas& l) {
            l.fill(rect(0, cy - 10, w, 20), {1, 1, 1, 1});
        },
        rgb(80, 160, 255), 10, 0.5f);
    for (int bolt = 0; bolt < 4; ++bolt) {
        std::vector<Point> pts;
        for (int i = 0; i <= 40; ++i) {
            const float x = w * static_cast<float>(i) / 40;
            pts.push_back({x, cy + (hashNoise(bolt * 97 + i, 3, 11) - 0.5f) * h * 0.7f});
        }
        softLayer(
            c,
            [&](Canvas& l) {
                l.fill(path(pts, 2.5f), {1, 1, 1, 1});
            },
            rgb(120, 200, 255), 2.5f);
        c.fill(path(pts, 0.9f), rgb(255, 255, 255));
    }
}

// The extras token: a gold ring holding a question mark.
void drawExtrasToken(Canvas& c) {
    const float s = c.width(), m = s / 2;
    drawBadge(c, m, m, m - 1.5f, rgb(230, 170, 20), false);
    TextStyle mark{Face::Bold, s * 0.55f, solid({1, 1, 1, 1})};
    drawOutlinedText(c, "?", m, m + s * 0.02f, mark);
}

// A goal-rush bumper: a red and yellow target.
void drawGoalRushBumper(Canvas& c) {
    const float s = c.width(), m = s / 2;
    dropShadow(c, circle(m, m, m - 2), 1.5f, 0.8f, 1, 0.5f);
    c.fill(circle(m, m, m - 2), rgb(220, 40, 30));
    c.fill(circle(m, m, m * 0.62f), rgb(255, 220, 40));
    c.fill(circle(m, m, m * 0.3f), rgb(220, 40, 30));
    c.bevel(circle(m, m, m - 2), 1.5f, {1, 1, 1, 0.6f}, {0, 0, 0, 0.4f});
}

// A teleport portal: a violet swirl.
void drawPortal(Canvas& c) {
    const float s = c.width(), m = s / 2;
    glow(c, circle(m, m, m * 0.7f), rgb(170, 90, 255), 3, 0.8f);
    for (int k = 0; k < 3; ++k)
        c.stroke(arc(m, m, m * (0.3f + 0.2f * k), 120.0f * k, 120.0f * k + 220, 1.6f), 1.6f,
                 mix(rgb(255, 255, 255), rgb(150, 60, 240), 0.3f * k));
}

}  // namespace

void addMatchRecipes(RecipeBook& book) {
    book.image("grass_own_v4_500x300.jpg", 500, 300, drawGrass);
    book.image("football_own_v5_fin_60x60.png", 60, 60, [](Canvas& c) { drawBall(c, 30, 30, 29); });
    for (int level = 1; level <= 6; ++level) {
        const float w = 30 + 10 * level;
        const std::string base = "stick_" + std::to_string(static_cast<int>(w * 10)) + "x100_new_v2";
        book.image(base + ".png", level == 6 ? 100 : 90, 20, [w](Canvas& c) { drawStick(c, w); });
        book.image(base + "_mask.png", w, 10, [w](Canvas& c) { drawStickMask(c, w); });
        const float imageWidth = level == 6 ? 100 : 90;
        book.image(base + "_shadow.png", imageWidth, 20, [w](Canvas& c) { drawStickShadow(c, w); });
        book.image(base + "_mask_TESLA.png", imageWidth, 20, [w](Canvas& c) { drawTeslaMask(c, w); });
    }
    book.image("Tesla_effect_v2.png", 90, 20,
               [](Canvas& c) { drawTesla(c, rgb(90, 190, 255), rgb(40, 110, 255), 21); });
    book.image("Tesla_effect_v2_red.png", 90, 20,
               [](Canvas& c) { drawTesla(c, rgb(255, 110, 80), rgb(255, 40, 30), 22); });
    book.image("shield_brick_image.png", 154, 12, drawShieldBricks);
    book.image("arrow_up.png", 16, 16, drawArrowUp);
    book.image("Electricity_v3.png", 320, 70, drawElectricity);
    book.image("extra circle_v2_lr.png", 35, 35, drawExtrasToken);
    book.image("goal rush_v2_lr.png", 32, 32, drawGoalRushBumper);
    book.image("teleport_v2.png", 32, 32, drawPortal);
}

}  // namespace assetgen

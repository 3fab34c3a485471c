// The pitch, the ball and the sticks with their masks.
#include <cmath>
#include <string>
#include <vector>

#include "art.h"
#include "effects.h"
#include "recipe.h"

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

// White where the bar is, black elsewhere; ten times the bar's size, scaled to a tenth in use.
void drawStickMask(Canvas& c, float barWidth) {
    c.clear(rgb(0, 0, 0));
    c.fill(polygon(barOutline(barWidth, c.width() / 2, c.height() / 2, 10)), rgb(255, 255, 255));
}

}  // namespace

void addMatchRecipes(RecipeBook& book) {
    book.image("grass_own_v4_500x300.jpg", 500, 300, drawGrass);
    book.image("football_own_v5_fin_60x60.png", 60, 60, [](Canvas& c) { drawBall(c, 30, 30, 29); });
    for (int level = 1; level <= 6; ++level) {
        const float w = 30 + 10 * level;
        const std::string base = "stick_" + std::to_string(static_cast<int>(w * 10)) + "x100_new_v2";
        book.image(base + ".png", level == 6 ? 100 : 90, 20, [w](Canvas& c) { drawStick(c, w); });
        book.image(base + "_mask.png", w * 10, 100, [w](Canvas& c) { drawStickMask(c, w); });
    }
}

}  // namespace assetgen

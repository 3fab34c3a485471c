// The LED letter sets: each character is a dark cell with a 6 by 9 grid of round dots, the
// glyph's 5 by 7 dots lit amber; the spare column and rows keep letters apart when they stand
// side by side, and because the grid pitch divides the cell, rows of cells form one matrix.
#include <string>

#include "effects.h"
#include "led_font.h"
#include "recipe.h"

namespace assetgen {

namespace {

void drawLedCell(Canvas& c, const LedGlyph& g) {
    const float pitch = c.width() / 6.0f;
    c.clear(rgb(14, 12, 10));
    auto dotCentre = [&](int col, int row) { return Point{(col + 0.5f) * pitch, (row + 0.5f) * pitch}; };
    auto lit = [&](int col, int row) {
        return row >= 1 && row <= 7 && col <= 4 && g.rows[row - 1][col] == '#';
    };
    const float r = pitch * 0.36f;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 6; ++col) {
            const Point p = dotCentre(col, row);
            c.fill(circle(p.x, p.y, r), radial(p.x - r * 0.3f, p.y - r * 0.3f, r * 1.3f,
                                               {{0, rgb(62, 48, 30)}, {1, rgb(34, 26, 18)}}));
        }
    softLayer(
        c,
        [&](Canvas& l) {
            for (int row = 0; row < 9; ++row)
                for (int col = 0; col < 6; ++col)
                    if (lit(col, row))
                        l.fill(circle(dotCentre(col, row).x, dotCentre(col, row).y, r * 1.15f),
                               rgb(255, 150, 20));
        },
        rgb(255, 140, 20), pitch * 0.45f, 0.85f, 0, 0, Blend::Add);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 6; ++col) {
            if (!lit(col, row)) continue;
            const Point p = dotCentre(col, row);
            c.fill(circle(p.x, p.y, r),
                   radial(p.x - r * 0.2f, p.y - r * 0.25f, r,
                          {{0, rgb(255, 252, 225)}, {0.45f, rgb(255, 214, 90)}, {1, rgb(240, 150, 30)}}));
        }
}

}  // namespace

void addLedRecipes(RecipeBook& book) {
    for (const LedGlyph& g : ledGlyphs()) {
        book.image("scoreboard_v2_" + g.name + ".png", 18, 27, [g](Canvas& c) { drawLedCell(c, g); });
        book.image("scoreboard_v2_" + g.name + "_lowres.png", 12, 18, [g](Canvas& c) { drawLedCell(c, g); });
    }
}

}  // namespace assetgen

// The main menu's carousel cards (200 by 200, with pressed variants) and the quick slider's
// small round icons of the same five entries.
#include <string>

#include "art.h"
#include "effects.h"
#include "recipe.h"

namespace assetgen {

namespace {

// Pairs one scalable picture per menu entry with two different frames. The registering function
// walks a local table and adds three recipes per row, each holding its own copy of that row. When
// a recipe runs, the card or icon painter draws its frame first and then passes a centre and a
// side length to the shared picture painter. That painter sizes its parts as fractions of the
// side, so the same art fills a 120-unit square on a card and a 24-unit one on an icon. Later
// calls paint over earlier ones, so the order of the calls is the layering.
enum class Entry { Friendly, Cup, League, Skills, About };

struct MenuEntry {
    std::string file;  // without ".png"
    Entry entry;
    const char* line1;
    // May be empty but not null: drawCard reads its first character to choose between one and two
    // lines of text.
    const char* line2;
    Colour accent;
};

// The picture of an entry inside a square of side s centred at (cx, cy).
void drawEntryArt(Canvas& c, Entry e, float cx, float cy, float s) {
    // There is no default, so a new Entry value draws nothing until it gets a case. Cases that
    // declare variables need their own braces, because a later case label may not jump over an
    // initialisation.
    switch (e) {
        case Entry::Friendly: {
            const Shape field = roundedRect(cx - s * 0.3f, cy - s * 0.42f, s * 0.6f, s * 0.84f, s * 0.04f);
            c.fill(field, [&](float, float y) {
                // The field is 0.84 s tall and a stripe 0.105 s, which gives eight stripes. On a
                // card, where s is 120, that is 100.8 divided by 12.6.
                const bool stripe = static_cast<int>((y - (cy - s * 0.42f)) / (s * 0.105f)) % 2 == 0;
                return stripe ? rgb(58, 150, 62) : rgb(48, 132, 54);
            });
            const Colour line{1, 1, 1, 0.85f};
            c.stroke(inflate(field, -s * 0.03f), s * 0.012f, line);
            c.fill(rect(cx - s * 0.27f, cy - s * 0.006f, s * 0.54f, s * 0.012f), line);
            c.stroke(circle(cx, cy, s * 0.1f), s * 0.012f, line);
            // The red and blue bars mirror each other about the halfway line: one covers 0.27 s to
            // 0.315 s below the centre, the other the same distances above it.
            c.fill(roundedRect(cx - s * 0.13f, cy + s * 0.27f, s * 0.26f, s * 0.045f, s * 0.02f),
                   rgb(220, 40, 40));
            c.fill(roundedRect(cx - s * 0.13f, cy - s * 0.315f, s * 0.26f, s * 0.045f, s * 0.02f),
                   rgb(40, 90, 230));
            dropShadow(c, circle(cx + s * 0.06f, cy + s * 0.1f, s * 0.06f), s * 0.01f, s * 0.01f, s * 0.015f,
                       0.5f);
            drawBall(c, cx + s * 0.06f, cy + s * 0.1f, s * 0.06f);
            break;
        }
        case Entry::Cup:
            softLayer(
                c,
                [&](Canvas& l) {
                    drawPictogram(l, Pictogram::Trophy, cx, cy, s * 0.9f, {1, 1, 1, 1});
                },
                rgb(255, 210, 60), s * 0.05f, 0.8f);
            {
                // The trophy gets a canvas of its own so that the recolouring touches only its
                // pixels; done on c, it would also tint the card and the glow already painted
                // there.
                Canvas gold = c.blankLike();
                drawPictogram(gold, Pictogram::Trophy, cx, cy, s * 0.9f, {1, 1, 1, 1});
                gold.recolour(
                    linear(cx - s * 0.3f, cy - s * 0.4f, cx + s * 0.3f, cy + s * 0.4f,
                           {{0, rgb(255, 245, 170)}, {0.45f, rgb(235, 180, 40)}, {1, rgb(150, 96, 10)}}));
                c.composite(gold);
            }
            // i - 1 gives -1, 0 and 1, placing the stars left, centre and right; the middle one
            // sits 0.03 s higher, so the row forms a shallow arch.
            for (int i = 0; i < 3; ++i)
                c.fill(star(cx + (i - 1) * s * 0.18f, cy - s * 0.38f + (i == 1 ? -s * 0.03f : 0.0f),
                            s * 0.05f, s * 0.02f, 5),
                       rgb(255, 240, 150));
            break;
        case Entry::League: {
            const float base = cy + s * 0.36f;
            const float bw = s * 0.24f;
            // cols, hs and nums are parallel arrays in left-to-right order, second, first, third,
            // so a change to one place must be made at the same index in all three.
            const Colour cols[3] = {rgb(200, 205, 215), rgb(245, 196, 40), rgb(196, 120, 60)};
            const float hs[3] = {0.34f, 0.5f, 0.24f};
            const char* nums[3] = {"2", "1", "3"};
            for (int i = 0; i < 3; ++i) {
                // Blocks grow upwards from the common base line, so y is base - hh. With s at 120
                // the heights are 40.8, 60 and 28.8, and the three widths of 28.8 are centred on
                // cx.
                const float x = cx + (i - 1) * bw - bw / 2, hh = s * hs[i];
                const Shape block = rect(x + s * 0.005f, base - hh, bw - s * 0.01f, hh);
                c.fill(block,
                       linear(x, 0, x + bw, 0, {{0, shade(cols[i], 1.2f)}, {1, shade(cols[i], 0.7f)}}));
                c.bevel(block, s * 0.02f, {1, 1, 1, 0.5f}, {0, 0, 0, 0.4f});
                drawText(c, nums[i], x + bw / 2, base - hh + s * 0.1f,
                         {Face::Bold, s * 0.14f, solid(rgb(40, 30, 20))});
            }
            // 0.58 s is the winner's block height, 0.5 s, plus the ball's radius, 0.08 s, so the
            // ball rests exactly on the block. Changing hs[1] or the radius means changing this
            // offset too.
            dropShadow(c, circle(cx, base - s * 0.58f, s * 0.08f), s * 0.01f, 0, s * 0.01f, 0.5f);
            drawBall(c, cx, base - s * 0.58f, s * 0.08f);
            break;
        }
        case Entry::Skills: {
            drawPictogram(c, Pictogram::Goal, cx, cy + s * 0.06f, s * 0.95f, {1, 1, 1, 1});
            c.fill(roundedRect(cx - s * 0.17f, cy + s * 0.25f, s * 0.34f, s * 0.055f, s * 0.025f),
                   rgb(250, 200, 40));
            dropShadow(c, circle(cx + s * 0.22f, cy - s * 0.02f, s * 0.08f), s * 0.01f, s * 0.01f, s * 0.015f,
                       0.5f);
            drawBall(c, cx + s * 0.22f, cy - s * 0.02f, s * 0.08f);
            // Three short parallel strokes, each shifted right and down from the one before, trail
            // away from the ball on its lower right.
            for (int i = 0; i < 3; ++i)
                c.fill(segment(cx + s * (0.34f + i * 0.04f), cy + s * (0.02f + i * 0.05f),
                               cx + s * (0.44f + i * 0.04f), cy + s * (0.06f + i * 0.05f), s * 0.015f),
                       {1, 1, 1, 0.6f});
            break;
        }
        case Entry::About:
            c.fill(circle(cx, cy, s * 0.34f), {1, 1, 1, 0.12f});
            c.stroke(circle(cx, cy, s * 0.34f), s * 0.035f, {1, 1, 1, 1});
            drawPictogram(c, Pictogram::Info, cx, cy + s * 0.02f, s * 0.62f, {1, 1, 1, 1});
            break;
    }
}

// The y positions are fixed numbers made for a canvas 200 high, while widths follow the canvas.
// Pressing changes only colours, the outline width and the added glow, so the layout stays put
// when the two images are swapped.
void drawCard(Canvas& c, const MenuEntry& m, bool pressed) {
    const float w = c.width(), h = c.height();
    const Shape card = roundedRect(4, 4, w - 8, h - 8, 18);
    if (pressed) glow(c, card, rgb(255, 220, 60), 5, 1.0f);
    dropShadow(c, card, 3, 0, 3, 0.6f);
    c.fill(card, linear(0, 4, 0, h - 4,
                        {{0, shade(m.accent, pressed ? 1.35f : 1.1f)},
                         {0.55f, shade(m.accent, pressed ? 0.8f : 0.6f)},
                         {1, shade(m.accent, pressed ? 0.45f : 0.3f)}}));
    // The highlight ellipse is wider than the card, so it is intersected with the card to keep it
    // off the transparent margin.
    c.fill(intersect(card, ellipse(w / 2, 20, w * 0.7f, 70)), {1, 1, 1, pressed ? 0.16f : 0.1f});
    // A side of 120 centred at 78 spans 18 to 138, which ends just above the caption band at 140.
    drawEntryArt(c, m.entry, w / 2, 78, 120);
    const Shape band = rect(4, 140, w - 8, 52);
    c.fill(intersect(card, band), {0, 0, 0, 0.45f});
    c.fill(rect(4, 140, w - 8, 1.5f), withAlpha(rgb(255, 214, 90), 0.9f));
    const TextStyle label{Face::Bold, 17, solid(pressed ? Colour{0.95f, 0.96f, 0, 1} : Colour{1, 1, 1, 1})};
    // A single line goes at 166, the middle of the band from 140 to 192; two lines go at 156 and
    // 177, about equally far from that middle.
    if (m.line2[0]) {
        drawOutlinedText(c, m.line1, w / 2, 156, label);
        drawOutlinedText(c, m.line2, w / 2, 177, label);
    } else {
        drawOutlinedText(c, m.line1, w / 2, 166, label);
    }
    // Bevel and outline come last so that the band and the picture cannot cover the card's edge.
    c.bevel(card, 5, {1, 1, 1, 0.45f}, {0, 0, 0, 0.5f});
    c.stroke(card, pressed ? 3.0f : 2.0f, pressed ? rgb(255, 226, 90) : rgb(200, 170, 80));
}

// On a 40-unit canvas the art is 24 units square. Its half diagonal, about 17, is less than the
// badge radius of 18.8, so even the corners of the square stay on the badge.
void drawSliderIcon(Canvas& c, const MenuEntry& m) {
    const float s = c.width();
    drawBadge(c, s / 2, s / 2, s * 0.47f, m.accent, false);
    drawEntryArt(c, m.entry, s / 2, s / 2, s * 0.6f);
}

}  // namespace

void addMenuRecipes(RecipeBook& book) {
    const MenuEntry entries[] = {
        {"main_menu_friendly match_v2", Entry::Friendly, "FRIENDLY", "MATCH", rgb(40, 150, 80)},
        {"main_menu_cup of nations_v2", Entry::Cup, "CUP OF", "NATIONS", rgb(170, 50, 40)},
        {"main_menu_league of nations_v3", Entry::League, "LEAGUE OF", "NATIONS", rgb(40, 80, 170)},
        {"main_menu_improve skills_v2", Entry::Skills, "IMPROVE", "SKILLS", rgb(130, 60, 160)},
        {"main_menu_about_v2", Entry::About, "ABOUT", "", rgb(30, 120, 140)},
    };
    // The lambdas capture m by value because entries is a local array; a reference would dangle if
    // a recipe ran after this function returned.
    for (const MenuEntry& m : entries) {
        book.image(m.file + ".png", 200, 200, [m](Canvas& c) { drawCard(c, m, false); });
        book.image(m.file + "_over.png", 200, 200, [m](Canvas& c) { drawCard(c, m, true); });
        book.image(m.file + "_lr.png", 40, 40, [m](Canvas& c) { drawSliderIcon(c, m); });
    }
}

}  // namespace assetgen

// The cup and league screens: the round view and command buttons (the badges of the other
// icon buttons with their own pictures: a table, a bracket, a fixture list, a podium), the
// page arrow pointing left beside the existing right one, the three change arrows of the
// tables, and the trophy of the cup winner.
#include <string>
#include <vector>

#include "art.h"
#include "effects.h"
#include "recipe.h"

namespace assetgen {

namespace {

// Draws the tournament screens' buttons, table markers and trophy from plain shapes, sized mostly
// as fractions of the canvas or of a given square. The registering function turns each row of a
// local table into a normal and a pressed button recipe, then adds the three markers and the
// trophy. A button is built from the back forwards: badge, blurred shadow of the picture, the
// picture itself, then the caption fitted to the width. The picture painter therefore runs twice
// per button, first into the shadow's layer and then onto the button.
enum class Picture { Table, Bracket, Fixtures, Podium, Play };

// Copied whole into the recipes. The caption pointer stays valid in the copies because it points
// to a string literal.
struct ViewButton {
    std::string file;  // without ".png"
    Picture picture;
    const char* caption;
    Colour face;
};

// The picture inside a square of side s centred at (cx, cy).
void drawPicture(Canvas& c, Picture p, float cx, float cy, float s, Colour col) {
    // X and Y turn picture units into canvas positions, with 0 at the centre and -0.5 and 0.5 at
    // the edges of the square. Widths, heights and radii are lengths, so they are multiplied by s
    // directly instead.
    auto X = [&](float u) { return cx + u * s; };
    auto Y = [&](float u) { return cy + u * s; };
    const float line = s * 0.06f;
    switch (p) {
        case Picture::Table:
            // A heading bar over a grid of four rows and three columns.
            c.fill(roundedRect(X(-0.38f), Y(-0.34f), 0.76f * s, 0.14f * s, 0.03f * s), col);
            // Rows are 0.13 apart and 0.09 high, leaving gaps of 0.04; the last ends at 0.34,
            // matching the heading's top at -0.34. Odd rows are fainter, which gives the banding.
            for (int r = 0; r < 4; ++r)
                c.fill(rect(X(-0.38f), Y(-0.14f + 0.13f * static_cast<float>(r)), 0.76f * s, 0.09f * s), col,
                       r % 2 ? 0.6f : 1.0f);
            c.fill(rect(X(-0.12f), Y(-0.16f), line * 0.6f, 0.54f * s), {0, 0, 0, 1}, 1.0f, Blend::Erase);
            break;
        case Picture::Bracket: {
            // Four slots on the left, two in the middle, one on the right, joined by brackets.
            const float ys[] = {-0.33f, -0.11f, 0.11f, 0.33f};
            for (float y : ys) c.fill(rect(X(-0.42f), Y(y - 0.05f), 0.22f * s, 0.1f * s), col);
            for (int i = 0; i < 2; ++i) {
                // Each pass joins two neighbouring slots. For i = 0 the centres are -0.33 and
                // -0.11, so m is -0.22 and the middle slot sits halfway between them; for i = 1 it
                // is 0.22.
                const float a = ys[2 * i], b = ys[2 * i + 1], m = (a + b) / 2;
                c.fill(path({{X(-0.2f), Y(a)}, {X(-0.12f), Y(a)}, {X(-0.12f), Y(b)}, {X(-0.2f), Y(b)}}, line),
                       col);
                c.fill(segment(X(-0.12f), Y(m), X(-0.05f), Y(m), line), col);
                c.fill(rect(X(-0.05f), Y(m - 0.05f), 0.2f * s, 0.1f * s), col);
            }
            // The -0.22 and 0.22 here repeat the two values of m from the loop, so they must move
            // along with ys or this bracket will miss the middle slots.
            c.fill(path({{X(0.15f), Y(-0.22f)},
                         {X(0.23f), Y(-0.22f)},
                         {X(0.23f), Y(0.22f)},
                         {X(0.15f), Y(0.22f)}},
                        line),
                   col);
            c.fill(segment(X(0.23f), Y(0), X(0.28f), Y(0), line), col);
            c.fill(rect(X(0.28f), Y(-0.07f), 0.16f * s, 0.14f * s), col);
            break;
        }
        case Picture::Fixtures:
            // Three fixture lines: two names and a colon between them.
            for (int r = 0; r < 3; ++r) {
                // The line centres fall at -0.26, 0 and 0.26; the bars and dots below are all
                // placed relative to them.
                const float y = -0.26f + 0.26f * static_cast<float>(r);
                c.fill(roundedRect(X(-0.4f), Y(y - 0.05f), 0.3f * s, 0.1f * s, 0.03f * s), col);
                c.fill(roundedRect(X(0.1f), Y(y - 0.05f), 0.3f * s, 0.1f * s, 0.03f * s), col);
                c.fill(circle(X(0), Y(y - 0.03f), 0.022f * s), col);
                c.fill(circle(X(0), Y(y + 0.03f), 0.022f * s), col);
            }
            break;
        case Picture::Podium:
            // All three steps end at 0.4, since -0.06 + 0.46, 0.1 + 0.3 and 0.2 + 0.2 agree. A new
            // top edge therefore needs a matching height to keep the common floor.
            c.fill(rect(X(-0.14f), Y(-0.06f), 0.28f * s, 0.46f * s), col);
            c.fill(rect(X(-0.44f), Y(0.1f), 0.28f * s, 0.3f * s), col, 0.8f);
            c.fill(rect(X(0.16f), Y(0.2f), 0.28f * s, 0.2f * s), col, 0.65f);
            c.fill(star(X(0), Y(-0.26f), 0.16f * s, 0.07f * s, 5), col);
            break;
        case Picture::Play:
            // The triangle reaches from -0.22 to 0.32, so its box lies right of the centre, while
            // its centroid is at about -0.04; inflating then widens it by 0.03 on its sides.
            c.fill(
                inflate(polygon({{X(-0.22f), Y(-0.3f)}, {X(0.32f), Y(0)}, {X(-0.22f), Y(0.3f)}}), 0.03f * s),
                col);
            break;
    }
}

void drawViewButton(Canvas& c, const ViewButton& b, bool pressed) {
    // The badge covers 6 to 60 from the top, which leaves the lower part of the 80-unit image for
    // the caption at 71.
    const float w = c.width(), cx = w / 2, cy = 33, r = 27;
    drawBadge(c, cx, cy, r, b.face, pressed);
    softLayer(
        c,
        [&](Canvas& l) {
            drawPicture(l, b.picture, cx, cy, r * 1.2f, {1, 1, 1, 1});
        },
        {0, 0, 0, 1}, 1.0f, 0.6f, 0.6f, 1.2f);
    // The picture's side is 32.4, with a half diagonal of about 23, so it fits inside the badge
    // radius of 27. Geometry is the same in both states; pressing only tints the picture.
    drawPicture(c, b.picture, cx, cy, r * 1.2f, pressed ? Colour{1, 1, 0.75f, 1} : Colour{1, 1, 1, 1});
    TextStyle caption{Face::Bold, 10.5f, solid(pressed ? Colour{0.95f, 0.96f, 0, 1} : Colour{1, 1, 1, 1})};
    // Must start equal to caption.size, as the loop lowers this value and copies it into the style
    // before measuring again. It stops once the text fits in w - 4, here 76, or at size 6, so a
    // very long caption is still drawn at 6 even if it is wider.
    float size = 10.5f;
    while (size > 6 && textWidth(c, b.caption, caption) > w - 4) caption.size = size -= 0.5f;
    drawOutlinedText(c, b.caption, cx, 71, caption);
}

// Selects both the colour and the symbol in drawChangeArrow, so a new value needs a branch in
// each; the colour choice would otherwise fall through to red.
enum class Change { Up, Kept, Down };

// A small round marker with an arrow up (green), a bar (yellow) or an arrow down (red).
void drawChangeArrow(Canvas& c, Change change) {
    const float s = c.width(), m = s / 2;
    const Colour face = change == Change::Up     ? rgb(40, 190, 70)
                        : change == Change::Kept ? rgb(235, 200, 30)
                                                 : rgb(215, 45, 40);
    const Shape disc = circle(m, m, s * 0.46f);
    c.fill(disc, linear(0, 0, 0, s, {{0, shade(face, 1.25f)}, {1, shade(face, 0.7f)}}));
    c.stroke(disc, s * 0.06f, {0, 0, 0, 0.6f});
    const Colour mark{1, 1, 1, 1};
    switch (change) {
        case Change::Up:
            // The head ends at 0.56 s and the shaft starts at 0.5 s, an overlap that prevents a
            // seam between the two separate fills.
            c.fill(polygon({{m, s * 0.2f}, {s * 0.78f, s * 0.56f}, {s * 0.22f, s * 0.56f}}), mark);
            c.fill(rect(m - s * 0.1f, s * 0.5f, s * 0.2f, s * 0.3f), mark);
            break;
        case Change::Kept:
            c.fill(roundedRect(s * 0.22f, m - s * 0.1f, s * 0.56f, s * 0.2f, s * 0.06f), mark);
            break;
        case Change::Down:
            // This is the up arrow mirrored about the middle, each height y becoming s - y: the
            // tip moves from 0.2 s to 0.8 s and the head's base from 0.56 s to 0.44 s.
            c.fill(polygon({{m, s * 0.8f}, {s * 0.22f, s * 0.44f}, {s * 0.78f, s * 0.44f}}), mark);
            c.fill(rect(m - s * 0.1f, s * 0.2f, s * 0.2f, s * 0.3f), mark);
            break;
    }
}

// The cup winner's trophy: a gold cup with handles on a dark plinth.
void drawTrophy(Canvas& c) {
    const float w = c.width(), h = c.height(), cx = w / 2;
    // The gradient runs across the full canvas width rather than one shape, so the cup and the
    // plate on the plinth share the same bands of light.
    const Paint gold = linear(0, 0, w, 0,
                              {{0, rgb(160, 110, 10)},
                               {0.35f, rgb(255, 230, 120)},
                               {0.6f, rgb(230, 170, 30)},
                               {1, rgb(140, 90, 10)}});
    // The rectangle cuts the circle flat at 0.06 h to form the rim, leaving the curve below as the
    // bowl. The radius depends on the width and the centre on the height, so the outline relies on
    // the image's proportions.
    const Shape bowl =
        intersect(circle(cx, h * 0.12f, w * 0.4f), rect(cx - w * 0.4f, h * 0.06f, w * 0.8f, h * 0.34f));
    // The left arc runs from 90 to 270 degrees and the right one from -90 to 90, so both bulge
    // outwards with their open sides towards the bowl.
    const Shape handles = unite(arc(cx - w * 0.36f, h * 0.2f, w * 0.14f, 90, 270, w * 0.07f),
                                arc(cx + w * 0.36f, h * 0.2f, w * 0.14f, -90, 90, w * 0.07f));
    const Shape stem = unite(polygon({{cx - w * 0.06f, h * 0.46f},
                                      {cx + w * 0.06f, h * 0.46f},
                                      {cx + w * 0.1f, h * 0.66f},
                                      {cx - w * 0.1f, h * 0.66f}}),
                             roundedRect(cx - w * 0.24f, h * 0.64f, w * 0.48f, h * 0.07f, h * 0.02f));
    // Joined into one shape so that shadow, fill and bevel follow the combined outline; treated
    // separately, the parts would show edges where they overlap.
    const Shape cup = unite(unite(bowl, handles), stem);
    dropShadow(c, cup, 1.2f, 0.5f, 1, 0.6f);
    c.fill(cup, gold);
    c.bevel(cup, 1.2f, {1, 1, 1, 0.55f}, {0, 0, 0, 0.45f});
    c.fill(star(cx, h * 0.26f, w * 0.13f, w * 0.055f, 5), rgb(255, 250, 210));
    const Shape plinth = roundedRect(cx - w * 0.32f, h * 0.72f, w * 0.64f, h * 0.24f, h * 0.03f);
    c.fill(plinth, linear(0, h * 0.72f, 0, h * 0.96f, {{0, rgb(70, 50, 40)}, {1, rgb(30, 20, 16)}}));
    // The plate is painted after the plinth, which would otherwise hide it.
    c.fill(rect(cx - w * 0.22f, h * 0.8f, w * 0.44f, h * 0.07f), gold);
    c.stroke(plinth, 0.6f, {0, 0, 0, 0.7f});
}

}  // namespace

void addTournamentRecipes(RecipeBook& book) {
    const ViewButton buttons[] = {
        {"submenu_buttons_play next match", Picture::Play, "PLAY NEXT MATCH", rgb(40, 160, 70)},
        {"submenu_buttons_group tables", Picture::Table, "GROUP TABLES", rgb(30, 130, 140)},
        {"submenu_buttons_knockout chart", Picture::Bracket, "KNOCKOUT CHART", rgb(140, 70, 170)},
        {"submenu_buttons_fixtures results", Picture::Fixtures, "FIXTURES", rgb(200, 120, 30)},
        {"submenu_buttons_manager points", Picture::Podium, "MANAGER POINTS", rgb(190, 150, 20)},
        {"submenu_buttons_league table", Picture::Table, "LEAGUE TABLE", rgb(40, 100, 190)},
    };
    // Each button is captured by value, as the array ends with this function. Two rows share
    // Picture::Table and differ only in file, caption and colour.
    for (const ViewButton& b : buttons) {
        book.image(b.file + ".png", 80, 80, [b](Canvas& c) { drawViewButton(c, b, false); });
        book.image(b.file + "_over.png", 80, 80, [b](Canvas& c) { drawViewButton(c, b, true); });
    }
    book.image("change_arrows_green.png", 12, 12, [](Canvas& c) { drawChangeArrow(c, Change::Up); });
    book.image("change_arrows_yellow.png", 12, 12, [](Canvas& c) { drawChangeArrow(c, Change::Kept); });
    book.image("change_arrows_red.png", 12, 12, [](Canvas& c) { drawChangeArrow(c, Change::Down); });
    book.image("cup_v4_lr.png", 30, 43, drawTrophy);
}

}  // namespace assetgen

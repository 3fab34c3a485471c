// The event screens: the start buttons of team selection, the level stars, the control icons,
// the slot list's vignette mask, the padlocks of a locked and an unlocked guest team, the
// exchange's heap of silver coins and the two cup type cards.
#include <cmath>
#include <string>
#include <vector>

#include "art.h"
#include "effects.h"
#include "recipe.h"

namespace assetgen {

namespace {

// Paints the images of the event screens and registers them under their file names with the size
// each is drawn at. addEventRecipes is the entry point: it hands the book a draw function per
// image, and every such function takes only a Canvas, with extra choices such as the caption or
// the pressed look bound in by a lambda. The drawers work from back to front, so the order of
// calls matters: glow and shadow come first, then the filled body, then pictures and text, and the
// edge near the end. They share no changing state, only this caption colour for pressed buttons
// and cards.
const Colour kPressedText{0.95f, 0.96f, 0, 1};

// A wide green start button with a play arrow over its caption.
void drawStartButton(Canvas& c, const char* line1, const char* line2, bool pressed) {
    // The body is inset by 2 units on each side, 71 by 56 on a 75 by 60 canvas, which leaves some
    // room for the glow, the shadow and the edge.
    const float w = c.width(), h = c.height();
    const Shape body = roundedRect(2, 2, w - 4, h - 4, 10);
    // Glow and shadow go down before the body, whose fill then covers their middle and leaves just
    // the part that reaches outside.
    if (pressed) glow(c, body, rgb(255, 220, 60), 2.5f, 0.9f);
    dropShadow(c, body, 1.5f, 0, 1.5f, 0.5f);
    c.fill(body,
           linear(0, 2, 0, h - 2,
                  pressed ? std::vector<Stop>{{0, rgb(40, 150, 70)}, {1, rgb(20, 90, 40)}}
                          : std::vector<Stop>{
                                {0, rgb(90, 210, 110)}, {0.5f, rgb(30, 150, 70)}, {1, rgb(12, 80, 36)}}));
    c.bevel(body, 4, {1, 1, 1, 0.5f}, {0, 0, 0, 0.5f});
    const Colour face = pressed ? Colour{1, 1, 0.75f, 1} : Colour{1, 1, 1, 1};
    // The arrow's centre and the two baseline positions below are fixed numbers that suit a height
    // of 60; another height would need new ones.
    drawPictogram(c, Pictogram::ArrowRight, w / 2, 17, 22, face);
    // The size starts at 9.5 and drops in steps of 0.5 until line1 fits in w - 8 (67 units at a
    // width of 75) or the size reaches 6. line2 is drawn at the size line1 settled on, so the two
    // lines match.
    TextStyle caption{Face::Bold, 9.5f, solid(pressed ? kPressedText : Colour{1, 1, 1, 1})};
    while (caption.size > 6 && textWidth(c, line1, caption) > w - 8) caption.size -= 0.5f;
    drawOutlinedText(c, line1, w / 2, 36, caption);
    drawOutlinedText(c, line2, w / 2, 48, caption);
    c.stroke(body, pressed ? 2.0f : 1.2f, pressed ? rgb(255, 226, 90) : rgb(8, 50, 24));
}

// Six star places, the first `level` of them gold.
void drawLevelStars(Canvas& c, int level) {
    // At 84 by 14 each place is 14 wide, so the centres fall at 7, 21, 35 and so on, and an outer
    // radius of 6.72 just fits the place.
    const float h = c.height(), step = c.width() / 6;
    for (int i = 0; i < 6; ++i) {
        const float cx = step * (static_cast<float>(i) + 0.5f);
        const Shape s = star(cx, h / 2, h * 0.48f, h * 0.2f, 5);
        if (i < level) {
            // The dark copy is half a unit larger and lies underneath, so it shows as a thin
            // outline round the gold star.
            c.fill(inflate(s, 0.5f), {0, 0, 0, 0.6f});
            c.fill(s, linear(0, 0, 0, h, {{0, rgb(255, 240, 140)}, {1, rgb(220, 150, 20)}}));
        } else {
            c.fill(s, {1, 1, 1, 0.25f});
        }
    }
}

// One face colour sets the whole plate: it is lightened for the top of the gradient and darkened
// for the bottom. Corner radius and picture size follow the height, so at 32 high the picture is
// about 26 units.
void drawControlIcon(Canvas& c, Pictogram p, Colour face) {
    const float w = c.width(), h = c.height();
    const Shape plate = roundedRect(1, 1, w - 2, h - 2, h * 0.22f);
    c.fill(plate, linear(0, 0, 0, h, {{0, shade(face, 1.3f)}, {1, shade(face, 0.6f)}}));
    c.bevel(plate, 2, {1, 1, 1, 0.45f}, {0, 0, 0, 0.45f});
    drawPictogram(c, p, w / 2, h / 2 + 1, h * 0.82f, {1, 1, 1, 1});
    c.stroke(plate, 1, {0, 0, 0, 0.7f});
}

// White where rows show, fading to black at the top and bottom edges of the slot list's box.
void drawSlotListMask(Canvas& c) {
    const float w = c.width(), h = c.height();
    c.clear(rgb(0, 0, 0));
    // The stops at 0.1 and 0.9 make each fade a tenth of the height: at 250 high the mask is fully
    // white from 25 to 225.
    c.fill(
        rect(0, 0, w, h),
        linear(
            0, 0, 0, h,
            {{0, rgb(0, 0, 0)}, {0.1f, rgb(255, 255, 255)}, {0.9f, rgb(255, 255, 255)}, {1, rgb(0, 0, 0)}}));
}

// Every measure is a fraction of the width, so the canvas has to be square for the lock to fill it
// as intended.
void drawPadlock(Canvas& c) {
    const float s = c.width();
    const Colour grey = rgb(170, 170, 176);
    // The arc's radius of 0.22 about 0.5 puts its ends at 0.28 and 0.72, exactly where the two
    // legs start. The legs run down to 0.5, past the body's top at 0.46, so the body painted
    // afterwards hides their ends.
    c.fill(arc(s / 2, s * 0.42f, s * 0.22f, 180, 360, s * 0.1f), grey);
    c.fill(segment(s * 0.28f, s * 0.42f, s * 0.28f, s * 0.5f, s * 0.1f), grey);
    c.fill(segment(s * 0.72f, s * 0.42f, s * 0.72f, s * 0.5f, s * 0.1f), grey);
    const Shape body = roundedRect(s * 0.16f, s * 0.46f, s * 0.68f, s * 0.46f, s * 0.08f);
    c.fill(body, linear(0, s * 0.46f, 0, s * 0.92f, {{0, rgb(200, 200, 206)}, {1, rgb(120, 120, 128)}}));
    c.bevel(body, 1.5f, {1, 1, 1, 0.5f}, {0, 0, 0, 0.4f});
    // The keyhole is a round hole joined to a slot centred on the same x, painted last so that it
    // lies on top of the bevelled body.
    c.fill(unite(circle(s / 2, s * 0.64f, s * 0.07f), rect(s * 0.47f, s * 0.64f, s * 0.06f, s * 0.16f)),
           rgb(50, 50, 56));
}

// The padlock open: the shackle lifted out of the body on its left leg and swung aside.
void drawOpenPadlock(Canvas& c) {
    const float s = c.width();
    const Colour grey = rgb(170, 170, 176);
    // The arc ends at 0.42 and 0.82, where the legs begin. The left leg stops at 0.38, above the
    // body's top at 0.46, and the right leg hangs beyond the body's right side at 0.72.
    const Shape shackle = unite(arc(s * 0.62f, s * 0.3f, s * 0.2f, 180, 360, s * 0.1f),
                                unite(segment(s * 0.42f, s * 0.3f, s * 0.42f, s * 0.38f, s * 0.1f),
                                      segment(s * 0.82f, s * 0.3f, s * 0.82f, s * 0.46f, s * 0.1f)));
    c.fill(shackle, grey);
    // The body sits further left than in drawPadlock to make room for the shackle, so its middle
    // is at 0.4 and the keyhole moves there with it.
    const Shape body = roundedRect(s * 0.08f, s * 0.46f, s * 0.64f, s * 0.46f, s * 0.08f);
    c.fill(body, linear(0, s * 0.46f, 0, s * 0.92f, {{0, rgb(200, 200, 206)}, {1, rgb(120, 120, 128)}}));
    c.bevel(body, 1.5f, {1, 1, 1, 0.5f}, {0, 0, 0, 0.4f});
    c.fill(unite(circle(s * 0.4f, s * 0.64f, s * 0.07f), rect(s * 0.37f, s * 0.64f, s * 0.06f, s * 0.16f)),
           rgb(50, 50, 56));
}

// One silver coin seen from above at a slant: a rim band under a bevelled face.
void drawSilverCoin(Canvas& c, float cx, float cy, float rx, float ry) {
    const Colour light = rgb(250, 252, 255), mid = rgb(180, 186, 196), dark = rgb(96, 102, 114);
    // This dark ellipse is the rim: the face covers all of it but a crescent at the bottom, 0.35
    // of ry deep.
    c.fill(ellipse(cx, cy + ry * 0.35f, rx, ry), dark);
    const Shape face = ellipse(cx, cy, rx, ry);
    c.fill(face, linear(cx - rx, cy - ry, cx + rx, cy + ry, {{0, light}, {0.55f, mid}, {1, dark}}));
    c.bevel(face, ry * 0.25f, {1, 1, 1, 0.7f}, {0, 0, 0, 0.35f});
    c.fill(star(cx, cy, ry * 0.45f, ry * 0.2f, 5), mix(mid, light, 0.5f));
    c.stroke(face, 0.6f, withAlpha(dark, 0.9f));
}

// A heap of silver coins: two stacks and one coin leaning in front.
void drawSilverCoinHeap(Canvas& c) {
    const float w = c.width(), h = c.height();
    dropShadow(c, ellipse(w / 2, h * 0.82f, w * 0.44f, h * 0.12f), 1.5f, 0, 1, 0.5f);
    // Coins are painted from the bottom up, so each one overlaps the coin beneath. At 32 high they
    // rise by 3.52 units: this stack's centres go from 24.96 to 14.4, the taller one's from 25.6
    // to 8.
    for (int i = 0; i < 4; ++i) drawSilverCoin(c, w * 0.32f, h * 0.78f - i * h * 0.11f, w * 0.2f, h * 0.1f);
    for (int i = 0; i < 6; ++i) drawSilverCoin(c, w * 0.64f, h * 0.8f - i * h * 0.11f, w * 0.2f, h * 0.1f);
    // Painted last to stand in front of both stacks; its ry is closer to its rx, so it looks more
    // upright than the lying coins.
    drawSilverCoin(c, w * 0.46f, h * 0.8f, w * 0.16f, h * 0.13f);
}

// The kind picks the accent colour, the backdrop behind the trophy and the first line of the name;
// the rest of the card is common to both.
enum class CupKind { Continental, World };

// A card with its cup's picture and name: the images say which cup they stand for.
void drawCupTypeCard(Canvas& c, CupKind kind, bool pressed) {
    const float w = c.width(), h = c.height();
    const Colour accent = kind == CupKind::Continental ? rgb(30, 70, 170) : rgb(20, 130, 70);
    const Shape card = roundedRect(3, 3, w - 6, h - 6, 14);
    if (pressed) glow(c, card, rgb(255, 220, 60), 4, 1.0f);
    dropShadow(c, card, 3, 0, 3, 0.6f);
    c.fill(card, linear(0, 3, 0, h - 3,
                        {{0, shade(accent, pressed ? 1.4f : 1.15f)},
                         {0.6f, shade(accent, pressed ? 0.85f : 0.65f)},
                         {1, shade(accent, pressed ? 0.5f : 0.35f)}}));
    // The picture's centre and the text's x of 182 are fixed for a card 260 wide, with the picture
    // on the left and the name on the right.
    const float cx = 62, cy = h / 2 - 4;
    if (kind == CupKind::Continental) {
        // A ring of twelve stars around the trophy.
        for (int i = 0; i < 12; ++i) {
            // Steps of 30 degrees: star 0 is to the right of the centre and star 3, at 90 degrees,
            // directly below it, since y grows downwards.
            const float a = static_cast<float>(i) * 3.14159265f / 6;
            c.fill(star(cx + 40 * std::cos(a), cy + 40 * std::sin(a), 6, 2.5f, 5), rgb(255, 220, 60));
        }
    } else {
        const Shape globe = circle(cx, cy, 42);
        c.fill(globe, radial(cx - 12, cy - 14, 60, {{0, rgb(90, 170, 240)}, {1, rgb(20, 70, 150)}}));
        // Clipping to the globe keeps the land from spilling over its edge if the ellipses are
        // moved or enlarged.
        c.fill(intersect(globe, unite(ellipse(cx - 14, cy - 8, 16, 22), ellipse(cx + 18, cy + 12, 14, 18))),
               rgb(60, 160, 80));
        c.stroke(ring(cx, cy, 42, 0.1f), 2, {1, 1, 1, 0.5f});
    }
    // The trophy gets a canvas of its own because recolour takes no shape: used on c, it would
    // tint the card and backdrop too.
    Canvas gold = c.blankLike();
    drawPictogram(gold, Pictogram::Trophy, cx, cy, 58, {1, 1, 1, 1});
    gold.recolour(linear(cx - 20, cy - 25, cx + 20, cy + 25,
                         {{0, rgb(255, 245, 170)}, {0.45f, rgb(235, 180, 40)}, {1, rgb(150, 96, 10)}}));
    // The shadow goes on c before the composite so that it ends up under the trophy; a plain
    // circle stands in for the trophy's outline.
    dropShadow(c, circle(cx, cy, 20), 3, 1, 2, 0.4f);
    c.composite(gold);
    const TextStyle name{Face::Bold, 20, solid(pressed ? kPressedText : Colour{1, 1, 1, 1})};
    const char* line1 = kind == CupKind::Continental ? "EUROPEAN" : "WORLD";
    drawOutlinedText(c, line1, 182, h / 2 - 13, name);
    drawOutlinedText(c, "CUP", 182, h / 2 + 13, name);
    c.bevel(card, 5, {1, 1, 1, 0.45f}, {0, 0, 0, 0.5f});
    c.stroke(card, pressed ? 3.0f : 2.0f, pressed ? rgb(255, 226, 90) : rgb(200, 170, 80));
}

}  // namespace

void addEventRecipes(RecipeBook& book) {
    struct Start {
        const char* file;
        const char* line1;
        const char* line2;
    };
    const Start starts[] = {{"submenu_buttons_play match", "PLAY", "MATCH"},
                            {"submenu_buttons_start league", "START", "LEAGUE"},
                            {"submenu_buttons_start cup", "START", "CUP"}};
    // Each lambda captures a copy of s, so it does not depend on the local array after this
    // function returns. The caption pointers in the copy remain valid because they point to string
    // literals.
    for (const Start& s : starts) {
        book.image(std::string(s.file) + ".png", 75, 60,
                   [s](Canvas& c) { drawStartButton(c, s.line1, s.line2, false); });
        book.image(std::string(s.file) + "_over.png", 75, 60,
                   [s](Canvas& c) { drawStartButton(c, s.line1, s.line2, true); });
    }
    // The level goes into both the file name and the drawing, so level_stars_3.png has three gold
    // stars and three faint ones.
    for (int level = 1; level <= 6; ++level)
        book.image("level_stars_" + std::to_string(level) + ".png", 84, 14,
                   [level](Canvas& c) { drawLevelStars(c, level); });
    book.image("___cpu.png", 34, 32,
               [](Canvas& c) { drawControlIcon(c, Pictogram::Robot, rgb(90, 100, 120)); });
    book.image("___player.png", 34, 32,
               [](Canvas& c) { drawControlIcon(c, Pictogram::Person, rgb(220, 140, 30)); });
    book.image("mask_for lists_v3_vignette.png", 300, 250, drawSlotListMask);
    book.image("locked_grey.png", 28, 28, drawPadlock);
    book.image("unlocked_grey.png", 28, 28, drawOpenPadlock);
    book.image("silver coins_v2_sharpen_lr.png", 40, 32, drawSilverCoinHeap);
    book.image("cup type european_v1.png", 260, 130,
               [](Canvas& c) { drawCupTypeCard(c, CupKind::Continental, false); });
    book.image("cup type european_v1_over.png", 260, 130,
               [](Canvas& c) { drawCupTypeCard(c, CupKind::Continental, true); });
    book.image("cup type world_v1.png", 260, 130,
               [](Canvas& c) { drawCupTypeCard(c, CupKind::World, false); });
    book.image("cup type world_v1_over.png", 260, 130,
               [](Canvas& c) { drawCupTypeCard(c, CupKind::World, true); });
}

}  // namespace assetgen

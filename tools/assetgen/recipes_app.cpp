// Start-up and menu chrome: logos, button bases, coins, the common background, the sign-in
// button and the engine's check image.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "effects.h"
#include "recipe.h"

namespace assetgen {

namespace {

// Where the title screen lands the ball on the large logo (its centre, in logo units).
constexpr float kBallX = 90, kBallY = 30.5f, kBallR = 13;

// Painted from the bottom up: a blue glow, a dark offset shadow, then the sharp trail and words,
// and the ball last. Both versions keep the trail, so without the ball it still leads to the place
// where the ball belongs. The coordinates are fixed for a canvas 300 units wide; only the
// horizontal centre and the right-hand bar follow the width.
void drawLogo(Canvas& c, bool withBall) {
    const float w = c.width();
    // The gradient is set in canvas units around the word's centre at y 84, so moving the word
    // means moving these limits too.
    TextStyle word{Face::Bold, 50,
                   linear(0, 58, 0, 104,
                          {{0, rgb(255, 255, 255)}, {0.6f, rgb(236, 242, 250)}, {1, rgb(190, 206, 224)}})};
    TextStyle sub{Face::Bold, 17, solid(rgb(255, 214, 90))};
    // The ball's flight: a dotted arc rising from the left into the ball's place.
    auto trail = [&](Canvas& l, Colour col) {
        for (int i = 0; i < 7; ++i) {
            // t ends at 0.72, so the trail stops short of the ball: the last dot is centred at x
            // 68 with radius 4, and the ball begins at x 77.
            const float t = 0.12f * i;
            const float x = 12 + (kBallX - 12) * t;
            // A straight line to the ball, raised by 60t(1 - t), which is most at halfway: 15
            // units.
            const float y = 64 + (kBallY - 64) * t - 60 * t * (1 - t);
            l.fill(circle(x, y, 1.2f + 4.0f * t), col, 0.3f + 0.7f * t);
        }
    };
    softLayer(
        c,
        [&](Canvas& l) {
            drawText(l, "VELMORA", w / 2, 84, word);
            drawText(l, "S O C C E R", w / 2, 128, sub);
            // The tint replaces the white, but the dots' rising opacity stays, so the glow also
            // fades towards the start.
            trail(l, {1, 1, 1, 1});
        },
        rgb(40, 190, 255), 5.0f, 0.9f);
    softLayer(
        c,
        [&](Canvas& l) {
            drawText(l, "VELMORA", w / 2, 84, word);
            drawText(l, "S O C C E R", w / 2, 128, sub);
        },
        rgb(0, 20, 40), 1.2f, 0.9f, 1.2f, 2.0f);
    trail(c, rgb(255, 255, 255));
    drawText(c, "VELMORA", w / 2, 84, word);
    // Both bars are transparent at the outer end and solid beside the subtitle, so the second
    // gradient mirrors the first.
    c.fill(rect(30, 126, 58, 2),
           linear(30, 0, 88, 0, {{0, {1, 0.84f, 0.35f, 0}}, {1, {1, 0.84f, 0.35f, 1}}}));
    c.fill(rect(w - 88, 126, 58, 2),
           linear(w - 88, 0, w - 30, 0, {{0, {1, 0.84f, 0.35f, 1}}, {1, {1, 0.84f, 0.35f, 0}}}));
    drawText(c, "S O C C E R", w / 2, 128, sub);
    if (withBall) {
        dropShadow(c, circle(kBallX, kBallY, kBallR), 1.5f, 1.5f, 2.5f, 0.6f);
        drawBall(c, kBallX, kBallY, kBallR);
    }
}

// The screens hang this image half below their bottom edge, so the artwork keeps to its upper
// half (rows 0 to 10 of 20) and the lower half stays empty.
void drawSmallLogo(Canvas& c) {
    constexpr float kMidY = 5.2f;
    // This is the starting size: the loop below takes off a quarter unit at a time until the word
    // is at most 30 units wide or the size reaches 4. Centred on x 24, a 30-unit word spans 9 to
    // 39, the same as the line under it, and clears the small ball, which ends at 8.1.
    TextStyle word{Face::Bold, 7.5f, solid(rgb(255, 255, 255))};
    while (word.size > 4 && textWidth(c, "VELMORA", word) > 30) word.size -= 0.25f;
    softLayer(
        c, [&](Canvas& l) { drawText(l, "VELMORA", 24, kMidY, word); }, {0, 0, 0, 1}, 0.6f, 0.8f, 0.3f, 0.5f);
    drawText(c, "VELMORA", 24, kMidY, word);
    c.fill(circle(4.5f, kMidY, 3.6f), rgb(255, 255, 255));
    c.fill(regularPolygon(4.5f, kMidY, 1.4f, 5), rgb(120, 130, 145));
    // Ends at y 10, the last row of the upper half.
    c.fill(rect(9, 9.4f, 30, 0.6f), withAlpha(rgb(255, 255, 255), 0.7f));
}

// Measures are fractions of the width, so the coin scales with its canvas, which has to be square
// because cy is taken from the width as well.
void drawCoin(Canvas& c, bool gold) {
    // On a 40-unit coin r is 18.4, which leaves 1.6 units around it for the shadow and the outer
    // stroke.
    const float s = c.width(), cx = s / 2, cy = s / 2, r = s * 0.46f;
    const Colour light = gold ? rgb(255, 236, 140) : rgb(250, 252, 255);
    const Colour mid = gold ? rgb(222, 168, 40) : rgb(180, 186, 196);
    const Colour dark = gold ? rgb(130, 84, 10) : rgb(96, 102, 114);
    dropShadow(c, circle(cx, cy, r), s * 0.03f, s * 0.01f, s * 0.03f, 0.5f);
    const Shape disc = circle(cx, cy, r);
    c.fill(disc, linear(cx - r, cy - r, cx + r, cy + r, {{0, light}, {0.5f, mid}, {1, dark}}));
    // Reeded rim.
    for (int i = 0; i < 48; ++i) {
        // One notch every 7.5 degrees, from 86 percent of the radius to the edge. Clipping to the
        // disc keeps a notch's thickness from marking the transparent surround.
        const float a = i * 2 * 3.14159265f / 48;
        c.fill(intersect(segment(cx + std::cos(a) * r * 0.86f, cy + std::sin(a) * r * 0.86f,
                                 cx + std::cos(a) * r, cy + std::sin(a) * r, r * 0.035f),
                         disc),
               {0, 0, 0, 0.18f});
    }
    c.bevel(disc, r * 0.12f, {1, 1, 1, 0.7f}, {0, 0, 0, 0.45f});
    const Shape face = circle(cx, cy, r * 0.8f);
    c.fill(face,
           radial(cx - r * 0.3f, cy - r * 0.3f, r * 1.3f, {{0, light}, {0.6f, mid}, {1, shade(mid, 0.8f)}}));
    // Dark and light are swapped compared with the rim's bevel, so the face looks sunk below the
    // rim while the star on it looks raised.
    c.bevel(face, r * 0.08f, {0, 0, 0, 0.35f}, {1, 1, 1, 0.5f});
    // Embossed star: lit on the upper left edges, shadowed on the lower right.
    const Shape mark = star(cx, cy, r * 0.5f, r * 0.22f, 5);
    c.fill(mark, mix(mid, light, 0.4f));
    c.bevel(mark, r * 0.14f, {1, 1, 1, 0.8f}, withAlpha(dark, 0.8f));
    // Drawn last to cover the ends of the notches. The line is centred on the outline, so half its
    // width lies outside the disc.
    c.stroke(disc, s * 0.02f, withAlpha(dark, 0.9f));
}

// A dark blue-green night stadium: floodlight beams, tiers of stands, a glowing pitch below.
void drawBackground(Canvas& c) {
    // The scene is painted from back to front, and later layers are mostly translucent, so
    // changing the order changes the colours below as well as what covers what.
    const float w = c.width(), h = c.height();
    c.fill(
        rect(0, 0, w, h),
        linear(0, 0, 0, h,
               {{0, rgb(4, 14, 24)}, {0.45f, rgb(8, 40, 52)}, {0.75f, rgb(6, 50, 44)}, {1, rgb(3, 22, 20)}}));
    // Stands: a bowl of tiers around the pitch, a faint speckle of crowd on them.
    const Shape bowl = subtract(ellipse(w / 2, h * 0.8f, w * 1.3f, h * 0.5f),
                                ellipse(w / 2, h * 0.84f, w * 0.74f, h * 0.17f));
    // The first stop has no alpha, so the top of the stands melts into the sky instead of ending
    // in a hard edge.
    c.fill(bowl,
           linear(0, h * 0.3f, 0, h * 0.8f,
                  {{0, rgb(10, 46, 58, 0.0f)}, {0.3f, rgb(12, 52, 60, 0.8f)}, {1, rgb(8, 40, 44, 0.9f)}}));
    // Six tier lines, each wider and fainter than the last: alpha falls from 0.2 to 0.075.
    for (int i = 0; i < 6; ++i)
        c.stroke(intersect(ellipse(w / 2, h * 0.82f, w * (0.82f + i * 0.09f), h * (0.2f + i * 0.05f)),
                           rect(0, 0, w, h)),
                 1.2f, withAlpha(rgb(60, 150, 160), 0.2f - i * 0.025f));
    const Paint crowd = [h](float x, float y) {
        // The cast gives all points in a cell of about 0.83 units the same noise, which makes
        // specks rather than a smooth haze. Roughly one cell in seven passes the 0.86 limit below.
        const float n = hashNoise(static_cast<int>(x * 1.2f), static_cast<int>(y * 1.2f), 7);
        // No crowd above 32 percent of the height, full strength from 47 percent, in step with the
        // stands fading in.
        const float fade = std::clamp((y - h * 0.32f) / (h * 0.15f), 0.0f, 1.0f);
        return Colour{0.6f + n * 0.4f, 0.8f, 0.85f, (n > 0.86f ? 0.16f : 0.0f) * fade};
    };
    c.fill(bowl, crowd);
    // The wide blur goes down before the pitch, so it shows as light spilling around its edge.
    softLayer(
        c, [&](Canvas& l) { l.fill(ellipse(w / 2, h * 0.82f, w * 0.7f, h * 0.16f), rgb(40, 160, 90)); },
        rgb(30, 150, 90), 30, 0.55f);
    c.fill(ellipse(w / 2, h * 0.84f, w * 0.62f, h * 0.13f),
           radial(w / 2, h * 0.84f, w * 0.62f, {{0, rgb(30, 110, 60, 0.75f)}, {1, rgb(14, 60, 36, 0.5f)}}));
    c.stroke(ellipse(w / 2, h * 0.84f, w * 0.42f, h * 0.08f), 1.2f, withAlpha(rgb(200, 255, 220), 0.18f));
    c.fill(segment(w / 2, h * 0.76f, w / 2, h * 0.92f, 1.2f), withAlpha(rgb(200, 255, 220), 0.16f));
    // Floodlight beams from the two masts.
    for (int side = 0; side < 2; ++side) {
        const float mx = side ? w * 0.92f : w * 0.08f, my = h * 0.1f;
        // Mirrors the beam so that both lean inwards. At a width of 320 the left mast stands at x
        // 25.6 and its beam lands between about 74 and 202.
        const float dir = side ? -1.0f : 1.0f;
        c.fill(
            polygon({{mx, my}, {mx + dir * w * 0.55f, h * 0.95f}, {mx + dir * w * 0.15f, h * 0.98f}}),
            linear(mx, my, mx + dir * w * 0.3f, h, {{0, {0.8f, 0.95f, 1, 0.16f}}, {1, {0.8f, 0.95f, 1, 0}}}));
        softLayer(
            c, [&](Canvas& l) { l.fill(circle(mx, my, 10), rgb(220, 245, 255)); }, rgb(200, 240, 255), 18,
            0.8f);
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 2; ++j)
                c.fill(circle(mx - 5 + k * 5, my - 2.5f + j * 5, 1.8f), rgb(240, 252, 255));
    }
    // Film grain and a vignette so it sits behind bright controls.
    const Paint grain = [](float x, float y) {
        // Multiplying by 3 matches the 3 pixels per unit of the images, so each pixel gets its own
        // grain. The seed differs from the crowd's to keep the two patterns unrelated.
        const float n = hashNoise(static_cast<int>(x * 3), static_cast<int>(y * 3), 11);
        return Colour{n, n, n, 0.05f};
    };
    c.fill(rect(0, 0, w, h), grain);
    // Clear up to half the gradient's radius, then darker outwards. On the 320 by 568 canvas the
    // corners lie at t 0.77, so they get an alpha of about 0.29 and the full 0.55 is not reached.
    c.fill(rect(0, 0, w, h),
           radial(w / 2, h * 0.5f, h * 0.75f, {{0.5f, {0, 0, 0, 0}}, {1, {0, 0, 0, 0.55f}}}));
}

// Quadrants of pure red, green, blue and white around a transparent centre square, so the
// engine's tests can probe exact colours and alpha.
void drawEngineCheck(Canvas& c) {
    // On the 64-unit canvas h is 32, so the edges between quadrants fall on whole pixels and no
    // blended colours appear there.
    const float h = c.width() / 2;
    c.fill(rect(0, 0, h, h), rgb(255, 0, 0));
    c.fill(rect(h, 0, h, h), rgb(0, 255, 0));
    c.fill(rect(0, h, h, h), rgb(0, 0, 255));
    c.fill(rect(h, h, h, h), rgb(255, 255, 255));
    // Has to follow the four fills, as a quadrant painted later would cover its part of the hole,
    // which spans 24 to 40 on both axes.
    c.fill(rect(h - 8, h - 8, 16, 16), {0, 0, 0, 1}, 1.0f, Blend::Erase);
}

// Only the colour depends on pressed, white or yellow, so the two images line up exactly when one
// replaces the other.
void drawSignIn(Canvas& c, bool pressed) {
    const float s = c.width(), cx = s / 2, cy = s / 2;
    const Colour col = pressed ? Colour{0.95f, 0.96f, 0, 1} : Colour{1, 1, 1, 1};
    softLayer(
        c, [&](Canvas& l) { drawPictogram(l, Pictogram::Controller, cx, cy + s * 0.02f, s * 0.62f, col); },
        {0, 0, 0, 1}, 1.0f, 0.6f, 0.5f, 1.0f);
    drawPictogram(c, Pictogram::Controller, cx, cy + s * 0.02f, s * 0.62f, col);
    // Two arrows round the pad: in on the left, out on the right.
    c.fill(arc(cx, cy, s * 0.4f, 200, 250, s * 0.045f), col);
    // The arrowhead sits at the end of the arc above: 4.36 radians is about 250 degrees. If the
    // arc's end moves, this angle has to move with it.
    c.fill(
        polygon({{cx + s * 0.4f * std::cos(4.36f) + s * 0.06f, cy + s * 0.4f * std::sin(4.36f) - s * 0.01f},
                 {cx + s * 0.4f * std::cos(4.36f) - s * 0.03f, cy + s * 0.4f * std::sin(4.36f) - s * 0.07f},
                 {cx + s * 0.4f * std::cos(4.36f) - s * 0.02f, cy + s * 0.4f * std::sin(4.36f) + s * 0.05f}}),
        col);
    c.fill(arc(cx, cy, s * 0.4f, 20, 70, s * 0.045f), col);
    // The same head turned by half a circle: each offset has its sign reversed, and 1.22 radians
    // is about 70 degrees, where the second arc ends.
    c.fill(
        polygon({{cx + s * 0.4f * std::cos(1.22f) - s * 0.06f, cy + s * 0.4f * std::sin(1.22f) + s * 0.01f},
                 {cx + s * 0.4f * std::cos(1.22f) + s * 0.03f, cy + s * 0.4f * std::sin(1.22f) + s * 0.07f},
                 {cx + s * 0.4f * std::cos(1.22f) + s * 0.02f, cy + s * 0.4f * std::sin(1.22f) - s * 0.05f}}),
        col);
}

}  // namespace

// Only registers names, sizes and draw functions; the drawing happens later on the generator's
// threads. The draw functions must therefore not share changeable state, and these lambdas capture
// nothing. Sizes are in content units, so 300 by 155 becomes 900 by 465 pixels.
void addAppRecipes(RecipeBook& book) {
    book.image("Velmora logo v3_OK_white effect.png", 300, 155, [](Canvas& c) { drawLogo(c, true); });
    book.image("Velmora logo v3_OK_white effect_without ball.png", 300, 155,
               [](Canvas& c) { drawLogo(c, false); });
    book.image("Velmora logo v3_OK_white base small.png", 40, 20, drawSmallLogo);
    for (const char* size : {"200x40", "100x40", "60x40"}) {
        // stof stops at the first character that is not part of a number, so "200x40" gives 200.
        // The height is 40 for all three.
        const float w = std::stof(size);
        book.image(std::string("button_base_") + size + "_default.png", w, 40,
                   [](Canvas& c) { drawButtonBase(c, false); });
        book.image(std::string("button_base_") + size + "_over.png", w, 40,
                   [](Canvas& c) { drawButtonBase(c, true); });
    }
    book.image("coin_silver_v5_lr.png", 40, 40, [](Canvas& c) { drawCoin(c, false); });
    book.image("coin_gold_v5_lr.png", 40, 40, [](Canvas& c) { drawCoin(c, true); });
    // JPG holds no alpha, which suits this image because its first fill covers the whole canvas.
    book.image("background_velmora_v1.jpg", 320, 568, drawBackground);
    book.image("enginecheck_image.png", 64, 64, drawEngineCheck);
    book.image("games_controller_white_sign_in_out_v2.png", 56, 56, [](Canvas& c) { drawSignIn(c, false); });
    book.image("games_controller_white_sign_in_out_v2_over.png", 56, 56,
               [](Canvas& c) { drawSignIn(c, true); });
    book.image("games_controller_white.png", 30, 30, [](Canvas& c) {
        drawPictogram(c, Pictogram::Controller, 15, 15.5f, 30, {1, 1, 1, 1});
    });
}

}  // namespace assetgen

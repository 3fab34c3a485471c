// Round icon buttons of the overlays and information screens: a bevelled badge with a white
// pictogram and a caption; the "_over" variant is the pressed look.
#include <string>

#include "art.h"
#include "effects.h"
#include "recipe.h"

namespace assetgen {

namespace {

struct IconButton {
    std::string file;  // without ".png"
    Pictogram picture;
    const char* caption;
    Colour face;
};

void drawIconButton(Canvas& c, const IconButton& b, bool pressed) {
    const float w = c.width(), cx = w / 2, cy = 33, r = 27;
    drawBadge(c, cx, cy, r, b.face, pressed);
    softLayer(
        c,
        [&](Canvas& l) {
            drawPictogram(l, b.picture, cx, cy, r * 1.2f, {1, 1, 1, 1});
        },
        {0, 0, 0, 1}, 1.0f, 0.6f, 0.6f, 1.2f);
    drawPictogram(c, b.picture, cx, cy, r * 1.2f, pressed ? Colour{1, 1, 0.75f, 1} : Colour{1, 1, 1, 1});
    TextStyle caption{Face::Bold, 10.5f, solid(pressed ? Colour{0.95f, 0.96f, 0, 1} : Colour{1, 1, 1, 1})};
    float size = 10.5f;
    while (size > 6 && textWidth(c, b.caption, caption) > w - 4) caption.size = size -= 0.5f;
    drawOutlinedText(c, b.caption, cx, 71, caption);
}

void drawArrowButton(Canvas& c, bool pressed) {
    const float s = c.width();
    drawBadge(c, s / 2, s / 2, s * 0.45f, rgb(30, 150, 70), pressed);
    softLayer(
        c,
        [&](Canvas& l) {
            drawPictogram(l, Pictogram::ArrowRight, s / 2 + 1, s / 2, s * 0.55f, {1, 1, 1, 1});
        },
        {0, 0, 0, 1}, 1.0f, 0.6f, 0.6f, 1.2f);
    drawPictogram(c, Pictogram::ArrowRight, s / 2 + 1, s / 2, s * 0.55f,
                  pressed ? Colour{1, 1, 0.75f, 1} : Colour{1, 1, 1, 1});
}

// The shoot-out's other two controls on the same green badge: the arrow turned to point up
// (a kick or dive to the centre), and a die for a random choice.
void drawUpArrowButton(Canvas& c, bool pressed) {
    const float s = c.width(), cx = s / 2, cy = s / 2 - 1, size = s * 0.55f;
    auto X = [&](float u) { return cx + u * size; };
    auto Y = [&](float u) { return cy + u * size; };
    const Shape arrow = inflate(polygon({{X(-0.1f), Y(0.34f)},
                                         {X(-0.1f), Y(-0.02f)},
                                         {X(-0.3f), Y(-0.02f)},
                                         {X(0), Y(-0.38f)},
                                         {X(0.3f), Y(-0.02f)},
                                         {X(0.1f), Y(-0.02f)},
                                         {X(0.1f), Y(0.34f)}}),
                                0.03f * size);
    drawBadge(c, s / 2, s / 2, s * 0.45f, rgb(30, 150, 70), pressed);
    softLayer(
        c,
        [&](Canvas& l) {
            l.fill(arrow, {1, 1, 1, 1});
        },
        {0, 0, 0, 1}, 1.0f, 0.6f, 0.6f, 1.2f);
    c.fill(arrow, pressed ? Colour{1, 1, 0.75f, 1} : Colour{1, 1, 1, 1});
}

void drawRandomButton(Canvas& c, bool pressed) {
    const float s = c.width();
    drawBadge(c, s / 2, s / 2, s * 0.45f, rgb(30, 150, 70), pressed);
    softLayer(
        c,
        [&](Canvas& l) {
            drawPictogram(l, Pictogram::Dice, s / 2, s / 2, s * 0.55f, {1, 1, 1, 1});
        },
        {0, 0, 0, 1}, 1.0f, 0.6f, 0.6f, 1.2f);
    drawPictogram(c, Pictogram::Dice, s / 2, s / 2, s * 0.55f,
                  pressed ? Colour{1, 1, 0.75f, 1} : Colour{1, 1, 1, 1});
}

}  // namespace

void addIconRecipes(RecipeBook& book) {
    const IconButton buttons[] = {
        {"submenu_buttons_cancel", Pictogram::Cross, "CANCEL", rgb(190, 40, 40)},
        {"submenu_buttons_OK", Pictogram::Check, "OK", rgb(40, 160, 70)},
        {"submenu_buttons_random teams", Pictogram::Dice, "RANDOM TEAMS", rgb(120, 60, 170)},
        {"submenu_buttons_main menu", Pictogram::House, "MAIN MENU", rgb(40, 100, 190)},
        {"submenu_buttons_unlock_team", Pictogram::PadlockOpen, "UNLOCK TEAM", rgb(220, 130, 30)},
        {"submenu_buttons_buy_coins", Pictogram::Coins, "BUY COINS", rgb(200, 160, 20)},
        {"submenu_buttons_QUIT", Pictogram::Exit, "QUIT", rgb(150, 20, 30)},
        {"submenu_buttons_terms of use", Pictogram::Document, "TERMS OF USE", rgb(30, 130, 140)},
        {"submenu_buttons_consent", Pictogram::ShieldCheck, "CONSENT", rgb(40, 150, 90)},
        {"submenu_buttons_credits", Pictogram::Star, "CREDITS", rgb(140, 70, 170)},
        {"submenu_buttons_team selection", Pictogram::Shirt, "TEAM SELECTION", rgb(30, 140, 80)},
        {"submenu_buttons_load game", Pictogram::Folder, "LOAD GAME", rgb(200, 120, 30)},
        {"submenu_buttons_load teamlist", Pictogram::Folder, "LOAD TEAMS", rgb(200, 120, 30)},
        {"submenu_buttons_save teamlist", Pictogram::Disk, "SAVE TEAMS", rgb(30, 120, 170)},
        {"submenu_buttons_start training", Pictogram::Goal, "START TRAINING", rgb(40, 160, 70)},
        {"submenu_buttons_change_difficulty", Pictogram::Podium, "DIFFICULTY", rgb(200, 120, 30)},
        {"submenu_buttons_online highscores", Pictogram::Trophy, "HIGHSCORES", rgb(40, 80, 170)},
        {"submenu_buttons_play again", Pictogram::ArrowRight, "PLAY AGAIN", rgb(40, 150, 90)},
        {"submenu_buttons_save game", Pictogram::Disk, "SAVE GAME", rgb(30, 120, 170)},
    };
    for (const IconButton& b : buttons) {
        book.image(b.file + ".png", 80, 80, [b](Canvas& c) { drawIconButton(c, b, false); });
        book.image(b.file + "_over.png", 80, 80, [b](Canvas& c) { drawIconButton(c, b, true); });
    }
    book.image("penalty_buttons_right.png", 60, 60, [](Canvas& c) { drawArrowButton(c, false); });
    book.image("penalty_buttons_right_over.png", 60, 60, [](Canvas& c) { drawArrowButton(c, true); });
    book.image("penalty_buttons_up.png", 60, 60, [](Canvas& c) { drawUpArrowButton(c, false); });
    book.image("penalty_buttons_up_over.png", 60, 60, [](Canvas& c) { drawUpArrowButton(c, true); });
    book.image("penalty_buttons_random.png", 60, 60, [](Canvas& c) { drawRandomButton(c, false); });
    book.image("penalty_buttons_random_over.png", 60, 60, [](Canvas& c) { drawRandomButton(c, true); });
}

}  // namespace assetgen

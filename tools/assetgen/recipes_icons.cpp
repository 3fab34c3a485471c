// Round icon buttons of the overlays and information screens: a bevelled badge with a white
// pictogram and a caption; the "_over" variant is the pressed look. Also the arrow badge and
// the shoot-out's four controls drawn like it.
#include <string>
#include <utility>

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
    // A caption too long for one line at the common size goes on two, the badge raised for it,
    // so that it reads as large as its neighbours' (START TRAINING beside MAIN MENU).
    const char* caption2 = nullptr;
};

void drawIconButton(Canvas& c, const IconButton& b, bool pressed) {
    const bool twoLines = b.caption2 != nullptr;
    const float w = c.width(), cx = w / 2, cy = twoLines ? 28.0f : 33.0f, r = twoLines ? 25.0f : 27.0f;
    drawBadge(c, cx, cy, r, b.face, pressed);
    softLayer(
        c,
        [&](Canvas& l) {
            drawPictogram(l, b.picture, cx, cy, r * 1.2f, {1, 1, 1, 1});
        },
        {0, 0, 0, 1}, 1.0f, 0.6f, 0.6f, 1.2f);
    drawPictogram(c, b.picture, cx, cy, r * 1.2f, pressed ? Colour{1, 1, 0.75f, 1} : Colour{1, 1, 1, 1});
    TextStyle caption{Face::Bold, 10.5f, solid(pressed ? Colour{0.95f, 0.96f, 0, 1} : Colour{1, 1, 1, 1})};
    if (twoLines) {
        drawOutlinedText(c, b.caption, cx, 61.5f, caption);
        drawOutlinedText(c, b.caption2, cx, 73.5f, caption);
        return;
    }
    float size = 10.5f;
    while (size > 6 && textWidth(c, b.caption, caption) > w - 4) caption.size = size -= 0.5f;
    drawOutlinedText(c, b.caption, cx, 71, caption);
}

// The shoot-out's four controls, on one green badge: an arrow pointing left, right or up (the kick or dive to
// that side, or to the centre), and a die for a random choice.
enum class PenaltyControl { Left, Right, Up, Random };

void drawPenaltyControl(Canvas& c, PenaltyControl control, bool pressed) {
    const float s = c.width(), cx = s / 2, cy = s / 2, size = s * 0.55f;
    const Shape right = translate(arrowRightShape(cx, cy, size), 1, 0);
    const float turn = control == PenaltyControl::Left ? 180.0f
                       : control == PenaltyControl::Up ? -90.0f
                                                       : 0.0f;
    const Shape arrow = rotate(right, cx, cy, turn);
    const Colour ink = pressed ? Colour{1, 1, 0.75f, 1} : Colour{1, 1, 1, 1};
    auto draw = [&](Canvas& l, Colour colour) {
        if (control == PenaltyControl::Random)
            drawPictogram(l, Pictogram::Dice, cx, cy, size, colour);
        else
            l.fill(arrow, colour);
    };
    drawBadge(c, cx, cy, s * 0.45f, rgb(30, 150, 70), pressed);
    softLayer(
        c,
        [&](Canvas& l) {
            draw(l, {1, 1, 1, 1});
        },
        {0, 0, 0, 1}, 1.0f, 0.6f, 0.6f, 1.2f);
    draw(c, ink);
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
        {"submenu_buttons_start training", Pictogram::Goal, "START", rgb(40, 160, 70), "TRAINING"},
        {"submenu_buttons_change_difficulty", Pictogram::Podium, "DIFFICULTY", rgb(200, 120, 30)},
        {"submenu_buttons_online highscores", Pictogram::Trophy, "HIGHSCORES", rgb(40, 80, 170)},
        {"submenu_buttons_play again", Pictogram::ArrowRight, "PLAY AGAIN", rgb(40, 150, 90)},
        {"submenu_buttons_save game", Pictogram::Disk, "SAVE GAME", rgb(30, 120, 170)},
    };
    for (const IconButton& b : buttons) {
        book.image(b.file + ".png", 80, 80, [b](Canvas& c) { drawIconButton(c, b, false); });
        book.image(b.file + "_over.png", 80, 80, [b](Canvas& c) { drawIconButton(c, b, true); });
    }
    // The left and right ones are also the page arrows of the cup, the league and the date picker.
    const std::pair<const char*, PenaltyControl> controls[] = {
        {"penalty_buttons_left", PenaltyControl::Left},
        {"penalty_buttons_right", PenaltyControl::Right},
        {"penalty_buttons_up", PenaltyControl::Up},
        {"penalty_buttons_random", PenaltyControl::Random}};
    for (const auto& [name, control] : controls) {
        const PenaltyControl k = control;
        book.image(std::string(name) + ".png", 60, 60, [k](Canvas& c) { drawPenaltyControl(c, k, false); });
        book.image(std::string(name) + "_over.png", 60, 60,
                   [k](Canvas& c) { drawPenaltyControl(c, k, true); });
    }
}

}  // namespace assetgen

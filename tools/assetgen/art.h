// Reusable pieces of the game's art: the football, pictograms for icons, round badges and the
// button base, each drawn into a box given in content units so any recipe can scale it.
#pragma once

#include "canvas.h"
#include "text.h"

namespace assetgen {

// A white ball with dark pentagon patches, shaded as a sphere lit from the upper left.
void drawBall(Canvas& c, float cx, float cy, float r, float spinDeg = 18.0f);

enum class Pictogram {
    Cross,
    Check,
    House,
    Dice,
    PadlockOpen,
    Coins,
    Exit,
    Document,
    ShieldCheck,
    Star,
    Controller,
    ArrowRight,
    Trophy,
    Info,
    Podium,
    Goal,
    Whistle,
    Shirt,
    Folder,
    Disk,
    Person,
    Robot
};
// Draws the pictogram in colour c inside a square of side size centred at (cx, cy).
void drawPictogram(Canvas& c, Pictogram p, float cx, float cy, float size, Colour colour);
// The ArrowRight pictogram's outline in the same square, for a recipe that moves or turns it.
Shape arrowRightShape(float cx, float cy, float size);

// A round, bevelled badge with a metal rim and a coloured face; pressed lightens it and adds a glow.
void drawBadge(Canvas& c, float cx, float cy, float r, Colour face, bool pressed);

// The beveled button base filling the canvas; pressed is darker with a glowing rim.
void drawButtonBase(Canvas& c, bool pressed);

// Text with a dark outline and a soft shadow, readable on any background.
void drawOutlinedText(Canvas& c, std::string_view text, float x, float y, const TextStyle& style,
                      Colour outline = {0, 0, 0, 0.85f}, float outlineWidth = 0.8f);

}  // namespace assetgen

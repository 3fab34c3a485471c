// Text drawn with SDL_ttf from the DejaVu fonts onto a canvas, with wrapping for page images.
// SDL_ttf shares one FreeType library, so every call into it is serialised here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"

namespace assetgen {

enum class Face { Regular, Bold, Mono };
enum class Align { Left, Centre, Right };

struct TextStyle {
    Face face = Face::Bold;
    float size = 12;  // font size in content units
    Paint paint = solid({1, 1, 1, 1});
    Align align = Align::Centre;
};

// Folder holding DejaVuSans.ttf, DejaVuSans-Bold.ttf and DejaVuSansMono-Bold.ttf.
void setFontFolder(const std::string& folder);
const std::string& fontFolder();

// Draws one line with its box's vertical centre at y; x is the left edge, centre or right edge.
void drawText(Canvas& canvas, std::string_view text, float x, float y, const TextStyle& style);
// Width of one line in content units at the canvas's resolution.
float textWidth(const Canvas& canvas, std::string_view text, const TextStyle& style);
// Line height in content units.
float lineHeight(const Canvas& canvas, const TextStyle& style);
// Greedy word wrap into lines no wider than maxWidth units.
std::vector<std::string> wrapText(const Canvas& canvas, std::string_view text, const TextStyle& style,
                                  float maxWidth);
// Closes every font opened so far (before TTF_Quit).
void closeFonts();

}  // namespace assetgen

// Our 5 by 7 dot font for the LED letter sets: each glyph is seven rows of five dots.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace assetgen {

struct LedGlyph {
    std::string name;                 // the file name part: "A", "7", "SPACE", "COLON", ...
    std::array<const char*, 7> rows;  // '#' lit, '.' unlit
};

const std::vector<LedGlyph>& ledGlyphs();

}  // namespace assetgen

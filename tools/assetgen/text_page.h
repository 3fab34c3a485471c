// A text page image (terms of use and the like), as listed in data/text_pages.json: a title, a
// rule under it and paragraphs of wrapped text on a light panel. Laid out once to draw it and
// once to check that the text fits and fills the page.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

struct TextPage {
    std::string file;
    std::string title;
    std::vector<std::string> lines;  // paragraphs; an empty one is a short gap
    float textSize = 12;
    float width = 320, height = 480;
};

// Nothing when the entry has no file name.
std::optional<TextPage> readTextPage(const nlohmann::json& entry);

struct TextPageFill {
    float bottom = 0;      // where the last line ends, in units from the top
    bool complete = true;  // every line found room on the page, none runs past its edge
};

// Lays the page out on the canvas, drawing it when `draw` is set.
TextPageFill layOutTextPage(Canvas& c, const TextPage& page, bool draw);

}  // namespace assetgen

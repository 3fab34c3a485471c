/*
 * Reads a page description from JSON and flows its title and paragraphs down a canvas. The same
 * pass serves drawing and measuring, so the reported fit matches what is drawn.
 */
#include "text_page.h"

#include <algorithm>

#include "text.h"

namespace assetgen {

std::optional<TextPage> readTextPage(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) return std::nullopt;
    TextPage page;
    page.file = entry["file"].get<std::string>();
    page.title = entry.value("title", std::string());
    // Out-of-range sizes are pulled to the nearest limit: a text size of 2 becomes 4.
    page.textSize = std::clamp(entry.value("textSize", 12.0f), 4.0f, 60.0f);
    if (entry.contains("lines") && entry["lines"].is_array())
        for (const auto& line : entry["lines"])
            if (line.is_string()) page.lines.push_back(line.get<std::string>());
    page.width = std::clamp(entry.value("width", 320.0f), 8.0f, 2000.0f);
    page.height = std::clamp(entry.value("height", 480.0f), 8.0f, 4000.0f);
    return page;
}

// The layout takes its size from the canvas, not from page.width and page.height. Measuring still
// depends on the canvas's resolution, because fonts have whole pixel sizes.
TextPageFill layOutTextPage(Canvas& c, const TextPage& page, bool draw) {
    const float w = c.width(), h = c.height(), margin = 12;
    if (draw) {
        c.fill(rect(0, 0, w, h), linear(0, 0, 0, h, {{0, rgb(250, 250, 246)}, {1, rgb(238, 238, 232)}}));
        c.stroke(rect(1.5f, 1.5f, w - 3, h - 3), 1.0f, rgb(200, 200, 190));
    }
    TextPageFill fill;
    // y is the top of the next line. drawText wants the vertical centre, hence the half line
    // height added at each call.
    float y = margin;
    if (!page.title.empty()) {
        const TextStyle title{Face::Bold, page.textSize * 1.3f, solid(rgb(20, 40, 30))};
        for (const std::string& line : wrapText(c, page.title, title, w - 2 * margin)) {
            const float lh = lineHeight(c, title);
            if (draw) drawText(c, line, w / 2, y + lh / 2, title);
            y += lh;
        }
        if (draw) c.fill(rect(margin, y + 3, w - 2 * margin, 1), rgb(150, 40, 40));
        y += 10;
    }
    const TextStyle body{Face::Regular, page.textSize, solid(rgb(30, 30, 34)), Align::Left};
    const float lh = lineHeight(c, body);
    for (const std::string& paragraph : page.lines) {
        if (paragraph.empty()) {
            y += lh * 0.6f;
            continue;
        }
        for (const std::string& line : wrapText(c, paragraph, body, w - 2 * margin)) {
            // On a page 480 high a line must end by 476. The first one that does not ends the
            // layout, and bottom keeps the end of the last body line placed; a title alone leaves
            // it at 0.
            if (y + lh > h - 4) {
                fill.complete = false;
                return fill;
            }
            // A word longer than a line is not broken: it would run past the page's edge.
            if (textWidth(c, line, body) > w - 2 * margin) fill.complete = false;
            if (draw) drawText(c, line, margin, y + lh / 2, body);
            y += lh;
            fill.bottom = y;
        }
        y += lh * 0.3f;
    }
    return fill;
}

}  // namespace assetgen

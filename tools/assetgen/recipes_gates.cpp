// The information screens: the scrolling list's vignette mask and the text pages listed in
// data/text_pages.json (terms of use and the like), each rendered as a light panel of dark text.
#include <algorithm>
#include <cstdio>
#include <string>

#include "recipe.h"
#include "text.h"

namespace assetgen {

namespace {

// White band where list rows show, fading to black over its last few units at the top and
// bottom, so a list reads clearly right up to the ends of its window.
void drawListMask(Canvas& c) {
    const float w = c.width(), h = c.height();
    c.clear(rgb(0, 0, 0));
    c.fill(rect(6, 40, w - 12, h - 80), linear(0, 40, 0, h - 40,
                                               {{0, rgb(0, 0, 0)},
                                                {0.06f, rgb(255, 255, 255)},
                                                {0.94f, rgb(255, 255, 255)},
                                                {1, rgb(0, 0, 0)}}));
}

struct TextPage {
    std::string title;
    std::vector<std::string> lines;
    float textSize = 12;
};

void drawTextPage(Canvas& c, const TextPage& page) {
    const float w = c.width(), h = c.height(), margin = 12;
    c.fill(rect(0, 0, w, h), linear(0, 0, 0, h, {{0, rgb(250, 250, 246)}, {1, rgb(238, 238, 232)}}));
    c.stroke(rect(1.5f, 1.5f, w - 3, h - 3), 1.0f, rgb(200, 200, 190));
    float y = margin;
    if (!page.title.empty()) {
        const TextStyle title{Face::Bold, page.textSize * 1.3f, solid(rgb(20, 40, 30))};
        for (const std::string& line : wrapText(c, page.title, title, w - 2 * margin)) {
            const float lh = lineHeight(c, title);
            drawText(c, line, w / 2, y + lh / 2, title);
            y += lh;
        }
        c.fill(rect(margin, y + 3, w - 2 * margin, 1), rgb(150, 40, 40));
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
            if (y + lh > h - 4) return;
            drawText(c, line, margin, y + lh / 2, body);
            y += lh;
        }
        y += lh * 0.3f;
    }
}

}  // namespace

void addGatesRecipes(RecipeBook& book, const SourceData& data) {
    book.image("mask_for lists_v4_vignette_320x480_teams.png", 320, 480, drawListMask);
    if (!data.textPages.is_array()) return;
    for (const auto& entry : data.textPages) {
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
            std::fprintf(stderr, "assetgen: text page without a file name skipped\n");
            continue;
        }
        TextPage page;
        page.title = entry.value("title", std::string());
        page.textSize = std::clamp(entry.value("textSize", 12.0f), 4.0f, 60.0f);
        if (entry.contains("lines") && entry["lines"].is_array())
            for (const auto& line : entry["lines"])
                if (line.is_string()) page.lines.push_back(line.get<std::string>());
        const float w = std::clamp(entry.value("width", 320.0f), 8.0f, 2000.0f);
        const float h = std::clamp(entry.value("height", 480.0f), 8.0f, 4000.0f);
        book.image(entry["file"].get<std::string>(), w, h, [page](Canvas& c) { drawTextPage(c, page); });
    }
}

}  // namespace assetgen

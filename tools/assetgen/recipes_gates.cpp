// The information screens: the scrolling list's vignette mask and the text pages listed in
// data/text_pages.json (terms of use and the like).
#include <cstdio>
#include <optional>

#include "recipe.h"
#include "text_page.h"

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

}  // namespace

void addGatesRecipes(RecipeBook& book, const SourceData& data) {
    book.image("mask_for lists_v4_vignette_320x480_teams.png", 320, 480, drawListMask);
    if (!data.textPages.is_array()) return;
    for (const auto& entry : data.textPages) {
        const std::optional<TextPage> page = readTextPage(entry);
        if (!page) {
            std::fprintf(stderr, "assetgen: text page without a file name skipped\n");
            continue;
        }
        book.image(page->file, page->width, page->height, [page = *page](Canvas& c) {
            if (!layOutTextPage(c, page, true).complete)
                std::fprintf(stderr, "assetgen: %s: the text runs past the page's foot\n", page.file.c_str());
        });
    }
}

}  // namespace assetgen

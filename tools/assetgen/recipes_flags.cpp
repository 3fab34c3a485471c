// National flags drawn from each team's "flagRecipe" in data/teams.json: 60 by 40 units
// (square ones 40 by 40), with a light cloth sheen and a thin edge.
#include <cstdio>
#include <string>
#include <vector>

#include "recipe.h"

namespace assetgen {

namespace {

// Turns the team data into flag images. addFlagRecipes reads each team's entry into one of these
// records and registers a lambda that holds its own copy; when run, drawFlag picks a layout by the
// pattern name, then lays sheen and edge over the result. What a colour means depends on its
// position and the pattern: in the crosses, for example, the first is the field and the second the
// cross.
struct FlagRecipe {
    std::string pattern;
    std::vector<Colour> colours;
};

// A missing colour comes out white, so a recipe with too short a list still draws.
Colour pick(const FlagRecipe& f, size_t i) {
    return i < f.colours.size() ? f.colours[i] : rgb(255, 255, 255);
}

void drawBands(Canvas& c, const FlagRecipe& f, size_t first, bool vertical) {
    const float w = c.width(), h = c.height();
    // There is one band for each colour from `first` on, and at least one, which keeps the
    // divisions below from dividing by zero.
    const size_t n = f.colours.size() > first ? f.colours.size() - first : 1;
    for (size_t i = 0; i < n; ++i) {
        // With three colours on a width of 60 the middle band runs from 20 to 40. Each band but
        // the last reaches 0.3 units further and the next is painted over that, so no seam shows
        // between them.
        const float t0 = static_cast<float>(i) / n, t1 = static_cast<float>(i + 1) / n;
        if (vertical)
            c.fill(rect(w * t0, 0, w * (t1 - t0) + (i + 1 < n ? 0.3f : 0), h), pick(f, first + i));
        else
            c.fill(rect(0, h * t0, w, h * (t1 - t0) + (i + 1 < n ? 0.3f : 0)), pick(f, first + i));
    }
}

void drawFlag(Canvas& c, const FlagRecipe& f) {
    const float w = c.width(), h = c.height();
    const float bar = h * 0.2f;
    if (f.pattern == "hstripes") {
        drawBands(c, f, 0, false);
    } else if (f.pattern == "vstripes") {
        drawBands(c, f, 0, true);
    } else if (f.pattern == "nordic") {
        c.fill(rect(0, 0, w, h), pick(f, 0));
        // The upright sits left of the middle: at 60 wide its centre is 21.6 and, with a bar of 8,
        // it covers 17.6 to 25.6.
        const float vx = w * 0.36f;
        c.fill(rect(0, h / 2 - bar / 2, w, bar), pick(f, 1));
        c.fill(rect(vx - bar / 2, 0, bar, h), pick(f, 1));
        // A third colour adds a cross of half the width, centred inside the first one.
        if (f.colours.size() > 2) {
            c.fill(rect(0, h / 2 - bar / 4, w, bar / 2), pick(f, 2));
            c.fill(rect(vx - bar / 4, 0, bar / 2, h), pick(f, 2));
        }
    } else if (f.pattern == "cross" && w == h) {
        // A square flag carries a free-standing cross whose arms stop short of the edges.
        c.fill(rect(0, 0, w, h), pick(f, 0));
        c.fill(rect(w * 0.2f, h * 0.4f, w * 0.6f, h * 0.2f), pick(f, 1));
        c.fill(rect(w * 0.4f, h * 0.2f, w * 0.2f, h * 0.6f), pick(f, 1));
    } else if (f.pattern == "cross") {
        c.fill(rect(0, 0, w, h), pick(f, 0));
        c.fill(rect(0, h / 2 - bar / 2, w, bar), pick(f, 1));
        c.fill(rect(w / 2 - bar / 2, 0, bar, h), pick(f, 1));
    } else if (f.pattern == "saltire") {
        c.fill(rect(0, 0, w, h), pick(f, 0));
        // The strokes have thickness and start right in the corners, so they are clipped to the
        // flag.
        c.fill(intersect(unite(segment(0, 0, w, h, bar), segment(w, 0, 0, h, bar)), rect(0, 0, w, h)),
               pick(f, 1));
    } else if (f.pattern == "disc") {
        c.fill(rect(0, 0, w, h), pick(f, 0));
        c.fill(circle(w / 2, h / 2, h * 0.3f), pick(f, 1));
    } else if (f.pattern == "triangle") {
        // Colour 0 belongs to the triangle, so the bands start at colour 1; the triangle is
        // painted over them.
        drawBands(c, f, 1, false);
        c.fill(polygon({{0, 0}, {w * 0.5f, h / 2}, {0, h}}), pick(f, 0));
    } else {
        // Reached by "plain", the default, and by any unknown pattern name.
        c.fill(rect(0, 0, w, h), pick(f, 0));
    }
    // Cloth sheen: a soft diagonal light and a darker fold.
    c.fill(
        rect(0, 0, w, h),
        linear(
            0, 0, w, h,
            {{0, {1, 1, 1, 0.18f}}, {0.45f, {1, 1, 1, 0}}, {0.7f, {0, 0, 0, 0.08f}}, {1, {1, 1, 1, 0.06f}}}));
    c.stroke(rect(0.25f, 0.25f, w - 0.5f, h - 0.5f), 0.5f, {0, 0, 0, 0.45f});
}

}  // namespace

void addFlagRecipes(RecipeBook& book, const SourceData& data) {
    if (!data.teams.is_array()) return;
    for (const auto& team : data.teams) {
        if (!team.is_object() || !team.contains("flag") || !team["flag"].is_string()) continue;
        const auto recipe = team.find("flagRecipe");
        if (recipe == team.end() || !recipe->is_object()) {
            std::fprintf(stderr, "assetgen: %s has no flagRecipe\n", team["flag"].get<std::string>().c_str());
            continue;
        }
        FlagRecipe f;
        f.pattern = recipe->value("pattern", std::string("plain"));
        // An entry that is not a string is dropped, so the colours after it move up one position.
        if (recipe->contains("colours") && (*recipe)["colours"].is_array())
            for (const auto& col : (*recipe)["colours"])
                if (col.is_string()) f.colours.push_back(hex(col.get<std::string>()));
        // Either the team or its recipe can ask for a square flag. The equal sides also make
        // drawFlag choose the free-standing form of "cross".
        const bool square = team.value("square", false) || recipe->value("square", false);
        book.image(team["flag"].get<std::string>(), square ? 40 : 60, 40, [f](Canvas& c) { drawFlag(c, f); });
    }
}

}  // namespace assetgen

// The team flags as a player tells them apart: every recipe of the game's own table draws a
// whole flag, no two alike at the size the team lists show them, and every shape and emblem
// the recipe reader accepts is one the generator draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "canvas.h"
#include "core/flag_recipe.h"
#include "flag_paint.h"
#include "recipe.h"

using namespace assetgen;

namespace {

// A flag shrunk to 36 by 24 units at one pixel a unit, as in the team lists on a small phone.
struct Thumbnail {
    std::string name;
    std::vector<float> rgb;
};

Thumbnail thumbnail(const ImageRecipe& r) {
    Canvas full(r.width, r.height, kPixelsPerUnit);
    r.draw(full);
    Canvas small(36, 24, 1.0f);
    small.drawCanvas(full, 0, 0, 36, 24);
    Thumbnail t{r.label, {}};
    for (int y = 0; y < small.pixelHeight(); ++y)
        for (int x = 0; x < small.pixelWidth(); ++x)
            for (int c = 0; c < 3; ++c) t.rgb.push_back(small.pixel(x, y)[c] * 255);
    return t;
}

// Share of pixels where any channel differs by more than a sixth of its range.
float shareDiffering(const Thumbnail& a, const Thumbnail& b) {
    int differ = 0;
    const size_t pixels = a.rgb.size() / 3;
    for (size_t i = 0; i < pixels; ++i) {
        float most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a.rgb[i * 3 + c] - b.rgb[i * 3 + c]));
        if (most > 42) ++differ;
    }
    return static_cast<float>(differ) / pixels;
}

TEST(TeamFlags, EveryRecipeDrawsAWholeFlagAndNoTwoLookAlikeAtListSize) {
    const RecipeBook book = allRecipes(loadSourceData(ASSETGEN_SOURCE_ASSETS_DIR));
    std::vector<Thumbnail> flags;
    for (const ImageRecipe& r : book.images) {
        if (r.label.empty()) continue;
        Canvas c(r.width, r.height, kPixelsPerUnit);
        ASSERT_NO_THROW(r.draw(c)) << r.label;
        int holes = 0;
        for (int y = 0; y < c.pixelHeight(); ++y)
            for (int x = 0; x < c.pixelWidth(); ++x) holes += c.pixel(x, y)[3] < 0.99f;
        EXPECT_EQ(holes, 0) << r.label << " leaves part of the cloth unpainted";
        flags.push_back(thumbnail(r));
    }
    ASSERT_EQ(flags.size(), 83u) << "a team whose recipe the generator refused has no flag";
    // Two flags a glance could confuse differ in under 2 per cent of the thumbnail; the nearest
    // real pair, Paraguay's emblem on the Netherlands' colours, differs in about 5.
    for (size_t i = 0; i < flags.size(); ++i)
        for (size_t j = i + 1; j < flags.size(); ++j)
            EXPECT_GT(shareDiffering(flags[i], flags[j]), 0.02f) << flags[i].name << " and " << flags[j].name;
}

// One layer of each shape, drawn on white: each must be accepted and must paint something.
const std::map<std::string, nlohmann::json>& sampleLayers() {
    static const std::map<std::string, nlohmann::json> samples = {
        {"bands", {{"direction", "vertical"}, {"colours", {"#FF0000", "#00FF00"}}, {"weights", {1, 2}}}},
        {"rect", {{"colour", "#FF0000"}, {"box", {5, 5, 20, 10}}}},
        {"cross", {{"colour", "#FF0000"}, {"width", 6}, {"x", 22}, {"y", 20}}},
        {"saltire", {{"colour", "#FF0000"}, {"width", 3}, {"counterchange", true}, {"clip", {0, 0, 30, 20}}}},
        {"triangle", {{"colour", "#FF0000"}, {"depth", 25}}},
        {"chevron", {{"colour", "#FF0000"}, {"depth", 25}, {"width", 6}}},
        {"diagonal", {{"colour", "#FF0000"}, {"width", 8}, {"rising", false}}},
        {"polygon", {{"colour", "#FF0000"}, {"points", {{10, 5}, {50, 5}, {30, 35}}}}},
        {"disc", {{"colour", "#FF0000"}, {"x", 30}, {"y", 20}, {"r", 8}}},
        {"ellipse", {{"colour", "#FF0000"}, {"x", 30}, {"y", 20}, {"rx", 8}, {"ry", 4}, {"rotation", 30}}},
        {"ring", {{"colour", "#FF0000"}, {"x", 30}, {"y", 20}, {"r", 8}, {"width", 2}}},
        {"crescent",
         {{"colour", "#FF0000"}, {"x", 30}, {"y", 20}, {"r", 8}, {"cutX", 32}, {"cutY", 20}, {"cutR", 7}}},
        {"star", {{"colour", "#FF0000"}, {"x", 30}, {"y", 20}, {"r", 8}, {"points", 5}, {"line", 1.2}}},
        {"stars",
         {{"colour", "#FF0000"},
          {"r", 2},
          {"grid", {5, 5, 30, 20}},
          {"rows", 5},
          {"columns", 6},
          {"stagger", true}}},
        {"rhombus", {{"colour", "#FF0000"}, {"x", 30}, {"y", 20}, {"rx", 20}, {"ry", 12}}},
        {"frame", {{"colour", "#FF0000"}, {"width", 2}}},
        {"rays", {{"colour", "#FF0000"}, {"x", 30}, {"y", 20}, {"spread", 10}, {"count", 12}}},
        {"wheel", {{"colour", "#FF0000"}, {"x", 30}, {"y", 20}, {"r", 8}, {"spokes", 24}, {"width", 1}}},
        {"serration", {{"colour", "#FF0000"}, {"x", 14}, {"depth", 6}, {"count", 9}}},
        {"arc",
         {{"colour", "#FF0000"}, {"x", 30}, {"y", 30}, {"r", 15}, {"width", 2}, {"from", -60}, {"to", 60}}},
        {"taegeuk", {{"colours", {"#FF0000", "#0000FF"}}, {"x", 30}, {"y", 20}, {"r", 10}, {"rotation", 33}}},
        {"trigram",
         {{"colour", "#FF0000"}, {"x", 30}, {"y", 20}, {"length", 10}, {"thickness", 1.6}, {"lines", "010"}}},
        {"ornament", {{"colour", "#FF0000"}, {"box", {1, 0, 5, 40}}, {"style", "curls"}}},
    };
    return samples;
}

// Painted pixels of the layer on a white flag.
int paintedPixels(const nlohmann::json& layer, std::string* why) {
    const auto recipe = velmora::parseFlagRecipe({{"layers", {layer}}}, why);
    if (!recipe) return -1;
    Canvas c(velmora::kFlagWidth, velmora::kFlagHeight, kPixelsPerUnit);
    c.clear({1, 1, 1, 1});
    paintLayer(c, recipe->layers.front());
    int painted = 0;
    for (int y = 0; y < c.pixelHeight(); ++y)
        for (int x = 0; x < c.pixelWidth(); ++x) painted += c.pixel(x, y)[1] < 0.9f;
    return painted;
}

TEST(FlagRecipes, EveryShapeAndEmblemTheReaderAcceptsIsDrawn) {
    std::set<std::string> sampled;
    for (const auto& [shape, fields] : sampleLayers()) sampled.insert(shape);
    sampled.insert("emblem");
    const std::vector<std::string> names = velmora::flagShapeNames();
    EXPECT_EQ(sampled, std::set<std::string>(names.begin(), names.end())) << "a shape without a sample here";

    for (const auto& [shape, fields] : sampleLayers()) {
        nlohmann::json layer = fields;
        layer["shape"] = shape;
        std::string why;
        EXPECT_GT(paintedPixels(layer, &why), 20) << shape << " " << why;
    }
    for (const std::string& name : velmora::flagEmblemNames()) {
        const nlohmann::json layer = {{"shape", "emblem"},
                                      {"name", name},
                                      {"colours", {"#FF0000", "#0000FF", "#00FF00", "#FF00FF", "#000000"}},
                                      {"x", 30},
                                      {"y", 20},
                                      {"size", 30}};
        std::string why;
        EXPECT_GT(paintedPixels(layer, &why), 100) << name << " " << why;
    }
}

}  // namespace

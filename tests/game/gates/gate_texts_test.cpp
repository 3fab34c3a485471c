#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/storage/storage.h"

namespace {

// Pessimistic glyph sizes so that a page whose text fits here fits when drawn.
constexpr double kGlyphWidthEm = 0.62;
constexpr double kLineHeightEm = 1.35;
constexpr double kPageMargin = 12;

int wrappedLines(const std::string& text, double widthUnits, double textSize) {
    const int perLine = static_cast<int>(widthUnits / (kGlyphWidthEm * textSize));
    if (text.empty()) return 1;
    return static_cast<int>(std::ceil(static_cast<double>(text.size()) / perLine));
}

TEST(TermsPages, SixPagesUnderTheirFileNamesAndSizes) {
    auto pages = engine::loadJsonFile(std::string(VELMORA_SOURCE_DIR) + "/assets/data/text_pages.json");
    ASSERT_TRUE(pages.has_value());
    ASSERT_TRUE(pages->is_array());
    struct Page {
        const char* letter;
        int height;
    } expected[] = {{"a", 714}, {"b", 706}, {"c", 704}, {"d", 704}, {"e", 700}, {"f", 386}};
    ASSERT_EQ(pages->size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& page = (*pages)[i];
        EXPECT_EQ(page.at("file"), std::string("Velmora Zenthe Terms of Use 21 March 2021_rev narrow_6") +
                                       expected[i].letter + ".png");
        EXPECT_EQ(page.at("width"), 320);
        EXPECT_EQ(page.at("height"), expected[i].height);
        ASSERT_TRUE(page.at("title").is_string());
        ASSERT_TRUE(page.at("lines").is_array());
        EXPECT_FALSE(page.at("lines").empty());
        const double size = page.at("textSize").get<double>();
        ASSERT_GT(size, 0);

        // Title and every paragraph with a blank line after it must fit the page's height.
        const double width = page.at("width").get<double>() - 2 * kPageMargin;
        int lines = 2 * wrappedLines(page.at("title"), width, size) + 1;
        for (const auto& line : page.at("lines"))
            lines += wrappedLines(line.get<std::string>(), width, size) + 1;
        EXPECT_LE(lines * kLineHeightEm * size + 2 * kPageMargin, expected[i].height) << page.at("file");
    }
}

TEST(TermsPages, NameEverySaveFileTheGameKeeps) {
    auto pages = engine::loadJsonFile(std::string(VELMORA_SOURCE_DIR) + "/assets/data/text_pages.json");
    ASSERT_TRUE(pages.has_value());
    std::string all;
    for (const auto& page : *pages) {
        for (const auto& line : page.at("lines")) all += line.get<std::string>() + "\n";
    }
    for (const char* file :
         {"myTableTemp.json", "data_teams.json", "data_cups.json", "data_worldcups.json", "data_leagues.json",
          "data_base.json", "data_misc.json", "data_improveskills.json", "BD.json",
          "termsV5_March21_2021.json", "gpgsData.json"}) {
        EXPECT_NE(all.find(file), std::string::npos) << file;
    }
}

}  // namespace

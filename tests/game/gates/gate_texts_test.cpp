/*
 * Reads the terms-of-use page data straight from the source tree, without starting a game, and
 * checks it in two ways. One test fixes the number, order, file names and sizes of the pages; the
 * other searches their joined text for the names of the save files.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/storage.h"

namespace {

TEST(TermsPages, SixPagesUnderTheirFileNamesAndSizes) {
    auto pages = engine::loadJsonFile(std::string(VELMORA_SOURCE_DIR) + "/assets/data/text_pages.json");
    ASSERT_TRUE(pages.has_value());
    ASSERT_TRUE(pages->is_array());
    struct Page {
        const char* letter;
        int height;
    } expected[] = {{"a", 714}, {"b", 706}, {"c", 704}, {"d", 704}, {"e", 700}, {"f", 386}};
    // Must stop the test on a different count, because the loop below uses the expected table's
    // index on the loaded pages.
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
        ASSERT_GT(page.at("textSize").get<double>(), 0);
        // That each page's text fits it, and fills it, is measured with the real font where the
        // pages are drawn (the asset generator's tests).
    }
}

TEST(TermsPages, NameEverySaveFileTheGameKeeps) {
    auto pages = engine::loadJsonFile(std::string(VELMORA_SOURCE_DIR) + "/assets/data/text_pages.json");
    ASSERT_TRUE(pages.has_value());
    std::string all;
    // Lines are joined with a newline between them, so a file name is found only if it stands
    // whole on one line; a name wrapped across two would fail.
    for (const auto& page : *pages) {
        for (const auto& line : page.at("lines")) all += line.get<std::string>() + "\n";
    }
    for (const char* file :
         {"myTableTemp.json", "data_teams.json", "data_cups.json", "data_worldcups.json", "data_leagues.json",
          "data_base.json", "data_misc.json", "data_improveskills.json", "BD.json",
          "termsV5_March21_2021.json", "gpgsData.json", "local_gameservice.json"}) {
        EXPECT_NE(all.find(file), std::string::npos) << file;
    }
}

}  // namespace

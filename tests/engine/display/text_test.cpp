/*
 * Lays out text with the DejaVu Sans font and checks how width and height follow the string, the
 * size and the line breaks. One test holds the remembered line widths against what SDL_ttf
 * measures for the same strings. The last two cover a font that cannot be found and one looked up
 * by name in the asset folder.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>

#include "engine/display/assets.h"
#include "engine/display/text.h"

namespace engine {
namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(TextTest, WidthIsPositiveAndGrowsWithTextAndSize) {
    Text a("A", kFont, 16);
    Text ab("AB", kFont, 16);
    Text big("AB", kFont, 32);
    EXPECT_GT(a.width(), 0);
    EXPECT_GT(ab.width(), a.width());
    EXPECT_NEAR(big.width(), 2 * ab.width(), 2);
    EXPECT_GT(a.height(), 0);

    ab.setText("ABAB");
    // At size 16 the old AB was about half as wide as big, so ABAB must come out wider than that
    // half.
    EXPECT_GT(ab.width(), big.width() / 2 + 1);
    ab.setText("");
    EXPECT_FLOAT_EQ(ab.width(), 0);
}

TEST(TextTest, LinesStackAndTheWidestSetsTheWidth) {
    Text one("WIDE LINE", kFont, 12);
    Text two("x\nWIDE LINE", kFont, 12);
    EXPECT_FLOAT_EQ(two.width(), one.width());
    EXPECT_NEAR(two.height(), 2 * one.height(), 1);
}

TEST(TextTest, RememberedWidthsAreTheFontsOwnPastAFullRecord) {
    DisplayContext context;
    DisplayContext::Use use(context);
    TTF_Font* font = openFont(kFont, 13);
    ASSERT_NE(font, nullptr);
    // More lines than the record holds, each asked twice: a clock's minutes and seconds.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 5000; ++i) {
            // A different line for each i, such as 125 giving 2:5 W, so the second round asks
            // again for all 5000.
            const std::string line = std::to_string(i / 60) + ":" + std::to_string(i % 60) + " W";
            int w = 0, h = 0;
            TTF_SizeUTF8(font, line.c_str(), &w, &h);
            ASSERT_EQ(context.lineWidth(font, line), w) << line;
            EXPECT_FLOAT_EQ(Text(line, kFont, 13).width(), static_cast<float>(w)) << line;
        }
}

TEST(TextTest, MissingFontStillLaysOut) {
    Text t("HELLO", "no such font.ttf", 10);
    EXPECT_GT(t.width(), 0);
}

TEST(TextTest, FontIsFoundInTheAssetFolderByName) {
    setAssetDir("/usr/share/fonts/truetype/dejavu");
    Text byName("Hi", "DejaVuSans.ttf", 20);
    Text byPath("Hi", kFont, 20);
    EXPECT_FLOAT_EQ(byName.width(), byPath.width());
    // The folder is set through a free function, not on an object, so it is reset for tests that
    // run later.
    setAssetDir({});
}

}  // namespace
}  // namespace engine

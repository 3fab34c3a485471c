#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "tests/support/game_harness.h"

using testing_support::GameHarness;
using testing_support::HarnessOptions;

// The window's shape fixes the content area before anything else runs; the title screen is
// the first scene of every shape.
struct Shape {
    int windowWidth, windowHeight;
    double width, height, extraVertical, extraHorizontal;
};

class StartupShape : public ::testing::TestWithParam<Shape> {};

TEST_P(StartupShape, FixesTheContentAreaAndOpensTheTitle) {
    const Shape& s = GetParam();
    HarnessOptions options;
    options.windowWidth = s.windowWidth, options.windowHeight = s.windowHeight;
    GameHarness h(options);
    h.waitForScene("about");
    EXPECT_EQ(h.scene(), "about");
    EXPECT_EQ(h.g().width, s.width);
    EXPECT_EQ(h.g().height, s.height);
    EXPECT_EQ(h.g().centreX, s.width / 2);
    EXPECT_EQ(h.g().centreY, s.height / 2);
    EXPECT_EQ(h.g().global_extraVerticalPixels, s.extraVertical);
    EXPECT_EQ(h.g().global_extraHorizontalPixels, s.extraHorizontal);
}

INSTANTIATE_TEST_SUITE_P(Windows, StartupShape,
                         ::testing::Values(Shape{640, 960, 320, 480, 0, 0},     // exactly 1.5
                                           Shape{640, 1136, 320, 568, 88, 0},   // tall phone, 16:9
                                           Shape{640, 1386, 320, 693, 213, 0},  // 19.5:9, the tallest
                                           Shape{640, 1600, 320, 693, 213, 0},  // taller: letterboxed
                                           Shape{720, 960, 320, 480, 0, 0},     // 4:3: letterboxed
                                           Shape{1280, 720, 320, 480, 0, 0}));  // landscape

// Any window shape gets the portrait layout: the menu's carousel keeps its entries where a
// portrait screen has them, so nothing wraps round into view at the sides.
TEST(Startup, OddWindowsShowTheTitleAndMenuInThePortraitLayout) {
    const struct {
        int w, h;
        double height;
    } windows[] = {{1280, 720, 480}, {800, 800, 480}, {640, 960, 480}, {640, 1386, 693}};
    for (const auto& win : windows) {
        const std::string name = std::to_string(win.w) + "x" + std::to_string(win.h);
        SCOPED_TRACE(name);
        HarnessOptions options;
        options.windowWidth = win.w, options.windowHeight = win.h;
        GameHarness h(options);
        EXPECT_EQ(h.g().width, 320);
        EXPECT_EQ(h.g().height, win.height);
        h.driver().wait(8500);  // the intro has played
        h.shot("title_" + name);
        h.game().changeScene("menu");
        h.waitForScene("menu", {.atLeastMs = 1500});
        ASSERT_EQ(h.scene(), "menu");
        const std::map<std::string, float> entries = {{"main_menu_friendly match_v2", 160},
                                                      {"main_menu_cup of nations_v2", 375},
                                                      {"main_menu_about_v2", -55}};
        for (const auto& [entry, x] : entries) {
            const engine::DisplayObject* object = h.driver().findByLabel(entry);
            ASSERT_NE(object, nullptr) << entry;
            EXPECT_FLOAT_EQ(object->x, x) << entry;
        }
        h.shot("menu_" + name);
    }
}

TEST(Startup, SetsTheChannelVolumes) {
    GameHarness h;
    if (!h.game().audio().isOpen()) GTEST_SKIP() << "no audio device";
    EXPECT_FLOAT_EQ(h.game().audio().volume(1), 1.0f);
    EXPECT_FLOAT_EQ(h.game().audio().volume(2), 0.3f);
    EXPECT_FLOAT_EQ(h.game().audio().volume(3), 0.7f);
    EXPECT_FLOAT_EQ(h.game().audio().volume(4), 0.7f);
}

// The covers are laid by the title screen's module, once per run, whatever shows later.
TEST(Startup, LaysTheLetterboxCoversOnce) {
    GameHarness h;
    h.waitForScene("about");
    h.game().changeScene("acceptterms");
    h.waitForScene("acceptterms");
    h.game().changeScene("about");
    h.waitForScene("about");
    const auto& stage = h.runtime().stage()->children();
    EXPECT_EQ(std::count_if(stage.begin(), stage.end(),
                            [](const auto& c) { return c->myName == "letterboxCover"; }),
              4);
}

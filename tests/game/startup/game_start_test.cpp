#include <gtest/gtest.h>

#include <algorithm>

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
    h.driver().wait(500);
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
                                           Shape{720, 960, 360, 480, 0, 40}));  // tablet, 4:3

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
    h.driver().wait(500);
    h.game().changeScene("acceptterms");
    h.driver().wait(500);
    h.game().changeScene("about");
    h.driver().wait(500);
    const auto& stage = h.runtime().stage()->children();
    EXPECT_EQ(std::count_if(stage.begin(), stage.end(),
                            [](const auto& c) { return c->myName == "letterboxCover"; }),
              4);
}

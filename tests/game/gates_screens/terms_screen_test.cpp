#include <gtest/gtest.h>

#include "app/about.h"
#include "core/save_loader.h"
#include "screen_probe.h"

using namespace velmora;

using namespace gates_probe;
using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

constexpr float kViewerY = 245;

// A finger drag inside the viewer, bottom to top scrolls the pages up; the finger rests before it
// lifts, so the pages stay where it left them.
void dragViewer(GameHarness& h, float fromY, float toY) {
    dragAndRest(h, 160, fromY, toY);
}

// A quick flick: the finger is still moving when it lifts.
void flickViewer(GameHarness& h, float fromY, float toY) {
    h.driver().drag(160, fromY, 160, toY, 100);
}

}  // namespace

TEST(TermsScreen, ShowsAllSixPagesAtTheTopAndScrollsByDraggingUpToTheEndOfPageSix) {
    GameHarness h;
    ASSERT_TRUE(h.open("acceptterms"));
    ViewerState v = viewerState(h, "acceptterms");
    EXPECT_TRUE(v.visible);
    EXPECT_EQ(v.pages, 6);
    EXPECT_FLOAT_EQ(v.scroll, 0);
    h.shot("terms_first_page");

    dragViewer(h, kViewerY + 140, kViewerY - 140);
    EXPECT_FLOAT_EQ(viewerState(h, "acceptterms").scroll, 280);
    dragViewer(h, kViewerY + 140, kViewerY - 140);
    dragViewer(h, kViewerY + 50, kViewerY - 20);
    // 630 up: the end of page 1 and the start of page 2 are both in the window.
    EXPECT_FLOAT_EQ(viewerState(h, "acceptterms").scroll, 630);
    h.shot("terms_scrolled");

    // Dragging down past the top stops at the top; far up stops with page 6's foot at the bottom edge.
    dragViewer(h, kViewerY - 140, kViewerY + 140);
    dragViewer(h, kViewerY - 140, kViewerY + 140);
    dragViewer(h, kViewerY - 140, kViewerY + 140);
    EXPECT_FLOAT_EQ(viewerState(h, "acceptterms").scroll, 0);
    for (int i = 0; i < 16; ++i) dragViewer(h, kViewerY + 140, kViewerY - 140);
    EXPECT_FLOAT_EQ(viewerState(h, "acceptterms").scroll,
                    velmora::termsStackHeight() - velmora::kTermsViewerHeight);
    EXPECT_FLOAT_EQ(velmora::termsPageTop(6) + velmora::kTermsPages[5].height, 3914);
    h.shot("terms_last_page");
    EXPECT_EQ(h.scene(), "acceptterms");
}

TEST(TermsScreen, AFlickCoastsOnSlowingDownUntilItStopsOrMeetsAnEnd) {
    GameHarness h;
    ASSERT_TRUE(h.open("acceptterms"));
    auto scroll = [&] { return viewerState(h, "acceptterms").scroll; };

    flickViewer(h, kViewerY + 100, kViewerY - 100);
    float last = scroll();
    EXPECT_GE(last, 200);  // at least as far as the finger went
    // Frame by frame the pages run on, each step no longer than the one before, until they stop.
    float lastStep = 1e9f;
    int coasting = 0;
    for (int frame = 0; frame < 600; ++frame) {
        h.driver().frames(1);
        const float step = scroll() - last;
        EXPECT_GE(step, 0);
        EXPECT_LE(step, lastStep + 0.01f) << frame;
        if (step > 0) ++coasting;
        lastStep = step;
        last = scroll();
    }
    EXPECT_GT(coasting, 20);
    EXPECT_GT(last, 400);
    h.driver().wait(500);
    EXPECT_FLOAT_EQ(scroll(), last);  // it has come to rest

    // A touch stops a coasting flick where it is; lifting without moving leaves it there.
    flickViewer(h, kViewerY + 100, kViewerY - 100);
    h.driver().frames(3);
    h.driver().press(160, kViewerY);
    const float held = scroll();
    h.driver().frames(20);
    h.driver().release(160, kViewerY);
    h.driver().wait(300);
    EXPECT_FLOAT_EQ(scroll(), held);

    // Flicks never carry the pages past either end.
    for (int i = 0; i < 4; ++i) {
        flickViewer(h, kViewerY - 140, kViewerY + 140);
        h.driver().wait(1500);
    }
    EXPECT_FLOAT_EQ(scroll(), 0);
    for (int i = 0; i < 30 && scroll() < velmora::termsStackHeight() - velmora::kTermsViewerHeight; ++i) {
        flickViewer(h, kViewerY + 140, kViewerY - 140);
        h.driver().wait(300);
    }
    h.driver().wait(1500);
    EXPECT_FLOAT_EQ(scroll(), velmora::termsStackHeight() - velmora::kTermsViewerHeight);
    h.shot("terms_flicked_to_the_end");
}

TEST(TermsScreen, RefusingReturnsToTheTitleScreenWritesNothingAndKeepsThePagesWhereTheyWere) {
    GameHarness h;
    ASSERT_TRUE(h.open("acceptterms"));
    dragViewer(h, kViewerY + 100, kViewerY - 100);
    const auto before = saveFiles(h.saveDir());

    ASSERT_TRUE(h.driver().tapLabel("NO, I DISAGREE"));
    h.waitForScene("about");
    EXPECT_EQ(h.scene(), "about");
    EXPECT_EQ(saveFiles(h.saveDir()), before);
    EXPECT_FALSE(h.game().storage().exists(kTermsFile));

    ASSERT_TRUE(h.open("acceptterms"));
    const ViewerState v = viewerState(h, "acceptterms");
    EXPECT_EQ(v.pages, 6);
    EXPECT_FLOAT_EQ(v.scroll, 200);
}

TEST(TermsScreen, PressingYesAndSlidingOffBeforeLiftingAcceptsNothing) {
    GameHarness h;
    ASSERT_TRUE(h.open("acceptterms"));
    const engine::DisplayObject* yes = h.driver().findByLabel("YES, I ACCEPT");
    ASSERT_NE(yes, nullptr);
    const engine::Bounds b = yes->contentBounds();
    const float x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
    const auto before = saveFiles(h.saveDir());

    h.driver().press(x, y);
    h.driver().move(x, y - 60);
    h.driver().release(x, y - 60);
    h.driver().wait(600);  // long enough for a change that must not come
    EXPECT_EQ(h.scene(), "acceptterms");
    EXPECT_EQ(saveFiles(h.saveDir()), before);

    // Sliding off and back on before lifting still counts.
    h.driver().press(x, y);
    h.driver().move(x, y - 60);
    h.driver().move(x + 10, y);
    h.driver().release(x + 10, y);
    h.waitForScene("ageverification");
    EXPECT_TRUE(h.game().storage().exists(kTermsFile));
    EXPECT_EQ(h.scene(), "ageverification");
}

TEST(TermsScreen, AcceptingWritesTheTermsFileAtOnceAndLeadsToAgeVerification) {
    const auto dir = testing_support::makeTempDir("terms_accept");
    {
        HarnessOptions options;
        options.saveDir = dir;
        GameHarness h(options);
        ASSERT_TRUE(h.open("acceptterms"));
        ASSERT_TRUE(h.driver().tapLabel("YES, I ACCEPT"));
        const auto terms = h.game().storage().load(kTermsFile);
        ASSERT_TRUE(terms.has_value());
        EXPECT_EQ(*terms, engine::Json::array({"Terms Accepted"}));
        EXPECT_TRUE(isTermsRecord(*terms));

        h.waitForScene("ageverification");
        EXPECT_EQ(h.scene(), "ageverification");
        // Accepted terms are not shown again this run, so their pages are let go.
        EXPECT_EQ(viewerState(h, "acceptterms").pages, 0);
    }
    {
        HarnessOptions options;
        options.saveDir = dir;
        GameHarness next(options);
        auto* title = dynamic_cast<velmora::about*>(next.game().scenes().find("about"));
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(next.game().saveLoad().termsAccepted);
    }
    std::filesystem::remove_all(dir);
}

TEST(TermsScreen, OnATallerScreenTheRowsComeDownByAThirdOfTheExtraAndTheButtonsByTwoThirds) {
    HarnessOptions options;
    options.windowHeight = 1200;  // content 320 x 600: 120 units more than the reference
    GameHarness h(options);
    ASSERT_DOUBLE_EQ(h.g().global_extraVerticalPixels, 120);
    ASSERT_TRUE(h.open("acceptterms"));
    EXPECT_FLOAT_EQ(named(h, "acceptterms", "termsViewer").y, kViewerY + 40);
    const engine::DisplayObject* yes = h.driver().findByLabel("YES, I ACCEPT");
    ASSERT_NE(yes, nullptr);
    const engine::Bounds b = yes->contentBounds();
    EXPECT_FLOAT_EQ((b.yMin + b.yMax) / 2, 454 + 80);
    h.shot("terms_tall");

    // The about screen's viewer takes the same third.
    ASSERT_TRUE(h.open("aboutthegame"));
    EXPECT_FLOAT_EQ(named(h, "aboutthegame", "termsViewer").y, 220 + 40);
    h.driver().wait(kTitleAtRest);
    h.shot("about_tall");
}

/*
 * Drives a small test scene through the harness driver and compares what the scene logged with
 * what was sent. Touches go in as queued input and the driver steps the runtime's clock to deliver
 * them, so many checks count frames as well as log lines. Other tests cover finding objects by
 * label, waiting, changing scenes, screenshots, and the counts of live timers, tweens, listeners
 * and bodies. The log keeps growing during a test, which is why some tests clear it between steps.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/engine/harness/harness_fixture.h"
#include "tests/support/errors_fail_test.h"

namespace engine::testing {
namespace {

using DriverTest = HarnessFixture;

TEST_F(DriverTest, TouchesGoThroughTheInputQueueOneFrameEach) {
    const auto frame = rt.clock().frame();
    driver.tap(150, 230);
    // One frame delivers the press and the next one the release.
    EXPECT_EQ(rt.clock().frame(), frame + 2);
    EXPECT_EQ(log, (Log{"pad began 150,230", "pad ended 150,230"}));
    log.clear();
    driver.drag(120, 240, 180, 240, 100);  // 100 ms: six frames of movement
    // 60 units over six frames is 10 a frame, so the moves run from 130 to 180. With the press and
    // the release that makes eight lines, and the test must stop here if there are fewer, as it
    // reads up to log[7].
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[0], "pad began 120,240");
    EXPECT_EQ(log[1], "pad moved 130,240");
    EXPECT_EQ(log[6], "pad moved 180,240");
    EXPECT_EQ(log[7], "pad ended 180,240");
}

TEST_F(DriverTest, WaitRunsThatMuchGameTime) {
    // A frame is 1000 / 60, about 16.67 ms, and a part of one counts as a whole: 16 ms takes one
    // frame and 17 ms two. 1000 ms must come to 60 and not 61 through rounding, and a negative
    // time runs none.
    struct Case {
        double ms;
        int frames;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{16, 1}, Case{17, 2}, Case{1000, 60}, Case{-5, 0}})
        EXPECT_EQ(Driver::framesFor(c.ms), c.frames) << c.ms;
    const double before = rt.now();
    driver.wait(1000);
    EXPECT_DOUBLE_EQ(rt.now() - before, 1000.0);
}

TEST_F(DriverTest, TapLabelFindsTheTopmostVisibleObjectByTextOrName) {
    EXPECT_TRUE(driver.tapLabel("PRESSES 0"));
    // Each tap changes the button's own text, so this finds the label the tap before it produced,
    // and PRESSES 0 is gone further down.
    EXPECT_TRUE(driver.tapLabel("PRESSES 1"));
    EXPECT_NE(driver.findByLabel("PRESSES 2"), nullptr);
    EXPECT_FALSE(driver.tapLabel("HIDDEN"));
    EXPECT_FALSE(driver.tapLabel("PRESSES 0"));
    EXPECT_TRUE(driver.tapLabel("TWICE"));
    EXPECT_TRUE(driver.tapLabel("pad"));
    EXPECT_EQ(log, (Log{"twice at 60", "pad began 160,240", "pad ended 160,240"}));
}

TEST_F(DriverTest, PressAndDragByLabelStartAtTheObjectsMiddle) {
    EXPECT_EQ(driver.labelPoint("pad"), (Vec2{160, 240}));
    EXPECT_EQ(driver.labelPoint("HIDDEN"), std::nullopt);
    EXPECT_FALSE(driver.pressLabel("HIDDEN"));
    EXPECT_FALSE(driver.dragLabel("nothing", 10, 0, 50));
    EXPECT_TRUE(log.empty()) << "nothing is sent when the label is not shown";

    EXPECT_TRUE(driver.pressLabel("pad"));
    driver.release(160, 240);
    EXPECT_TRUE(driver.dragLabel("pad", 30, -20, 17));
    // 17 ms is two frames, so the offset (30, -20) is covered in halves of (15, -10): from (160,
    // 240) to (175, 230), then to (190, 220), where the finger lifts.
    EXPECT_EQ(log, (Log{"pad began 160,240", "pad ended 160,240", "pad began 160,240", "pad moved 175,230",
                        "pad moved 190,220", "pad ended 190,220"}));
}

TEST_F(DriverTest, SceneAndOverlayNamesAndAModalOverlayCoversTheScene) {
    EXPECT_EQ(driver.sceneName(), "check");
    EXPECT_EQ(driver.overlayName(), "");
    driver.tapLabel("open");
    EXPECT_EQ(driver.overlayName(), "popup");
    // Drops what opening the popup logged, so that an empty log shows the tap on the pad's middle
    // did not get through.
    log.clear();
    driver.tap(160, 240);
    EXPECT_TRUE(log.empty());
}

TEST_F(DriverTest, KeysAndAppEventsReachTheScene) {
    driver.back();
    driver.key("a");
    driver.suspend();
    driver.suspend();
    driver.resume();
    // Each key call gives two lines. The second suspend gives none, because the app is suspended
    // already.
    EXPECT_EQ(log, (Log{"key back", "key back", "key a", "key a", "suspend", "resume"}));
}

TEST_F(DriverTest, OpenChangesAndSettlesAndWaitUntilStopsWhenTrueOrAtTheLimit) {
    rt.scenes().setTransition({TransitionEffect::Fade, 400});
    rt.scenes().define("next", [](SceneEnv& env) { return std::make_unique<Scene>(env); });
    const double before = rt.now();
    EXPECT_TRUE(driver.open("next"));
    EXPECT_EQ(driver.sceneName(), "next");
    EXPECT_FALSE(rt.scenes().busy());
    EXPECT_GE(rt.now() - before, 400);
    // The 50 ms above the 400 of the fade leave room for three frames at most.
    EXPECT_LT(rt.now() - before, 450) << "no longer than the change takes";

    int ticks = 0;
    // Counts the frames run, which shows below how many waitUntil needed.
    rt.frames().add([&](double) { ++ticks; });
    EXPECT_TRUE(driver.waitUntil([&] { return ticks == 3; }, 1000));
    EXPECT_EQ(ticks, 3);
    // The condition is tested before any frame runs, so even a limit of 0 succeeds.
    EXPECT_TRUE(driver.waitUntil([] { return true; }, 0)) << "already true: no frame";
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(driver.waitUntil([] { return false; }, 100));
    // 100 ms is six frames, all of them used up because the condition stays false.
    EXPECT_EQ(ticks, 3 + 6);
}

TEST_F(DriverTest, AnUnknownSceneNameFailsTheTestThatAsksForIt) {
    // What a harness installs for every test: the typo is caught at the call, by name.
    EXPECT_NONFATAL_FAILURE(
        {
            testing_support::ErrorsFailTest errorsFail;
            EXPECT_FALSE(driver.open("chekc"));
        },
        "no scene named \"chekc\"");
    {
        testing_support::ErrorsFailTest errorsFail;
        // Made after errorsFail, so it is the newer of the two when the error is logged and the
        // first to go.
        LogCapture expected;  // a test that means to ask for it takes the line instead
        EXPECT_FALSE(driver.open("chekc"));
        EXPECT_TRUE(expected.contains(LogLevel::Error, "chekc"));
    }
    EXPECT_EQ(driver.sceneName(), "check");
}

TEST_F(DriverTest, FindersSeeHiddenObjectsWhenAskedAndFingersCarryTheirIds) {
    EXPECT_EQ(driver.findByLabel("HIDDEN"), nullptr);
    // Stops the test on null, since the next line reads through the pointer.
    ASSERT_NE(driver.findByLabel("HIDDEN", {.includeHidden = true}), nullptr);
    EXPECT_FALSE(driver.findByLabel("HIDDEN", {.includeHidden = true})->isVisible);

    driver.press(150, 230, 2);
    // queueTouch runs no frame by itself: both touches of finger 3 wait for the release of finger
    // 2 and are delivered ahead of it.
    driver.queueTouch(TouchPhase::Began, 170, 230, 3);
    driver.queueTouch(TouchPhase::Ended, 170, 230, 3);
    const auto frame = rt.clock().frame();
    driver.release(150, 230, 2);
    EXPECT_EQ(rt.clock().frame(), frame + 1) << "queued touches ride on the next frame";
    EXPECT_EQ(log, (Log{"pad began 150,230 finger 2", "pad began 170,230 finger 3",
                        "pad ended 170,230 finger 3", "pad ended 150,230 finger 2"}));
}

TEST_F(DriverTest, CountsComeBackWhenASceneIsDiscarded) {
    const LiveCounts before = driver.counts();
    rt.scenes().define("busy", [](SceneEnv& env) {
        // Creates one thing of each counted kind, so every count must rise by exactly one while
        // the scene is open.
        struct Busy : Scene {
            using Scene::Scene;
            void create(const SceneParams&) override {
                timer(1000, [](const TimerEvent&) {});
                onFrame([](double) {});
                onKey([](const KeyEvent&) { return false; });
                tween(viewRef(), TweenParams{});
                BodyDef wall;
                wall.fixtures.push_back(FixtureDef::box(10, 10));
                addBody(nullptr, wall);
            }
        };
        return std::make_unique<Busy>(env);
    });
    ASSERT_TRUE(driver.open("busy"));
    const LiveCounts busy = driver.counts();
    EXPECT_EQ(busy.timers, before.timers + 1);
    EXPECT_EQ(busy.tweens, before.tweens + 1);
    EXPECT_EQ(busy.frameListeners, before.frameListeners + 1);
    EXPECT_EQ(busy.inputListeners, before.inputListeners + 1);
    EXPECT_EQ(busy.bodies, before.bodies + 1);
    // Another scene is opened first, so busy is no longer the current one when it is discarded.
    ASSERT_TRUE(driver.open("check"));
    rt.scenes().discardScene("busy");
    driver.frames(1);
    // Comparing the whole set shows that none of the five was left behind, though the scene never
    // cancels them itself.
    EXPECT_EQ(driver.counts(), before);
}

TEST_F(DriverTest, ScreenshotGoesIntoTheFolder) {
    const auto folder = std::filesystem::path(VELMORA_SCREENS_DIR) / "harness";
    // Without this a picture from an earlier run could pass the check.
    std::filesystem::remove(folder / "check.png");
    EXPECT_TRUE(driver.screenshot(folder, "check"));
    EXPECT_GT(std::filesystem::file_size(folder / "check.png"), 0u);
}

}  // namespace
}  // namespace engine::testing

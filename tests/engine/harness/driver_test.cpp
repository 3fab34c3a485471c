#include <gtest/gtest.h>

#include "tests/engine/harness/harness_fixture.h"

namespace engine::testing {
namespace {

using DriverTest = HarnessFixture;

TEST_F(DriverTest, TouchesGoThroughTheInputQueueOneFrameEach) {
    const auto frame = rt.clock().frame();
    driver.tap(150, 230);
    EXPECT_EQ(rt.clock().frame(), frame + 2);
    EXPECT_EQ(log, (Log{"pad began 150,230", "pad ended 150,230"}));
    log.clear();
    driver.drag(120, 240, 180, 240, 100);  // 100 ms: six frames of movement
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[0], "pad began 120,240");
    EXPECT_EQ(log[1], "pad moved 130,240");
    EXPECT_EQ(log[6], "pad moved 180,240");
    EXPECT_EQ(log[7], "pad ended 180,240");
}

TEST_F(DriverTest, WaitRunsThatMuchGameTime) {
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
    EXPECT_EQ(log, (Log{"pad began 160,240", "pad ended 160,240", "pad began 160,240", "pad moved 175,230",
                        "pad moved 190,220", "pad ended 190,220"}));
}

TEST_F(DriverTest, SceneAndOverlayNamesAndAModalOverlayCoversTheScene) {
    EXPECT_EQ(driver.sceneName(), "check");
    EXPECT_EQ(driver.overlayName(), "");
    driver.tapLabel("open");
    EXPECT_EQ(driver.overlayName(), "popup");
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
    EXPECT_EQ(log, (Log{"key back", "key back", "key a", "key a", "suspend", "resume"}));
}

TEST_F(DriverTest, ScreenshotGoesIntoTheFolder) {
    const auto folder = std::filesystem::path(VELMORA_SCREENS_DIR) / "harness";
    std::filesystem::remove(folder / "check.png");
    EXPECT_TRUE(driver.screenshot(folder, "check"));
    EXPECT_GT(std::filesystem::file_size(folder / "check.png"), 0u);
}

}  // namespace
}  // namespace engine::testing

/*
 * Drives a headless Runtime by hand, a counted number of frames at a time, and checks what each
 * stretch leaves behind. Tests register scenes by name with factories, ask for a change or an
 * overlay, step, and then look at the scenes, renderer, log or clock. Together they pin down the
 * order of work within a frame, the loading of images ahead of a fade, the virtual clock, and the
 * separation of state between runtimes alive at once. Settings are changed on the config before
 * the Runtime is built from it.
 */
#include "engine/runtime/runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/display/assets.h"
#include "engine/display/container.h"
#include "engine/display/image.h"

namespace engine {
namespace {

// The common starting point; each call returns a fresh copy, so a test can alter its own. Saves go
// under the test's temporary folder.
RuntimeConfig headlessConfig() {
    RuntimeConfig config;
    config.renderer.headless = true;
    config.renderer.windowWidth = 320;
    config.renderer.windowHeight = 480;
    config.renderer.assetDir = VELMORA_ASSET_DIR;
    config.saveDir = std::filesystem::path(::testing::TempDir()) / "runtime_test_save";
    return config;
}

using Log = std::vector<std::string>;

// Keeps a reference to the test's log, so the log must outlive the scene.
struct Logger : Scene {
    Logger(SceneEnv& env, Log& log) : Scene(env), log_(log) {}
    void show(Phase phase, const SceneParams&) override {
        // show() is told the phase; logging Did alone gives one entry per finished change.
        if (phase == Phase::Did) log_.push_back("scene change");
    }
    Log& log_;
};

// The image is inserted in create(), so it is in the view before the scene is shown.
struct Pictured : Scene {
    using Scene::Scene;
    void create(const SceneParams&) override {
        view().insert(std::make_shared<Image>("Electricity_v3.png", 40, 40));
    }
};

// Its images are decoded when the change starts, and the fade waits for them, so its frames
// only blend them.
TEST(RuntimeTest, AnIncomingScenesImagesAreLoadedBeforeItsFadeDrawsThem) {
    RuntimeConfig config = headlessConfig();
    config.renderEveryFrame = true;
    Runtime rt(config);
    rt.scenes().define("first", [](SceneEnv& env) { return std::make_unique<Scene>(env); });
    rt.scenes().define("pictured", [](SceneEnv& env) { return std::make_unique<Pictured>(env); });
    rt.scenes().changeScene("first");
    rt.step(2);
    // Set only after "first" is in, so the fade applies to the second change.
    rt.scenes().setTransition({TransitionEffect::Fade, 400});
    // Without this the final check would prove nothing, as the image might have been held all
    // along.
    ASSERT_FALSE(rt.renderer().holdsImage("Electricity_v3.png"));
    rt.scenes().changeScene("pictured");
    rt.step(1);
    const DisplayObject& leaving = rt.scenes().find("first")->view();
    // Steps until the fade first moves the leaving scene's alpha off 1. The limit of 60 frames
    // turns a fade that never starts into a failed check below rather than an endless loop.
    for (int frame = 0; frame < 60 && leaving.alpha == 1; ++frame) {
        ASSERT_TRUE(rt.scenes().busy());
        rt.step(1);
    }
    // Once the fade runs, before it draws any of the incoming scene, its image is in.
    EXPECT_LT(leaving.alpha, 1.0f);
    // The incoming view is still at 0, so the image was not brought in by a frame that showed it.
    EXPECT_EQ(rt.scenes().find("pictured")->view().alpha, 0.0f);
    EXPECT_TRUE(rt.renderer().holdsImage("Electricity_v3.png"));
}

// A batch filled by a large image that shows (a terms page after the background), and masks,
// which are an object's members rather than its children: decoded before their first frame.
struct Heavy : Scene {
    using Scene::Scene;
    void create(const SceneParams&) override {
        // insert() hands back the new object, which lets its position be set in the same
        // statement.
        view().insert(std::make_shared<Image>("background_velmora_v1.jpg", 320, 480))->x = 160;
        view().insert(maskedList("mask_for lists_v3_vignette.png"));
        auto pages = view().insert(std::make_shared<Container>(320, 300));
        pages->x = 160, pages->y = 240;
        pages
            ->insert(std::make_shared<Image>("Velmora Zenthe Terms of Use 21 March 2021_rev narrow_6a.png",
                                             320, 714))
            ->y = 200;
    }
    // Static so that MaskedOverlay can build the same list around another mask. The mask is
    // assigned and not inserted, so a walk over children alone would miss it.
    static DisplayRef maskedList(const std::string& mask) {
        auto list = std::make_shared<Group>();
        list->insert(std::make_shared<Image>("Electricity_v3.png", 200, 200))->x = 160;
        list->mask = std::make_shared<Image>(mask, 320, 480);
        list->mask->x = 160, list->mask->y = 240;
        return list;
    }
};

// Its mask is a file that Heavy does not use, so finding it held at the end shows that opening the
// overlay loaded it.
struct MaskedOverlay : Scene {
    using Scene::Scene;
    void create(const SceneParams&) override {
        view().insert(Heavy::maskedList("mask_for lists_v4_vignette_320x480_teams.png"));
    }
};

TEST(RuntimeTest, AChangeOrAFadingOverlayDecodesWhatItsFirstFrameDrawsBeforeIt) {
    RuntimeConfig config = headlessConfig();
    config.renderEveryFrame = true;
    Runtime rt(config);
    rt.scenes().define("first", [](SceneEnv& env) { return std::make_unique<Scene>(env); });
    rt.scenes().define("heavy", [](SceneEnv& env) { return std::make_unique<Heavy>(env); });
    rt.scenes().define("overlay", [](SceneEnv& env) { return std::make_unique<MaskedOverlay>(env); });
    rt.scenes().changeScene("first");
    rt.step(2);
    rt.scenes().setTransition({TransitionEffect::Fade, 200});
    // Begins after the first scene has settled, so just the lines from the heavy change and the
    // overlay count.
    LogCapture log;
    rt.scenes().changeScene("heavy");
    for (int frame = 0; frame < 60 && rt.scenes().busy(); ++frame) rt.step(1);
    ASSERT_EQ(rt.scenes().currentName(), "heavy");
    rt.scenes().openOverlay("overlay", {.timeMs = 200});
    // Thirty frames are 500 ms, well past the overlay's 200 ms fade.
    rt.step(30);
    ASSERT_EQ(rt.scenes().overlayName(), "overlay");
    // Any line logged since the capture began fails the test and shows its text.
    for (const LogLine& line : log.lines()) ADD_FAILURE() << line.text;
    EXPECT_TRUE(rt.renderer().holdsImage("mask_for lists_v4_vignette_320x480_teams.png"));
}

TEST(RuntimeTest, OneFrameRunsItsWorkInItsFixedOrder) {
    Runtime rt(headlessConfig());
    Log log;
    rt.scenes().define("next", [&](SceneEnv& env) { return std::make_unique<Logger>(env, log); });
    auto target = rt.stage()->insert(std::make_shared<DisplayObject>());
    // Large enough to take in the touch at (10, 10).
    target->setSize(1000, 1000);
    // The comma makes the listener return true after logging.
    target->addTouchListener([&](const TouchEvent&) { return log.push_back("touch"), true; });
    // With no delay it fires in the first step. It asks for the scene change early in the frame,
    // yet the expected log has the change last.
    rt.timers().add(0, [&](const TimerEvent&) {
        log.push_back("timer");
        rt.scenes().changeScene("next");
    });
    rt.frames().add([&](double) { log.push_back("frame listener"); });
    // Two bodies laid one on the other: the world's first step reports their contact.
    rt.physics().start();
    BodyDef def;
    def.fixtures.push_back(FixtureDef::circle(5));
    rt.physics().addBody(nullptr, def);
    // Only the second body listens, so the one contact makes one entry.
    rt.physics().addBody(nullptr, def)->addCollisionListener([&](const CollisionEvent& e) {
        if (e.phase == CollisionPhase::Began) log.push_back("physics");
    });
    TweenParams p;
    p.alpha = 0;
    // A tween of no length completes within the step under test.
    p.time = 0;
    p.onComplete = [&](DisplayObject&) {
        log.push_back("tween");
        // Leaves a removal waiting late in the frame; the check on pendingRemovals() at the end
        // shows that the same step carried it out.
        target->removeSelf();
    };
    rt.tweens().to(target, p);
    rt.input().pushTouch(TouchPhase::Began, 0, 10, 10);
    rt.step();
    // The whole list is compared, so an entry that is missing, doubled or out of place fails.
    EXPECT_EQ(log, (Log{"touch", "timer", "frame listener", "physics", "tween", "scene change"}));
    EXPECT_EQ(rt.scenes().currentName(), "next");
    EXPECT_EQ(pendingRemovals(), 0);
}

TEST(RuntimeTest, StepAdvancesTheVirtualClockByWholeFrames) {
    Runtime rt(headlessConfig());
    int fired = 0;
    rt.timers().add(1000, [&](const TimerEvent&) { ++fired; });
    // At 60 frames a second, 59 frames make about 983.3 ms, short of the timer's 1000; the next
    // frame reaches it.
    rt.step(59);
    EXPECT_EQ(fired, 0);
    rt.step(1);
    EXPECT_EQ(fired, 1);
    EXPECT_DOUBLE_EQ(rt.now(), 1000.0);
    EXPECT_EQ(rt.clock().frame(), 60);
}

TEST(RuntimeTest, SeedAndDateComeFromTheConfigAndTheDateFollowsTheGameClock) {
    auto config = headlessConfig();
    config.seed = 42;
    config.date = DateTime{2024, 3, 5, 0, 0, 0};
    Runtime rt(config);
    // A second generator with the same seed must give the same first number, which also means that
    // nothing in the runtime may draw from its own before this.
    Random same;
    same.seed(42);
    EXPECT_EQ(rt.device().rng().random(1000), same.random(1000));
    // 3660 frames are 61 seconds, which takes the clock from midnight to 00:01:01 on the same day.
    rt.step(60 * 61);
    const DateTime now = rt.device().now();
    EXPECT_EQ(now.day, 5);
    EXPECT_EQ(now.minute, 1);
    EXPECT_EQ(rt.storage().dir(), config.saveDir);
}

TEST(RuntimeTest, RunStopsWhenAListenerQuits) {
    Runtime rt(headlessConfig());
    int frames = 0;
    rt.frames().add([&](double) {
        // If quit() had no effect run() would not return, and a count above 3 would mean that
        // frames went on after it.
        if (++frames == 3) rt.quit();
    });
    rt.run();
    EXPECT_EQ(frames, 3);
}

TEST(RuntimeTest, EachRuntimeStartsCleanWithItsOwnAssetFolderCachesLogOnceRemovalsAndFingers) {
    // Made before the first runtime and kept through all three, so its counts add up across them.
    LogCapture logged;
    const std::string font = "DejaVuSans-BoldOblique.ttf";  // not among the game's assets
    auto a = std::make_unique<Runtime>(headlessConfig());
    EXPECT_EQ(assetDir(), VELMORA_ASSET_DIR);
    EXPECT_EQ(openFont(font, 12), nullptr);
    // Asked twice on purpose: the second miss must not log another error.
    EXPECT_EQ(openFont(font, 12), nullptr);
    // Leaves one removal waiting, as this runtime is not stepped until later.
    a->stage()->insert(std::make_shared<DisplayObject>())->removeSelf();
    // An arbitrary finger number is given touch id 1; the second runtime below must start from 1
    // again for its own finger.
    EXPECT_EQ(a->input().fingerTouchId(9001, false), 1);
    {
        auto config = headlessConfig();
        // The test needs the font to be installed in this system folder.
        config.renderer.assetDir = "/usr/share/fonts/truetype/dejavu";
        Runtime b(config);
        EXPECT_EQ(assetDir(), config.renderer.assetDir);
        EXPECT_NE(openFont(font, 12), nullptr) << "found in its own folder, not a cached miss";
        EXPECT_EQ(b.display().pendingRemovals(), 0);
        EXPECT_EQ(a->display().pendingRemovals(), 1);
        EXPECT_EQ(b.input().fingerTouchId(77, false), 1);
        // Stepping the older runtime while the newer one is current must work on its own state and
        // then hand back, so the asset folder checked below is still the newer one's.
        a->step();  // its own removals, its own state current meanwhile
        EXPECT_EQ(a->display().pendingRemovals(), 0);
        EXPECT_EQ(assetDir(), config.renderer.assetDir);
    }
    // With the inner runtime gone at the end of its block, the first one's folder is current
    // again.
    EXPECT_EQ(assetDir(), VELMORA_ASSET_DIR);
    EXPECT_EQ(logged.count(LogLevel::Error), 1) << "the miss is logged once per runtime";
    // Destroyed before the next is built, so the miss that follows has to be found and logged
    // anew.
    a.reset();
    Runtime c(headlessConfig());
    EXPECT_EQ(openFont(font, 12), nullptr);
    EXPECT_EQ(logged.count(LogLevel::Error), 2) << "a fresh runtime logs it again";
}

TEST(RuntimeTest, ScreenshotWritesThePng) {
    Runtime rt(headlessConfig());
    const auto png = std::filesystem::path(VELMORA_SCREENS_DIR) / "runtime_empty_stage.png";
    std::filesystem::create_directories(png.parent_path());
    // A file left by an earlier run would otherwise satisfy the size check.
    std::filesystem::remove(png);
    EXPECT_TRUE(rt.screenshot(png));
    EXPECT_GT(std::filesystem::file_size(png), 0u);
}

}  // namespace
}  // namespace engine

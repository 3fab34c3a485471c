/*
 * Turns touches, keys and system events on a small scene into lines of a shared log, so that tests
 * can compare plain strings. The fixture builds the runtime, defines the scene as "check" and runs
 * one frame before a test body begins; the driver then sends its input through that runtime. The
 * boxes and the scene keep the log by reference, so it has to live for as long as they can still
 * receive events.
 */
#pragma once
// A headless runtime showing a small scene with a pad, a counting button and an overlay,
// driven through the harness.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/display/text.h"
#include "engine/harness/driver.h"
#include "engine/widget/button.h"

namespace engine::testing {

inline constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
using Log = std::vector<std::string>;

inline DisplayRef logBox(Group& into, const std::string& name, float x, float y, Log& log) {
    auto box = into.insert(std::make_shared<DisplayObject>());
    box->setSize(100, 100);
    box->x = x;
    box->y = y;
    box->myName = name;
    box->addTouchListener([&log, name](const TouchEvent& e) {
        // Indexed by the numeric value of TouchPhase, so the order here has to follow the enum's.
        static const char* phases[] = {"began", "moved", "ended", "cancelled"};
        // Coordinates are cut toward zero, not rounded: a release at 160.5 is logged as 160. The
        // mouse's touch gets no finger suffix.
        log.push_back(name + " " + phases[static_cast<int>(e.phase)] + " " +
                      std::to_string(static_cast<int>(e.x)) + "," + std::to_string(static_cast<int>(e.y)) +
                      (e.id != Input::kMouseTouch ? " finger " + std::to_string(e.id) : ""));
        return true;
    });
    return box;
}

struct CheckScene : Scene {
    CheckScene(SceneEnv& env, Log& log) : Scene(env), log_(log) {}
    void create(const SceneParams&) override {
        logBox(view(), "pad", 160, 240, log_);
        ButtonOptions o;
        o.form = ButtonOptions::Form::Rect;
        o.width = 200;
        o.height = 40;
        o.label = "PRESSES 0";
        o.font = kFont;
        // A press leaves no line in the log; it shows only in the label. After one release within
        // bounds the button is found as "PRESSES 1" and no longer as "PRESSES 0".
        o.onEvent = [this](const ButtonEvent& e) {
            if (e.phase == TouchPhase::Ended && e.isWithinBounds)
                e.target->setLabel("PRESSES " + std::to_string(++presses));
        };
        auto button = view().insert(Button::create(o));
        button->x = 160;
        button->y = 420;
        auto hidden = view().insert(std::make_shared<Text>("HIDDEN", kFont, 14));
        hidden->isVisible = false;
        // The same label twice: the later one is drawn on top and is the one tapped.
        for (float y : {40.f, 60.f}) {
            auto t = view().insert(std::make_shared<Text>("TWICE", kFont, 14));
            t->x = 160;
            t->y = y;
            // `y` is copied because the loop variable is gone by the time a tap arrives.
            t->addTouchListener([this, y](const TouchEvent& e) {
                if (e.phase == TouchPhase::Began)
                    log_.push_back("twice at " + std::to_string(static_cast<int>(y)));
                return true;
            });
        }
        auto open = view().insert(std::make_shared<DisplayObject>());
        open->setSize(60, 30);
        open->x = open->y = 40;
        open->myName = "open";
        open->addTouchListener([this](const TouchEvent& e) {
            if (e.phase == TouchPhase::Ended) {
                log_.push_back("open");
                // Needs a scene named "popup" defined in the runtime, which the fixture's SetUp
                // does.
                env().scenes.openOverlay("popup");
            }
            return true;
        });
        // The comma expression logs and then yields true, which consumes the key. The phase is not
        // looked at, so a full key press logs two lines, one for down and one for up.
        onKey([this](const KeyEvent& k) { return log_.push_back("key " + k.keyName), true; });
        onSystem([this](SystemEvent e) {
            log_.push_back(e == SystemEvent::ApplicationSuspend ? "suspend" : "resume");
        });
    }
    int presses = 0;
    Log& log_;
};

struct HarnessFixture : ::testing::Test {
    static RuntimeConfig config() {
        RuntimeConfig c;
        c.renderer.headless = true;
        c.renderer.windowWidth = 320;
        c.renderer.windowHeight = 480;
        c.renderer.assetDir = VELMORA_ASSET_DIR;
        c.saveDir = std::filesystem::path(::testing::TempDir()) / "harness_test_save";
        return c;
    }
    // Declared before `driver`, which is constructed from it: members are initialised in
    // declaration order.
    Runtime rt{config()};
    Driver driver{rt};
    Log log;

    void SetUp() override {
        rt.scenes().define("check", [this](SceneEnv& env) { return std::make_unique<CheckScene>(env, log); });
        rt.scenes().define("popup", [](SceneEnv& env) { return std::make_unique<Scene>(env); });
        rt.scenes().changeScene("check");
        driver.frames(1);
    }
};

}  // namespace engine::testing

#pragma once
// Looks into a gate screen's display tree as the player would see it: named objects (shown or
// not), the terms viewer's scroll and loaded pages, and the save folder's files.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/display/container.h"
#include "engine/scene/scene_manager.h"
#include "gates/terms_viewer.h"
#include "tests/support/game_harness.h"

namespace gates_probe {

inline engine::DisplayObject* findNamed(const engine::Group& group, const std::string& name) {
    for (const auto& child : group.children()) {
        if (child->isDead()) continue;
        if (child->myName == name) return child.get();
        if (auto* sub = dynamic_cast<const engine::Group*>(child.get()))
            if (auto* found = findNamed(*sub, name)) return found;
    }
    return nullptr;
}

inline engine::Group& sceneView(testing_support::GameHarness& h, const std::string& scene) {
    engine::Scene* s = h.game().scenes().find(scene);
    EXPECT_NE(s, nullptr) << scene;
    return s->view();
}

inline engine::DisplayObject& named(testing_support::GameHarness& h, const std::string& scene,
                                    const std::string& name) {
    engine::DisplayObject* object = findNamed(sceneView(h, scene), name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
}

// Visible itself and through every group above it.
inline bool shown(const engine::DisplayObject& object) {
    for (const engine::DisplayObject* o = &object; o; o = o->parent())
        if (!o->isVisible || o->isDead()) return false;
    return true;
}

struct ViewerState {
    bool visible = false;
    float scroll = 0;  // how far the page stack is scrolled up
    int pages = 0;     // pages in the stack
};

// The viewer window holds its white ground, then the page stack placed from the window's centre.
inline ViewerState viewerState(testing_support::GameHarness& h, const std::string& scene) {
    auto& window = dynamic_cast<engine::Container&>(named(h, scene, "termsViewer"));
    auto* stack = dynamic_cast<engine::Group*>(window.child(2));
    EXPECT_NE(stack, nullptr);
    return {shown(window), -stack->y - velmora::kTermsViewerHeight / 2, stack->numChildren()};
}

// Every file of the save folder with its content.
inline std::map<std::string, std::string> saveFiles(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        files[entry.path().filename().string()] = text.str();
    }
    return files;
}

// Long enough for any LED title to scroll in and come to rest, for screenshots.
inline constexpr double kTitleAtRest = 1500;

// A drag at x from one y to another whose finger rests before it lifts, so a scrolling view
// stays where the finger left it instead of coasting on.
inline void dragAndRest(testing_support::GameHarness& h, float x, float fromY, float toY) {
    auto& d = h.driver();
    d.press(x, fromY);
    constexpr int kSteps = 18;
    for (int i = 1; i <= kSteps; ++i) d.move(x, fromY + (toY - fromY) * i / kSteps);
    d.frames(10);
    d.release(x, toY);
}

}  // namespace gates_probe

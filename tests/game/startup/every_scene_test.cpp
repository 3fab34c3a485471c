#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/placeholder_scene.h"
#include "core/press_button.h"
#include "engine/display/image.h"
#include "engine/scene/scene_registry.h"
#include "engine/widget/button.h"
#include "tests/support/game_harness.h"

using testing_support::GameHarness;

namespace {

// Scenes that only ever open over another one.
const std::set<std::string> kOverlays = {"warning", "setbirthdate", "selectoneteam"};

// What the screens before it always leave for a scene, beyond the start-up globals.
void friendly(velmora::Globals& g) {
    g.globalChallengeType = "friendly";
    g.globalNumberOfTeams = 2;
}
const std::map<std::string, void (*)(velmora::Globals&)> kOnEntry = {
    {"leagueandcupsetup", friendly},
    {"teamselection", friendly},
};

std::set<std::string> everyScene() {
    std::set<std::string> names;
    for (const auto& name : velmora::GameSceneRegistry::global().names()) names.insert(name);
    for (const auto& spec : velmora::placeholderScenes()) names.insert(spec.name);
    return names;
}

// Image buttons (no label) whose myName is not their image's file name without ".png", so that
// a script could not press them by name.
void collectMisnamedImageButtons(const engine::Group& group, std::vector<std::string>& out) {
    for (const auto& child : group.children()) {
        if (const auto* button = dynamic_cast<const engine::Button*>(child.get());
            button && !button->labelText()) {
            if (const auto* image = dynamic_cast<const engine::Image*>(button->child(1));
                image && button->myName != velmora::imageButtonName(image->file()))
                out.push_back(image->file() + " named '" + button->myName + "'");
        }
        if (const auto* sub = dynamic_cast<const engine::Group*>(child.get()))
            collectMisnamedImageButtons(*sub, out);
    }
}

std::vector<std::string> misnamedImageButtons(GameHarness& h) {
    std::vector<std::string> out;
    collectMisnamedImageButtons(*h.runtime().stage(), out);
    return out;
}

}  // namespace

// Every screen of the game builds, shows, hides, is discarded and builds again from scratch,
// and every overlay opens and closes over the menu; the sanitizer run checks nothing leaks.
TEST(EveryScene, BuildsShowsHidesAndIsDiscardedCleanly) {
    GameHarness h;
    h.driver().wait(500);
    const auto names = everyScene();
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        if (kOverlays.count(name)) {
            h.game().changeScene("menu");
            h.driver().wait(600);
            h.game().openOverlay(name, 0, {{"dateField", "day"}});
            h.driver().wait(600);
            EXPECT_EQ(h.overlay(), name);
            EXPECT_EQ(misnamedImageButtons(h), std::vector<std::string>{});
            h.shot("every_scene_" + name);
            h.game().closeOverlay(0);
            h.driver().wait(600);
            EXPECT_EQ(h.overlay(), "");
            continue;
        }
        for (int round = 0; round < 2; ++round) {
            if (auto entry = kOnEntry.find(name); entry != kOnEntry.end()) entry->second(h.g());
            h.game().changeScene(name);
            h.driver().wait(600);
            EXPECT_EQ(h.scene(), name);
            EXPECT_EQ(misnamedImageButtons(h), std::vector<std::string>{});
            if (round == 0) h.shot("every_scene_" + name);
            // Leave it for another screen, then throw it away: the next round builds it anew.
            h.game().changeScene(name == "extra_options" ? "aboutthegame" : "extra_options");
            h.driver().wait(600);
            h.game().discardScene(name);
            h.driver().wait(100);
            EXPECT_EQ(h.game().scenes().find(name), nullptr);
        }
    }
}

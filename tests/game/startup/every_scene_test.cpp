#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/placeholder_scene.h"
#include "engine/scene/scene_registry.h"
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

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/press_button.h"
#include "engine/display/image.h"
#include "engine/scene/scene_registry.h"
#include "engine/widget/button.h"
#include "tests/support/game_harness.h"

using testing_support::GameHarness;

namespace {

// Scenes that only ever open over another one, and the scene each opens over (the one whose
// methods it calls when it closes).
const std::map<std::string, std::string> kOverlays = {
    {"warning", "menu"},
    {"setbirthdate", "ageverification"},
    {"selectoneteam", "teamselection"},
    // With no mode word it shows its six slots and its cancel control only.
    {"data_save_load", "menu"}};

// What the screens before it always leave for a scene, beyond the start-up globals.
void friendly(velmora::Globals& g) {
    g.globalChallengeType = "friendly";
    g.globalNumberOfTeams = 2;
}
void friendlyMatch(velmora::Globals& g) {
    friendly(g);
    g.globalHomeTeam = 21;
    g.globalAwayTeam = 16;
}
// A 4-team single league, as team selection hands it over.
void league(velmora::Globals& g) {
    g.globalChallengeType = "league";
    g.globalNumberOfTeams = 4;
    g.globalRoundRobin = "single";
    g.globalLeagueRound = 1;
    g.globalMatchesPlayedInTheRound = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        g.globalTeamArray[slot] = slot;
        g.globalPlayerDifficulty[slot] = "MEDIUM";
    }
}
// An 8-team cup with groups, its line-up filled with computer teams.
void cup8WithGroups(velmora::Globals& g) {
    g.globalChallengeType = "cup";
    g.globalNumberOfTeams = 8;
    g.globalGroupStage = true;
    for (int slot = 1; slot <= 8; ++slot) {
        g.globalTeamArray[slot] = slot;
        g.globalPlayerDifficulty[slot] = "EASY";
    }
}
const std::map<std::string, void (*)(velmora::Globals&)> kOnEntry = {
    {"leagueandcupsetup", friendly}, {"teamselection", friendly}, {"play", friendlyMatch}, {"league", league},
    {"cup", cup8WithGroups},
};

// Long enough for every title scroll, fade and intro of the screen on view to end, so what is
// left running is what the screens keep.
constexpr double kSettleMs = 4000;

std::set<std::string> everyScene() {
    std::set<std::string> names;
    for (const auto& name : velmora::GameSceneRegistry::global().names()) names.insert(name);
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
// and every overlay opens and closes over the menu. Each discard gives back every timer, tween,
// listener, body and removed object the scene made, so a leak fails a plain run too.
TEST(EveryScene, BuildsShowsHidesAndIsDiscardedCleanly) {
    GameHarness h;
    h.waitForScene("about", {.atLeastMs = 500});
    const auto names = everyScene();
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        if (auto overlay = kOverlays.find(name); overlay != kOverlays.end()) {
            if (auto entry = kOnEntry.find(overlay->second); entry != kOnEntry.end()) entry->second(h.g());
            ASSERT_TRUE(h.open(overlay->second));
            h.driver().wait(kSettleMs);
            const engine::LiveCounts before = h.driver().counts();
            h.game().openOverlay(name, 0, {{"dateField", "day"}});
            ASSERT_TRUE(h.waitUntil([&] { return h.overlay() == name; }));
            EXPECT_EQ(misnamedImageButtons(h), std::vector<std::string>{});
            h.shot("every_scene_" + name);
            h.game().closeOverlay(0);
            ASSERT_TRUE(h.waitForOverlay(""));
            h.driver().wait(kSettleMs);
            EXPECT_EQ(h.driver().counts(), before);
            continue;
        }
        // Left for another screen and thrown away each round, so the next round builds it anew.
        const std::string other = name == "extra_options" ? "aboutthegame" : "extra_options";
        ASSERT_TRUE(h.open(other));
        // The title is built at start-up: the baseline is taken without it, too.
        if (h.game().scenes().find(name)) h.game().discardScene(name);
        h.driver().wait(kSettleMs);
        const engine::LiveCounts before = h.driver().counts();
        for (int round = 0; round < 2; ++round) {
            if (auto entry = kOnEntry.find(name); entry != kOnEntry.end()) entry->second(h.g());
            ASSERT_TRUE(h.open(name));
            EXPECT_EQ(misnamedImageButtons(h), std::vector<std::string>{});
            if (round == 0) h.shot("every_scene_" + name);
            ASSERT_TRUE(h.open(other));
            h.game().discardScene(name);
            h.driver().wait(kSettleMs);
            EXPECT_EQ(h.game().scenes().find(name), nullptr);
            EXPECT_EQ(h.driver().counts(), before);
        }
    }
}

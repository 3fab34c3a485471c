// Driven tests of the event setup screen and the cup type choice: each mode's rows, choices
// remembered per mode, the world cup's crosses, the bottom buttons, and the cup files read by
// the cup type choice.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/save_loader.h"
#include "core/slot_files.h"
#include "engine/display/text.h"
#include "engine/widget/button.h"
#include "tests/support/game_harness.h"
#include "tests/support/saved_events.h"

using testing_support::GameHarness;
using namespace velmora;

namespace {

constexpr float kEntryY = 195;
// The menu's quick slider, whose icons centre their entries.
constexpr float kSliderAboveBottom = 42;

class SetupTest : public ::testing::Test {
protected:
    // From the menu, as a player: the slider icon centres the entry, a tap opens it.
    void openFromMenu(GameHarness& h, int icon) {
        h.game().changeScene("menu");
        h.waitForScene("menu", {.atLeastMs = 600});
        ASSERT_EQ(h.scene(), "menu");
        h.driver().tap(icon * h.g().width / 6, h.g().height - kSliderAboveBottom);
        h.driver().tap(160, kEntryY);
        h.waitForScene(icon == 2 ? "cuptype" : "leagueandcupsetup", {.atLeastMs = 600});
    }
    void openSetup(GameHarness& h, const std::string& mode) {
        if (mode == "friendly") openFromMenu(h, 1);
        if (mode == "league") openFromMenu(h, 3);
        if (mode == "cup" || mode == "worldcup") {
            openFromMenu(h, 2);
            ASSERT_EQ(h.scene(), "cuptype");
            ASSERT_TRUE(h.driver().tapLabel(mode == "cup" ? "cup type european_v1" : "cup type world_v1"));
            h.waitForScene("leagueandcupsetup", {.atLeastMs = 600});
        }
        ASSERT_EQ(h.scene(), "leagueandcupsetup");
    }
    // The shown choice labelled `label` in settings row `place` (1 to 4 from the top).
    engine::Button* choice(GameHarness& h, int place, const std::string& label) {
        const float rowY =
            104 + 72 * static_cast<float>(place - 1) + 10 + h.g().global_extraVerticalPixels / 3;
        engine::Button* found = nullptr;
        findChoice(*h.runtime().stage(), label, rowY, found);
        EXPECT_NE(found, nullptr) << label << " in row " << place;
        return found;
    }
    static void findChoice(const engine::DisplayObject& o, const std::string& label, float y,
                           engine::Button*& found) {
        if (o.isDead() || !o.isVisible) return;
        if (auto* b = dynamic_cast<const engine::Button*>(&o)) {
            if (b->getLabel() == label && std::abs(b->y - y) < 1) found = const_cast<engine::Button*>(b);
            return;
        }
        if (auto* group = dynamic_cast<const engine::Group*>(&o))
            for (const auto& child : group->children()) findChoice(*child, label, y, found);
    }
    bool tapChoice(GameHarness& h, int place, const std::string& label) {
        engine::Button* b = choice(h, place, label);
        if (b) h.driver().tap(b->x, b->y);
        return b != nullptr;
    }
    float choiceAlpha(GameHarness& h, int place, const std::string& label) {
        engine::Button* b = choice(h, place, label);
        return b ? b->alpha : -1;
    }
    bool shown(GameHarness& h, const std::string& name) { return h.driver().findByLabel(name) != nullptr; }
};

TEST_F(SetupTest, EachModeShowsItsRowsAndTitle) {
    const struct {
        const char* mode;
        std::vector<std::string> captions;
        std::vector<std::string> absent;
        bool loadButton;
    } cases[] = {
        {"friendly",
         {"Extra Time", "Penalty Shootout", "In-Game Extras", "Pitch Type"},
         {"Number of Teams", "Group Stage", "Round Robin Tournament"},
         false},
        {"league",
         {"Number of Teams", "Round Robin Tournament", "In-Game Extras", "Pitch Type"},
         {"Extra Time", "Group Stage"},
         true},
        {"cup",
         {"Number of Teams", "Group Stage", "In-Game Extras", "Pitch Type"},
         {"Extra Time", "Round Robin Tournament"},
         true},
        {"worldcup",
         {"Number of Teams", "Group Stage", "In-Game Extras", "Pitch Type"},
         {"Extra Time"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        GameHarness h;
        openSetup(h, c.mode);
        for (const auto& caption : c.captions) EXPECT_TRUE(shown(h, caption)) << caption;
        for (const auto& caption : c.absent) EXPECT_FALSE(shown(h, caption)) << caption;
        EXPECT_EQ(shown(h, "submenu_buttons_load game"), c.loadButton);
        h.driver().wait(800);  // the title has scrolled in
        h.shot(std::string("setup_") + c.mode);
    }
}

// A choice lights its button and stores its value in the event global and the mode's record;
// each mode shows its own choices again, and a friendly always has two teams.
TEST_F(SetupTest, ChoicesAreRememberedPerMode) {
    GameHarness h;
    velmora::Globals& g = h.g();
    openSetup(h, "cup");
    ASSERT_TRUE(tapChoice(h, 1, "8"));
    ASSERT_TRUE(tapChoice(h, 2, "OFF"));
    ASSERT_TRUE(tapChoice(h, 4, "INDOOR"));
    EXPECT_EQ(g.globalNumberOfTeams, 8);
    EXPECT_FALSE(g.globalGroupStage);
    EXPECT_EQ(g.globalPitch, "plastic");
    EXPECT_EQ(g.globalMenuSettings.cupSettings.teams, 8);
    EXPECT_FLOAT_EQ(choiceAlpha(h, 1, "8"), 1);
    EXPECT_FLOAT_EQ(choiceAlpha(h, 1, "16"), 0.3f);
    EXPECT_FLOAT_EQ(choiceAlpha(h, 1, "32"), 0.3f);
    h.shot("setup_cup_changed");

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    h.waitForScene("menu");
    openSetup(h, "league");
    EXPECT_EQ(g.globalNumberOfTeams, 8);  // the league's own start value
    EXPECT_EQ(g.globalPitch, "grass");
    ASSERT_TRUE(tapChoice(h, 1, "16"));
    ASSERT_TRUE(tapChoice(h, 2, "Double"));

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    h.waitForScene("menu");
    openSetup(h, "friendly");
    EXPECT_EQ(g.globalNumberOfTeams, 2);
    ASSERT_TRUE(tapChoice(h, 1, "ON"));
    EXPECT_TRUE(g.globalIsThereExtraTime);
    EXPECT_TRUE(g.globalMenuSettings.friendlySettings.extraTime);

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    h.waitForScene("menu");
    openSetup(h, "cup");
    EXPECT_EQ(g.globalNumberOfTeams, 8);
    EXPECT_FALSE(g.globalGroupStage);
    EXPECT_EQ(g.globalPitch, "plastic");
    EXPECT_FLOAT_EQ(choiceAlpha(h, 2, "OFF"), 1);
    EXPECT_FLOAT_EQ(choiceAlpha(h, 4, "INDOOR"), 1);
    EXPECT_EQ(g.globalRoundRobin, "double");  // untouched by a cup
}

// In a world cup "8", "16" and group "OFF" are crossed and ignore presses; the continental
// choice in the cup's record is shown again at the next continental cup.
TEST_F(SetupTest, TheWorldCupCrossesWhatItForces) {
    GameHarness h;
    velmora::Globals& g = h.g();
    openSetup(h, "cup");
    ASSERT_TRUE(tapChoice(h, 1, "16"));
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    h.waitForScene("menu");
    openSetup(h, "worldcup");
    EXPECT_EQ(g.globalNumberOfTeams, 32);
    EXPECT_TRUE(g.globalGroupStage);
    const std::pair<int, const char*> crossed[] = {{1, "8"}, {1, "16"}, {2, "OFF"}};
    for (const auto& [place, label] : crossed) {
        ASSERT_TRUE(tapChoice(h, place, label)) << label;
        EXPECT_FLOAT_EQ(choiceAlpha(h, place, label), 0.3f) << label;
    }
    EXPECT_EQ(g.globalNumberOfTeams, 32);
    EXPECT_TRUE(g.globalGroupStage);
    EXPECT_EQ(g.globalMenuSettings.cupSettings.teams, 16);
    // "32" and "ON" act as in any cup.
    ASSERT_TRUE(tapChoice(h, 1, "32"));
    EXPECT_EQ(g.globalMenuSettings.cupSettings.teams, 32);

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    h.waitForScene("menu");
    openSetup(h, "cup");
    EXPECT_EQ(g.globalNumberOfTeams, 32);
    ASSERT_TRUE(tapChoice(h, 1, "8"));
    EXPECT_EQ(g.globalNumberOfTeams, 8);  // enabled again outside the world cup
    ASSERT_TRUE(tapChoice(h, 2, "OFF"));
    EXPECT_FALSE(g.globalGroupStage);
}

// Going on clears only the line-up's own slots and sets the event's fixture pages.
TEST_F(SetupTest, TeamSelectionClearsTheLineUpAndCountsTheRounds) {
    const struct {
        const char* mode;
        const char* teams;   // row 1's choice to press, or nullptr
        const char* second;  // row 2's choice, or nullptr
        int slots;
        int rounds;
    } cases[] = {
        {"friendly", nullptr, nullptr, 2, 1},
        {"league", "16", "Double", 16, 30},
        {"cup", "32", "ON", 32, 10},
        {"cup", "32", "OFF", 32, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        GameHarness h;
        velmora::Globals& g = h.g();
        openSetup(h, c.mode);
        if (c.teams) {
            ASSERT_TRUE(tapChoice(h, 1, c.teams));
            ASSERT_TRUE(tapChoice(h, 2, c.second));
        }
        for (int k = 1; k <= 40; ++k) g.globalTeamArray[k] = k;
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_team selection"));
        h.waitForScene("teamselection");
        EXPECT_EQ(h.scene(), "teamselection");
        EXPECT_EQ(g.globalNumberOfEventRounds, c.rounds);
        for (int k = 1; k <= 40; ++k) EXPECT_EQ(g.globalTeamArray[k], k <= c.slots ? 0 : k) << k;
    }
}

// Between a load and the cup or league screen no control acts; the next show frees them and
// opens the picker at the top again.
TEST_F(SetupTest, WhileALoadIsUnderWayNoControlActs) {
    GameHarness h;
    velmora::Globals& g = h.g();
    openSetup(h, "league");
    g.global_continueLeagueWithLoadedData = true;
    ASSERT_TRUE(tapChoice(h, 1, "4"));
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_team selection"));
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    g.global_DataSaveLoadType = "cancel";
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load game"));
    h.driver().wait(600);  // long enough for a change that must not come
    EXPECT_EQ(h.scene(), "leagueandcupsetup");
    EXPECT_EQ(g.globalNumberOfTeams, 8);
    EXPECT_EQ(g.global_DataSaveLoadType, "cancel");

    g.global_continueLeagueWithLoadedData = false;
    g.global_NationsSelectionVertPosition = -1000;
    h.game().changeScene("menu");
    h.waitForScene("menu");
    g.global_continueCupWithLoadedData = true;
    openSetup(h, "league");
    EXPECT_FALSE(g.global_continueCupWithLoadedData);
    EXPECT_EQ(g.global_NationsSelectionVertPosition, 0);
}

// The load button names the kind of slot it wants and opens the save and load overlay; its
// two call-backs lead to the cup and the league.
TEST_F(SetupTest, LoadGameAndTheLoadedEventsCallBacks) {
    const struct {
        const char* mode;
        const char* type;
        const char* method;
        const char* scene;
    } cases[] = {{"cup", "cupLoad", "startCupAfterLoadData", "cup"},
                 {"league", "leagueLoad", "startLeagueAfterLoadData", "league"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        GameHarness h;
        velmora::Globals& g = h.g();
        openSetup(h, c.mode);
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load game"));
        h.waitForOverlay("data_save_load");
        EXPECT_EQ(g.global_DataSaveLoadType, c.type);
        EXPECT_EQ(h.overlay(), "data_save_load");
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_cancel"));
        h.waitForOverlay("");
        EXPECT_EQ(h.overlay(), "");
        const velmora::MenuSettings before = g.globalMenuSettings;
        ASSERT_TRUE(h.game().scenes().current()->call(c.method));
        // Set at once; the event's screen clears it once it has taken the slot in.
        EXPECT_TRUE(c.scene == std::string("cup") ? g.global_continueCupWithLoadedData
                                                  : g.global_continueLeagueWithLoadedData);
        h.waitForScene(c.scene);
        EXPECT_EQ(h.scene(), c.scene);
        EXPECT_EQ(g.globalMenuSettings.cupSettings.teams, before.cupSettings.teams);
        EXPECT_EQ(g.globalMenuSettings.leagueSettings.teams, before.leagueSettings.teams);
    }
}

// The cup type choice sets the world-cup flag and reads that type's six saved cups; an
// unreadable or misshapen file gives the six empty slots, a slot that fails its check an empty
// slot beside the good ones, and the file is left as it is.
TEST_F(SetupTest, TheCupTypeChoiceReadsItsCupFile) {
    GameHarness h;
    velmora::Globals& g = h.g();
    const engine::Json saved =
        eventSlotRecord(testing_support::cupInProgress(16, true, 3), EventKind::cup, 1);
    const engine::Json continental = testing_support::slotImageWith(false, saved, 1);
    const engine::Json world = testing_support::slotImageWith(
        false, eventSlotRecord(testing_support::worldCupInItsKnockoutStage(), EventKind::worldCup, 3), 3);
    ASSERT_TRUE(h.game().storage().save(kCupsFile, continental));
    ASSERT_TRUE(h.game().storage().save(kWorldCupsFile, world));

    openSetup(h, "worldcup");
    EXPECT_TRUE(g.global_worldCup);
    EXPECT_EQ(g.global_SavedDataCupsArray, world);
    EXPECT_EQ(g.global_SavedDataWorldCupsArray, engine::Json::array());
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    h.waitForScene("menu");
    openSetup(h, "cup");
    EXPECT_FALSE(g.global_worldCup);
    EXPECT_EQ(g.global_SavedDataCupsArray, continental);

    // The main-menu button leaves flag and slots as they were.
    openFromMenu(h, 2);
    g.global_worldCup = true;
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    h.driver().wait(100);  // while the change runs
    EXPECT_EQ(g.global_SavedDataCupsArray, continental);
    h.waitForScene("menu");
    EXPECT_EQ(h.scene(), "menu");

    engine::Json oneBad = continental;
    oneBad[1] = saved;
    oneBad[1]["numberOfTeams"] = 12;
    const struct {
        const char* file;
        std::string text;
        engine::Json image;
    } broken[] = {{kCupsFile, "{\"not\": \"cups\"}", defaultCupSlots()},
                  {kCupsFile, "[1, 2", defaultCupSlots()},
                  {kWorldCupsFile, "[]", defaultCupSlots()},
                  {kCupsFile, oneBad.dump(), continental}};
    for (const auto& b : broken) {
        SCOPED_TRACE(b.text.substr(0, 40));
        {
            std::ofstream out(h.saveDir() / b.file, std::ios::trunc);
            out << b.text;
        }
        openSetup(h, b.file == std::string(kCupsFile) ? "cup" : "worldcup");
        EXPECT_EQ(g.global_SavedDataCupsArray, b.image);
        std::ifstream in(h.saveDir() / b.file);
        const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, b.text);  // nothing written
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
        h.waitForScene("menu");
    }
}

TEST_F(SetupTest, CupTypeScreen) {
    GameHarness h;
    openFromMenu(h, 2);
    ASSERT_EQ(h.scene(), "cuptype");
    h.driver().wait(900);
    h.shot("cuptype");
    ASSERT_TRUE(h.driver().pressLabel("cup type world_v1"));
    h.shot("cuptype_world_pressed");
    h.driver().release(160, 290);
    h.waitForScene("leagueandcupsetup");
    EXPECT_EQ(h.scene(), "leagueandcupsetup");
    EXPECT_TRUE(h.g().global_worldCup);
}

}  // namespace

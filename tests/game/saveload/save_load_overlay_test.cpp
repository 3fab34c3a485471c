// Driven tests of the save and load overlay over a stand-in for the screen that opens it: every
// mode with a full and an empty slot, the action control's enable rules, cancel, an unknown
// mode, saves that write their own file only, a bad slot and a failed save. Team lists through
// team selection itself: tests/game/teamselection.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/chrome.h"
#include "core/coinblock.h"
#include "core/save_loader.h"
#include "core/slot_files.h"
#include "engine/core/log.h"
#include "engine/display/text.h"
#include "engine/widget/button.h"
#include "event/slot_window.h"
#include "tests/support/game_harness.h"
#include "tests/support/saved_events.h"

using testing_support::GameHarness;
using namespace velmora;
using engine::Json;

namespace {

// Stands for the screen that opens the overlay: it records the methods the overlay calls.
class Beneath : public GameScene {
public:
    Beneath(engine::SceneEnv& env, Game& owner, std::vector<std::string>& calls) : GameScene(env, owner) {
        for (const char* method :
             {"refreshTeamListAfterLoadTeams", "startCupAfterLoadData", "startLeagueAfterLoadData"})
            defineMethod(method, [&calls, method](const engine::SceneParams&) { calls.push_back(method); });
    }
    // The chrome of a screen, so that a screenshot shows what of it stays in view.
    void create(const engine::SceneParams&) override {
        ChromeOptions options;
        options.title = "SAVE SLOTS";
        chrome_ = buildChrome(*this, game, view(), options);
    }
    void show(engine::Phase phase, const engine::SceneParams&) override {
        if (phase != engine::Phase::Will) return;
        chrome_.title->start();
        chrome_.silver->refreshCoinValues();
        chrome_.gold->refreshCoinValues();
    }

private:
    Chrome chrome_;
};

class SaveLoadOverlay : public ::testing::Test {
protected:
    void enter(GameHarness& h) {
        h.game().defineScene("beneath", [this](engine::SceneEnv& env, Game& game) {
            return std::make_unique<Beneath>(env, game, calls);
        });
        h.game().changeScene("beneath");
        h.waitForScene("beneath", {.atLeastMs = 900});
    }
    void openSaveLoad(GameHarness& h, const std::string& mode) {
        h.g().global_DataSaveLoadType = mode;
        h.game().openOverlay("data_save_load", 0);
        h.waitForOverlay("data_save_load", {.atLeastMs = 100});
        ASSERT_EQ(h.overlay(), "data_save_load") << h.scene() << " busy " << h.game().scenes().busy();
    }
    static bool pickSlot(GameHarness& h, int slot) {
        const bool tapped = h.driver().tapLabel("SLOT #" + std::to_string(slot));
        h.driver().wait(50);
        return tapped;
    }
    static engine::Button* control(GameHarness& h, const std::string& image) {
        return dynamic_cast<engine::Button*>(h.driver().findByLabel(image));
    }
    static bool shown(GameHarness& h, const std::string& text) {
        return h.driver().findByLabel(text) != nullptr;
    }
    // The info line under the slot buttons: the one text that names the team count.
    static std::string infoLine(GameHarness& h) {
        std::string line;
        findInfo(*h.runtime().stage(), line);
        return line;
    }
    static void findInfo(const engine::DisplayObject& o, std::string& line) {
        if (o.isDead() || !o.isVisible) return;
        if (auto* t = dynamic_cast<const engine::Text*>(&o);
            t && t->text().find(" TEAMS / ") != std::string::npos)
            line = t->text();
        if (auto* group = dynamic_cast<const engine::Group*>(&o))
            for (const auto& child : group->children()) findInfo(*child, line);
    }
    static int previewItems(GameHarness& h) {
        int n = 0;
        for (int k = 1; k <= 32; ++k) n += shown(h, "slotItem" + std::to_string(k));
        return n;
    }
    static std::string bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::map<std::string, std::string> slotFileBytes(GameHarness& h) {
        std::map<std::string, std::string> files;
        for (const char* name : {kTeamListsFile, kCupsFile, kWorldCupsFile, kLeaguesFile})
            files[name] = bytes(h.saveDir() / name);
        return files;
    }

    std::vector<std::string> calls;
};

struct ModeCase {
    const char* mode;
    const char* heading;
    const char* action;
    bool save;
    int teams;  // shown in the full slot
    std::function<void(Globals&)> setUp;
};

// Slot 2 holds something in each mode, slot 5 nothing.
const ModeCase kModeCases[] = {
    {"teamLoad", "L O A D  T E A M  L I S T", "submenu_buttons_load teamlist", false, 8,
     [](Globals& g) {
         g.globalNumberOfTeams = 8;
         g.global_SavedDataTeamsArray[2][1] = Json({3, 14, 25, 36, 47, 58, 9, 10});
     }},
    {"teamSave", "S A V E  T E A M  L I S T", "submenu_buttons_save teamlist", true, 32,
     [](Globals& g) {
         g.globalNumberOfTeams = 32;
         g.global_SavedDataTeamsArray[4][1] = Json(testing_support::teamsFrom(20, 32));
     }},
    {"cupLoad", "L O A D  G A M E", "submenu_buttons_load game", false, 16,
     [](Globals& g) {
         const Globals cup = testing_support::cupInProgress(16, true, 5);
         g.global_SavedDataCupsArray[1] = eventSlotRecord(cup, EventKind::cup, 2);
     }},
    {"cupSave", "S A V E   G A M E", "submenu_buttons_save game", true, 32,
     [](Globals& g) {
         const Globals cup = testing_support::worldCupInItsKnockoutStage();
         g.global_SavedDataCupsArray[1] = eventSlotRecord(cup, EventKind::worldCup, 2);
         g.global_worldCup = true;
     }},
    {"leagueLoad", "L O A D  G A M E", "submenu_buttons_load game", false, 8,
     [](Globals& g) {
         const Globals league = testing_support::leagueInProgress(8, "single", 9, 30);
         g.global_SavedDataLeaguesArray[1] = eventSlotRecord(league, EventKind::league, 2);
     }},
    {"leagueSave", "S A V E  G A M E", "submenu_buttons_save game", true, 16,
     [](Globals& g) {
         const Globals league = testing_support::leagueInProgress(16, "double", 140);
         g.global_SavedDataLeaguesArray[1] = eventSlotRecord(league, EventKind::league, 2);
     }},
};

}  // namespace

// Each mode: its heading, the overwrite line in save modes only, the action dim until a pick,
// enabled on an empty slot only when saving, the preview and the info line of a full slot;
// cancel leaves every file, every global but the mode word and the scene beneath as they were.
TEST_F(SaveLoadOverlay, EveryModeWithAFullAndAnEmptySlot) {
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(c.mode);
        calls.clear();
        GameHarness h;
        enter(h);
        c.setUp(h.g());
        const auto files = slotFileBytes(h);
        openSaveLoad(h, c.mode);
        EXPECT_TRUE(shown(h, c.heading));
        EXPECT_EQ(shown(h, "SLOT DATA WILL BE OVERWRITTEN WHEN SAVING!"), c.save);
        engine::Button* action = control(h, c.action);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled);
        EXPECT_FLOAT_EQ(action->alpha, 0.2f);
        const bool events = c.mode[0] != 't';

        ASSERT_TRUE(pickSlot(h, 5));
        EXPECT_TRUE(shown(h, kEmptySlotText));
        EXPECT_EQ(previewItems(h), 0);
        EXPECT_EQ(infoLine(h), "");
        EXPECT_EQ(action->isEnabled, c.save);
        h.shot(std::string("saveload_") + c.mode + "_empty");

        ASSERT_TRUE(pickSlot(h, 2));
        EXPECT_FALSE(shown(h, kEmptySlotText));
        EXPECT_EQ(previewItems(h), c.teams);
        EXPECT_EQ(!infoLine(h).empty(), events);
        EXPECT_TRUE(action->isEnabled);
        EXPECT_FLOAT_EQ(action->alpha, 1.0f);
        h.shot(std::string("saveload_") + c.mode + "_full");

        // Back to the empty slot: a load is disabled again, a save stays enabled.
        ASSERT_TRUE(pickSlot(h, 5));
        EXPECT_EQ(action->isEnabled, c.save);
        EXPECT_EQ(infoLine(h), "");

        const Globals before = h.g();
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_cancel"));
        h.waitForOverlay("");
        EXPECT_EQ(h.overlay(), "");
        EXPECT_EQ(h.scene(), "beneath");
        EXPECT_EQ(h.g().global_DataSaveLoadType, "cancel");
        EXPECT_EQ(slotFileBytes(h), files);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(h.g().globalTeamArray, before.globalTeamArray);
        EXPECT_EQ(h.g().global_SavedDataTeamsArray, before.global_SavedDataTeamsArray);
        EXPECT_EQ(h.g().global_SavedDataCupsArray, before.global_SavedDataCupsArray);
        EXPECT_EQ(h.g().global_SavedDataLeaguesArray, before.global_SavedDataLeaguesArray);
        EXPECT_EQ(h.g().globalNumberOfTeams, before.globalNumberOfTeams);
        EXPECT_EQ(h.g().global_selectedSlotID, before.global_selectedSlotID);
    }
}

// With no mode word the overlay shows its six slots and its cancel control only; a pick
// offers nothing, and a close writes nothing and calls nothing.
TEST_F(SaveLoadOverlay, AnUnknownModeOffersNothing) {
    GameHarness h;
    enter(h);
    const auto files = slotFileBytes(h);
    openSaveLoad(h, "");
    for (int s = 1; s <= 6; ++s) EXPECT_TRUE(shown(h, "SLOT #" + std::to_string(s))) << s;
    EXPECT_TRUE(shown(h, "submenu_buttons_cancel"));
    for (const char* image : {"submenu_buttons_load teamlist", "submenu_buttons_save teamlist",
                              "submenu_buttons_load game", "submenu_buttons_save game"})
        EXPECT_FALSE(shown(h, image)) << image;
    ASSERT_TRUE(pickSlot(h, 1));
    EXPECT_TRUE(shown(h, kEmptySlotText));
    h.game().closeOverlay(0);
    h.waitForOverlay("");
    EXPECT_EQ(h.overlay(), "");
    EXPECT_EQ(slotFileBytes(h), files);
    EXPECT_TRUE(calls.empty());
}

// A league save writes "data_leagues.json" only, a world-cup save "data_worldcups.json" only, a
// continental cup save "data_cups.json" only; each slot reads back usable with its info line.
TEST_F(SaveLoadOverlay, EachSaveWritesItsOwnFileOnly) {
    const struct {
        const char* name;
        std::function<Globals()> event;
        const char* save;
        const char* load;
        const char* file;
        EventKind kind;
        const char* info;
    } cases[] = {
        {"16-team double league mid-round",
         [] { return testing_support::leagueInProgress(16, "double", 140); }, "leagueSave", "leagueLoad",
         kLeaguesFile, EventKind::league, "16 TEAMS / ROUND ROB.: DOUBLE / EXTRAS: OFF / OUTDOOR / ROUND 18"},
        {"world cup in its knockout stage", [] { return testing_support::worldCupInItsKnockoutStage(); },
         "cupSave", "cupLoad", kWorldCupsFile, EventKind::worldCup,
         "32 TEAMS / GROUPS: ON / EXTRAS: ON / INDOOR / ROUND OF 16"},
        {"8-team cup without groups before its first match",
         [] { return testing_support::cupInProgress(8, false, 0); }, "cupSave", "cupLoad", kCupsFile,
         EventKind::cup, "8 TEAMS / GROUPS: OFF / EXTRAS: ON / OUTDOOR / QUARTER FINALS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        GameHarness h;
        enter(h);
        testing_support::enterEvent(h.g(), c.event());
        Globals& g = h.g();
        // The cup type choice has read the slots of the cup's type.
        if (c.kind != EventKind::league)
            g.global_SavedDataCupsArray = loadEventSlotImage(h.game().storage(), c.kind);
        const auto files = slotFileBytes(h);
        const Json before = h.game().storage().load(c.file).value_or(Json());
        openSaveLoad(h, c.save);
        ASSERT_TRUE(pickSlot(h, 4));
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_save game"));
        h.waitForOverlay("", {.atLeastMs = 100});
        EXPECT_TRUE(calls.empty());
        for (const auto& [name, text] : slotFileBytes(h))
            EXPECT_EQ(text != files.at(name), name == c.file) << name;
        const Json after = h.game().storage().load(c.file).value_or(Json());
        Json expected = before;
        expected[3] = eventSlotRecord(g, c.kind, 4);
        EXPECT_EQ(after, expected);
        EXPECT_TRUE(readEventSlot(after, c.kind, 4));

        openSaveLoad(h, c.load);
        ASSERT_TRUE(pickSlot(h, 4));
        EXPECT_EQ(infoLine(h), c.info);
        h.shot(std::string("saveload_saved_") + c.file);
        h.game().closeOverlay(0);
        h.waitForOverlay("");
    }
}

// A slot that fails a check shows as empty and cannot be loaded; the good slot beside it can.
TEST_F(SaveLoadOverlay, ABadSlotIsShownEmptyAndCannotBeLoaded) {
    GameHarness h;
    enter(h);
    Globals& g = h.g();
    const Json good =
        eventSlotRecord(testing_support::leagueInProgress(8, "single", 9, 30), EventKind::league, 1);
    Json image = testing_support::slotImageWith(true, good, 1);
    image[1] = good;
    image[1]["globalMatchID"] = 10.5;
    image[2] = good;
    image[2]["globalTeamsDataItems"][0]["flag"] = "../flag_030.png";
    g.global_SavedDataLeaguesArray = image;
    openSaveLoad(h, "leagueLoad");
    engine::Button* load = control(h, "submenu_buttons_load game");
    ASSERT_NE(load, nullptr);
    for (int slot : {2, 3}) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(pickSlot(h, slot));
        EXPECT_TRUE(shown(h, kEmptySlotText));
        EXPECT_EQ(infoLine(h), "");
        EXPECT_FALSE(load->isEnabled);
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load game"));
        h.driver().wait(100);  // long enough for a close that must not come
        EXPECT_EQ(h.overlay(), "data_save_load");
    }
    ASSERT_TRUE(pickSlot(h, 1));
    EXPECT_TRUE(load->isEnabled);
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load game"));
    h.waitForOverlay("");
    EXPECT_EQ(calls, std::vector<std::string>{"startLeagueAfterLoadData"});
    EXPECT_EQ(g.global_selectedSlotID, 1);
    EXPECT_EQ(g.globalNumberOfTeams, 8);
}

// A save that cannot be written leaves file and image as they were and tells the player so in
// the message overlay over the screen beneath, which is called for nothing; the next opening
// shows the slot as it really is.
TEST_F(SaveLoadOverlay, AFailedSaveLeavesTheSlotAsItWas) {
    GameHarness h;
    enter(h);
    testing_support::enterEvent(h.g(), testing_support::leagueInProgress(4, "single", 2));
    const Json image = h.g().global_SavedDataLeaguesArray;
    const std::string file = bytes(h.saveDir() / kLeaguesFile);
    openSaveLoad(h, "leagueSave");
    ASSERT_TRUE(pickSlot(h, 1));
    // A folder in the temp file's place makes the write fail, for root as for anyone.
    std::filesystem::create_directory(h.saveDir() / (std::string(kLeaguesFile) + ".tmp"));
    std::ofstream(h.saveDir() / (std::string(kLeaguesFile) + ".tmp") / "keep").put('x');
    {
        engine::LogCapture log;
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_save game"));
        h.waitForOverlay("warning", {.atLeastMs = 100});
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "slot 1 keeps its old contents"));
    }
    EXPECT_EQ(h.overlay(), "warning");
    EXPECT_EQ(h.g().global_WarningType, "slotsave_notsaved");
    EXPECT_TRUE(shown(h, "The slot could not be saved!"));
    EXPECT_TRUE(shown(h, "It keeps what it held before."));
    h.shot("saveload_league_not_saved");
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_OK"));
    h.waitForOverlay("", {.atLeastMs = 100});
    EXPECT_EQ(h.overlay(), "");
    EXPECT_EQ(h.scene(), "beneath");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(bytes(h.saveDir() / kLeaguesFile), file);
    EXPECT_EQ(h.g().global_SavedDataLeaguesArray, image);
    std::filesystem::remove_all(h.saveDir() / (std::string(kLeaguesFile) + ".tmp"));

    openSaveLoad(h, "leagueLoad");
    ASSERT_TRUE(pickSlot(h, 1));
    EXPECT_TRUE(shown(h, kEmptySlotText));
    h.shot("saveload_league_after_failed_save");
}

// Driven tests of the guest-team unlocking screen: the default state, an unlock from a stored
// section-1 state confirmed in the overlay and then offered by the picker, too little gold, a
// press that scrolls, the exchange at the end of the list, and the list back at the top.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/coin_file.h"
#include "core/coinblock.h"
#include "core/save_loader.h"
#include "core/slot_files.h"
#include "engine/core/log.h"
#include "event/list_numbers.h"
#include "event/picker_order.h"
#include "event/unlock_rules.h"
#include "tests/support/game_harness.h"

using testing_support::GameHarness;
using namespace velmora;

namespace {

// A save folder from an earlier run: terms accepted, team lists kept, and the guest state
// `states` stored, so start-up takes it as it is.
class StoredFolder {
public:
    explicit StoredFolder(const std::vector<int>& states)
        : dir_(testing_support::makeTempDir("velmora_unlock")) {
        engine::Storage storage(dir_);
        engine::Json base = defaultBaseData();
        base["GNOGTU"] = unlockedCount(states);
        base["GGTU"] = states;
        storage.save(kFirstRunMarkerFile, engine::Json::array());
        storage.save(kTeamListsFile, defaultTeamLists());
        storage.save(kBaseFile, base);
        storage.save(kTermsFile, engine::Json::array({"Terms Accepted"}));
    }
    ~StoredFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    testing_support::HarnessOptions options() const {
        testing_support::HarnessOptions o;
        o.saveDir = dir_;
        return o;
    }

private:
    std::filesystem::path dir_;
};

std::vector<int> sectionOneState() {
    std::vector<int> states(18, kGuestNotOffered);
    for (int p = 0; p < 4; ++p) states[static_cast<std::size_t>(p)] = kGuestOffered;
    return states;
}

void openUnlocking(GameHarness& h) {
    h.game().changeScene("unlockguestteams");
    h.waitForScene("unlockguestteams", {.atLeastMs = 1500});  // the title has scrolled in
    ASSERT_EQ(h.scene(), "unlockguestteams");
}

// The overlay's controls are found by their image's name, with or without ".png".
bool tapControl(GameHarness& h, const std::string& image) {
    return h.driver().tapLabel(image) || h.driver().tapLabel(image + ".png");
}

bool rowShown(GameHarness& h, const std::string& name) {
    return h.driver().findByLabel(name) != nullptr;
}

// Steps until the flung list has coasted to rest (its first header moves with it), and no
// less long than the shots were taken after.
void waitForListAtRest(GameHarness& h, double atLeastMs) {
    const engine::DisplayObject* header =
        h.driver().findByLabel("3 STAR GUEST TEAMS", {.includeHidden = true});
    ASSERT_NE(header, nullptr);
    h.waitUntilStill(*header, {.atLeastMs = atLeastMs});
}

}  // namespace

// With the defaults every guest team is unlocked: no row offers anything and a tap opens nothing.
TEST(UnlockScreen, TheDefaultStateShowsEveryGuestTeamUnlocked) {
    GameHarness h;
    h.g().global_GoldCoins = 5000;
    openUnlocking(h);
    h.shot("unlock_default_top");
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(rowShown(h, "guestRow" + std::to_string(p))) << p;
    EXPECT_TRUE(h.driver().findByLabel("UNLOCKED"));
    h.driver().tap(152, 165);
    h.driver().wait(300);  // long enough for a question that must not come
    EXPECT_EQ(h.overlay(), "");
    EXPECT_EQ(h.g().global_GoldCoins, 5000);
}

// From a stored section-1 state: a tap on the first team asks, the confirmation pays exactly
// the price and stores the unlock, and the picker then offers the team.
TEST(UnlockScreen, AnUnlockIsConfirmedPaidStoredAndOffered) {
    StoredFolder folder(sectionOneState());
    GameHarness h(folder.options());
    Globals& g = h.g();
    ASSERT_EQ(g.global_guestTeamsArray, sectionOneState());
    g.global_GoldCoins = 100;
    openUnlocking(h);
    h.shot("unlock_section1_top");

    const int team = g.global_guestTeamsAlphabeticalAndStrengthOrder[0];
    ASSERT_TRUE(h.driver().tapLabel("guestRow1"));
    h.waitForOverlay("warning", {.atLeastMs = 300});
    ASSERT_EQ(h.overlay(), "warning");
    EXPECT_EQ(g.global_WarningType, "unlockteam_enoughmoney");
    EXPECT_EQ(g.global_unlockTeamID, team);
    EXPECT_EQ(g.global_unlockTeamName, g.globalTeamsData.at(team).shortName2);
    h.shot("unlock_confirm");
    ASSERT_TRUE(tapControl(h, "submenu_buttons_unlock_team"));
    h.waitForOverlay("", {.atLeastMs = 300});
    EXPECT_EQ(h.overlay(), "");
    EXPECT_EQ(g.global_GoldCoins, 0);
    EXPECT_EQ(g.global_guestTeamsArray[0], kGuestUnlocked);
    EXPECT_FALSE(rowShown(h, "guestRow1"));
    const auto stored = h.game().storage().load(kBaseFile);
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["GNOGTU"], 1);
    EXPECT_EQ((*stored)["GGTU"][0], kGuestUnlocked);
    EXPECT_TRUE(readCoinFile(g, h.game().storage()));
    EXPECT_EQ(g.global_GoldCoins, 0);
    h.shot("unlock_after_unlock");

    bool offered = false;
    for (const PickerEntry& e : pickerDisplayOrder(g, g.global_worldCup, g.globalNumberOfAvailableTeams)) {
        if (e.teamId == team) offered = !e.locked;
    }
    EXPECT_TRUE(offered);

    // The next team costs 100 as well: with no gold left the overlay says so and nothing moves.
    ASSERT_TRUE(h.driver().tapLabel("guestRow2"));
    h.waitForOverlay("warning", {.atLeastMs = 300});
    EXPECT_EQ(g.global_WarningType, "unlockteam_notenoughmoney");
    ASSERT_TRUE(tapControl(h, "submenu_buttons_OK"));
    h.waitForOverlay("", {.atLeastMs = 300});
    EXPECT_EQ(g.global_guestTeamsArray, statesAfterUnlock(sectionOneState(), 1));

    // Section 2 is not open yet: its rows show their names, half clear and locked at both ends.
    h.driver().swipe(150, 300, 150, 260);
    waitForListAtRest(h, 1500);
    EXPECT_TRUE(h.driver().findByLabel("4 STAR GUEST TEAMS"));
    h.shot("unlock_section2_not_offered");
}

// A folder in place of the file makes every write of it fail, for root as for anyone.
void blockFile(GameHarness& h, const char* name) {
    std::filesystem::remove(h.saveDir() / name);
    std::filesystem::create_directory(h.saveDir() / name);
    std::ofstream(h.saveDir() / name / "keep").put('x');
}

// An unlock whose guest state cannot be stored, or an exchange whose coins cannot be, tells
// the player so in the overlay and takes no gold: the row is still on offer, the coins as they
// were.
TEST(UnlockScreen, WhatCannotBeStoredIsToldAndCostsNothing) {
    StoredFolder folder(sectionOneState());
    GameHarness h(folder.options());
    Globals& g = h.g();
    g.global_GoldCoins = 300;
    g.global_SilverCoins = 40;
    openUnlocking(h);

    blockFile(h, kBaseFile);
    ASSERT_TRUE(h.driver().tapLabel("guestRow1"));
    h.waitForOverlay("warning", {.atLeastMs = 300});
    ASSERT_EQ(g.global_WarningType, "unlockteam_enoughmoney");
    {
        engine::LogCapture log;
        ASSERT_TRUE(tapControl(h, "submenu_buttons_unlock_team"));
        ASSERT_TRUE(h.waitUntil(
            [&] { return g.global_WarningType == "unlockteam_notsaved" && h.overlay() == "warning"; },
            {.atLeastMs = 300}));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "position 1 stays locked"));
    }
    EXPECT_EQ(g.global_WarningType, "unlockteam_notsaved");
    EXPECT_TRUE(h.driver().findByLabel("The team could not be unlocked!"));
    EXPECT_TRUE(h.driver().findByLabel("No gold coins were taken."));
    h.shot("unlock_not_saved");
    ASSERT_TRUE(tapControl(h, "submenu_buttons_OK"));
    h.waitForOverlay("", {.atLeastMs = 300});
    EXPECT_EQ(h.overlay(), "");
    EXPECT_EQ(g.global_GoldCoins, 300);
    EXPECT_EQ(g.global_guestTeamsArray, sectionOneState());
    EXPECT_TRUE(rowShown(h, "guestRow1")) << "still on offer";
    EXPECT_TRUE(std::filesystem::is_directory(h.saveDir() / kBaseFile));

    for (int i = 0; i < 3; ++i) {
        h.driver().swipe(150, 300, 150, 120);
        waitForListAtRest(h, 1800);
    }
    blockFile(h, kCoinFile);
    ASSERT_TRUE(h.driver().tapLabel("exchangeRow2"));
    h.waitForOverlay("warning", {.atLeastMs = 300});
    ASSERT_EQ(g.global_WarningType, "unlockextra_enoughmoney");
    {
        engine::LogCapture log;
        ASSERT_TRUE(tapControl(h, "submenu_buttons_buy_coins"));
        ASSERT_TRUE(h.waitUntil(
            [&] { return g.global_WarningType == "unlockextra_notsaved" && h.overlay() == "warning"; },
            {.atLeastMs = 300}));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "offer 2 is not bought"));
        EXPECT_EQ(g.global_WarningType, "unlockextra_notsaved");
        EXPECT_TRUE(h.driver().findByLabel("The coins could not be exchanged!"));
        h.shot("unlock_exchange_not_saved");
        ASSERT_TRUE(tapControl(h, "submenu_buttons_OK"));
        h.waitForOverlay("");
    }
    EXPECT_EQ(h.overlay(), "");
    EXPECT_EQ(g.global_GoldCoins, 300);
    EXPECT_EQ(g.global_SilverCoins, 40);
    EXPECT_NE(h.driver().findByLabel(silverCoinText(40)), nullptr);
}

// The team just unlocked is offered by the team picker of a friendly: flicked into view and
// tapped, it takes the slot.
TEST(UnlockScreen, AnUnlockedTeamIsOfferedByThePicker) {
    StoredFolder folder(sectionOneState());
    GameHarness h(folder.options());
    Globals& g = h.g();
    g.global_GoldCoins = 100;
    openUnlocking(h);
    const int team = g.global_guestTeamsAlphabeticalAndStrengthOrder[0];
    ASSERT_TRUE(h.driver().tapLabel("guestRow1"));
    h.waitForOverlay("warning", {.atLeastMs = 300});
    ASSERT_TRUE(tapControl(h, "submenu_buttons_unlock_team"));
    h.waitForOverlay("", {.atLeastMs = 300});
    ASSERT_EQ(g.global_guestTeamsArray[0], kGuestUnlocked);

    g.globalChallengeType = "friendly";
    g.globalNumberOfTeams = 2;
    ASSERT_TRUE(h.open("teamselection"));
    const auto slot = h.driver().labelPoint("slot_1");
    ASSERT_TRUE(slot);
    h.driver().tap(slot->x, slot->y);
    ASSERT_TRUE(h.waitUntil([&] { return h.overlay() == "selectoneteam"; }));
    h.driver().wait(500);
    const std::string row = "pickerRow_" + std::to_string(team);
    auto at = [&] {
        engine::DisplayObject* o = h.driver().findByLabel(row);
        return o ? std::optional<engine::Vec2>(o->localToContent(0, 0)) : std::nullopt;
    };
    for (int flick = 0; flick < 60 && !(at() && at()->y > 150 && at()->y < 360); ++flick) {
        const bool down = at() && at()->y <= 150;
        h.driver().drag(30, down ? 200 : 330, 30, down ? 260 : 270, 150);
        const engine::DisplayObject* target = h.driver().findByLabel(row, {.includeHidden = true});
        ASSERT_NE(target, nullptr);
        h.waitUntilStill(*target, {.atLeastMs = 1200});  // the list has coasted to rest
    }
    ASSERT_TRUE(at()) << "the unlocked team never came into view";
    h.shot("unlock_then_picker");
    h.driver().tap(at()->x, at()->y);
    ASSERT_TRUE(h.waitUntil([&] { return h.overlay().empty(); }));
    EXPECT_EQ(g.globalTeamArray[1], team);
}

// A press that drifts more than 10 units before its release scrolls and opens nothing; one
// that stays within 10 is a tap.
TEST(UnlockScreen, APressThatDriftsOnlyScrolls) {
    StoredFolder folder(sectionOneState());
    GameHarness h(folder.options());
    h.g().global_GoldCoins = 1000;
    openUnlocking(h);
    const auto start = h.driver().labelPoint("guestRow2");
    ASSERT_TRUE(start);
    h.driver().press(start->x, start->y);
    h.driver().move(start->x, start->y - 10.5f);
    h.driver().move(start->x, start->y);
    h.driver().release(start->x, start->y);
    h.driver().wait(800);  // long enough for a question that must not come
    EXPECT_EQ(h.overlay(), "");

    const auto again = h.driver().labelPoint("guestRow2");
    ASSERT_TRUE(again);
    h.driver().press(again->x, again->y);
    h.driver().move(again->x, again->y - 10);
    h.driver().release(again->x, again->y - 10);
    h.waitForOverlay("warning");
    EXPECT_EQ(h.overlay(), "warning");
}

// Flung to the end of the list, the exchange's last offer takes 500 gold for 1000 silver; the
// silver block counts them. Back from the menu the list stands at the top again.
TEST(UnlockScreen, TheExchangeAtTheEndOfTheList) {
    GameHarness h;
    Globals& g = h.g();
    g.global_GoldCoins = 500;
    g.global_SilverCoins = 20;
    openUnlocking(h);
    EXPECT_FALSE(rowShown(h, "exchangeRow5"));
    for (int i = 0; i < 3; ++i) {
        h.driver().swipe(150, 300, 150, 120);
        waitForListAtRest(h, 1800);
    }
    EXPECT_TRUE(rowShown(h, "exchangeRow2"));
    EXPECT_TRUE(rowShown(h, "exchangeRow5"));
    h.shot("unlock_end_of_list");

    ASSERT_TRUE(h.driver().tapLabel("exchangeRow5"));
    h.waitForOverlay("warning", {.atLeastMs = 300});
    ASSERT_EQ(g.global_WarningType, "unlockextra_enoughmoney");
    EXPECT_EQ(g.global_coinExchangeSelectedID, 5);
    h.shot("unlock_exchange_confirm");
    ASSERT_TRUE(tapControl(h, "submenu_buttons_buy_coins"));
    h.waitForOverlay("");
    EXPECT_EQ(g.global_GoldCoins, 0);
    EXPECT_EQ(g.global_SilverCoins, 1020);
    EXPECT_NE(h.driver().findByLabel(silverCoinText(1020)), nullptr);

    // Not enough gold for the next offer.
    ASSERT_TRUE(h.driver().tapLabel("exchangeRow4"));
    h.waitForOverlay("warning");
    EXPECT_EQ(g.global_WarningType, "unlockextra_notenoughmoney");
    ASSERT_TRUE(tapControl(h, "submenu_buttons_OK"));
    h.waitForOverlay("");
    EXPECT_EQ(g.global_SilverCoins, 1020);

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    h.waitForScene("menu");
    EXPECT_EQ(h.scene(), "menu");
    openUnlocking(h);
    EXPECT_FALSE(rowShown(h, "exchangeRow5"));
    EXPECT_TRUE(h.driver().findByLabel("3 STAR GUEST TEAMS"));
}

// The special team reads as a surprise until its section opens.
TEST(UnlockScreen, TheSpecialTeamIsASurpriseUntilOffered) {
    std::vector<int> states(18, kGuestUnlocked);
    states[17] = kGuestNotOffered;
    StoredFolder folder(states);
    GameHarness h(folder.options());
    openUnlocking(h);
    for (int i = 0; i < 2; ++i) {
        h.driver().swipe(150, 300, 150, 220);
        waitForListAtRest(h, 1500);
    }
    h.driver().wait(600);
    ASSERT_TRUE(rowShown(h, "guestRow18"));
    EXPECT_TRUE(h.driver().findByLabel("A little surprise..."));
    h.shot("unlock_special_surprise");
}

// On a taller screen the panel and its rows move down by a third of the extra height and the
// main-menu button by two thirds; the save overlay's panel stays centred between the title
// strip and the footer.
TEST(UnlockScreen, ATallScreenSpreadsTheScreen) {
    testing_support::HarnessOptions options;
    options.windowWidth = 640, options.windowHeight = 1136;  // content 320 by 568
    GameHarness h(options);
    openUnlocking(h);
    const float extra = 568 - 480;
    engine::DisplayObject* menu = h.driver().findByLabel("submenu_buttons_main menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_NEAR(menu->y, 400 + 2 * extra / 3, 1e-3);
    engine::DisplayObject* header = h.driver().findByLabel("3 STAR GUEST TEAMS");
    ASSERT_NE(header, nullptr);
    const engine::Bounds box = header->contentBounds();
    EXPECT_NEAR((box.yMin + box.yMax) / 2, 198 + extra / 3 - 78 - 10, 1);
    h.shot("unlock_tall");
    h.g().global_DataSaveLoadType = "leagueLoad";
    h.game().openOverlay("data_save_load", 0);
    ASSERT_TRUE(h.waitUntil([&] { return h.overlay() == "data_save_load"; }));
    h.shot("saveload_tall");
}

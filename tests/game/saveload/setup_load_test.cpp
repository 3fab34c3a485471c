// A saved cup or league loaded from the event setup screen, as a player would: from the menu
// through the setup's load button and the overlay, on to the cup or league screen with the
// slot's settings, line-up and difficulties in the globals.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/save_loader.h"
#include "core/slot_files.h"
#include "tests/support/game_harness.h"
#include "tests/support/saved_events.h"

using testing_support::GameHarness;
using namespace velmora;

namespace {

// Height of the centred menu entry, tapped at x 160.
constexpr float kEntryY = 195;
// Comes to 438: 42 above the bottom edge of a stage 480 high.
constexpr float kSliderY = 480 - 42;

// The menu's slider icon centres the entry, a tap opens it.
void openFromMenu(GameHarness& h, int icon) {
    // Starting from a fresh menu lets the helper run whatever scene the game was in. A failed
    // ASSERT here ends only this helper, so the test checks the scene again after the call.
    h.game().changeScene("menu");
    h.waitForScene("menu", {.atLeastMs = 600});
    ASSERT_EQ(h.scene(), "menu");
    // Icons sit at sixths of the width: on a stage 320 wide, icon 3 is at 160 and icon 2 near 106.
    h.driver().tap(static_cast<float>(icon * h.g().width / 6), kSliderY);
    h.driver().tap(160, kEntryY);
    // The cup entry, icon 2, stops at the type choice first; the others go straight to the setup.
    h.waitForScene(icon == 2 ? "cuptype" : "leagueandcupsetup", {.atLeastMs = 600});
}

}  // namespace

// Each case writes one event into a slot file, starts a game on that folder and loads the slot by
// taps alone. The same event then supplies the expected globals, so a field lost in saving or
// loading shows up as a difference.
TEST(SetupLoad, ASavedEventIsLoadedFromTheSetupScreen) {
    const struct {
        const char* name;
        std::function<Globals()> event;
        EventKind kind;
        // Neither case uses slot 1, so a load that ignored the tapped slot and took the first
        // would be caught.
        int slot;
        const char* scene;
    } cases[] = {
        {"16-team cup with groups", [] { return testing_support::cupInProgress(16, true, 11); },
         EventKind::cup, 2, "cup"},
        {"8-team double league", [] { return testing_support::leagueInProgress(8, "double", 13, 40); },
         EventKind::league, 5, "league"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Globals event = c.event();
        const bool league = c.kind == EventKind::league;
        const auto folder = testing_support::makeTempDir("velmora_setupload");
        {
            // The storage is closed before the harness opens the same folder.
            engine::Storage storage(folder);
            storage.save(slotFileOf(c.kind), testing_support::slotImageWith(
                                                 league, eventSlotRecord(event, c.kind, c.slot), c.slot));
        }
        testing_support::HarnessOptions options;
        options.saveDir = folder;
        {
            // This scope ends the game before its save folder is removed.
            GameHarness h(options);
            Globals& g = h.g();
            openFromMenu(h, league ? 3 : 2);
            if (!league) {
                ASSERT_EQ(h.scene(), "cuptype");
                ASSERT_TRUE(h.driver().tapLabel("cup type european_v1"));
                h.waitForScene("leagueandcupsetup", {.atLeastMs = 600});
            }
            ASSERT_EQ(h.scene(), "leagueandcupsetup");
            ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load game"));
            h.waitForOverlay("data_save_load", {.atLeastMs = 300});
            ASSERT_EQ(h.overlay(), "data_save_load");
            ASSERT_TRUE(h.driver().tapLabel("SLOT #" + std::to_string(c.slot)));
            h.driver().wait(300);
            h.shot(std::string("saveload_from_setup_") + c.scene);
            // Same label as the setup's own button, but now pressed with the overlay up and a slot
            // chosen.
            ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load game"));
            h.waitForScene(c.scene);
            EXPECT_EQ(h.overlay(), "");
            EXPECT_EQ(h.scene(), c.scene);
            EXPECT_EQ(g.global_selectedSlotID, c.slot);
            EXPECT_EQ(g.globalNumberOfTeams, event.globalNumberOfTeams);
            EXPECT_EQ(g.globalGroupStage, event.globalGroupStage);
            EXPECT_EQ(g.globalExtras, event.globalExtras);
            EXPECT_EQ(g.globalPitch, event.globalPitch);
            EXPECT_EQ(g.globalTeamArray, event.globalTeamArray);
            EXPECT_EQ(g.globalPlayerDifficulty, event.globalPlayerDifficulty);
            // Round and round robin are compared for the league alone; "double" is what its event
            // was built with.
            if (league) {
                EXPECT_EQ(g.globalLeagueRound, event.globalLeagueRound);
                EXPECT_EQ(g.globalRoundRobin, "double");
            }
        }
        std::filesystem::remove_all(folder);
    }
}

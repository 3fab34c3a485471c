// A cup and a league saved from their own screens part-way through, and after a restart loaded
// from the setup screen into the same screen, with everything play goes on from as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/slot_files.h"
#include "tests/game/tournament/event_setup.h"
#include "tests/support/event_state.h"
#include "tests/support/game_harness.h"

using testing_support::GameHarness;
using namespace velmora;

namespace {

// Height of the menu entry tapped once the slider has been moved to the wanted icon.
constexpr float kEntryY = 195;
constexpr float kSliderAboveBottom = 42;

// Waits even when the label was not found, so the result tells only whether the tap landed;
// callers check the scene or overlay themselves.
bool press(GameHarness& h, const std::string& name) {
    const bool ok = h.driver().tapLabel(name);
    h.driver().wait(300);
    return ok;
}

}  // namespace

// Each case runs two harnesses one after the other over one save folder. The first plays and
// saves, the second starts with fresh globals, so whatever matches at the end must have come
// through the slot file.
TEST(EventScreensSave, SavedPartWayAndResumedAfterARestart) {
    const struct {
        const char* scene;
        int teams;
        bool groups;
        const char* roundRobin;
        int presses;  // of PLAY NEXT MATCH, every team the computer's
        // Counted in sixths of the screen width: 2 taps a third of the way across, 3 the middle.
        int menuIcon;
    } cases[] = {{"cup", 8, true, "single", 5, 2}, {"league", 4, false, "double", 4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        const bool cup = std::string(c.scene) == "cup";
        const EventKind kind = cup ? EventKind::cup : EventKind::league;
        const auto folder = testing_support::makeTempDir("velmora_eventsave");
        testing_support::HarnessOptions options;
        options.saveDir = folder;
        // Declared outside both blocks because the globals it is copied from go away with the
        // first harness.
        Globals saved;
        {
            GameHarness h(options);
            Globals& g = h.g();
            g.globalChallengeType = c.scene;
            g.globalGroupStage = c.groups;
            g.globalRoundRobin = c.roundRobin;
            tournament_test::setUpLineUp(g, tournament_test::firstTeams(c.teams), {});
            ASSERT_TRUE(h.open(c.scene));
            for (int i = 0; i < c.presses; ++i) ASSERT_TRUE(press(h, "submenu_buttons_play next match"));
            ASSERT_TRUE(press(h, "submenu_buttons_save game"));
            ASSERT_EQ(h.overlay(), "data_save_load");
            EXPECT_EQ(g.global_DataSaveLoadType, cup ? "cupSave" : "leagueSave");
            ASSERT_TRUE(press(h, "SLOT #3"));
            h.shot(std::string("saveload_from_") + c.scene);
            // The overlay's save control, over the screen's own button of the same image.
            ASSERT_TRUE(press(h, "submenu_buttons_save game"));
            EXPECT_EQ(h.overlay(), "");
            EXPECT_EQ(h.scene(), c.scene);
            // Copied only after the overlay has closed, so the comparison covers the state play
            // would have gone on from.
            saved = g;
            const auto file = h.game().storage().load(slotFileOf(kind));
            ASSERT_TRUE(file);
            EXPECT_TRUE(readEventSlot(*file, kind, 3));
        }
        {
            GameHarness h(options);
            Globals& g = h.g();
            ASSERT_TRUE(h.open("menu"));
            h.driver().tap(static_cast<float>(c.menuIcon * g.width / 6), g.height - kSliderAboveBottom);
            h.driver().tap(160, kEntryY);
            h.waitForScene(cup ? "cuptype" : "leagueandcupsetup", {.atLeastMs = 600});
            if (cup) {
                // The type chosen here decides which slot file is read, so it has to match the
                // kind saved above.
                ASSERT_TRUE(press(h, "cup type european_v1"));
            }
            h.waitForScene("leagueandcupsetup", {.atLeastMs = 600});
            ASSERT_EQ(h.scene(), "leagueandcupsetup");
            ASSERT_TRUE(press(h, "submenu_buttons_load game"));
            ASSERT_TRUE(press(h, "SLOT #3"));
            // Same label as two presses earlier, but now it is the overlay's control, acting on
            // the picked slot.
            ASSERT_TRUE(press(h, "submenu_buttons_load game"));
            ASSERT_TRUE(h.waitForScene(c.scene));
            // The request to continue must already be used up when the event screen is showing.
            EXPECT_FALSE(cup ? g.global_continueCupWithLoadedData : g.global_continueLeagueWithLoadedData);
            testing_support::expectSameEventState(g, saved, cup);
            h.shot(std::string("saveload_resumed_") + c.scene);
        }
        // Comes after both blocks, when no harness is using the folder any more.
        std::filesystem::remove_all(folder);
    }
}

// A league saved from its screen through the save overlay, the game restarted on the same save
// folder, the league loaded from the setup screen and played on; a damaged slot listed empty.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/save_loader.h"
#include "core/slot_files.h"
#include "tests/game/league/league_support.h"
#include "tests/support/event_state.h"
#include "tournament/league_schedule.h"

using namespace league_test;
using namespace velmora;

namespace {

constexpr float kEntryY = 195, kSliderAboveBottom = 42;

// What the screen shows that a resume must give back.
struct Shown {
    std::vector<int> table, managers;
    std::vector<std::string> tableArrows, managerArrows, managerPos;
    bool resultShown = false;
    std::string resultHome, resultAway, resultScore;
    bool over = false;
};

Shown shownOn(velmora::league& s, int n) {
    Shown out;
    out.table = s.table().shownTeams();
    out.managers = s.managers().shownTeams();
    for (int i = 1; i <= n; ++i) {
        out.tableArrows.push_back(s.table().shownArrow(i));
        out.managerArrows.push_back(s.managers().shownArrow(i));
        out.managerPos.push_back(s.managers().cell(i, LeagueManagerTable::Pos).text());
    }
    out.resultShown = s.resultBlock().isVisible;
    if (out.resultShown) {
        out.resultHome = s.resultBlock().homeName().text();
        out.resultAway = s.resultBlock().awayName().text();
        out.resultScore = s.resultBlock().homeScore().text() + ":" + s.resultBlock().awayScore().text();
    }
    out.over = s.leagueOver();
    return out;
}

// The resume ranks the managers afresh, so a league saved before its first round's end shows
// them in ranking order rather than line-up order, and shows their arrows at a round's end only.
void expectSameScreen(const Shown& a, const Shown& b, const Globals& g) {
    EXPECT_EQ(a.table, b.table);
    if (g.globalLeagueRound > 1) {
        EXPECT_EQ(a.managers, b.managers);
    }
    EXPECT_EQ(a.tableArrows, b.tableArrows);
    if (g.globalMatchesPlayedInTheRound == 0) {
        EXPECT_EQ(a.managerArrows, b.managerArrows);
    } else {
        EXPECT_EQ(b.managerArrows, std::vector<std::string>(a.managerArrows.size()));
    }
    EXPECT_EQ(a.managerPos, b.managerPos);
    EXPECT_EQ(a.resultShown, b.resultShown);
    EXPECT_EQ(a.resultHome, b.resultHome);
    EXPECT_EQ(a.resultAway, b.resultAway);
    EXPECT_EQ(a.resultScore, b.resultScore);
    EXPECT_EQ(a.over, b.over);
}

// One press of PLAY NEXT MATCH, a human's match played (quit) through the match scene.
void playNext(GameHarness& h, int humanSlot) {
    const LeagueFixture f = nextLeagueFixture(h.g());
    ASSERT_TRUE(press(h, "submenu_buttons_play next match"));
    if (f.slots.home == humanSlot || f.slots.away == humanSlot) {
        ASSERT_TRUE(playHandedMatch(h));
    }
}

void saveToSlot(GameHarness& h, int slot) {
    ASSERT_TRUE(press(h, "submenu_buttons_save game"));
    h.waitForOverlay("data_save_load", {.atLeastMs = 300});
    ASSERT_EQ(h.overlay(), "data_save_load");
    EXPECT_EQ(h.g().global_DataSaveLoadType, "leagueSave");
    ASSERT_TRUE(h.driver().tapLabel("SLOT #" + std::to_string(slot)));
    h.driver().wait(100);
    // The overlay's save control, drawn over the screen's own button of the same image.
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_save game"));
    h.waitForOverlay("", {.atLeastMs = 600});
    ASSERT_EQ(h.overlay(), "");
    EXPECT_EQ(h.scene(), "league");
}

// From the menu: the league's entry, the setup's load, the overlay's slot.
void openLoad(GameHarness& h) {
    h.game().changeScene("menu");
    h.waitForScene("menu", {.atLeastMs = 600});
    h.driver().tap(3 * h.g().width / 6, h.g().height - kSliderAboveBottom);
    h.driver().tap(160, kEntryY);
    h.waitForScene("leagueandcupsetup", {.atLeastMs = 600});
    ASSERT_EQ(h.scene(), "leagueandcupsetup");
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load game"));
    h.waitForOverlay("data_save_load", {.atLeastMs = 300});
    ASSERT_EQ(h.overlay(), "data_save_load");
}

void loadSlot(GameHarness& h, int slot) {
    openLoad(h);
    ASSERT_TRUE(h.driver().tapLabel("SLOT #" + std::to_string(slot)));
    h.driver().wait(100);
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load game"));
    ASSERT_TRUE(h.waitForScene("league"));
}

}  // namespace

// A 4-team double league with slot 2 human, saved before any match, mid-round, at a round's
// end and after its last match, each to a slot of its own; after a restart each is loaded,
// compared with what was saved and what the screen showed, and played on to the end.
TEST(LeagueSave, SavedAndResumedAfterARestart) {
    const auto folder = testing_support::makeTempDir("velmora_league_save");
    testing_support::HarnessOptions options;
    options.saveDir = folder;
    const int n = 4, matches = 12, human = 2;
    struct Point {
        int booked;  // matches booked when saved
        int slot;
    };
    const Point points[] = {{0, 1}, {3, 2}, {4, 3}, {12, 4}};
    std::map<int, Globals> saved;
    std::map<int, Shown> shown;
    {
        GameHarness h(options);
        ASSERT_TRUE(startLeagueFromMenu(h, n, "double", {human}));
        for (const Point& p : points) {
            while (h.g().globalMatchID <= p.booked) playNext(h, human);
            h.driver().wait(700);
            velmora::league* s = leagueScene(h);
            ASSERT_NE(s, nullptr);
            shown[p.slot] = shownOn(*s, n);
            saveToSlot(h, p.slot);
            saved.emplace(p.slot, h.g());
        }
        EXPECT_TRUE(leagueScene(h)->leagueOver());
    }
    for (const Point& p : points) {
        SCOPED_TRACE(p.booked);
        GameHarness h(options);
        loadSlot(h, p.slot);
        velmora::league* s = leagueScene(h);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(h.g().global_continueLeagueWithLoadedData);
        testing_support::expectSameEventState(saved.at(p.slot), h.g(), false);
        h.driver().wait(700);
        expectSameScreen(shown.at(p.slot), shownOn(*s, n), h.g());
        h.shot("league_resumed_after_" + std::to_string(p.booked));
        if (p.booked == 0) {
            EXPECT_FALSE(s->resultBlock().isVisible);
            for (int i = 1; i <= n; ++i) EXPECT_EQ(s->table().shownArrow(i), "");
        }
        EXPECT_EQ(s->playButton().isEnabled, p.booked < matches);
        while (h.g().globalMatchID <= matches && !s->leagueOver()) {
            playNext(h, human);
            s = leagueScene(h);
            ASSERT_NE(s, nullptr);
        }
        EXPECT_TRUE(s->leagueOver());
        EXPECT_EQ(h.g().globalLeagueRound, 6);
        for (int m = 1; m <= matches; ++m) EXPECT_TRUE(h.g().globalMatchResults.at(m).matchIsFinished) << m;
        EXPECT_EQ(h.g().globalTeamsData.at(slotTeam(h.g(), human)).M, 6);
    }
    std::filesystem::remove_all(folder);
}

// A league slot that fails the slot checks (here a 5-team league, which no schedule plays) is
// listed as empty and cannot be loaded; the good slot beside it loads.
TEST(LeagueSave, ADamagedSlotIsShownEmpty) {
    const auto folder = testing_support::makeTempDir("velmora_league_damaged");
    testing_support::HarnessOptions options;
    options.saveDir = folder;
    {
        GameHarness h(options);
        ASSERT_TRUE(startLeagueFromMenu(h, 4, "single", {}));
        press(h, "submenu_buttons_play next match");
        saveToSlot(h, 1);
        saveToSlot(h, 2);
    }
    {
        engine::Storage storage(folder);
        auto file = storage.load(slotFileOf(EventKind::league));
        ASSERT_TRUE(file);
        (*file)[1]["numberOfTeams"] = 5;
        ASSERT_TRUE(storage.save(slotFileOf(EventKind::league), *file));
    }
    GameHarness h(options);
    openLoad(h);
    ASSERT_TRUE(h.driver().tapLabel("SLOT #2"));
    h.driver().wait(100);
    EXPECT_NE(h.driver().findByLabel("E M P T Y  S L O T"), nullptr);
    h.shot("league_damaged_slot");
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load game"));
    h.driver().wait(600);  // long enough for a load that must not come
    EXPECT_EQ(h.overlay(), "data_save_load");
    EXPECT_EQ(h.scene(), "leagueandcupsetup");
    ASSERT_TRUE(h.driver().tapLabel("SLOT #1"));
    h.driver().wait(100);
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load game"));
    ASSERT_TRUE(h.waitForScene("league"));
    EXPECT_EQ(h.g().globalMatchID, 2);
    std::filesystem::remove_all(folder);
}

// A cup saved to a slot from its screen in the group stage and in the knockout stage (right
// after a shoot-out), the game started again on the same save folder, the slot loaded from the
// setup screen, the cup compared with the state saved and played on to its winner; a finished
// cup resumed with its play button dimmed; a damaged cup slot shown empty.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/save_loader.h"
#include "core/slot_files.h"
#include "tests/game/cup_screen/cup_driver.h"
#include "tests/support/event_state.h"

using namespace velmora;
using namespace cup_test;
using testing_support::HarnessOptions;

namespace {

// One save folder for every run of a test, removed at its end.
class SaveFolder {
public:
    SaveFolder() : dir_(testing_support::makeTempDir("velmora_cup_saves")) {}
    ~SaveFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::unique_ptr<GameHarness> start() const {
        HarnessOptions options;
        options.saveDir = dir_;
        return std::make_unique<GameHarness>(options);
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// SAVE GAME, a slot, and the overlay's own save control.
void saveToSlot(GameHarness& h, int slot) {
    ASSERT_TRUE(press(h, "submenu_buttons_save game"));
    h.waitForOverlay("data_save_load", {.atLeastMs = 100});
    ASSERT_EQ(h.overlay(), "data_save_load");
    ASSERT_TRUE(h.driver().tapLabel("SLOT #" + std::to_string(slot)));
    h.driver().wait(50);
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_save game"));  // the overlay's, on top
    h.waitForOverlay("", {.atLeastMs = 200});
    ASSERT_EQ(h.overlay(), "");
    ASSERT_EQ(h.scene(), "cup");
}

// From the menu to the setup's load, the slot and the overlay's load control, into the cup.
void loadFromSetup(GameHarness& h, int slot, bool worldCup = false) {
    openCupSetup(h, {8, true, worldCup});
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load game"));
    h.waitForOverlay("data_save_load", {.atLeastMs = 100});
    ASSERT_EQ(h.overlay(), "data_save_load");
    ASSERT_TRUE(h.driver().tapLabel("SLOT #" + std::to_string(slot)));
    h.driver().wait(50);
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load game"));  // the overlay's, on top
    ASSERT_TRUE(h.waitForScene("cup", {.maxMs = 3000}));
    h.driver().wait(400);
}

// The match scene's hand-back without the match: the result as played, then `cup`.
void handBack(GameHarness& h, int g1, int g2, int e1, int e2, int p1, int p2, int winner) {
    Globals& g = h.g();
    ASSERT_TRUE(h.waitForScene("play", {.maxMs = 3000}));
    g.globalGoalPlayer1 = g1, g.globalGoalPlayer2 = g2;
    g.globalGoalExtraTimePlayer1 = e1, g.globalGoalExtraTimePlayer2 = e2;
    g.globalGoalPenaltyShootOutPlayer1 = p1, g.globalGoalPenaltyShootOutPlayer2 = p2;
    g.globalPenaltyWinner = winner;
    g.globalCupStartVar = true;
    h.game().changeScene("cup");
    ASSERT_TRUE(h.waitForScene("cup", {.maxMs = 3000}));
    h.driver().wait(350);
}

// PLAY NEXT MATCH to the end; a human's match handed back as a 2:1 win for player 1.
void playToTheWinner(GameHarness& h) {
    Globals& g = h.g();
    for (int guard = 0; guard < 80 && !cupIsOver(g); ++guard) {
        const int before = g.globalMatchesPlayedInTheCup;
        ASSERT_TRUE(press(h, "submenu_buttons_play next match"));
        if (h.scene() != "cup" || h.game().scenes().busy()) handBack(h, 2, 1, 0, 0, 0, 0, 0);
        ASSERT_EQ(g.globalMatchesPlayedInTheCup, before + 1);
    }
    ASSERT_TRUE(cupIsOver(g));
    velmora::cup* cup = cupScene(h);
    ASSERT_NE(cup, nullptr);
    EXPECT_FALSE(cup->playButton().isEnabled);
    EXPECT_NE(getMatchWinner(g, 79), 100);
}

}  // namespace

// Saved in the group stage with another fixtures page on view, resumed after a restart: the
// same cup, the groups view on its first page, the last result shown, and played to the end.
TEST(CupSaveResume, InTheGroupStage) {
    SaveFolder folder;
    Globals saved = testing_support::startGlobals();
    {
        auto h = folder.start();
        velmora::cup* cup = enterCup(*h, 16, true, {2});
        ASSERT_NE(cup, nullptr);
        for (int i = 0; i < 13; ++i) {
            ASSERT_TRUE(press(*h, "submenu_buttons_play next match"));
            if (h->scene() != "cup" || h->game().scenes().busy()) handBack(*h, 1, 0, 0, 0, 0, 0, 0);
        }
        ASSERT_TRUE(press(*h, "submenu_buttons_fixtures results"));
        ASSERT_TRUE(press(*h, "penalty_buttons_right"));
        EXPECT_EQ(cup->currentFixturesPage(), 2);
        EXPECT_EQ(cup->fixturesPageOnView(), 2);
        saveToSlot(*h, 2);
        EXPECT_EQ(h->g().globalCurrentFixtureRound, 2);
        EXPECT_EQ(h->g().globalFixtureRoundToSee, 2);
        const engine::Json& record = h->g().global_SavedDataCupsArray[1];
        EXPECT_EQ(record["currentFixtureRound"], 2);
        EXPECT_EQ(record["fixtureRoundToSee"], 2);
        EXPECT_EQ(record["cupSlotIsEmpty"], false);
        saved = h->g();
    }
    auto h = folder.start();
    loadFromSetup(*h, 2);
    Globals& g = h->g();
    velmora::cup* cup = cupScene(*h);
    ASSERT_NE(cup, nullptr);
    EXPECT_FALSE(g.global_continueCupWithLoadedData);
    testing_support::expectSameEventState(saved, g, true);
    EXPECT_EQ(g.globalCurrentFixtureRound, 2);
    EXPECT_EQ(g.globalFixtureRoundToSee, 2);
    EXPECT_EQ(cup->currentFixturesPage(), 2);
    EXPECT_EQ(cup->viewOnDisplay(), "groups");
    EXPECT_EQ(cup->groupPageHeading().text(), "Groups A\u2013B");
    EXPECT_FALSE(g.globalTeamsData.at(g.globalTeamArray[2]).computer);
    const int last = currentCupPlan(g).playOrder[static_cast<std::size_t>(g.globalMatchesPlayedInTheCup - 1)];
    EXPECT_EQ(cup->resultBlock().stored(), cupLastMatchOf(g, last, 0));
    EXPECT_TRUE(cup->resultBlock().isVisible);
    expectViewAgrees(*h, *cup);
    ASSERT_TRUE(press(*h, "submenu_buttons_manager points"));
    expectViewAgrees(*h, *cup);
    h->shot("cup_resumed_group_stage");
    playToTheWinner(*h);
}

// Saved right after a quarter-final the human won on penalties, resumed after a restart with
// that result and its shoot-out on show, played on; then the finished cup saved and resumed
// with its play button dimmed and disabled.
TEST(CupSaveResume, InTheKnockoutStageAfterAShootOutAndWhenFinished) {
    SaveFolder folder;
    Globals saved = testing_support::startGlobals();
    int humanTeam = 0;
    {
        auto h = folder.start();
        velmora::cup* cup = enterCup(*h, 8, false, {1});
        ASSERT_NE(cup, nullptr);
        humanTeam = h->g().globalTeamArray[1];
        ASSERT_TRUE(press(*h, "submenu_buttons_play next match"));  // 73: the human at home
        handBack(*h, 1, 1, 0, 0, 4, 2, 1);
        EXPECT_EQ(h->g().globalWinnerID, humanTeam);
        EXPECT_TRUE(cup->resultBlock().homePen().isVisible);
        saveToSlot(*h, 5);
        saved = h->g();
    }
    {
        auto h = folder.start();
        loadFromSetup(*h, 5);
        Globals& g = h->g();
        velmora::cup* cup = cupScene(*h);
        ASSERT_NE(cup, nullptr);
        testing_support::expectSameEventState(saved, g, true);
        EXPECT_EQ(cup->viewOnDisplay(), "knockout");
        EXPECT_EQ(g.globalWinnerID, humanTeam);
        ResultBlock& block = cup->resultBlock();
        EXPECT_EQ(block.stored(), cupLastMatchOf(g, 73, humanTeam));
        EXPECT_TRUE(block.penalties().isVisible);
        EXPECT_EQ(block.homePenalties().text(), "4");
        EXPECT_EQ(block.awayPenalties().text(), "2");
        EXPECT_TRUE(block.homePen().isVisible);
        EXPECT_TRUE(cup->chart().pen(chartSlotOf(73, 1)).isVisible);
        EXPECT_EQ(g.globalMatchResults.at(77).homeTeamID, humanTeam);
        h->shot("cup_resumed_after_shootout");
        playToTheWinner(*h);
        saveToSlot(*h, 6);
        saved = h->g();
    }
    auto h = folder.start();
    loadFromSetup(*h, 6);
    velmora::cup* cup = cupScene(*h);
    ASSERT_NE(cup, nullptr);
    testing_support::expectSameEventState(saved, h->g(), true);
    EXPECT_FLOAT_EQ(cup->playButton().alpha, 0.2f);
    EXPECT_FALSE(cup->playButton().isEnabled);
    ASSERT_TRUE(press(*h, "submenu_buttons_play next match"));
    EXPECT_EQ(h->scene(), "cup");
    EXPECT_TRUE(cup->winner().trophy().isVisible);
    h->shot("cup_resumed_finished");
}

// A cup slot that fails the slot checks shows as empty in the setup's load and cannot be
// loaded; the good slot beside it still resumes.
TEST(CupSaveResume, ADamagedSlotIsShownEmpty) {
    SaveFolder folder;
    {
        auto h = folder.start();
        ASSERT_NE(enterCup(*h, 8, true), nullptr);
        playSimulated(*h, 3);
        saveToSlot(*h, 1);
        saveToSlot(*h, 2);
    }
    // Slot 2 damaged on disk: a match ID the plan never plays.
    {
        engine::Storage storage(folder.dir());
        auto file = storage.load(kCupsFile);
        ASSERT_TRUE(file);
        (*file)[1]["globalMatchID"] = 60;
        ASSERT_TRUE(storage.save(kCupsFile, *file));
    }
    auto h = folder.start();
    openCupSetup(*h, {8, true});
    ASSERT_TRUE(h->driver().tapLabel("submenu_buttons_load game"));
    h->waitForOverlay("data_save_load", {.atLeastMs = 100});
    ASSERT_EQ(h->overlay(), "data_save_load");
    ASSERT_TRUE(h->driver().tapLabel("SLOT #2"));
    h->driver().wait(50);
    EXPECT_NE(h->driver().findByLabel("E M P T Y  S L O T"), nullptr);
    auto* load = dynamic_cast<engine::Button*>(h->driver().findByLabel("submenu_buttons_load game"));
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->isEnabled);
    h->shot("cup_load_damaged_slot");
    ASSERT_TRUE(h->driver().tapLabel("submenu_buttons_load game"));
    h->driver().wait(300);  // long enough for a load that must not come
    EXPECT_EQ(h->overlay(), "data_save_load");
    EXPECT_EQ(h->scene(), "leagueandcupsetup");
    ASSERT_TRUE(h->driver().tapLabel("SLOT #1"));
    h->driver().wait(50);
    EXPECT_TRUE(load->isEnabled);
    ASSERT_TRUE(h->driver().tapLabel("submenu_buttons_load game"));
    ASSERT_TRUE(h->driver().waitUntil([&] { return h->scene() == "cup"; }, 3000));
    h->driver().wait(400);
    EXPECT_EQ(h->g().globalMatchesPlayedInTheCup, 3);
}

// A cup with groups opens on its first group page after a resume, even in its knockout stage;
// a return from its next match then shows the chart.
TEST(CupSaveResume, WithGroupsItOpensOnTheGroupsEvenInTheKnockoutStage) {
    SaveFolder folder;
    {
        auto h = folder.start();
        ASSERT_NE(enterCup(*h, 16, true), nullptr);
        playSimulated(*h, 25);
        ASSERT_EQ(h->g().globalCupRound, 6);
        saveToSlot(*h, 3);
    }
    auto h = folder.start();
    loadFromSetup(*h, 3);
    velmora::cup* cup = cupScene(*h);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->viewOnDisplay(), "groups");
    EXPECT_EQ(cup->groupPageOnView(), 0);
    EXPECT_EQ(cup->groupTable(0).heading().text(), "GROUP A");
    EXPECT_TRUE(cup->resultBlock().isVisible);
    EXPECT_EQ(cup->resultBlock().stored().roundType, "Knockout");
    // The quarter-final aims of the list.
    const ManagerPointsList& list = cup->managers();
    int labelled = 0;
    for (int row = 1; row <= 16; ++row) labelled += list.aimLook(row) == "SF";
    EXPECT_GT(labelled, 0);
    playToTheWinner(*h);
}

// Driven tests of team selection and the team picker, as a player would use them: from the
// menu through the setup, slots filled in the picker by scrolling and tapping, control and
// difficulty set, random draws through the question, and each mode started.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "core/save_loader.h"
#include "core/slot_files.h"
#include "engine/core/log.h"
#include "engine/display/text.h"
#include "engine/storage/storage.h"
#include "engine/widget/button.h"
#include "event/lineup.h"
#include "event/result_panel.h"
#include "event/slot_block.h"
#include "event/slot_window.h"
#include "tests/support/game_harness.h"

using testing_support::GameHarness;
using namespace velmora;

namespace {

// Where a list row stands on screen: the rows are placed inside the list's window.
engine::Vec2 at(const engine::DisplayObject* o) {
    return o->localToContent(0, 0);
}

constexpr float kEntryY = 195;
// The menu's quick slider, whose icons centre their entries.
constexpr float kSliderAboveBottom = 42;
constexpr float kToggleRight = 112, kDifficultyRight = 62;
// Inside the picker's box, clear of its rows' buttons only at the very edge: a drag here moves
// the list like any other.
constexpr float kPickerDragX = 30;

class TeamSelectionTest : public ::testing::Test {
protected:
    // From the menu as a player: the mode's entry, the setup's choices, team selection.
    void openTeamSelection(GameHarness& h, const std::string& mode,
                           const std::vector<std::pair<int, std::string>>& choices = {}) {
        h.game().changeScene("menu");
        h.waitForScene("menu", {.atLeastMs = 600});
        const int icon = mode == "friendly" ? 1 : mode == "league" ? 3 : 2;
        h.driver().tap(icon * h.g().width / 6, h.g().height - kSliderAboveBottom);
        h.driver().tap(160, kEntryY);
        h.waitForScene(mode == "cup" || mode == "worldcup" ? "cuptype" : "leagueandcupsetup",
                       {.atLeastMs = 600});
        if (mode == "cup" || mode == "worldcup") {
            ASSERT_EQ(h.scene(), "cuptype");
            ASSERT_TRUE(h.driver().tapLabel(mode == "cup" ? "cup type european_v1" : "cup type world_v1"));
            h.waitForScene("leagueandcupsetup", {.atLeastMs = 600});
        }
        ASSERT_EQ(h.scene(), "leagueandcupsetup");
        for (const auto& [row, label] : choices) tapChoice(h, row, label);
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_team selection"));
        h.waitForScene("teamselection", {.atLeastMs = 600});
        ASSERT_EQ(h.scene(), "teamselection");
    }

    // A choice on the setup screen by its row (1 to 4) and label.
    void tapChoice(GameHarness& h, int row, const std::string& label) {
        const float y = 104 + 72 * static_cast<float>(row - 1) + 10;
        engine::Button* hit = nullptr;
        findButton(*h.runtime().stage(), label, y, hit);
        if (hit) {
            h.driver().tap(hit->x, hit->y);
        } else {
            ADD_FAILURE() << "no choice " << label << " in row " << row;
        }
    }
    static void findButton(const engine::DisplayObject& o, const std::string& label, float y,
                           engine::Button*& hit) {
        if (o.isDead() || !o.isVisible) return;
        if (auto* b = dynamic_cast<const engine::Button*>(&o)) {
            if (b->getLabel() == label && std::abs(b->y - y) < 1) hit = const_cast<engine::Button*>(b);
            return;
        }
        if (auto* group = dynamic_cast<const engine::Group*>(&o))
            for (const auto& child : group->children()) findButton(*child, label, y, hit);
    }

    SlotBlock* block(GameHarness& h, int slot) {
        return dynamic_cast<SlotBlock*>(h.driver().findByLabel("slot_" + std::to_string(slot)));
    }
    void tapSlot(GameHarness& h, int slot) {
        SlotBlock* b = block(h, slot);
        ASSERT_NE(b, nullptr) << "slot " << slot << " is not shown";
        h.driver().tap(at(b).x, at(b).y);
        h.waitForOverlay("selectoneteam", {.atLeastMs = 500});
    }
    void tapToggle(GameHarness& h, int slot) {
        SlotBlock* b = block(h, slot);
        ASSERT_NE(b, nullptr);
        h.driver().tap(at(b).x + kToggleRight, at(b).y);
    }
    void tapDifficulty(GameHarness& h, int slot) {
        SlotBlock* b = block(h, slot);
        ASSERT_NE(b, nullptr);
        h.driver().tap(at(b).x + kDifficultyRight, at(b).y);
    }

    engine::DisplayObject* pickerRow(GameHarness& h, int id) {
        return h.driver().findByLabel("pickerRow_" + std::to_string(id));
    }
    // Flicks the picker's list up until the team's row stands well inside the box, then taps it.
    void pickTeam(GameHarness& h, int id) {
        ASSERT_EQ(h.overlay(), "selectoneteam");
        for (int flick = 0; flick < 60; ++flick) {
            engine::DisplayObject* row = pickerRow(h, id);
            if (row && at(row).y > 150 && at(row).y < 360) break;
            const bool down = row && at(row).y <= 150;
            h.driver().drag(kPickerDragX, down ? 200 : 330, kPickerDragX, down ? 260 : 270, 150);
            // The team's row, shown or not, moves with the list.
            const engine::DisplayObject* target =
                h.driver().findByLabel("pickerRow_" + std::to_string(id), {.includeHidden = true});
            ASSERT_NE(target, nullptr) << "team " << id;
            h.waitUntilStill(*target, {.atLeastMs = 1200});
        }
        engine::DisplayObject* row = pickerRow(h, id);
        ASSERT_NE(row, nullptr) << "team " << id << " never came into view";
        h.driver().tap(at(row).x, at(row).y);
        h.waitForOverlay("", {.atLeastMs = 500});
        EXPECT_EQ(h.overlay(), "");
    }
    void confirmRandomDraw(GameHarness& h) {
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_random teams"));
        h.waitForOverlay("warning", {.atLeastMs = 300});
        ASSERT_EQ(h.overlay(), "warning");
        // The question's confirm icon, drawn over the screen's own button of the same image.
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_random teams"));
        h.waitForOverlay("", {.atLeastMs = 300});
        ASSERT_EQ(h.overlay(), "");
    }
    static ResultPanel* findPanel(engine::DisplayObject& o) {
        if (auto* panel = dynamic_cast<ResultPanel*>(&o)) return panel;
        if (auto* group = dynamic_cast<engine::Group*>(&o))
            for (const auto& child : group->children())
                if (auto* found = findPanel(*child)) return found;
        return nullptr;
    }
    engine::Button* startButton(GameHarness& h, const std::string& image) {
        return dynamic_cast<engine::Button*>(h.driver().findByLabel(image));
    }
};

// A friendly from the menu: two teams picked by scrolling and tapping, slot 2 played by a
// human at "MEDIUM", started: the human team is player 1 against the computer.
TEST_F(TeamSelectionTest, AFriendlyIsSetUpPickedAndStarted) {
    GameHarness h;
    Globals& g = h.g();
    openTeamSelection(h, "friendly");
    EXPECT_EQ(g.globalNumberOfTeams, 2);
    engine::Button* play = startButton(h, "submenu_buttons_play match");
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->isEnabled);
    EXPECT_FLOAT_EQ(play->alpha, 0.2f);
    EXPECT_EQ(startButton(h, "submenu_buttons_start cup"), nullptr);

    tapSlot(h, 1);
    pickTeam(h, 12);
    EXPECT_EQ(g.globalTeamArray[1], 12);
    EXPECT_FALSE(play->isEnabled);
    tapSlot(h, 2);
    // The list reopens where it was left: team 12's row is still in view, greyed.
    engine::DisplayObject* taken = pickerRow(h, 12);
    ASSERT_NE(taken, nullptr);
    EXPECT_FLOAT_EQ(taken->alpha, 0.3f);
    pickTeam(h, 30);
    EXPECT_EQ(g.globalTeamArray[2], 30);
    EXPECT_TRUE(play->isEnabled);
    EXPECT_FLOAT_EQ(play->alpha, 1);

    tapToggle(h, 2);
    EXPECT_FALSE(g.globalTeamsData[30].computer);
    EXPECT_EQ(block(h, 2)->toggleState(), "PLAYER");
    tapDifficulty(h, 2);
    EXPECT_EQ(g.globalPlayerDifficulty[2], "MEDIUM");
    h.shot("teamselection_friendly_ready");

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_play match"));
    h.waitForScene("play");
    EXPECT_EQ(h.scene(), "play");
    EXPECT_EQ(g.globalHomeTeam, 30);
    EXPECT_EQ(g.globalAwayTeam, 12);
    EXPECT_TRUE(g.globalIsAgainstCPU);
    EXPECT_TRUE(g.globalSwappedPair);
    EXPECT_EQ(g.globalPlayerDifficulty[2], "MEDIUM");
    EXPECT_EQ(g.globalTeamsData[30].position, 2);
}

// Two computer teams play no match: the result is drawn and shown here, anew at every start.
TEST_F(TeamSelectionTest, AComputerOnlyFriendlyIsSimulatedHereEachTime) {
    GameHarness h;
    Globals& g = h.g();
    openTeamSelection(h, "friendly", {{1, "ON"}, {2, "ON"}});
    confirmRandomDraw(h);
    std::vector<std::array<int, 6>> results;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_play match"));
        h.driver().wait(600);  // long enough for a match that must not open
        EXPECT_EQ(h.scene(), "teamselection");
        const std::string home = g.globalTeamsData[g.globalTeamArray[1]].shortName;
        ASSERT_NE(h.driver().findByLabel(home), nullptr) << "the result panel names the home team";
        results.push_back({g.globalGoalPlayer1, g.globalGoalPlayer2, g.globalGoalExtraTimePlayer1,
                           g.globalGoalExtraTimePlayer2, g.globalGoalPenaltyShootOutPlayer1,
                           g.globalGoalPenaltyShootOutPlayer2});
        h.shot("teamselection_simulated_" + std::to_string(round + 1));
    }
    EXPECT_NE(results[0], results[1]);   // each start draws a new result
    EXPECT_EQ(g.global_SilverCoins, 0);  // a simulated match earns nothing

    // The longest line the panel shows: level after extra time, decided by the shoot-out.
    auto* panel = findPanel(*h.runtime().stage());
    ASSERT_NE(panel, nullptr);
    g.globalGoalPlayer1 = g.globalGoalPlayer2 = 3;
    g.globalGoalExtraTimePlayer1 = g.globalGoalExtraTimePlayer2 = 1;
    g.globalGoalPenaltyShootOutPlayer1 = 7;
    g.globalGoalPenaltyShootOutPlayer2 = 8;
    panel->showSimulatedResult();
    EXPECT_NE(h.driver().findByLabel("(3)    4"), nullptr);
    EXPECT_NE(h.driver().findByLabel("PENALTIES"), nullptr);
    h.shot("teamselection_simulated_shootout");
}

// The simulated result's line, names, scores and colon, is drawn at one size with each part
// clear of the next and of the flags, for the widest short names and the longest scores after
// extra time, at both screen heights.
TEST_F(TeamSelectionTest, TheSimulatedResultLineFitsAtOneSize) {
    for (int windowHeight : {960, 1136}) {
        SCOPED_TRACE(windowHeight);
        testing_support::HarnessOptions options;
        options.windowHeight = windowHeight;
        GameHarness h(options);
        Globals& g = h.g();
        openTeamSelection(h, "friendly");
        confirmRandomDraw(h);
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_play match"));
        h.driver().wait(600);
        auto* panel = findPanel(*h.runtime().stage());
        ASSERT_NE(panel, nullptr);
        // The friendly's settings, read when the result is shown.
        g.globalIsThereExtraTime = g.globalIsTherePenaltyShootout = true;
        // The two widest short names in our font.
        std::vector<std::pair<float, int>> widths;
        for (const auto& [id, team] : g.globalTeamsData)
            widths.push_back({engine::Text(team.shortName, g.myFont2, 16).width(), id});
        std::sort(widths.rbegin(), widths.rend());
        g.globalHomeTeam = widths[0].second;
        g.globalAwayTeam = widths[1].second;
        const struct {
            const char* name;
            int goals1, goals2, extra1, extra2;
            const char* homeScore;
        } cases[] = {
            {"regular time", 2, 1, 0, 0, "2"},
            {"after extra time", 3, 3, 1, 0, "(3)    4"},
            {"the longest scores", 7, 7, 2, 2, "(7)    9"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            g.globalGoalPlayer1 = c.goals1;
            g.globalGoalPlayer2 = c.goals2;
            g.globalGoalExtraTimePlayer1 = c.extra1;
            g.globalGoalExtraTimePlayer2 = c.extra2;
            panel->showSimulatedResult();
            ASSERT_EQ(panel->homeScore().text(), c.homeScore);
            const engine::DisplayObject* line[] = {
                &panel->homeFrame(), &panel->homeName(), &panel->homeScore(), &panel->colon(),
                &panel->awayScore(), &panel->awayName(), &panel->awayFrame()};
            for (std::size_t i = 1; i + 1 < std::size(line); ++i) {
                EXPECT_FLOAT_EQ(line[i]->xScale, panel->colon().xScale) << i;
                EXPECT_FLOAT_EQ(line[i]->yScale, panel->colon().xScale) << i;
            }
            for (std::size_t i = 0; i + 1 < std::size(line); ++i)
                EXPECT_LE(line[i]->contentBounds().xMax + 2, line[i + 1]->contentBounds().xMin) << i;
            EXPECT_GE(panel->colon().xScale, 0.8f) << "the line stays readable";
            h.shot("teamselection_result_line_" + std::to_string(windowHeight) + "_" +
                   std::to_string(c.goals1) + std::to_string(c.extra1));
        }
    }
}

// A 16-team league drawn at random through the question, slot 3 human at "HARD", started:
// the league stand-in gets the whole line-up with control, difficulties and positions.
TEST_F(TeamSelectionTest, ASixteenTeamLeagueIsDrawnAndStarted) {
    GameHarness h;
    Globals& g = h.g();
    openTeamSelection(h, "league", {{1, "16"}});
    ASSERT_EQ(g.globalNumberOfTeams, 16);
    confirmRandomDraw(h);
    EXPECT_EQ(g.globalNumberOfSelectedTeams, 16);
    tapToggle(h, 3);
    tapDifficulty(h, 3);
    tapDifficulty(h, 3);
    EXPECT_EQ(g.globalPlayerDifficulty[3], "HARD");
    h.shot("teamselection_league_16");
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_start league"));
    h.waitForScene("league");
    EXPECT_EQ(h.scene(), "league");
    std::set<int> seen;
    for (int k = 1; k <= 16; ++k) {
        const int id = g.globalTeamArray[k];
        ASSERT_GE(id, 1);
        ASSERT_LE(id, 54);
        EXPECT_TRUE(seen.insert(id).second);
        const teamRecord& t = g.globalTeamsData[id];
        EXPECT_EQ(t.computer, k != 3) << k;
        EXPECT_EQ(t.position, k);
        EXPECT_EQ(t.managerPosition, k);
        EXPECT_EQ(t.prevPosition, k);
        EXPECT_EQ(t.prevManagerPosition, k);
        EXPECT_EQ(g.globalPlayerDifficulty[k], k == 3 ? "HARD" : "EASY");
    }
    EXPECT_EQ(g.globalNumberOfEventRounds, 15);
}

// A 16-team cup with its group stage, drawn at random: four group headers over their rows,
// and the cup stand-in reached with the line-up.
TEST_F(TeamSelectionTest, ASixteenTeamCupWithGroupsIsDrawnAndStarted) {
    GameHarness h;
    Globals& g = h.g();
    openTeamSelection(h, "cup", {{1, "16"}, {2, "ON"}});
    confirmRandomDraw(h);
    engine::DisplayObject* header = h.driver().findByLabel("GROUP A");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(h.driver().findByLabel("GROUP E"), nullptr);  // no fifth group in 16 teams
    EXPECT_LT(header->contentBounds().yMax, block(h, 1)->contentBounds().yMin);
    h.shot("teamselection_cup_groups");
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_start cup"));
    h.waitForScene("cup");
    EXPECT_EQ(h.scene(), "cup");
    EXPECT_TRUE(lineUpFull(g));
    EXPECT_TRUE(g.globalGroupStage);
    EXPECT_EQ(g.globalNumberOfEventRounds, 6);
    // The cup screen has set the group places since; the manager places stay the slots.
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(g.globalTeamsData[g.globalTeamArray[k]].managerPosition, k);
}

// The world cup opens with its 32 preset teams, every slot a computer slot, start enabled and
// no draw, load or save; after a friendly with a human slot 1, slot 1 is a computer slot.
TEST_F(TeamSelectionTest, TheWorldCupOpensWithItsPreset) {
    GameHarness h;
    Globals& g = h.g();
    openTeamSelection(h, "friendly");
    tapSlot(h, 1);
    pickTeam(h, 43);
    tapToggle(h, 1);
    ASSERT_FALSE(g.globalTeamsData[43].computer);

    openTeamSelection(h, "worldcup");
    for (std::size_t i = 0; i < kWorldCupPreset.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        EXPECT_EQ(g.globalTeamArray[slot], kWorldCupPreset[i]);
        EXPECT_TRUE(g.globalTeamsData[kWorldCupPreset[i]].computer);
    }
    SlotBlock* first = block(h, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->toggleState(), "CPU");
    EXPECT_FALSE(first->difficulty().isVisible);
    engine::Button* start = startButton(h, "submenu_buttons_start cup");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isEnabled);
    for (const char* hidden :
         {"submenu_buttons_random teams", "submenu_buttons_load teamlist", "submenu_buttons_save teamlist"})
        EXPECT_EQ(h.driver().findByLabel(hidden), nullptr) << hidden;
    EXPECT_NE(h.driver().findByLabel("GROUP A"), nullptr);
    h.shot("teamselection_worldcup");

    // A world-cup-only team picked into a slot is greyed in the next opening: its mark sits
    // three rows up.
    tapSlot(h, 4);
    pickTeam(h, 1);
    EXPECT_FALSE(isTaken(g, 76));
    tapSlot(h, 1);
    pickTeam(h, 76);
    EXPECT_TRUE(g.globalTeamSelected[73]);
    tapSlot(h, 2);
    engine::DisplayObject* row = pickerRow(h, 76);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->alpha, 0.3f);
    h.shot("selectoneteam_worldcup");
    ASSERT_TRUE(h.driver().tapLabel("CANCEL"));
    h.waitForOverlay("");
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_start cup"));
    h.waitForScene("cup");
    EXPECT_EQ(h.scene(), "cup");
}

// Replacing the team of a human slot: the new team is human at the slot's difficulty, the old
// one a computer team offered again; replacing in a full line-up keeps start enabled.
TEST_F(TeamSelectionTest, ReplacingAHumanSlotsTeam) {
    GameHarness h;
    Globals& g = h.g();
    openTeamSelection(h, "friendly");
    tapSlot(h, 1);
    pickTeam(h, 5);
    tapSlot(h, 2);
    pickTeam(h, 6);
    tapToggle(h, 1);
    tapDifficulty(h, 1);
    tapSlot(h, 1);
    pickTeam(h, 7);
    EXPECT_FALSE(g.globalTeamsData[7].computer);
    EXPECT_TRUE(g.globalTeamsData[5].computer);
    EXPECT_EQ(g.globalPlayerDifficulty[1], "MEDIUM");
    EXPECT_EQ(block(h, 1)->toggleState(), "PLAYER");
    EXPECT_TRUE(block(h, 1)->difficulty().isVisible);
    EXPECT_TRUE(startButton(h, "submenu_buttons_play match")->isEnabled);
    EXPECT_EQ(g.globalNumberOfSelectedTeams, 2);
    tapSlot(h, 2);
    engine::DisplayObject* freed = pickerRow(h, 5);
    ASSERT_NE(freed, nullptr);
    EXPECT_FLOAT_EQ(freed->alpha, 1);
    EXPECT_FLOAT_EQ(pickerRow(h, 7)->alpha, 0.3f);
    ASSERT_TRUE(h.driver().tapLabel("CANCEL"));
    h.waitForOverlay("");
    EXPECT_EQ(g.globalTeamArray[2], 6);  // CANCEL changes nothing
}

// A press on a slot stays a tap up to 10 units of travel; in a friendly every press is a tap.
TEST_F(TeamSelectionTest, APressOnASlotIsATapOrAScroll) {
    const struct {
        const char* mode;
        float travel;
        bool opens;
    } cases[] = {{"league", 10, true}, {"league", 10.5f, false}, {"friendly", 120, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.travel));
        GameHarness h;
        openTeamSelection(h, c.mode);
        SlotBlock* b = block(h, 1);
        ASSERT_NE(b, nullptr);
        const float x = at(b).x, y = at(b).y;
        h.driver().press(x, y);
        h.driver().move(x, y + c.travel);
        h.driver().release(x, y + c.travel);
        h.driver().wait(500);  // long enough for a picker that must not open
        EXPECT_EQ(h.overlay(), c.opens ? "selectoneteam" : "");
    }
}

// A second slot tapped while the picker is opening does nothing: the picked team goes to the
// first slot tapped.
TEST_F(TeamSelectionTest, ASecondTapWhileThePickerOpensDoesNothing) {
    GameHarness h;
    Globals& g = h.g();
    openTeamSelection(h, "league");
    SlotBlock* first = block(h, 1);
    SlotBlock* second = block(h, 2);
    h.driver().tap(at(first).x, at(first).y);
    h.driver().tap(at(second).x, at(second).y);
    h.waitForOverlay("selectoneteam");
    pickTeam(h, 3);
    EXPECT_EQ(g.globalTeamArray[1], 3);
    EXPECT_EQ(g.globalTeamArray[2], 0);
}

// The slot list of 8 and 32 slots scrolls by flinging and by its slider; 2 and 4 slots fit the
// box and never move.
TEST_F(TeamSelectionTest, TheSlotListScrollsWhenItDoesNotFit) {
    const struct {
        const char* mode;
        std::vector<std::pair<int, std::string>> choices;
        int slots;
        double limit;
    } cases[] = {
        {"friendly", {}, 2, 0},
        {"league", {{1, "4"}}, 4, 0},
        {"league", {{1, "8"}}, 8, 210},
        {"cup", {{1, "32"}, {2, "OFF"}}, 32, 1459},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots);
        GameHarness h;
        openTeamSelection(h, c.mode, c.choices);
        ASSERT_EQ(h.g().globalNumberOfTeams, c.slots);
        confirmRandomDraw(h);
        const float firstY = at(block(h, 1)).y;
        const bool slider = c.limit > 0;
        // The slider stands 14 inside the box's right edge, the rows 8 left of centre with it.
        EXPECT_FLOAT_EQ(at(block(h, 1)).x, slider ? 152 : 160);
        h.driver().drag(40, 300, 40, 200, 150);
        h.driver().wait(2000);  // long enough for a list that fits to move if it were to
        SlotBlock* first = block(h, 1);
        if (!slider) {
            ASSERT_NE(first, nullptr);
            EXPECT_FLOAT_EQ(at(first).y, firstY);
            h.shot("teamselection_" + std::to_string(c.slots));
            continue;
        }
        EXPECT_TRUE(first == nullptr || at(first).y < firstY);
        h.shot("teamselection_" + std::to_string(c.slots) + "_flung");
        // The knob dragged to the bottom of its rail shows the last slot, 153 to 156 below the
        // top line, and the list stays there once it is let go.
        const float railX = 160 + 150 - 14, boxCentre = 198;
        h.driver().press(railX, boxCentre);
        h.driver().move(railX, boxCentre + 200);
        h.driver().release(railX, boxCentre + 200);
        h.driver().wait(500);  // long enough for the list to move off if it were to
        SlotBlock* last = block(h, c.slots);
        ASSERT_NE(last, nullptr);
        EXPECT_NEAR(at(last).y - (boxCentre - 78), 154.5, 1.6);
        if (c.slots == 32) h.shot("teamselection_32_end");
    }
}

// A team list saved from a drawn line-up, and after a restart loaded through the save overlay
// into a new line-up: the new teams take the slots' control and difficulty.
TEST_F(TeamSelectionTest, ATeamListSavedAndLoadedAfterARestartTakesTheSlotSettings) {
    const auto folder = testing_support::makeTempDir("velmora_teamlist");
    testing_support::HarnessOptions options;
    options.saveDir = folder;
    std::array<int, 4> saved{};
    {
        GameHarness h(options);
        Globals& g = h.g();
        openTeamSelection(h, "league", {{1, "4"}});
        confirmRandomDraw(h);
        for (int k = 1; k <= 4; ++k) saved[static_cast<std::size_t>(k - 1)] = g.globalTeamArray[k];
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_save teamlist"));
        h.waitForOverlay("data_save_load", {.atLeastMs = 300});
        EXPECT_EQ(g.global_DataSaveLoadType, "teamSave");
        ASSERT_EQ(h.overlay(), "data_save_load");
        ASSERT_TRUE(h.driver().tapLabel("SLOT #2"));
        h.shot("teamselection_save_teamlist");
        // The overlay's save control, drawn over the screen's own button of the same image.
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_save teamlist"));
        h.waitForOverlay("");
        EXPECT_EQ(h.overlay(), "");
        EXPECT_EQ(h.scene(), "teamselection");
        engine::Json lists = defaultTeamLists();
        lists[1][1] = saved;
        EXPECT_EQ(h.game().storage().load(kTeamListsFile), lists);
    }
    {
        GameHarness h(options);
        Globals& g = h.g();
        openTeamSelection(h, "league", {{1, "4"}});
        tapSlot(h, 2);
        pickTeam(h, 9);
        tapToggle(h, 2);
        tapDifficulty(h, 2);
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load teamlist"));
        h.waitForOverlay("data_save_load", {.atLeastMs = 300});
        EXPECT_EQ(g.global_DataSaveLoadType, "teamLoad");
        ASSERT_EQ(h.overlay(), "data_save_load");
        ASSERT_TRUE(h.driver().tapLabel("SLOT #2"));
        h.shot("teamselection_load_teamlist");
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load teamlist"));
        h.waitForOverlay("", {.atLeastMs = 300});
        EXPECT_EQ(h.overlay(), "");
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(g.globalTeamArray[k], saved[static_cast<std::size_t>(k - 1)]) << k;
            EXPECT_EQ(block(h, k)->teamId(), saved[static_cast<std::size_t>(k - 1)]) << k;
            EXPECT_EQ(g.globalTeamsData[saved[static_cast<std::size_t>(k - 1)]].computer, k != 2) << k;
        }
        EXPECT_EQ(g.globalPlayerDifficulty[2], "MEDIUM");
        if (std::find(saved.begin(), saved.end(), 9) == saved.end()) {
            EXPECT_TRUE(g.globalTeamsData[9].computer);  // left the line-up
        }
        EXPECT_EQ(block(h, 2)->toggleState(), "PLAYER");
        EXPECT_TRUE(startButton(h, "submenu_buttons_start league")->isEnabled);
        h.shot("teamselection_loaded_teamlist");
    }
    std::filesystem::remove_all(folder);
}

// A team list that cannot be written (a folder stands in the file's place) is told in the
// message overlay over team selection; the slot keeps the list it held before, in file, image
// and preview.
TEST_F(TeamSelectionTest, ATeamListThatCannotBeSavedIsToldAndTheSlotKeepsItsList) {
    GameHarness h;
    Globals& g = h.g();
    const std::vector<int> old = {1, 2, 3, 4};
    g.global_SavedDataTeamsArray[1][1] = old;
    ASSERT_TRUE(h.game().storage().save(kTeamListsFile, g.global_SavedDataTeamsArray));
    const engine::Json image = g.global_SavedDataTeamsArray;
    openTeamSelection(h, "league", {{1, "4"}});
    confirmRandomDraw(h);
    std::filesystem::remove(h.saveDir() / kTeamListsFile);
    std::filesystem::create_directory(h.saveDir() / kTeamListsFile);

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_save teamlist"));
    h.waitForOverlay("data_save_load", {.atLeastMs = 300});
    ASSERT_EQ(h.overlay(), "data_save_load");
    ASSERT_TRUE(h.driver().tapLabel("SLOT #2"));
    h.driver().wait(100);
    {
        engine::LogCapture log;
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_save teamlist"));
        ASSERT_TRUE(h.waitUntil([&] { return h.overlay() == "warning"; }));
        h.driver().wait(300);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "team list 2 keeps its old contents"));
    }
    EXPECT_EQ(g.global_WarningType, "slotsave_notsaved");
    EXPECT_EQ(h.scene(), "teamselection");
    EXPECT_TRUE(h.driver().findByLabel("The slot could not be saved!"));
    EXPECT_TRUE(h.driver().findByLabel("It keeps what it held before."));
    h.shot("teamselection_teamlist_not_saved");
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_OK"));
    h.waitForOverlay("", {.atLeastMs = 300});
    EXPECT_EQ(h.overlay(), "");
    EXPECT_EQ(g.global_SavedDataTeamsArray, image);
    EXPECT_TRUE(std::filesystem::is_directory(h.saveDir() / kTeamListsFile));

    // Opened again, the slot shows the list it still holds.
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_save teamlist"));
    h.waitForOverlay("data_save_load", {.atLeastMs = 300});
    ASSERT_EQ(h.overlay(), "data_save_load");
    ASSERT_TRUE(h.driver().tapLabel("SLOT #2"));
    h.driver().wait(100);
    EXPECT_EQ(h.driver().findByLabel(kEmptySlotText), nullptr);
    for (int id : old) EXPECT_NE(h.driver().findByLabel(g.globalTeamsData.at(id).shortName2), nullptr) << id;
    h.shot("teamselection_teamlist_after_failed_save");
}

// A saved list that holds a guest team still locked counts as a bad slot: shown empty and not
// loadable, like one with an unknown team, though it stays in the file for when the team is
// unlocked. A list of offered teams beside it loads.
TEST_F(TeamSelectionTest, ATeamListWithALockedGuestTeamCannotBeLoaded) {
    const auto folder = testing_support::makeTempDir("velmora_lockedlist");
    {
        engine::Storage storage(folder);
        Globals start = testing_support::startGlobals();
        const auto& order = start.global_guestTeamsAlphabeticalAndStrengthOrder;
        engine::Json base = defaultBaseData();
        base["GGTU"][static_cast<std::size_t>(std::find(order.begin(), order.end(), 57) - order.begin())] = 1;
        base["GNOGTU"] = 17;
        engine::Json lists = defaultTeamLists();
        lists[0][0] = {57, 3};
        lists[0][1] = {5, 3};
        ASSERT_TRUE(storage.save(kFirstRunMarkerFile, engine::Json::array()));
        ASSERT_TRUE(storage.save(kBaseFile, base));
        ASSERT_TRUE(storage.save(kTeamListsFile, lists));
        ASSERT_TRUE(storage.save(kTermsFile, engine::Json::array({"accepted"})));
    }
    testing_support::HarnessOptions options;
    options.saveDir = folder;
    {
        GameHarness h(options);
        Globals& g = h.g();
        openTeamSelection(h, "friendly");
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load teamlist"));
        h.waitForOverlay("data_save_load", {.atLeastMs = 300});
        ASSERT_EQ(h.overlay(), "data_save_load");
        auto* load = dynamic_cast<engine::Button*>(h.driver().findByLabel("submenu_buttons_load teamlist"));
        ASSERT_NE(load, nullptr);
        ASSERT_TRUE(h.driver().tapLabel("SLOT #1"));
        h.driver().wait(100);
        EXPECT_NE(h.driver().findByLabel(kEmptySlotText), nullptr);
        EXPECT_FALSE(load->isEnabled);
        h.shot("teamselection_load_locked_guest");
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load teamlist"));
        h.driver().wait(300);  // long enough for a load that must not come
        EXPECT_EQ(h.overlay(), "data_save_load") << "a slot shown empty loads nothing";
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_cancel"));
        h.waitForOverlay("");
        EXPECT_EQ(g.globalTeamArray[1], 0);
        EXPECT_FALSE(startButton(h, "submenu_buttons_play match")->isEnabled);
        EXPECT_EQ(g.global_SavedDataTeamsArray[0][0], engine::Json({57, 3}));

        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load teamlist"));
        h.waitForOverlay("data_save_load");
        ASSERT_TRUE(h.driver().tapLabel("SLOT #2"));
        h.driver().wait(100);
        // The overlay is built afresh at each opening.
        load = dynamic_cast<engine::Button*>(h.driver().findByLabel("submenu_buttons_load teamlist"));
        ASSERT_NE(load, nullptr);
        EXPECT_TRUE(load->isEnabled);
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_load teamlist"));
        h.waitForOverlay("");
        EXPECT_EQ(h.overlay(), "");
        EXPECT_EQ(g.globalTeamArray[1], 5);
        EXPECT_EQ(g.globalTeamArray[2], 3);
        EXPECT_TRUE(startButton(h, "submenu_buttons_play match")->isEnabled);
    }
    std::filesystem::remove_all(folder);
}

// On a taller screen the list box and its rows move down by a third of the extra height and
// the buttons by two thirds; the picker keeps its place under the title.
TEST_F(TeamSelectionTest, ATallScreenSpreadsTheScreen) {
    testing_support::HarnessOptions options;
    options.windowWidth = 640, options.windowHeight = 1136;  // content 320 by 568
    GameHarness h(options);
    openTeamSelection(h, "league");
    const float extra = 568 - 480;
    EXPECT_NEAR(at(block(h, 1)).y, 120 + extra / 3, 1e-3);
    engine::DisplayObject* menu = h.driver().findByLabel("submenu_buttons_main menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_NEAR(menu->y, 437 + 2 * extra / 3, 1e-3);
    h.shot("teamselection_tall");
    tapSlot(h, 1);
    ASSERT_NE(pickerRow(h, 1), nullptr);
    EXPECT_NEAR(at(pickerRow(h, 1)).y, 153, 1e-3);
    h.shot("selectoneteam_tall");
}

}  // namespace

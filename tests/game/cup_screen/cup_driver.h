#pragma once
// Driving the cup screen as a player: a cup started from the main menu (cup type, setup, team
// selection's random draw), its buttons pressed by their image names, and what it shows read
// back from the scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/widget/button.h"
#include "tests/support/game_harness.h"
#include "tournament/cup.h"
#include "tournament/cup_plan.h"

namespace cup_test {

using testing_support::GameHarness;

struct CupFormat {
    int teams = 8;
    bool groups = true;
    bool worldCup = false;
    const char* name = "8 with groups";
};

inline std::ostream& operator<<(std::ostream& os, const CupFormat& f) {
    return os << f.name;
}

constexpr float kEntryY = 195;
constexpr float kSliderAboveBottom = 42;

// A setup choice by its row (1 to 4 from the top) and label.
inline bool tapSetupChoice(GameHarness& h, int row, const std::string& label) {
    const float y = 104 + 72 * static_cast<float>(row - 1) + 10 + h.g().global_extraVerticalPixels / 3;
    engine::Button* hit = nullptr;
    std::function<void(const engine::DisplayObject&)> find = [&](const engine::DisplayObject& o) {
        if (o.isDead() || !o.isVisible) return;
        if (auto* b = dynamic_cast<const engine::Button*>(&o)) {
            if (b->getLabel() == label && std::abs(b->y - y) < 1) hit = const_cast<engine::Button*>(b);
            return;
        }
        if (auto* group = dynamic_cast<const engine::Group*>(&o))
            for (const auto& child : group->children()) find(*child);
    };
    find(*h.runtime().stage());
    if (hit) h.driver().tap(hit->x, hit->y);
    return hit != nullptr;
}

// From the main menu to the setup screen of a cup of the format's type.
inline void openCupSetup(GameHarness& h, const CupFormat& f) {
    ASSERT_TRUE(h.driver().open("menu"));
    h.driver().tap(2 * h.g().width / 6, h.g().height - kSliderAboveBottom);
    h.driver().tap(h.g().centreX, kEntryY);
    h.waitForScene("cuptype", {.atLeastMs = 600});
    ASSERT_EQ(h.scene(), "cuptype");
    ASSERT_TRUE(h.driver().tapLabel(f.worldCup ? "cup type world_v1" : "cup type european_v1"));
    h.waitForScene("leagueandcupsetup", {.atLeastMs = 600});
    ASSERT_EQ(h.scene(), "leagueandcupsetup");
    if (!f.worldCup) {
        ASSERT_TRUE(tapSetupChoice(h, 1, std::to_string(f.teams)));
        ASSERT_TRUE(tapSetupChoice(h, 2, f.groups ? "ON" : "OFF"));
    }
}

// From the main menu through the setup and team selection's random draw (all computer teams
// but the given slots, made human by their toggles) to the cup screen.
inline void startCupFromMenu(GameHarness& h, const CupFormat& f, const std::set<int>& humans = {}) {
    openCupSetup(h, f);
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_team selection"));
    h.waitForScene("teamselection", {.atLeastMs = 600});
    ASSERT_EQ(h.scene(), "teamselection");
    if (!f.worldCup) {
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_random teams"));
        h.waitForOverlay("warning", {.atLeastMs = 300});
        ASSERT_EQ(h.overlay(), "warning");
        ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_random teams"));
        h.waitForOverlay("", {.atLeastMs = 300});
        ASSERT_EQ(h.overlay(), "");
    }
    for (int slot : humans) {
        // The slot list shows a few slots at a time: drag it up until the slot is well in view.
        const engine::DisplayObject* block = nullptr;
        for (int drag = 0; drag < 8; ++drag) {
            block = h.driver().findByLabel("slot_" + std::to_string(slot));
            if (block && block->localToContent(0, 0).y > 100 && block->localToContent(0, 0).y < 280) break;
            h.driver().drag(h.g().centreX, 270, h.g().centreX, 190, 300);
            // The slot's block, shown or not, moves with the list.
            const engine::DisplayObject* target =
                h.driver().findByLabel("slot_" + std::to_string(slot), {.includeHidden = true});
            ASSERT_NE(target, nullptr) << "slot " << slot;
            h.waitUntilStill(*target, {.atLeastMs = 1500});
        }
        ASSERT_NE(block, nullptr) << "slot " << slot;
        const engine::Vec2 at = block->localToContent(0, 0);
        h.driver().tap(at.x + 112, at.y);  // the control toggle: a player
    }
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_start cup"));
    h.waitForScene("cup", {.atLeastMs = 700});
    ASSERT_EQ(h.scene(), "cup");
}

inline velmora::cup* cupScene(GameHarness& h) {
    return dynamic_cast<velmora::cup*>(h.game().scenes().find("cup"));
}

inline bool press(GameHarness& h, const std::string& image) {
    const bool tapped = h.driver().tapLabel(image);
    h.driver().frames(1);
    return tapped;
}

}  // namespace cup_test

namespace cup_test {

inline const velmora::teamRecord& team(GameHarness& h, int id) {
    return h.g().globalTeamsData.at(id);
}

// What the view on display shows agrees with the records and counters.
inline void expectViewAgrees(GameHarness& h, velmora::cup& cup) {
    velmora::Globals& g = h.g();
    velmora::CupPools& pools = cup.pools();
    const std::string& view = cup.viewOnDisplay();
    if (view == "groups") {
        for (int which = 0; which < 2; ++which) {
            velmora::GroupTable& table = cup.groupTable(which);
            const int group = 2 * cup.groupPageOnView() + which + 1;
            EXPECT_EQ(table.heading().text(), velmora::groupHeading(group));
            for (int row = 1; row <= 4; ++row) {
                const int id = g.orderOfTeamsArray[static_cast<std::size_t>(group - 1)].at(row);
                EXPECT_EQ(table.teamOnRow(row), id) << "group " << group << " row " << row;
                EXPECT_EQ(table.counter(row, 7).text(), std::to_string(team(h, id).P));
                EXPECT_EQ(table.counter(row, 6).text(), velmora::gdText(team(h, id).Gd));
                const engine::Image* flag = pools.flag(id, 0);
                ASSERT_NE(flag, nullptr);
                EXPECT_TRUE(flag->isVisible);
                EXPECT_NEAR(flag->x, table.flagPoint(row).x, 1);
                EXPECT_NEAR(flag->y, table.flagPoint(row).y, 1);
            }
        }
    } else if (view == "knockout") {
        velmora::KnockoutChart& chart = cup.chart();
        for (int m = chart.firstMatch(); m <= 79; ++m) {
            const velmora::matchRecord& r = g.globalMatchResults.at(m);
            for (int side = 1; side <= 2; ++side) {
                const int slot = velmora::chartSlotOf(m, side);
                const int id = side == 1 ? r.homeTeamID : r.awayTeamID;
                EXPECT_EQ(chart.name(slot).text(), team(h, id).shortName) << "slot " << slot;
                EXPECT_EQ(chart.score(slot).isVisible, r.matchIsFinished) << "slot " << slot;
                if (id != 75) {
                    const engine::Image* flag = pools.flag(id, velmora::knockoutFlagSet(m));
                    EXPECT_TRUE(flag && flag->isVisible) << "slot " << slot;
                }
            }
        }
    } else if (view == "fixtures") {
        velmora::FixturesList& list = cup.fixtures();
        const velmora::CupPlan& plan = velmora::currentCupPlan(g);
        const velmora::CupPage& page = plan.pages[static_cast<std::size_t>(list.page() - 1)];
        EXPECT_EQ(list.title().text(), page.name);
        for (int row = 1; row <= list.rowCount(); ++row) {
            EXPECT_EQ(list.rowShown(row), row <= page.count);
            if (row > page.count) continue;
            const velmora::matchRecord& r = g.globalMatchResults.at(page.firstMatchID + row - 1);
            EXPECT_EQ(list.name(row, 1).text(), team(h, r.homeTeamID).shortName2);
            EXPECT_EQ(list.name(row, 2).text(), team(h, r.awayTeamID).shortName2);
            EXPECT_EQ(
                list.score(row, 1).text(),
                r.matchIsFinished ? std::to_string(r.homeTeam90minScore + r.homeTeamExtraTimeScore) : "");
        }
    } else if (view == "managers") {
        velmora::ManagerPointsList& list = cup.managers();
        const auto& order = cup.managerOrder();
        const int window = std::min<int>(list.size().window, static_cast<int>(order.size()));
        for (int k = 1; k <= window; ++k) {
            const int row = list.rowOfTeam(order[static_cast<std::size_t>(k - 1)]);
            EXPECT_TRUE(list.rowShown(row));
            EXPECT_EQ(list.rankShown(row), k);
            EXPECT_EQ(list.pointsText(row),
                      std::to_string(team(h, order[static_cast<std::size_t>(k - 1)]).managerPoint));
        }
    }
}

}  // namespace cup_test

namespace cup_test {

// The line-up as the menu and team selection leave it (main-pool teams 1..N, or the given IDs;
// the given slots human), then the cup screen entered.
inline velmora::cup* enterCup(GameHarness& h, int teams, bool groups, const std::set<int>& humans = {},
                              const std::vector<int>& ids = {}) {
    EXPECT_TRUE(h.driver().open("menu"));
    velmora::Globals& g = h.g();
    g.globalChallengeType = "cup";
    g.globalNumberOfTeams = teams;
    g.globalGroupStage = groups;
    for (int slot = 1; slot <= teams; ++slot) {
        const int id = ids.empty() ? slot : ids[static_cast<std::size_t>(slot - 1)];
        g.globalTeamArray[slot] = id;
        g.globalPlayerDifficulty[slot] = "MEDIUM";
        velmora::teamRecord& t = g.globalTeamsData[id];
        t.computer = humans.count(slot) == 0;
        t.position = t.prevPosition = t.managerPosition = t.prevManagerPosition = slot;
    }
    EXPECT_TRUE(h.driver().open("cup"));
    return cupScene(h);
}

// PLAY NEXT MATCH pressed n times (simulated matches), each result let slide in.
inline void playSimulated(GameHarness& h, int n) {
    for (int i = 0; i < n; ++i) {
        press(h, "submenu_buttons_play next match");
        h.driver().wait(320);
    }
}

}  // namespace cup_test

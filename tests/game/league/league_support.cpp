/*
 * Taps through the menus from the main menu into a league, waiting for each scene or overlay to
 * arrive before the next touch. Setup choices are looked up on the stage by label and row, while
 * most other buttons go by label through the driver. A failed step is recorded without stopping
 * the walk, so the verdict comes at the end.
 */
#include "tests/game/league/league_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace league_test {

namespace {

constexpr float kEntryY = 195, kSliderAboveBottom = 42, kToggleRight = 112;

engine::Vec2 at(const engine::DisplayObject* o) {
    return o->localToContent(0, 0);
}

// A choice of the setup screen by its row (1 to 4) and label.
engine::Button* findChoice(const engine::DisplayObject& o, const std::string& label, float y) {
    // A dead or hidden group ends the search for its whole subtree, so a choice inside it is not
    // found.
    if (o.isDead() || !o.isVisible) return nullptr;
    if (auto* b = dynamic_cast<const engine::Button*>(&o))
        return b->getLabel() == label && std::abs(b->y - y) < 1 ? const_cast<engine::Button*>(b) : nullptr;
    if (auto* group = dynamic_cast<const engine::Group*>(&o))
        for (const auto& child : group->children())
            if (engine::Button* hit = findChoice(*child, label, y)) return hit;
    return nullptr;
}

bool tapChoice(GameHarness& h, int row, const std::string& label) {
    // Row 2 gives 104 + 72 + 10 = 186, and findChoice accepts a button less than 1 unit from that.
    engine::Button* b = findChoice(*h.runtime().stage(), label, 104 + 72 * static_cast<float>(row - 1) + 10);
    if (!b) return false;
    h.driver().tap(b->x, b->y);
    return true;
}

}  // namespace

bool startLeagueFromMenu(GameHarness& h, int teams, const std::string& roundRobin,
                         const std::set<int>& humanSlots) {
    h.game().changeScene("menu");
    h.waitForScene("menu", {.atLeastMs = 600});
    h.driver().tap(3 * h.g().width / 6, h.g().height - kSliderAboveBottom);
    h.driver().tap(160, kEntryY);
    h.waitForScene("leagueandcupsetup", {.atLeastMs = 600});
    EXPECT_EQ(h.scene(), "leagueandcupsetup");
    EXPECT_TRUE(tapChoice(h, 1, std::to_string(teams)));
    EXPECT_TRUE(tapChoice(h, 2, roundRobin == "double" ? "Double" : "Single"));
    EXPECT_TRUE(h.driver().tapLabel("submenu_buttons_team selection"));
    h.waitForScene("teamselection", {.atLeastMs = 600});
    EXPECT_EQ(h.scene(), "teamselection");
    EXPECT_TRUE(h.driver().tapLabel("submenu_buttons_random teams"));
    h.waitForOverlay("warning", {.atLeastMs = 300});
    // The question's confirm icon, drawn over the screen's own button of the same image.
    EXPECT_TRUE(h.driver().tapLabel("submenu_buttons_random teams"));
    h.waitForOverlay("", {.atLeastMs = 300});
    for (int slot : humanSlots) {
        const engine::DisplayObject* block = h.driver().findByLabel("slot_" + std::to_string(slot));
        EXPECT_NE(block, nullptr) << slot;
        // The offset runs from the block's origin in content coordinates, so the tap follows the
        // block wherever its parents place it.
        if (block) h.driver().tap(at(block).x + kToggleRight, at(block).y);
    }
    EXPECT_TRUE(h.driver().tapLabel("submenu_buttons_start league"));
    h.waitForScene("league", {.atLeastMs = 600});
    // HasFailure covers the whole current test, so a failure recorded before this call also makes
    // the result false.
    return h.scene() == "league" && !::testing::Test::HasFailure();
}

}  // namespace league_test

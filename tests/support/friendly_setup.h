#pragma once
// A friendly set up from the main menu as a player does it: the quick menu's friendly entry,
// the setup's team selection, and teams picked slot by slot in the picker. Each step waits for
// its screen by name, and no less long than it always has: the screens' titles scroll on the
// game clock and the match that follows seeds its draws from it, so the shots stay as they were.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_harness.h"

namespace testing_support {

inline engine::Vec2 contentPosition(const engine::DisplayObject* o) {
    return o->localToContent(0, 0);
}

// From the main menu to the friendly's team selection.
inline void openFriendlyTeamSelection(GameHarness& h) {
    constexpr float kEntryY = 195, kSliderAboveBottom = 42;
    h.game().changeScene("menu");
    h.waitForScene("menu", {.atLeastMs = 600});
    h.driver().tap(h.g().width / 6, h.g().height - kSliderAboveBottom);
    h.driver().tap(160, kEntryY);
    h.waitForScene("leagueandcupsetup", {.atLeastMs = 600});
    ASSERT_EQ(h.scene(), "leagueandcupsetup");
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_team selection"));
    h.waitForScene("teamselection", {.atLeastMs = 600});
    ASSERT_EQ(h.scene(), "teamselection");
}

// Taps a slot block this far right of its middle: its control toggle (computer or player) or
// its difficulty label (the next level).
inline void tapSlotBlock(GameHarness& h, int slot, float right) {
    const engine::DisplayObject* block = h.driver().findByLabel("slot_" + std::to_string(slot));
    ASSERT_NE(block, nullptr);
    h.driver().tap(contentPosition(block).x + right, contentPosition(block).y);
}
constexpr float kSlotToggleRight = 112, kSlotDifficultyRight = 62;

// Opens the picker for a slot of team selection.
inline void openPickerFor(GameHarness& h, int slot) {
    const engine::DisplayObject* block = h.driver().findByLabel("slot_" + std::to_string(slot));
    ASSERT_NE(block, nullptr);
    h.driver().tap(contentPosition(block).x, contentPosition(block).y);
    h.waitForOverlay("selectoneteam", {.atLeastMs = 500});
    ASSERT_EQ(h.overlay(), "selectoneteam");
}

// Opens the picker for a slot, flicks its list until the team's row is well in view and taps it.
inline void pickTeam(GameHarness& h, int slot, int teamId) {
    constexpr float kDragX = 30;
    openPickerFor(h, slot);
    if (testing::Test::HasFatalFailure()) return;
    const std::string name = "pickerRow_" + std::to_string(teamId);
    for (int flick = 0; flick < 40; ++flick) {
        const engine::DisplayObject* row = h.driver().findByLabel(name);
        if (row && contentPosition(row).y > 150 && contentPosition(row).y < 360) break;
        h.driver().drag(kDragX, 330, kDragX, 270, 150);
        // The team's row, shown or not, moves with the list.
        const engine::DisplayObject* target = h.driver().findByLabel(name, {.includeHidden = true});
        ASSERT_NE(target, nullptr);
        h.waitUntilStill(*target, {.atLeastMs = 1200});
    }
    const engine::DisplayObject* row = h.driver().findByLabel(name);
    ASSERT_NE(row, nullptr);
    h.driver().tap(contentPosition(row).x, contentPosition(row).y);
    h.waitForOverlay("", {.atLeastMs = 500});
    ASSERT_EQ(h.overlay(), "");
}

}  // namespace testing_support

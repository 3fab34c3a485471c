// Driven tests of the team picker over team selection: locked guest teams from a stored guest
// state, a taken team that cannot be chosen, the list reopening where it was left, and the
// slider.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/fling_list.h"
#include "core/save_loader.h"
#include "core/slot_files.h"
#include "engine/display/text.h"
#include "engine/storage/storage.h"
#include "engine/widget/button.h"
#include "event/slot_block.h"
#include "tests/support/friendly_setup.h"
#include "tests/support/game_harness.h"

using testing_support::GameHarness;
using testing_support::HarnessOptions;
using namespace velmora;

namespace {

// Where a list row stands on screen: the rows are placed inside the list's window.
const auto at = testing_support::contentPosition;

constexpr float kRailX = 160 + 150 - 14;       // the picker's slider, 14 inside the box's right edge
constexpr float kRailTop = 243 - 150 + 10;     // slidePosTop of the 300-unit rail
constexpr float kRailBottom = 243 + 150 - 10;  // slidePosBottom

// Opens the friendly's team selection and the picker for slot 1.
void openPicker(GameHarness& h) {
    testing_support::openFriendlyTeamSelection(h);
    if (testing::Test::HasFatalFailure()) return;
    testing_support::openPickerFor(h, 1);
}

engine::DisplayObject* row(GameHarness& h, int id) {
    return h.driver().findByLabel("pickerRow_" + std::to_string(id));
}

// Drags the slider's knob to y and lets go.
void dragKnob(GameHarness& h, float y) {
    h.driver().press(kRailX, kRailTop);
    h.driver().move(kRailX, y);
    h.driver().release(kRailX, y);
    h.driver().wait(100);
}

// A save folder whose guest state locks guest teams 58 and 60 and says 16 are unlocked.
std::filesystem::path savesWithLockedGuests(int storedCount) {
    const auto dir = testing_support::makeTempDir("velmora_picker");
    engine::Storage storage(dir);
    engine::Json base = defaultBaseData();
    Globals g = testing_support::startGlobals();
    for (int id : {58, 60}) {
        const auto& order = g.global_guestTeamsAlphabeticalAndStrengthOrder;
        base["GGTU"][static_cast<std::size_t>(std::find(order.begin(), order.end(), id) - order.begin())] = 1;
    }
    base["GNOGTU"] = storedCount;
    EXPECT_TRUE(storage.save(kFirstRunMarkerFile, engine::Json::array()));
    EXPECT_TRUE(storage.save(kBaseFile, base));
    EXPECT_TRUE(storage.save(kTeamListsFile, defaultTeamLists()));
    EXPECT_TRUE(storage.save(kTermsFile, engine::Json::array({"accepted"})));
    return dir;
}

// Guest teams 58 and 60, locked in the stored state, come after the unlocked guests, show
// "GUEST TEAM LOCKED" with padlocks and cannot be picked, whatever count the file stored.
TEST(Picker, LockedGuestsFromTheStoredGuestState) {
    for (int storedCount : {16, 18}) {
        SCOPED_TRACE(storedCount);
        HarnessOptions options;
        options.saveDir = savesWithLockedGuests(storedCount);
        {
            GameHarness h(options);
            ASSERT_EQ(h.g().global_guestTeamsArray[13], 1);  // 58, the 14th of the unlocking order
            openPicker(h);
            dragKnob(h, kRailBottom);  // the end of the list
            engine::DisplayObject* last = row(h, 60);
            engine::DisplayObject* beforeLast = row(h, 58);
            engine::DisplayObject* lastUnlocked = row(h, 72);
            ASSERT_NE(last, nullptr);
            ASSERT_NE(beforeLast, nullptr);
            ASSERT_NE(lastUnlocked, nullptr);
            EXPECT_FLOAT_EQ(at(last).y - at(beforeLast).y, 52);
            EXPECT_FLOAT_EQ(at(beforeLast).y - at(lastUnlocked).y, 52);
            EXPECT_FLOAT_EQ(last->alpha, 0.5f);
            auto* lockedButton = dynamic_cast<engine::Button*>(dynamic_cast<engine::Group*>(last)->child(1));
            ASSERT_NE(lockedButton, nullptr);
            EXPECT_EQ(lockedButton->getLabel(), "GUEST TEAM LOCKED");
            EXPECT_FALSE(lockedButton->isEnabled);
            if (storedCount == 16) h.shot("selectoneteam_locked_guests");
            h.driver().tap(at(last).x, at(last).y);
            h.driver().wait(300);                     // long enough for a pick that must not come
            EXPECT_EQ(h.overlay(), "selectoneteam");  // a locked team is never picked
            h.driver().tap(at(lastUnlocked).x, at(lastUnlocked).y);
            h.waitForOverlay("");
            EXPECT_EQ(h.overlay(), "");
            EXPECT_EQ(h.g().globalTeamArray[1], 72);
        }
        std::filesystem::remove_all(options.saveDir);
    }
}

// A team that fills a slot is greyed in the picker and a tap on it chooses nothing, in another
// slot's opening as in its own; CANCEL then leaves both slots as they were.
TEST(Picker, ATakenTeamCannotBeChosen) {
    GameHarness h;
    testing_support::openFriendlyTeamSelection(h);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    testing_support::pickTeam(h, 1, 3);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_EQ(h.g().globalTeamArray[1], 3);
    for (int slot : {2, 1}) {
        SCOPED_TRACE(slot);
        testing_support::openPickerFor(h, slot);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        engine::DisplayObject* taken = row(h, 3);
        ASSERT_NE(taken, nullptr) << "the list reopens where it was left";
        EXPECT_FLOAT_EQ(taken->alpha, 0.3f);
        if (slot == 2) h.shot("selectoneteam_taken_team");
        h.driver().tap(at(taken).x, at(taken).y);
        h.driver().wait(500);  // long enough for a pick that must not come
        EXPECT_EQ(h.overlay(), "selectoneteam") << "a taken team is never picked";
        ASSERT_TRUE(h.driver().tapLabel("CANCEL"));
        h.waitForOverlay("");
        EXPECT_EQ(h.overlay(), "");
        EXPECT_EQ(h.g().globalTeamArray[1], 3);
        EXPECT_EQ(h.g().globalTeamArray[2], 0);
    }
}

// Closed with CANCEL after scrolling, the picker reopens where it was within the same visit to
// team selection; after the setup screen has been shown again it opens at the top.
TEST(Picker, ReopensWhereItWasLeftUntilTheSetupIsShownAgain) {
    GameHarness h;
    openPicker(h);
    h.driver().drag(30, 400, 30, 200, 200);
    // The list has coasted to rest: its first row, shown or not, moves with it.
    const engine::DisplayObject* first = h.driver().findByLabel("pickerRow_1", {.includeHidden = true});
    ASSERT_NE(first, nullptr);
    h.waitUntilStill(*first, {.atLeastMs = 1500});
    const double offset = h.g().global_NationsSelectionVertPosition;
    ASSERT_LT(offset, -300);
    h.shot("selectoneteam_scrolled");
    ASSERT_TRUE(h.driver().tapLabel("CANCEL"));
    h.waitForOverlay("");
    EXPECT_EQ(h.overlay(), "");
    EXPECT_EQ(h.g().globalTeamArray[1], 0);

    auto* slot = h.driver().findByLabel("slot_2");
    h.driver().tap(at(slot).x, at(slot).y);
    h.waitForOverlay("selectoneteam");
    ASSERT_EQ(h.overlay(), "selectoneteam");
    EXPECT_DOUBLE_EQ(h.g().global_NationsSelectionVertPosition, offset);
    EXPECT_EQ(row(h, 1), nullptr);
    ASSERT_TRUE(h.driver().tapLabel("CANCEL"));
    h.waitForOverlay("");

    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    ASSERT_TRUE(h.waitForScene("menu"));
    openPicker(h);
    EXPECT_EQ(h.g().global_NationsSelectionVertPosition, 0);
    ASSERT_NE(row(h, 1), nullptr);
    EXPECT_NE(h.driver().findByLabel("EUROPEAN TEAMS"), nullptr);
}

// The knob at the bottom of its rail shows the end of the list; released, the list stays; a
// press on the rail above its travel counts as its top.
TEST(Picker, TheSliderSetsTheList) {
    GameHarness h;
    openPicker(h);
    dragKnob(h, kRailBottom + 30);
    EXPECT_DOUBLE_EQ(h.g().global_NationsSelectionVertPosition, -3520);
    h.driver().wait(500);  // long enough for the list to move off if it were to
    EXPECT_DOUBLE_EQ(h.g().global_NationsSelectionVertPosition, -3520);
    ASSERT_NE(row(h, 72), nullptr);
    h.driver().press(kRailX, kRailTop - 8);
    h.driver().release(kRailX, kRailTop - 8);
    h.driver().wait(100);
    EXPECT_DOUBLE_EQ(h.g().global_NationsSelectionVertPosition, 0);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "tests/support/game_harness.h"

using testing_support::GameHarness;

namespace {

// The picker's side slider and list column on a 320-wide screen.
constexpr float kSliderX = 296, kListX = 152;

void pick(GameHarness& h, const std::string& field) {
    ASSERT_TRUE(h.driver().tapLabel("SET " + field));
    h.waitForOverlay("setbirthdate", {.atLeastMs = 500});
    ASSERT_EQ(h.overlay(), "setbirthdate");
}

void tapRow(GameHarness& h, const std::string& row) {
    ASSERT_TRUE(h.driver().findByLabel(row)) << row << " is not in view";
    ASSERT_TRUE(h.driver().tapLabel(row));
    h.waitForOverlay("", {.atLeastMs = 100});
    ASSERT_EQ(h.overlay(), "");
}

}  // namespace

// A player's very first start, from an empty save folder through every gate to the menu.
TEST(FirstStart, ThroughTheTermsTheAgeGateAndConsentToTheMenu) {
    GameHarness h;
    h.driver().wait(8000);  // the intro brings the start button to rest
    ASSERT_TRUE(h.driver().tapLabel("Press to start"));
    h.waitForScene("acceptterms", {.atLeastMs = 600});
    ASSERT_EQ(h.scene(), "acceptterms");
    h.shot("first_start_1_terms");

    ASSERT_TRUE(h.driver().tapLabel("YES, I ACCEPT"));
    h.waitForScene("ageverification", {.atLeastMs = 600});
    ASSERT_EQ(h.scene(), "ageverification");

    // The day by the side slider, the month by a tap, the year by flinging the list.
    pick(h, "DAY");
    h.driver().press(kSliderX, 103);
    for (float y = 103; y < 243; y += 20) h.driver().move(kSliderX, y);
    h.driver().release(kSliderX, 243);
    h.driver().wait(50);
    tapRow(h, "14");
    pick(h, "MONTH");
    tapRow(h, "June");
    pick(h, "YEAR");
    for (int i = 0; i < 40 && !h.driver().findByLabel("2001"); ++i) {
        h.driver().drag(kListX, 200, kListX, 240, 100);
        // The year's row, shown or not, moves with the list: the flick has coasted to rest.
        const engine::DisplayObject* row = h.driver().findByLabel("2001", {.includeHidden = true});
        ASSERT_NE(row, nullptr);
        h.waitUntilStill(*row, {.atLeastMs = 1500});
    }
    tapRow(h, "2001");
    h.shot("first_start_2_age_gate");

    ASSERT_TRUE(h.driver().tapLabel("penalty_buttons_right"));
    h.waitForOverlay("warning", {.atLeastMs = 100});
    ASSERT_EQ(h.overlay(), "warning");
    EXPECT_TRUE(h.driver().findByLabel("14 June, 2001"));
    h.shot("first_start_3_question");
    ASSERT_TRUE(h.driver().tapLabel("YES, IT IS OK"));
    h.waitForScene("consent", {.atLeastMs = 600});
    ASSERT_EQ(h.scene(), "consent");
    EXPECT_TRUE(h.g().global_isEligible);

    ASSERT_TRUE(h.driver().tapLabel("YES, I ACCEPT"));
    h.shot("first_start_4_consent");
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    h.waitForScene("menu", {.atLeastMs = 2600});  // the menu's first status check has run
    ASSERT_EQ(h.scene(), "menu");
    h.shot("first_start_5_menu");

    engine::Storage files(h.saveDir());
    EXPECT_EQ(files.load("termsV5_March21_2021.json"), engine::Json::array({"Terms Accepted"}));
    EXPECT_EQ(files.load("BD.json"), (engine::Json{{"day", 14}, {"month", 6}, {"year", 2001}}));
    auto prefs = files.load("gpgsData.json");
    ASSERT_TRUE(prefs);
    EXPECT_EQ((*prefs)["consent"], true);
    auto coins = files.load("data_misc.json");
    ASSERT_TRUE(coins && coins->is_array());
    EXPECT_EQ(coins->size(), 1490u);
    for (const char* name : {"myTableTemp.json", "data_base.json", "data_teams.json", "data_cups.json",
                             "data_worldcups.json", "data_leagues.json", "data_improveskills.json"})
        EXPECT_TRUE(files.exists(name)) << name;

    // An eligible player with consent sees the sign-in button and the service's status.
    auto* signIn = h.driver().findByLabel("games_controller_white_sign_in_out_v2");
    ASSERT_NE(signIn, nullptr);
    EXPECT_TRUE(signIn->isVisible);
    EXPECT_TRUE(h.g().global_gpgsInitHasBeenDone);
}

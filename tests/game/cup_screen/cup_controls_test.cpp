// The cup screen's controls driven as a player: the page arrows' wrap, the 32-team manager list
// moved by finger and by its slider, the main-menu question cancelled and confirmed, and a
// discard while a result's fill is still pending.

#include <gtest/gtest.h>

#include "tests/game/cup_screen/cup_driver.h"

using namespace velmora;
using namespace cup_test;

TEST(CupControls, FixturesPagesWrapRound) {
    GameHarness h;
    velmora::cup* cup = enterCup(h, 16, false);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->viewOnDisplay(), "knockout");
    ASSERT_TRUE(press(h, "submenu_buttons_fixtures results"));
    EXPECT_EQ(cup->fixtures().title().text(), "Round of 16");
    EXPECT_EQ(cup->fixtures().panelShown(), 8);
    ASSERT_TRUE(press(h, "penalty_buttons_left"));
    EXPECT_EQ(cup->fixturesPageOnView(), 3);
    EXPECT_EQ(cup->fixtures().title().text(), "Final");
    EXPECT_EQ(cup->fixtures().panelShown(), 1);
    // An undecided side: the placeholder's short name, the "?" and no flag or icon.
    EXPECT_EQ(cup->fixtures().name(1, 1).text(), h.g().globalTeamsData.at(75).shortName2);
    EXPECT_TRUE(cup->fixtures().question(1, 1).isVisible);
    EXPECT_TRUE(CupPools::isParked(*cup->pools().icon(1, true)));
    ASSERT_TRUE(press(h, "penalty_buttons_right"));
    EXPECT_EQ(cup->fixturesPageOnView(), 0);
    ASSERT_TRUE(press(h, "penalty_buttons_right"));
    EXPECT_EQ(cup->fixtures().title().text(), "Quarter Finals");
    EXPECT_EQ(cup->fixtures().panelShown(), 4);
    EXPECT_FALSE(cup->fixtures().rowShown(5));
    // The arrows change neither the current page nor what a view change shows.
    EXPECT_EQ(cup->currentFixturesPage(), 1);
    ASSERT_TRUE(press(h, "submenu_buttons_fixtures results"));
    EXPECT_EQ(cup->fixtures().title().text(), "Round of 16");
}

TEST(CupControls, GroupPagesWrapRoundWithMoreThanEightTeams) {
    GameHarness h;
    velmora::cup* cup = enterCup(h, 32, true);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->viewOnDisplay(), "groups");
    EXPECT_TRUE(cup->groupPageHeading().isVisible);
    EXPECT_EQ(cup->groupPageHeading().text(), "Groups A\u2013B");
    const char* pages[] = {"Groups C\u2013D", "Groups E\u2013F", "Groups G\u2013H", "Groups A\u2013B"};
    for (const char* page : pages) {
        ASSERT_TRUE(press(h, "penalty_buttons_right"));
        EXPECT_EQ(cup->groupPageHeading().text(), page);
        // Only the shown groups' flags are placed.
        const int upper = 2 * cup->groupPageOnView() + 1;
        int placed = 0;
        for (int id = 1; id <= 32; ++id) placed += !CupPools::isParked(*cup->pools().flag(id, 0));
        EXPECT_EQ(placed, 8);
        EXPECT_EQ(cup->groupTable(0).heading().text(), groupHeading(upper));
    }
    ASSERT_TRUE(press(h, "penalty_buttons_left"));
    EXPECT_EQ(cup->groupPageHeading().text(), "Groups G\u2013H");
    EXPECT_EQ(cup->currentGroup(), 1);

    // 8 teams fill one page: no heading, no arrows.
    GameHarness small;
    velmora::cup* eight = enterCup(small, 8, true);
    ASSERT_NE(eight, nullptr);
    EXPECT_FALSE(eight->groupPageHeading().isVisible);
    EXPECT_FALSE(eight->groupArrow(1).isVisible);
    EXPECT_FALSE(eight->resultBlock().isVisible);
}

// The 32-team list: a swipe up glides the window down the ranking, a touch on a button stops
// the glide; the slider dragged to the bottom shows ranks 17 to 32 and stays there.
TEST(CupControls, ThirtyTwoTeamManagerListByFingerAndSlider) {
    GameHarness h;
    velmora::cup* cup = enterCup(h, 32, false);
    ASSERT_NE(cup, nullptr);
    ASSERT_TRUE(press(h, "submenu_buttons_manager points"));
    ManagerPointsList& list = cup->managers();
    EXPECT_TRUE(cup->slider().isVisible);
    auto firstRank = [&] {
        int best = 99;
        for (int row = 1; row <= 32; ++row)
            if (list.rowShown(row)) best = std::min(best, list.rankShown(row));
        return best;
    };
    auto shownRows = [&] {
        int n = 0;
        for (int row = 1; row <= 32; ++row) n += list.rowShown(row);
        return n;
    };
    EXPECT_EQ(firstRank(), 1);
    EXPECT_EQ(shownRows(), 16);

    h.driver().drag(150, 260, 150, 200, 100);  // up: the window moves down the ranking
    EXPECT_GT(cup->scroll().count, 0);
    h.driver().wait(300);
    const int during = firstRank();
    EXPECT_GT(during, 1);
    // A touch on a button stops the glide where it is.
    h.driver().press(cup->playButton().x, cup->playButton().y);
    EXPECT_EQ(cup->scroll().count, 0);
    const double stopped = cup->scroll().offset;
    h.driver().wait(200);
    EXPECT_DOUBLE_EQ(cup->scroll().offset, stopped);
    h.driver().release(cup->playButton().x + 200, cup->playButton().y);  // lifted elsewhere: no match

    // The slider's knob dragged to the bottom: ranks 17..32, the offset at the bottom.
    ListSlider& slider = cup->slider();
    h.driver().drag(slider.x, slider.slidePosTop(), slider.x, slider.slidePosBottom() + 30, 300);
    h.driver().frames(2);
    EXPECT_FALSE(cup->scroll().held);
    EXPECT_EQ(cup->scroll().percent, 100);
    EXPECT_DOUBLE_EQ(cup->scroll().offset, -300);
    EXPECT_EQ(firstRank(), 17);
    EXPECT_EQ(shownRows(), 16);
    h.driver().wait(300);
    EXPECT_EQ(firstRank(), 17);
    EXPECT_NEAR(slider.knob().localToContent(0, 0).y + ListSlider::smallSliderHeight / 2,
                slider.slidePosBottom(), 1);
    h.shot("cup_32_knockout_managers_scrolled");

    // Other views hide the slider; a new show puts the list back at the top.
    ASSERT_TRUE(press(h, "submenu_buttons_fixtures results"));
    EXPECT_FALSE(cup->slider().isVisible);
    ASSERT_TRUE(h.driver().open("aboutthegame"));
    ASSERT_TRUE(h.driver().open("cup"));
    ASSERT_EQ(cupScene(h), cup);
    ASSERT_TRUE(press(h, "submenu_buttons_manager points"));
    EXPECT_EQ(firstRank(), 1);
    EXPECT_DOUBLE_EQ(cup->scroll().offset, 0);
    EXPECT_NEAR(slider.knob().localToContent(0, 0).y + ListSlider::smallSliderHeight / 2,
                slider.slidePosTop(), 1);
}

TEST(CupControls, TheMainMenuQuestionCancelledAndConfirmed) {
    GameHarness h;
    velmora::cup* cup = enterCup(h, 8, true);
    ASSERT_NE(cup, nullptr);
    playSimulated(h, 2);
    ASSERT_TRUE(press(h, "submenu_buttons_main menu"));
    h.waitForOverlay("warning");
    ASSERT_EQ(h.overlay(), "warning");
    EXPECT_NE(h.driver().findByLabel("All unsaved CUP data will be lost!"), nullptr);
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_cancel"));
    h.waitForOverlay("");
    EXPECT_EQ(h.overlay(), "");
    EXPECT_EQ(h.scene(), "cup");
    EXPECT_EQ(h.g().globalMatchesPlayedInTheCup, 2);
    playSimulated(h, 1);
    EXPECT_EQ(h.g().globalMatchesPlayedInTheCup, 3);

    // Confirmed while the title still scrolls in: the strip stops where it is, the menu opens
    // and discards the cup.
    ASSERT_TRUE(h.driver().open("menu"));
    cup = enterCup(h, 8, true);
    ASSERT_NE(cup, nullptr);
    ASSERT_TRUE(press(h, "submenu_buttons_main menu"));
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));  // the question's icon, on top
    const engine::TimerHandle title = cup->titleStrip().timerHandle();
    EXPECT_TRUE(h.runtime().timers().isPaused(title));
    h.waitForScene("menu");
    EXPECT_EQ(h.scene(), "menu");
    EXPECT_EQ(h.game().scenes().find("cup"), nullptr);
    EXPECT_FALSE(h.runtime().timers().isActive(title));
}

// Confirming the question right after a simulated booking discards the screen while the
// result's fill is pending: the fill and the slides go with the screen, nothing fires later.
TEST(CupControls, QuittingWhileAResultIsOnItsWayStopsEverything) {
    GameHarness h;
    velmora::cup* cup = enterCup(h, 8, true);
    ASSERT_NE(cup, nullptr);
    // Scene changes without a cross-fade, so the menu's discard comes before the fill is due.
    engine::TransitionOptions instant = h.game().scenes().transition();
    instant.timeMs = 0;
    h.game().scenes().setTransition(instant);
    playSimulated(h, 1);
    const double booked = h.runtime().now();
    ASSERT_TRUE(press(h, "submenu_buttons_play next match"));
    EXPECT_TRUE(cup->resultBlock().fillPending());
    ASSERT_TRUE(press(h, "submenu_buttons_main menu"));
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_main menu"));
    ASSERT_TRUE(h.driver().waitUntil([&] { return h.game().scenes().find("cup") == nullptr; }, 300));
    EXPECT_LT(h.runtime().now() - booked, ResultBlock::kSlideMs);
    h.driver().wait(1000);  // long enough for anything left behind to fire
    EXPECT_EQ(h.scene(), "menu");
}

#include <gtest/gtest.h>

#include "tests/game/match/match_fixture.h"

using namespace testing_support;
using namespace velmora;

namespace {

class MatchPause : public MatchPlay {
protected:
    engine::DisplayObject* quitIcon() {
        for (const char* name : {"submenu_buttons_QUIT.png", "submenu_buttons_QUIT"})
            if (auto* icon = h.driver().findByLabel(name)) return icon;
        return nullptr;
    }
    engine::DisplayObject* cancelIcon() {
        for (const char* name : {"submenu_buttons_cancel.png", "submenu_buttons_cancel"})
            if (auto* icon = h.driver().findByLabel(name)) return icon;
        return nullptr;
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, MatchPause, screens(), screenName);

// A pause of 30 s adds nothing to the clock, and play resumes where it stood without a touch.
TEST_P(MatchPause, PauseAndResumeKeepTheClock) {
    velmora::play& p = open();
    noTimeWasting();
    kickOff(h, p);
    // Before the first touch the clock stands: PAUSE ON/OFF does nothing.
    tapPause();
    EXPECT_FALSE(p.isPaused());
    nudge(1);
    h.driver().wait(5000);  // five minutes of match time
    tapPause();
    EXPECT_TRUE(p.isPaused());
    EXPECT_TRUE(p.pauseSign().isVisible);
    EXPECT_FLOAT_EQ(p.pauseSign().upperText->rotation, 180);  // turned to player 2
    EXPECT_TRUE(buttonShown(h, kQuitGame));
    EXPECT_TRUE(buttonShown(h, kResume));
    h.driver().frames(1);
    const int minutes = s().matchTimeMin, seconds = s().matchTimeSec;
    const engine::Vec2 ball{p.ball().image->x, p.ball().image->y};
    h.shot(shotName("pause_sign"));
    // Swipes pass through while paused.
    fingerDrag(h, 1, 100, H() - 100, 10, 0, 10);
    h.driver().wait(30000);
    EXPECT_EQ(s().matchTimeMin, minutes);
    EXPECT_EQ(s().matchTimeSec, seconds);
    EXPECT_FLOAT_EQ(p.ball().image->y, ball.y);
    EXPECT_FLOAT_EQ(p.stick(1).x, cx());
    ASSERT_TRUE(h.driver().tapLabel(kResume));
    EXPECT_FALSE(p.isPaused());
    EXPECT_FALSE(p.pauseSign().isVisible);
    h.driver().wait(1000);  // a minute of match time
    EXPECT_TRUE(s().gameIsOn);
    EXPECT_EQ(s().matchTimeMin, minutes + 1);
    // PAUSE ON/OFF toggles too.
    tapPause();
    EXPECT_TRUE(p.isPaused());
    tapPause();
    EXPECT_FALSE(p.isPaused());
}

// A pause holds what the match has under way: the kick-off banner stands where the pause found
// it, and after RESUME it goes on with the time it had left.
TEST_P(MatchPause, APauseHoldsTheBannersAndTimersUnderWay) {
    velmora::play& p = open();
    noTimeWasting();
    kickOff(h, p);
    nudge(1);
    ASSERT_TRUE(h.driver().waitUntil([&] { return s().gameIsOn; }, 2000));
    const RefereePanel& banner = p.referee(1);
    ASSERT_GT(banner.alpha, 0) << "the kick-off banner is still up";
    tapPause();
    ASSERT_TRUE(p.isPaused());
    const float alpha = banner.alpha, x = banner.x;
    h.driver().wait(5000);  // far past the banner's own time
    EXPECT_FLOAT_EQ(banner.alpha, alpha);
    EXPECT_FLOAT_EQ(banner.x, x);
    ASSERT_TRUE(h.driver().tapLabel(kResume));
    EXPECT_FALSE(p.isPaused());
    EXPECT_TRUE(h.driver().waitUntil([&] { return banner.alpha == 0; }, 3000));
}

// Suspending the app pauses a running period; resuming the app does not resume the match;
// in the second after a goal, with the clock stopped, a suspend changes nothing.
TEST_P(MatchPause, SuspendPausesOnlyARunningPeriod) {
    velmora::play& p = open();
    kickOff(h, p);
    h.driver().suspend();
    h.driver().resume();
    EXPECT_FALSE(p.isPaused());
    nudge(1);
    h.driver().suspend();
    EXPECT_TRUE(p.isPaused());
    EXPECT_TRUE(p.pauseSign().isVisible);
    h.driver().resume();
    h.driver().wait(500);  // long enough for a resume that must not come
    EXPECT_TRUE(p.isPaused());
    ASSERT_TRUE(h.driver().tapLabel(kResume));
    EXPECT_FALSE(p.isPaused());

    movePlayer2Aside();
    BallChaser p1(h, p, 1, 1);
    BallChaser::run(h, {&p1}, 900, [&] { return s().area == kPlayer2Zone; });
    ASSERT_EQ(s().area, kPlayer2Zone);
    waitForRestart({.atLeastMs = 50});
    movePlayer2Aside();
    BallChaser::run(h, {&p1}, 900, [&] { return s().player1Goals == 1; });
    ASSERT_EQ(s().player1Goals, 1);
    p1.lift();
    h.driver().suspend();
    EXPECT_FALSE(p.isPaused());
    tapPause();
    EXPECT_FALSE(p.isPaused());
    // Past the goal's restart, and a little longer for a pause that must not come.
    waitForRestart({.atLeastMs = 1100});
    EXPECT_EQ(s().area, kCentreZone);
    EXPECT_FALSE(s().areaChangeInProgress);
    EXPECT_FLOAT_EQ(p.ball().image->y, p.stick(2).y + 40);
    EXPECT_FALSE(p.pauseSign().isVisible);
}

// QUIT GAME asks "quitmatch"; cancelling returns to the paused match, confirming leaves a
// friendly for the menu without a coin.
TEST_P(MatchPause, QuitWithoutACoin) {
    velmora::play& p = open();
    const int silver = h.g().global_SilverCoins;
    kickOff(h, p);
    nudge(1);
    h.driver().wait(3000);  // three minutes into the match
    tapPause();
    ASSERT_TRUE(h.driver().tapLabel(kQuitGame));
    h.waitForOverlay("warning", {.atLeastMs = 100});
    EXPECT_EQ(h.overlay(), "warning");
    EXPECT_EQ(h.g().global_WarningType, "quitmatch");
    EXPECT_EQ(h.g().global_quitMatchArray.homeTeamName, h.g().globalTeamsData.at(4).shortName2);
    h.shot(shotName("quit_question"));
    ASSERT_NE(cancelIcon(), nullptr);
    tapObject(h, *cancelIcon());
    h.waitForOverlay("");
    EXPECT_EQ(h.overlay(), "");
    EXPECT_TRUE(p.isPaused());
    EXPECT_TRUE(buttonShown(h, kQuitGame));
    EXPECT_TRUE(buttonShown(h, kResume));

    ASSERT_TRUE(h.driver().tapLabel(kQuitGame));
    h.waitForOverlay("warning");
    ASSERT_NE(quitIcon(), nullptr);
    tapObject(h, *quitIcon());
    h.waitForScene("menu");
    EXPECT_EQ(h.scene(), "menu");
    EXPECT_EQ(h.g().global_SilverCoins, silver);
}

#include <gtest/gtest.h>

#include "match/time_wasting.h"
#include "tests/game/match/match_fixture.h"

using namespace testing_support;
using namespace velmora;

namespace {

class MatchRematch : public MatchPlay {
protected:
    PlayExtras& x() { return play->extras(); }
    // The charge set so that the next counted frame shows `percent`, or starts the rush at 100.
    void chargeTo(int percent) {
        GoalRushState& rush = x().goalRush();
        rush.goalRushValue = rush.goalRushMaxValueToLaunch * percent / 100.0 + (percent == 100 ? 0 : 1);
    }
    void expectRushShown(const std::string& percent) {
        for (int side = 1; side <= 2; ++side) {
            SCOPED_TRACE(side);
            EXPECT_EQ(play->infoPanel(side).text(kPanelRushPercent).text(), percent);
        }
    }
    // PLAY REMATCH, then the goal rush at 0 % everywhere a player reads it.
    void rematchStartsTheRushAtZero(const std::string& shownBefore, const std::string& shot) {
        ASSERT_TRUE(buttonShown(h, kPlayRematch));
        expectRushShown(shownBefore);
        ASSERT_TRUE(h.driver().tapLabel(kPlayRematch));
        waitForIntro({.atLeastMs = 300});
        EXPECT_EQ(x().gaugeText->text(), "0%");
        expectRushShown("0%");
        for (int side = 1; side <= 2; ++side)
            EXPECT_FLOAT_EQ(play->infoPanel(side).child(kPanelRushFill)->width(), 0) << side;
        // The panels come into view at KICK OFF and keep what they show until the first touch.
        kickOff(h, *play);
        expectRushShown("0%");
        h.shot(shotName(shot));
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, MatchRematch, screens(), screenName);

// PLAY REMATCH after a friendly that went to extra time: the clock at 00:00, 0:0, matchLength 90
// again, the intro and KICK OFF back; the first match's coin stays counted.
TEST_P(MatchRematch, StartsAfreshFromTheIntro) {
    MatchSetup setup;
    setup.extraTime = true;
    velmora::play& p = open(setup);
    ASSERT_TRUE(leaveTheBallUntil(kRegularTimeOver, 120));
    ASSERT_TRUE(waitForButton(h, "START EXTRA TIME"));
    ASSERT_TRUE(h.driver().tapLabel("START EXTRA TIME"));
    nudge(2);
    ASSERT_TRUE(waitForPhase(kMatchOver, 60));
    ASSERT_TRUE(waitForButton(h, kPlayRematch));
    const int silver = h.g().global_SilverCoins;
    const engine::Button* phaseButton = captioned(h, "BACK TO MAIN MENU");
    ASSERT_NE(phaseButton, nullptr);
    ASSERT_TRUE(h.driver().tapLabel(kPlayRematch));
    waitForIntro();
    EXPECT_EQ(s().gamePhase, kRegularTime);
    EXPECT_EQ(s().matchLength, 90);
    EXPECT_EQ(s().matchStoppageTimeMin, -1);
    EXPECT_DOUBLE_EQ(s().gameTimeLastSum, 0);
    EXPECT_EQ(p.infoPanel(1).clock().shownText(), " 00:00");
    EXPECT_EQ(p.infoPanel(1).text(kPanelHomeGoals).text(), "0");
    EXPECT_FALSE(p.infoPanel(1).child(kPanelStoppageBox)->isVisible);
    EXPECT_FALSE(p.statisticsBlock().isVisible);
    EXPECT_FALSE(phaseButton->isVisible);
    EXPECT_TRUE(buttonShown(h, kKickOff));
    EXPECT_FLOAT_EQ(p.intro().alpha, 1);
    EXPECT_FALSE(p.loopRunning());
    EXPECT_FLOAT_EQ(p.ball().image->y, p.stick(1).y - 40);
    EXPECT_EQ(h.g().global_SilverCoins, silver);
    kickOff(h, p);
    EXPECT_TRUE(p.loopRunning());
}

// A goal in the last second: the period waits for the attack, ends once the goal sends play
// to the centre zone, and PLAY REMATCH is pressed while the goal's 1000 ms restart is still
// pending. That restart belongs to the old match and never runs in the new one.
TEST_P(MatchRematch, APendingRestartDiesWithTheOldMatch) {
    velmora::play& p = open();
    kickOff(h, p);
    movePlayer2Aside();
    BallChaser p1(h, p, 1, 1);
    BallChaser::run(h, {&p1}, 600, [&] { return s().area == kPlayer2Zone; });
    ASSERT_EQ(s().area, kPlayer2Zone);
    waitForRestart({.atLeastMs = 50});
    movePlayer2Aside();
    // The kick that starts the clock again comes as regular time runs out: the period waits
    // while the ball runs at the goal.
    BallChaser::run(h, {&p1}, 600, [&] { return s().gameIsOn; });
    ASSERT_TRUE(s().gameIsOn);
    p.state().gameTimeLastSum = 95000;
    BallChaser::run(h, {&p1}, 900, [&] { return s().player1Goals == 1; });
    EXPECT_EQ(s().gamePhase, kRegularTime);
    ASSERT_EQ(s().player1Goals, 1);
    p1.lift();
    ASSERT_TRUE(waitForButton(h, kPlayRematch, {.maxMs = 300}));
    EXPECT_EQ(s().gamePhase, kMatchOver);
    EXPECT_GE(p.pendingMatchTimers(), 1);
    ASSERT_TRUE(h.driver().tapLabel(kPlayRematch));
    EXPECT_EQ(p.pendingMatchTimers(), 0);
    h.driver().wait(1500);  // past the goal's restart, had it lived on
    EXPECT_EQ(s().gamePhase, kRegularTime);
    EXPECT_EQ(s().area, kCentreZone);
    EXPECT_FLOAT_EQ(p.ball().image->y, p.stick(1).y - 40);  // not moved to player 2
    EXPECT_FLOAT_EQ(p.stick(2).y, 80 + 65);
    EXPECT_EQ(s().player1Goals, 0);
    EXPECT_TRUE(buttonShown(h, kKickOff));
}

// The match discarded in the second after a goal, its restart and the banner's fade still to
// come: they went with the scene, and nothing of it runs later (the sanitizer run checks that
// nothing touches freed memory).
TEST_P(MatchRematch, NothingOfADiscardedMatchRunsLate) {
    velmora::play& p = open();
    kickOff(h, p);
    movePlayer2Aside();
    BallChaser p1(h, p, 1, 1);
    BallChaser::run(h, {&p1}, 600, [&] { return s().area == kPlayer2Zone; });
    ASSERT_EQ(s().area, kPlayer2Zone);
    waitForRestart({.atLeastMs = 50});
    movePlayer2Aside();
    BallChaser::run(h, {&p1}, 900, [&] { return s().player1Goals == 1; });
    ASSERT_EQ(s().player1Goals, 1);
    p1.lift();
    ASSERT_GE(p.pendingMatchTimers(), 1);
    const std::size_t timers = h.runtime().timers().size(), tweens = h.runtime().tweens().size();
    h.game().changeScene("menu");
    h.waitForScene("menu");
    ASSERT_EQ(h.scene(), "menu");
    EXPECT_EQ(h.game().scenes().find("play"), nullptr);
    EXPECT_LT(h.runtime().timers().size(), timers);
    EXPECT_LT(h.runtime().tweens().size(), tweens + 1);
    h.driver().wait(2000);  // past the timers the match had pending
    EXPECT_EQ(h.scene(), "menu");
    // The next match starts from scratch.
    velmora::play* again = openMatch(h);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->state().player1Goals, 0);
    EXPECT_FLOAT_EQ(again->ball().image->y, again->stick(1).y - 40);
}

// A match that ended with the goal rush on: both panels read "100%" at the whistle, and the
// rematch's kick-off screen shows 0 % in both, as the side gauge does.
TEST_P(MatchRematch, AfterTheWhistleTheGoalRushStartsAtZeroInBothPanels) {
    velmora::play& p = open();
    noTimeWasting();
    kickOff(h, p);
    nudge(1);
    ASSERT_TRUE(s().gameIsOn);
    chargeTo(100);
    ASSERT_TRUE(h.driver().waitUntil([&] { return s().goalRushIsOn; }, 3000));
    p.state().gameTimeLastSum = 95000;
    ASSERT_TRUE(waitForPhase(kMatchOver, 60));
    ASSERT_TRUE(waitForButton(h, kPlayRematch, {.atLeastMs = 2 * engine::kFrameMs}));
    rematchStartsTheRushAtZero("100%", "rematch_start_after_rush");
}

// A friendly forfeited by red cards with the gauge part charged: the rematch starts at 0 % too.
TEST_P(MatchRematch, AfterAForfeitTheGoalRushStartsAtZeroInBothPanels) {
    velmora::play& p = open();
    kickOff(h, p);
    h.driver().wait(1500);  // a moment of play; the kick-off banner is fading
    MatchState& st = p.state();
    st.player1RedCards = redCardLimit(true) - 1;
    st.player1YellowCards = 1;
    // Player 1 touches the ball, which starts the clock, and it is left lying in player 1's half.
    touchSoftly(h, 1);
    ASSERT_TRUE(st.gameIsOn);
    layBallInHalf(h, p, 1);
    chargeTo(23);
    ASSERT_TRUE(h.driver().waitUntil([&] { return st.gamePhase == kMatchOver; }, 9000));
    ASSERT_TRUE(waitForButton(h, kPlayRematch, {.atLeastMs = 2 * engine::kFrameMs}));
    ASSERT_EQ(st.player1RedCards, redCardLimit(true)) << "forfeited by red cards";
    rematchStartsTheRushAtZero("23%", "rematch_start_after_forfeit");
}

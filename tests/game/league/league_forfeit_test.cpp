// How a league match that does not reach the final whistle is booked: a match ended by too
// many red cards counts 0:6 against the booked side, once; a match against the computer quit
// through the pause overlay counts the forfeit score the question showed.

#include <gtest/gtest.h>

#include "core/warning_texts.h"
#include "match/forfeit.h"
#include "match/time_wasting.h"
#include "tests/game/league/league_support.h"

using namespace league_test;
using namespace velmora;
using namespace testing_support;

namespace {

// The match the league handed over, once it is on screen, and no sooner than `atLeastMs` from
// the tap: the match seeds its draws from the clock, so the shots stay as they were.
velmora::play* handedMatch(GameHarness& h, double atLeastMs = 600) {
    h.waitForScene("play", {.atLeastMs = atLeastMs});
    return matchScene(h);
}

}  // namespace

// Two humans; player 1 already holds a yellow and is one red short of the limit, so keeping
// the ball in its half ends the match. Afterwards swipes and PAUSE ON/OFF do nothing and
// nothing moves; BACK TO THE LEAGUE books 0:6, and only once.
TEST(LeagueForfeit, TooManyRedCardsBookZeroSixOnce) {
    GameHarness h;
    ASSERT_TRUE(startLeagueFromMenu(h, 4, "single", {2, 4}));
    Globals& g = h.g();
    ASSERT_TRUE(press(h, "submenu_buttons_play next match"));  // 1-3, two computer teams
    ASSERT_TRUE(press(h, "submenu_buttons_play next match"));  // 2-4, two humans
    velmora::play* play = handedMatch(h);
    ASSERT_NE(play, nullptr);
    const int home = g.globalHomeTeam, away = g.globalAwayTeam;
    const int coins = g.global_SilverCoins;
    MatchState& s = play->state();
    const bool grass = g.globalPitch != "plastic";
    s.player1RedCards = redCardLimit(grass) - 1;
    s.player1YellowCards = 1;
    kickOff(h, *play);
    h.driver().wait(1500);  // a moment of play; the kick-off banner is fading
    // Player 1 touches the ball, which starts the clock, and it is left lying in player 1's half.
    touchSoftly(h, 1);
    ASSERT_TRUE(s.gameIsOn);
    layBallInHalf(h, *play, 1);
    ASSERT_TRUE(h.driver().waitUntil([&] { return s.gamePhase == kMatchOver; }, 9000));
    EXPECT_TRUE(waitForBanner(h, *play, {.atLeastMs = 200}));
    // Player 1 is booked: 0:6.
    EXPECT_EQ(s.player1RedCards, redCardLimit(grass));
    EXPECT_EQ(s.player1Goals, 0);
    EXPECT_EQ(s.player2Goals, 6);
    EXPECT_FALSE(h.game().physics().isRunning());  // the match stands still for good
    EXPECT_FALSE(play->inputOn());
    EXPECT_EQ(play->referee(1).message(), "Red card!");
    EXPECT_TRUE(play->referee(1).child(kRefereeTooManyCardsText)->isVisible);
    EXPECT_EQ(play->infoPanel(1).text(kPanelHomeGoals).text(), std::to_string(s.player1Goals));
    EXPECT_EQ(g.global_SilverCoins, coins + 1);
    h.shot("forfeit_too_many_cards");

    const engine::Vec2 ball{play->ball().image->x, play->ball().image->y};
    const float stick1 = play->stick(1).x, stick2 = play->stick(2).x;
    fingerDrag(h, 1, 100, swipeArea(h, 1).yMax - 40, 10, -5, 10);
    fingerDrag(h, 2, 100, swipeArea(h, 2).yMin + 40, 10, 5, 10);
    tapObject(h, play->infoPanel(1).pauseButton());
    // Long enough for anything that must not move to move: the match stands still for good.
    h.driver().wait(1000);
    EXPECT_FALSE(h.game().physics().isRunning());
    EXPECT_FALSE(play->pauseSign().isVisible);
    EXPECT_FALSE(buttonShown(h, kQuitGame));
    EXPECT_EQ(s.gamePhase, kMatchOver);
    EXPECT_FLOAT_EQ(play->stick(1).x, stick1);
    EXPECT_FLOAT_EQ(play->stick(2).x, stick2);
    EXPECT_FLOAT_EQ(play->ball().image->x, ball.x);
    EXPECT_FLOAT_EQ(play->ball().image->y, ball.y);

    ASSERT_TRUE(buttonShown(h, "BACK TO THE LEAGUE"));
    ASSERT_TRUE(h.driver().tapLabel("BACK TO THE LEAGUE"));
    ASSERT_TRUE(h.waitForScene("league"));
    const matchRecord& r = g.globalMatchResults.at(2);
    EXPECT_TRUE(r.matchIsFinished);
    EXPECT_EQ(r.homeTeam90minScore, 0);
    EXPECT_EQ(r.awayTeam90minScore, 6);
    const int loser = home, winner = away;
    EXPECT_EQ(g.globalTeamsData.at(loser).M, 1);
    EXPECT_EQ(g.globalTeamsData.at(loser).Ga, 6);
    EXPECT_EQ(g.globalTeamsData.at(loser).L, 1);
    EXPECT_EQ(g.globalTeamsData.at(winner).M, 1);
    EXPECT_EQ(g.globalTeamsData.at(winner).P, 3);
    EXPECT_EQ(g.globalMatchID, 3);
}

// The human against the computer quits in the first minute at 0:0: the question shows the
// forfeit score and the table books it.
TEST(LeagueForfeit, AQuitAgainstTheComputerBooksTheForfeitTheQuestionShows) {
    GameHarness h;
    ASSERT_TRUE(startLeagueFromMenu(h, 4, "single", {3}));
    Globals& g = h.g();
    // The fixtures between two computer teams are simulated on the spot, each result sliding
    // in; the human's opens the match.
    bool opening = false;
    for (int i = 0; i < 6 && !opening; ++i) {
        ASSERT_TRUE(press(h, "submenu_buttons_play next match"));
        opening = h.game().scenes().busy();
        if (!opening) h.driver().wait(400);
    }
    velmora::play* play = handedMatch(h, 400 + 600);
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(g.globalIsAgainstCPU);
    const int human = g.globalHomeTeam, computer = g.globalAwayTeam;
    const bool swapped = g.globalSwappedPair;
    const int match = g.globalMatchID;
    const MatchState& s = play->state();
    kickOff(h, *play);
    BallChaser p1(h, *play, 1, 1);
    BallChaser::run(h, {&p1}, 1200,
                    [&] { return s.gameIsOn && !s.pauseHasJustStarted && !s.areaChangeInProgress; });
    p1.lift();
    ASSERT_TRUE(h.driver().tapLabel("PAUSE ON/OFF"));
    ASSERT_TRUE(h.waitUntil([&] { return play->isPaused(); }, {.atLeastMs = 300}));
    const int minute = s.matchTimeMin, mine = s.player1Goals, theirs = s.player2Goals;
    ASSERT_TRUE(h.driver().tapLabel(kQuitGame));
    h.waitForOverlay("warning", {.atLeastMs = 300});
    ASSERT_EQ(h.overlay(), "warning");
    const quitMatchRecord& q = g.global_quitMatchArray;
    const int forfeit = regularTimeForfeitGoals(g.globalPitch != "plastic", minute);
    EXPECT_EQ(q.homeTeamScore, mine);
    EXPECT_EQ(q.awayTeamScore, theirs + forfeit);
    EXPECT_NE(h.driver().findByLabel(quitMatchResultLine(q)), nullptr);
    h.shot("league_quit_forfeit_question");
    ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_QUIT"));
    ASSERT_TRUE(h.waitForScene("league"));
    const matchRecord& r = g.globalMatchResults.at(match);
    EXPECT_EQ(swapped ? r.awayTeam90minScore : r.homeTeam90minScore, mine);
    EXPECT_EQ(swapped ? r.homeTeam90minScore : r.awayTeam90minScore, theirs + forfeit);
    EXPECT_EQ(g.globalTeamsData.at(human).Ga, theirs + forfeit);
    EXPECT_EQ(g.globalTeamsData.at(computer).Gf, theirs + forfeit);
    EXPECT_EQ(g.globalTeamsData.at(human).M, 1);
}

// A cup with human teams from the menu: a group match with the sides swapped played through the
// real match scene and quit there, the final between two humans played through it and decided
// in its penalty shoot-out, and the other human matches handed back as the match scene hands
// back (result globals, `globalCupStartVar`, the change to `cup`); tables, chart, fixtures and
// manager points checked after each booking.

#include <gtest/gtest.h>

#include "match/forfeit.h"
#include "match/play.h"
#include "tests/game/cup_screen/cup_driver.h"
#include "tests/support/match_support.h"
#include "tests/support/shootout_support.h"

using namespace velmora;
using namespace cup_test;
using testing_support::BallChaser;
using testing_support::buttonShown;
using testing_support::waitForButton;

namespace {

velmora::play* waitForMatch(GameHarness& h) {
    if (!h.waitForScene("play", {.maxMs = 3000})) return nullptr;
    // The intro comes up with KICK OFF.
    h.waitUntil([&] { return h.driver().findByLabel("KICK OFF") != nullptr; }, {.atLeastMs = 600});
    return testing_support::matchScene(h);
}

bool backInTheCup(GameHarness& h) {
    const bool back = h.waitForScene("cup");
    h.driver().wait(350);  // the result slides in
    return back;
}

// The match scene's hand-back without the match: the result as played, then `cup`.
void handBack(GameHarness& h, int g1, int g2, int e1 = 0, int e2 = 0, int p1 = 0, int p2 = 0,
              int winner = 0) {
    Globals& g = h.g();
    g.globalGoalPlayer1 = g1, g.globalGoalPlayer2 = g2;
    g.globalGoalExtraTimePlayer1 = e1, g.globalGoalExtraTimePlayer2 = e2;
    g.globalGoalPenaltyShootOutPlayer1 = p1, g.globalGoalPenaltyShootOutPlayer2 = p2;
    if (winner) g.globalPenaltyWinner = winner;
    g.globalCupStartVar = true;
    h.game().changeScene("cup");
}

void checkEveryView(GameHarness& h, velmora::cup& cup) {
    for (const char* button : {"submenu_buttons_group tables", "submenu_buttons_knockout chart",
                               "submenu_buttons_fixtures results", "submenu_buttons_manager points"}) {
        ASSERT_TRUE(press(h, button));
        expectViewAgrees(h, cup);
    }
}

}  // namespace

TEST(PlayedCup, TwoHumanTeamsThroughTheMatchSceneAndBack) {
    GameHarness h;
    // Slots 3 and 7 win their groups and meet in the final; slot 4 plays the swapped match that
    // is quit.
    startCupFromMenu(h, {8, true}, {3, 4, 7});
    Globals& g = h.g();
    const int humanA = g.globalTeamArray[3], humanB = g.globalTeamArray[7], quitter = g.globalTeamArray[4];
    ASSERT_FALSE(g.globalTeamsData.at(humanA).computer);
    ASSERT_FALSE(g.globalTeamsData.at(humanB).computer);

    int played = 0, swapped = 0;
    while (!cupIsOver(g)) {
        const int m = g.globalMatchID;
        SCOPED_TRACE("match " + std::to_string(m));
        const int booked = g.globalMatchesPlayedInTheCup;
        ASSERT_TRUE(press(h, "submenu_buttons_play next match"));
        if (h.scene() == "cup" && !h.game().scenes().busy()) {
            h.driver().wait(320);  // simulated: booked at once
        } else {
            velmora::play* play = waitForMatch(h);
            ASSERT_NE(play, nullptr);
            ++played;
            swapped += g.globalSwappedPair;
            const MatchState& st = play->state();
            if (m == 2) {
                // The human away team plays as player 1 against the computer's home team, and
                // quits once the clock runs; the match hands back the computer's forfeit goals
                // on top of the score, never a draw.
                ASSERT_TRUE(g.globalSwappedPair);
                ASSERT_EQ(g.globalHomeTeam, quitter);
                testing_support::kickOff(h, *play);
                BallChaser chaser(h, *play, 1, 1);
                BallChaser::run(h, {&chaser}, 1200, [&] {
                    return st.gameIsOn && !st.pauseHasJustStarted && !st.areaChangeInProgress;
                });
                chaser.lift();
                const int minute = st.matchTimeMin, computerGoals = st.player2Goals;
                // Each step waits for what it leads to, and no less long than it always has: the
                // forfeit's draw is seeded from the clock's second.
                ASSERT_TRUE(h.driver().tapLabel("PAUSE ON/OFF"));
                ASSERT_TRUE(h.waitUntil([&] { return play->isPaused(); }, {.atLeastMs = 300}));
                ASSERT_TRUE(h.driver().tapLabel(testing_support::kQuitGame));
                ASSERT_TRUE(h.waitForOverlay("warning", {.atLeastMs = 300}));
                ASSERT_TRUE(h.driver().tapLabel("submenu_buttons_QUIT"));
                ASSERT_TRUE(h.waitForScene("cup", {.atLeastMs = 300}));
                ASSERT_TRUE(backInTheCup(h));
                const int p1 = g.globalGoalPlayer1, p2 = g.globalGoalPlayer2;
                EXPECT_GE(p2, computerGoals + regularTimeForfeitGoals(g.globalPitch != "plastic", minute));
                EXPECT_GT(p2, p1);
                const matchRecord& r = g.globalMatchResults.at(2);
                EXPECT_EQ(r.homeTeamID, g.globalTeamArray[2]);
                EXPECT_EQ(r.homeTeam90minScore, p2);  // back in the fixture's orientation
                EXPECT_EQ(r.awayTeam90minScore, p1);
                velmora::cup* cup = cupScene(h);
                ASSERT_NE(cup, nullptr);
                EXPECT_EQ(cup->resultBlock().homeName().text(),
                          g.globalTeamsData.at(r.homeTeamID).shortName2);
                EXPECT_EQ(cup->resultBlock().homeScore().text(), std::to_string(p2));
                EXPECT_EQ(cup->resultBlock().awayScore().text(), std::to_string(p1));
                EXPECT_EQ(g.globalTeamsData.at(quitter).M, 1);
                EXPECT_EQ(g.globalTeamsData.at(quitter).Gf, p1);
                EXPECT_EQ(g.globalTeamsData.at(r.homeTeamID).Gf, p2);
                h.shot("cup_played_swapped_group_match");
            } else if (m == 79) {
                // Two humans in the final, played through 90 minutes and extra time without a
                // goal: one touch each starts the clock, then the ball is left alone. Then the
                // shoot-out, by the controls: player 1's kicks are all saved (the keeper stays
                // in the centre with them), player 2's all go in, so player 2 wins 0:3 after
                // three rounds.
                EXPECT_FALSE(g.globalIsAgainstCPU);
                // A ball left alone would be booked and jolted into goals.
                play->extras().timeWastingOn = false;
                testing_support::kickOff(h, *play);
                BallChaser p1(h, *play, 1, 1), p2(h, *play, 2, 2);
                for (int phase : {kRegularTimeOver, kExtraTimeOver}) {
                    // Both players touch the ball only to set it going again; it rolls alone.
                    const bool reached = h.driver().waitUntil(
                        [&] {
                            if (st.gamePhase == phase) return true;
                            if (!st.gameIsOn && !st.areaChangeInProgress) {
                                p1.steer();
                                p2.steer();
                            } else {
                                p1.lift();
                                p2.lift();
                            }
                            return false;
                        },
                        250000);
                    p1.lift();
                    p2.lift();
                    ASSERT_TRUE(reached) << phase;
                    ASSERT_EQ(st.player1Goals + st.player1GoalsExtraTime,
                              st.player2Goals + st.player2GoalsExtraTime);
                    const bool extraTime = phase == kRegularTimeOver;
                    const char* next = extraTime ? "START EXTRA TIME" : "PENALTY SHOOTOUT";
                    ASSERT_TRUE(waitForButton(h, next, {.atLeastMs = 500}));
                    ASSERT_TRUE(h.driver().tapLabel(next));
                    if (extraTime)
                        ASSERT_TRUE(
                            h.waitUntil([&] { return st.gamePhase == kExtraTime; }, {.atLeastMs = 500}));
                    else
                        ASSERT_TRUE(h.waitUntil([&] { return testing_support::controlsFor(h, 1); },
                                                {.atLeastMs = 500}));
                }
                ASSERT_EQ(st.gamePhase, kShootOut);
                const auto kicks = testing_support::takeShootOut(
                    h, *play, {testing_support::kPenaltyUp, testing_support::kPenaltyLeft},
                    {testing_support::kPenaltyUp});
                ASSERT_EQ(kicks.size(), 6u);
                for (const auto& k : kicks) EXPECT_TRUE(k.booked);
                ASSERT_TRUE(st.penaltyShootoutEnded);
                EXPECT_TRUE(buttonShown(h, "BACK TO THE CUP"));
                const int winnerTeam = st.penaltyWinner == 1 ? g.globalHomeTeam : g.globalAwayTeam;
                EXPECT_TRUE(testing_support::waitForWinnerBanner(h, g.globalTeamsData.at(winnerTeam).name,
                                                                 {.atLeastMs = 1100}));
                h.shot("cup_played_final_shootout_winner");
                ASSERT_TRUE(h.driver().tapLabel("BACK TO THE CUP"));
                ASSERT_TRUE(backInTheCup(h));
                const matchRecord& r = g.globalMatchResults.at(79);
                EXPECT_EQ(r.homeTeam90minScore + r.homeTeamExtraTimeScore,
                          r.awayTeam90minScore + r.awayTeamExtraTimeScore);
                EXPECT_EQ(r.homeTeamPenaltyScore, 0);
                EXPECT_EQ(r.awayTeamPenaltyScore, 3);
                EXPECT_EQ(r.winner, 2);
                velmora::cup* cup = cupScene(h);
                ASSERT_NE(cup, nullptr);
                EXPECT_TRUE(cup->resultBlock().penalties().isVisible);
                EXPECT_TRUE(cup->resultBlock().awayPen().isVisible);
                EXPECT_EQ(cup->viewOnDisplay(), "knockout");
                EXPECT_TRUE(cup->chart().pen(chartSlotOf(79, 2)).isVisible);
                h.shot("cup_played_final_penalties");
            } else if (m < 49) {
                handBack(h, 3, 0);  // the human player 1 wins
                ASSERT_TRUE(backInTheCup(h));
                if (m == 1) {
                    // Human away, computer home: the record and the block keep the fixture's
                    // home team first, 0 : 3.
                    const matchRecord& r = g.globalMatchResults.at(1);
                    EXPECT_EQ(r.awayTeamID, humanA);
                    EXPECT_EQ(r.homeTeam90minScore, 0);
                    EXPECT_EQ(r.awayTeam90minScore, 3);
                    EXPECT_EQ(g.globalTeamsData.at(humanA).W, 1);
                    EXPECT_EQ(g.globalTeamsData.at(humanA).P, 3);
                    velmora::cup* cup = cupScene(h);
                    ASSERT_NE(cup, nullptr);
                    EXPECT_EQ(cup->resultBlock().homeName().text(),
                              g.globalTeamsData.at(r.homeTeamID).shortName2);
                    EXPECT_EQ(cup->resultBlock().homeScore().text(), "0");
                    EXPECT_EQ(cup->resultBlock().awayScore().text(), "3");
                }
            } else {
                handBack(h, 2, 1);
                ASSERT_TRUE(backInTheCup(h));
            }
        }
        ASSERT_EQ(g.globalMatchesPlayedInTheCup, booked + 1);
        velmora::cup* cup = cupScene(h);
        ASSERT_NE(cup, nullptr);
        checkEveryView(h, *cup);
    }
    EXPECT_EQ(played, 11);  // nine group matches with a human side, two semi-finals, the final
    EXPECT_EQ(swapped, 6);
    // Both humans won their groups and semi-finals; the away human won the final on penalties.
    EXPECT_EQ(g.orderOfTeamsArray[0].at(1), humanA);
    EXPECT_EQ(g.orderOfTeamsArray[1].at(1), humanB);
    EXPECT_EQ(getMatchWinner(g, 79), 2);
    EXPECT_EQ(g.globalWinnerID, humanB);
    ASSERT_TRUE(press(h, "submenu_buttons_fixtures results"));
    velmora::cup* cup = cupScene(h);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->winner().name().text(), g.globalTeamsData.at(humanB).name);
    EXPECT_TRUE(cup->fixtures().pen(1, 2).isVisible);
}

// The penalty shoot-out played in `play`, headless, by tapping the penalty controls by name: a
// whole shoot-out between two humans into sudden death, one against the computer with RANDOM,
// a kick off the post onto the keeper, a plastic kick the keeper turns onto a corner wall, and
// the same seed and taps twice. Each starts from a level friendly set up with a shoot-out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/palette.h"
#include "tests/game/match/match_fixture.h"
#include "tests/support/shootout_support.h"

using namespace testing_support;
using namespace velmora;

namespace {

// On the pitch as it plays: the keeper saves exactly when it dives to the kick's side (a kick
// "left" meets a dive "right", each player's own) or both stay in the centre.
bool scores(const std::string& kick, const std::string& dive) {
    return !((kick == "left" && dive == "right") || (kick == "right" && dive == "left") ||
             (kick == "centre" && dive == "centre"));
}

engine::Color squareColour(InfoPanel& panel, int side, int n) {
    const int first = side == 1 ? kPanelFirstHomePenalty : kPanelFirstAwayPenalty;
    return static_cast<engine::Rect*>(panel.child(first + n - 1))->fill.color;
}

bool sameColour(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

constexpr engine::Color kGreen{0, 0.7f, 0, 1}, kRed{0.7f, 0, 0, 1};

// On both phone shapes, as the match tests play.
class ShootOut : public MatchPlay {
protected:
    void shot(const std::string& what) { h.shot("shootout_" + what + "_" + GetParam().name); }
    // A level friendly played to PENALTY SHOOTOUT and the shoot-out started.
    velmora::play& begin(MatchSetup setup = {}) {
        setup.shootOut = true;
        setup.extraTime = false;
        open(setup);
        kickOff(h, *play);
        EXPECT_TRUE(playToShootOut(h, *play));
        EXPECT_TRUE(startShootOut(h));
        return *play;
    }
    // Every contact of the ball from now on, by the other body's name, with whose kick was
    // next at that moment.
    void recordContacts() {
        play->ball().body->addCollisionListener([this](const engine::CollisionEvent& e) {
            if (e.phase == engine::CollisionPhase::Began) contacts.push_back({e.otherName, s().penaltyTaker});
        });
    }
    // A penalty control, shown or hidden, found by its name (a failure and an empty stand-in
    // when there is none).
    const engine::DisplayObject& control(const char* name) {
        static const engine::Group missing;
        const engine::DisplayObject* c = penaltyControl(h, name);
        EXPECT_NE(c, nullptr) << name;
        return c ? *c : missing;
    }
    int indexOf(const std::string& name) const {
        for (std::size_t i = 0; i < contacts.size(); ++i)
            if (contacts[i].name == name) return static_cast<int>(i);
        return -1;
    }

    struct Contact {
        std::string name, taker;
    };
    std::vector<Contact> contacts;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, ShootOut, screens(), screenName);

// Two humans, each choosing on its own controls: player 1's at the bottom, upright, player 2's
// at the top, turned. Five rounds end 3:3; the squares start afresh before round 6; sudden death
// decides it by one goal, the banner names the winner and the hand-back carries the goals and it.
TEST_P(ShootOut, TwoHumansTapTheirWayThroughSuddenDeath) {
    velmora::play& p = begin();
    const int silver = h.g().global_SilverCoins;
    EXPECT_EQ(s().gamePhase, kShootOut);
    EXPECT_EQ(s().area, kShootOutAtTop);
    EXPECT_FALSE(p.inputOn());
    // The panels' shoot-out layout: the squares, the caption and the counts; the clock and
    // PAUSE gone, SOUND in the middle.
    for (int side = 1; side <= 2; ++side) {
        InfoPanel& panel = p.infoPanel(side);
        EXPECT_TRUE(panel.child(kPanelPenaltiesScored)->isVisible);
        EXPECT_TRUE(panel.child(kPanelFirstHomePenalty)->isVisible);
        EXPECT_FALSE(panel.clock().isVisible);
        EXPECT_FALSE(panel.pauseButton().isVisible);
        EXPECT_FALSE(panel.child(kPanelPowerPlay)->isVisible);
        EXPECT_FLOAT_EQ(panel.soundButton().x, 0);
    }
    // Player 1 kicks at the top goal from 50 behind the mark, the keeper 10 off its line.
    const float H = h.g().height, cx = h.g().centreX;
    EXPECT_FLOAT_EQ(p.stick(1).y, 80 + 36 + 160 + 50);
    EXPECT_FLOAT_EQ(p.ball().image->y, 80 + 36 + 160);
    EXPECT_FLOAT_EQ(p.stick(2).y, 80 + 36 + 10);
    ASSERT_TRUE(controlsFor(h, 1));
    const engine::DisplayObject& left = control(kPenaltyLeft);
    EXPECT_FLOAT_EQ(left.x, cx - 90);
    EXPECT_FLOAT_EQ(left.y, H - 80 - 80);
    EXPECT_FLOAT_EQ(control(kPenaltyUp).y, H - 80 - 80 - 20);
    EXPECT_FLOAT_EQ(control(kPenaltyRandom).y, H - 80 - 80 + 40);
    shot("controls_player1");

    // The first kick by hand: the kicker's choice hands the controls to the keeper.
    ASSERT_TRUE(h.driver().tapLabel(kPenaltyUp));
    EXPECT_EQ(s().player1PenaltyDirection, "centre");
    EXPECT_EQ(s().penaltyPhase, "goalkeeper");
    ASSERT_TRUE(controlsFor(h, 2));
    EXPECT_FLOAT_EQ(left.x, cx + 90);  // player 2's left is on the screen's right
    EXPECT_FLOAT_EQ(left.y, 80 + 40);
    EXPECT_FLOAT_EQ(control(kPenaltyUp).y, 80 + 40 + 20);
    shot("controls_player2");
    const float kickerY = p.stick(1).y;
    ASSERT_TRUE(h.driver().tapLabel(kPenaltyLeft));
    EXPECT_EQ(s().player2PenaltyDirection, "left");
    EXPECT_TRUE(s().penaltyAnimationOn);
    // The run-up: one unit a frame from the frame of the keeper's choice, the world standing,
    // the controls gone; the 36th frame strikes.
    h.driver().frames(19);
    EXPECT_FLOAT_EQ(p.stick(1).y, kickerY - 20);
    EXPECT_FALSE(left.isVisible);
    EXPECT_FLOAT_EQ(p.ball().velocity().y, 0);
    shot("run_up");
    h.driver().frames(15);
    EXPECT_FLOAT_EQ(p.stick(1).y, kickerY - 35);
    EXPECT_TRUE(s().penaltyAnimationOn);
    EXPECT_EQ(s().penaltyAnimationCounter, 35);
    h.driver().frames(1);
    EXPECT_FALSE(s().penaltyAnimationOn);
    EXPECT_LT(p.ball().velocity().y, -200);
    ASSERT_TRUE(h.driver().waitUntil([&] { return s().penaltyTaker == "player2"; }, 3000));
    EXPECT_EQ(s().player1PenaltyGoals, 1);
    EXPECT_TRUE(sameColour(squareColour(p.infoPanel(1), 1, 1), kGreen));
    EXPECT_EQ(p.infoPanel(2).text(kPanelHomePenaltyGoals).text(), "1");
    // Player 2's kick: at the bottom goal, its own controls first.
    ASSERT_TRUE(h.driver().waitUntil([&] { return controlsFor(h, 2); }, 1000));
    EXPECT_EQ(s().area, kShootOutAtBottom);
    EXPECT_FLOAT_EQ(p.stick(2).y, H - 80 - 36 - 160 - 50);
    EXPECT_FLOAT_EQ(p.stick(1).y, H - 80 - 36 - 10);

    // The rest, scripted in the order of the kicks: rounds 1 to 5 end 3:3.
    struct Kick {
        const char* kick;
        const char* dive;
    };
    const std::vector<Kick> script = {
        {kPenaltyUp, kPenaltyUp},                                       // round 1: saved, 1:0
        {kPenaltyRight, kPenaltyLeft}, {kPenaltyLeft, kPenaltyLeft},    // round 2: saved, scored: 1:1
        {kPenaltyLeft, kPenaltyLeft},  {kPenaltyRight, kPenaltyRight},  // round 3: 2:2
        {kPenaltyRight, kPenaltyUp},   {kPenaltyLeft, kPenaltyRight},   // round 4: 3:2
        {kPenaltyUp, kPenaltyUp},      {kPenaltyUp, kPenaltyRight},     // round 5: 3:3
        {kPenaltyUp, kPenaltyLeft},    {kPenaltyRandom, kPenaltyUp},    // round 6: 4:3, then a random kick
    };
    for (std::size_t i = 0; i < script.size() && !s().penaltyShootoutEnded; ++i) {
        SCOPED_TRACE("kick " + std::to_string(i + 2));
        if (s().penaltyRound == 5 && s().penaltyTaker == "player1") {
            // Round 6 starts with all ten squares black again.
            ASSERT_TRUE(h.driver().waitUntil([&] { return controlsFor(h, 1); }, 1000));
            for (int side = 1; side <= 2; ++side)
                for (int n = 1; n <= 5; ++n)
                    EXPECT_TRUE(sameColour(squareColour(p.infoPanel(1), side, n), kBlack));
        }
        const KickTaken k = takeKick(h, p, script[i].kick, script[i].dive);
        ASSERT_TRUE(k.booked);
        EXPECT_EQ(k.scored, scores(k.kick, k.dive)) << k.kick << " against " << k.dive;
        if (s().penaltyRound == 5 && s().penaltyTaker == "player1") {
            EXPECT_EQ(s().player1PenaltyGoals, 3);
            EXPECT_EQ(s().player2PenaltyGoals, 3);
            // Each side's five squares as the kicks went.
            const bool p1Scored[5] = {true, false, true, true, false},
                       p2Scored[5] = {false, true, true, false, true};
            for (int n = 1; n <= 5; ++n) {
                EXPECT_TRUE(sameColour(squareColour(p.infoPanel(1), 1, n), p1Scored[n - 1] ? kGreen : kRed))
                    << n;
                EXPECT_TRUE(sameColour(squareColour(p.infoPanel(2), 2, n), p2Scored[n - 1] ? kGreen : kRed))
                    << n;
            }
            shot("squares");
        }
    }
    // Player 2's random kick in round 6 either is saved (player 1 wins) or levels it; then
    // round 7: player 1 is saved, player 2 scores.
    ASSERT_TRUE(s().penaltyShootoutEnded || s().penaltyRound == 6);
    while (!s().penaltyShootoutEnded) {
        ASSERT_TRUE(takeKick(h, p, kPenaltyUp, kPenaltyUp).booked);
        if (!s().penaltyShootoutEnded) {
            ASSERT_TRUE(takeKick(h, p, kPenaltyUp, kPenaltyLeft).booked);
        }
    }
    const int winner = s().player1PenaltyGoals > s().player2PenaltyGoals ? 1 : 2;
    EXPECT_EQ(s().penaltyWinner, winner);
    EXPECT_EQ(std::abs(s().player1PenaltyGoals - s().player2PenaltyGoals), 1);
    EXPECT_EQ(s().gamePhase, kMatchOver);
    EXPECT_EQ(h.g().global_SilverCoins, silver + 1);
    EXPECT_TRUE(buttonShown(h, "BACK TO MAIN MENU"));
    EXPECT_TRUE(buttonShown(h, kPlayRematch));
    EXPECT_FALSE(p.statisticsBlock().isVisible);
    EXPECT_FALSE(control(kPenaltyLeft).isVisible);
    // The banner slides in: the title first, the winner's name 500 ms later.
    const MatchSetup teams;
    const std::string name = h.g().globalTeamsData.at(winner == 1 ? teams.home : teams.away).name;
    EXPECT_TRUE(waitForWinnerBanner(h, name, {.atLeastMs = 1100}));
    const engine::DisplayObject* title = h.driver().findByLabel("THE WINNER ON PENALTIES:");
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->x, cx);
    const engine::DisplayObject* named = h.driver().findByLabel(bannerName(name));
    ASSERT_NE(named, nullptr);
    EXPECT_FLOAT_EQ(named->x, cx);
    shot("winner");

    const int p1Goals = s().player1PenaltyGoals, p2Goals = s().player2PenaltyGoals;
    ASSERT_TRUE(h.driver().tapLabel("BACK TO MAIN MENU"));
    ASSERT_TRUE(h.waitForScene("menu", {.maxMs = 3000}));
    EXPECT_EQ(h.g().globalGoalPenaltyShootOutPlayer1, p1Goals);
    EXPECT_EQ(h.g().globalGoalPenaltyShootOutPlayer2, p2Goals);
    EXPECT_EQ(h.g().globalPenaltyWinner, winner);
}

namespace {

struct Played {
    std::vector<std::string> kicks;  // kicker, kick, dive, outcome for each kick
    int goals1 = 0, goals2 = 0, winner = 0;
    std::string coinToss;
    friend bool operator==(const Played&, const Played&) = default;
};

// Player 1 against the computer, choosing RANDOM for every kick and every dive.
Played randomAgainstTheComputer() {
    GameHarness h;
    MatchSetup setup;
    setup.againstCPU = true;
    setup.shootOut = true;
    velmora::play* play = openMatch(h, setup);
    EXPECT_NE(play, nullptr);
    if (!play) return {};
    kickOff(h, *play);
    EXPECT_TRUE(playToShootOut(h, *play, 2));
    EXPECT_TRUE(startShootOut(h));
    Played out;
    for (const KickTaken& k : takeShootOut(h, *play, {kPenaltyRandom}, {kPenaltyRandom})) {
        EXPECT_TRUE(k.booked);
        // Drawn in the same second from the same seed, the human's choice and the computer's
        // answer are the same word: a kick "left" and a dive "left" go to opposite sides.
        EXPECT_EQ(k.kick, k.dive);
        EXPECT_EQ(k.scored, scores(k.kick, k.dive));
        out.kicks.push_back(std::to_string(k.kicker) + " " + k.kick + " " + k.dive +
                            (k.scored ? " goal" : " miss"));
    }
    const MatchState& s = play->state();
    EXPECT_TRUE(s.penaltyShootoutEnded);
    EXPECT_EQ(s.gamePhase, kMatchOver);
    out.goals1 = s.player1PenaltyGoals;
    out.goals2 = s.player2PenaltyGoals;
    out.winner = s.penaltyWinner;
    out.coinToss = s.penaltyHeadOrTailWinner;
    const std::string winner = h.g().globalTeamsData.at(out.winner == 1 ? setup.home : setup.away).name;
    EXPECT_TRUE(waitForWinnerBanner(h, winner, {.atLeastMs = 1100}));
    h.shot("shootout_winner_against_the_computer");
    EXPECT_TRUE(h.driver().tapLabel("BACK TO MAIN MENU"));
    EXPECT_TRUE(h.waitForScene("menu", {.maxMs = 3000}));
    EXPECT_EQ(h.g().globalPenaltyWinner, out.winner);
    EXPECT_EQ(h.g().globalGoalPenaltyShootOutPlayer1, out.goals1);
    EXPECT_EQ(h.g().globalGoalPenaltyShootOutPlayer2, out.goals2);
    return out;
}

}  // namespace

// Against the computer: only player 1's controls are ever tapped, the computer's choices are
// drawn; RANDOM all the way decides the shoot-out and the same seed and taps decide it alike.
TEST(ShootOutAgainstTheComputer, RandomAllTheWayTwiceGivesTheSameShootOut) {
    const Played first = randomAgainstTheComputer();
    EXPECT_GE(first.kicks.size(), 6u);
    EXPECT_NE(first.winner, 0);
    const Played second = randomAgainstTheComputer();
    EXPECT_EQ(first, second);
    for (const std::string& k : first.kicks) std::printf("%s\n", k.c_str());
}

// A kick a little left of the mark strikes the left post, comes back and runs into the keeper
// in the centre: both contacts ask whether it was saved, one outcome is booked, and player 2's
// kick follows with nothing of the first counted twice.
TEST_P(ShootOut, APostThenTheKeeperBooksOneOutcome) {
    velmora::play& p = begin();
    recordContacts();
    const float cx = h.g().centreX;
    const KickTaken k =
        takeKick(h, p, kPenaltyLeft, kPenaltyUp, [&] { p.placeBall(cx - 8, p.ball().image->y); });
    const int post = indexOf("GoalPostLeft"), keeper = indexOf("player2");
    ASSERT_GE(post, 0);
    ASSERT_GT(keeper, post) << "the keeper was not reached after the post";
    EXPECT_TRUE(k.booked);
    EXPECT_FALSE(k.scored);
    EXPECT_EQ(s().penaltyRound, 0);
    EXPECT_EQ(s().player2PenaltyGoals, 0);
    EXPECT_TRUE(sameColour(squareColour(p.infoPanel(1), 1, 1), kRed));
    EXPECT_TRUE(sameColour(squareColour(p.infoPanel(1), 2, 1), kBlack));
    ASSERT_TRUE(h.driver().waitUntil([&] { return controlsFor(h, 2); }, 1000));
    const KickTaken next = takeKick(h, p, kPenaltyUp, kPenaltyLeft);
    EXPECT_TRUE(next.booked);
    EXPECT_TRUE(next.scored);
    EXPECT_EQ(s().penaltyRound, 1);
}

// On plastic the keeper, off its line, turns the kick onto the top-left corner wall: neither a
// goal, nor a save, nor out. The kick closes as a miss once the ball comes away from the goal,
// and player 2's kick follows.
TEST_P(ShootOut, APlasticKickTurnedOntoACornerWallClosesAndTheNextKickFollows) {
    MatchSetup setup;
    setup.pitch = "plastic";
    velmora::play& p = begin(setup);
    EXPECT_EQ(s().area, kIndoorShootOutAtTop);
    recordContacts();
    const float cx = h.g().centreX;
    const KickTaken k = takeKick(h, p, kPenaltyLeft, kPenaltyUp, [&] {
        p.stick(2).x = cx - 19;
        p.stick(2).y += 30;
    });
    const int keeper = indexOf("player2"), wall = indexOf("indoor top wall left");
    ASSERT_GE(keeper, 0);
    ASSERT_GT(wall, keeper);
    // The keeper's touch kept the ball going at the goal: the wall was met with the kick open.
    EXPECT_EQ(contacts[static_cast<std::size_t>(wall)].taker, "player1");
    EXPECT_TRUE(k.booked);
    EXPECT_FALSE(k.scored);
    EXPECT_EQ(s().penaltyTaker, "player2");
    EXPECT_TRUE(sameColour(squareColour(p.infoPanel(1), 1, 1), kRed));
    ASSERT_TRUE(h.driver().waitUntil([&] { return controlsFor(h, 2); }, 1000));
    EXPECT_EQ(s().area, kIndoorShootOutAtBottom);
    const KickTaken next = takeKick(h, p, kPenaltyRight, kPenaltyRight);
    EXPECT_TRUE(next.booked);
    EXPECT_TRUE(next.scored);
}

// PLAY REMATCH after a friendly decided on penalties: the shoot-out's fields back at their
// start, the controls and the banner away, the panels back in their match layout.
TEST_P(ShootOut, PlayRematchPutsTheMatchLayoutBack) {
    velmora::play& p = begin();
    const float soundX = -h.g().width / 2 + 44;
    takeShootOut(h, p, {kPenaltyUp, kPenaltyLeft}, {kPenaltyUp});
    ASSERT_TRUE(s().penaltyShootoutEnded);
    EXPECT_EQ(s().player2PenaltyGoals, 3);
    const MatchSetup teams;
    const int winner = s().penaltyWinner == 1 ? teams.home : teams.away;
    ASSERT_TRUE(waitForWinnerBanner(h, h.g().globalTeamsData.at(winner).name, {.atLeastMs = 1100}));
    ASSERT_TRUE(h.driver().tapLabel(kPlayRematch));
    waitForIntro({.atLeastMs = 300});
    EXPECT_EQ(s().gamePhase, kRegularTime);
    EXPECT_EQ(s().area, kCentreZone);
    EXPECT_FALSE(s().penaltyShootoutEnded);
    EXPECT_FALSE(s().penaltyBeingTaken);
    EXPECT_EQ(s().penaltyTaker, "player1");
    EXPECT_EQ(s().player1PenaltyGoals + s().player2PenaltyGoals, 0);
    for (const char* name : {kPenaltyLeft, kPenaltyRight, kPenaltyUp, kPenaltyRandom})
        EXPECT_FALSE(control(name).isVisible) << name;
    const engine::DisplayObject* title = h.driver().findByLabel("THE WINNER ON PENALTIES:");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(title->contentBounds().xMin, h.g().width);  // parked off screen again
    for (int side = 1; side <= 2; ++side) {
        InfoPanel& panel = p.infoPanel(side);
        EXPECT_FALSE(panel.child(kPanelPenaltiesScored)->isVisible);
        EXPECT_FALSE(panel.child(kPanelFirstHomePenalty)->isVisible);
        EXPECT_TRUE(panel.clock().isVisible);
        EXPECT_TRUE(panel.pauseButton().isVisible);
        EXPECT_TRUE(panel.child(kPanelPowerPlay)->isVisible);
        EXPECT_TRUE(panel.child(kPanelHomeYellow)->isVisible);
        EXPECT_FLOAT_EQ(panel.soundButton().x, soundX);
        EXPECT_EQ(panel.text(kPanelAwayPenaltyGoals).text(), "0");
        EXPECT_TRUE(sameColour(squareColour(panel, 2, 1), kBlack));
    }
    kickOff(h, p);
    EXPECT_TRUE(p.loopRunning());
    shot("rematch");
}

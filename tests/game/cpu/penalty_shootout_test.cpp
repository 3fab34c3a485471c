/*
 * Tests the penalty shoot-out with a fake host in place of the scene. The host logs each request
 * and answers random draws from a script, so the rules run without physics, timers or real chance.
 * A kick goes through set-up, the choices of kicker and keeper, a run-up counted in step calls,
 * the strike and one booked outcome, which either schedules the next kick or ends the shoot-out.
 * Some tests take that whole path, others book outcomes directly to reach a score quickly. The
 * fixture shares the host and the globals with the shoot-out, so loops over cases must clear them
 * between cases.
 */
#include "match/penalty_shootout.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "match/handback.h"
#include "match/match_state.h"

namespace {

using velmora::PenaltyContact;
using velmora::PenaltyShootout;

// Records what the shoot-out asks of the scene; random draws come from a script.
class FakeHost : public velmora::PenaltyShootoutHost {
public:
    // Buttons, panels and kick placement write to one shared log, so a test can check their order
    // against each other as well as their content.
    void placePenaltyButtons(const std::string& mode) override { log.push_back("buttons " + mode); }
    void switchPenaltyPanels(const std::string& mode) override { log.push_back("panels " + mode); }
    // Counted apart from the log because tests clear the log midway and may still need to know how
    // many kicks were set up.
    void placePenaltyKick(int area, int kicker) override {
        log.push_back("kick " + std::to_string(area) + " " + std::to_string(kicker));
        ++setUps;
    }
    // Keeps just the latest move and a running count: a run-up repeats the same step, so the two
    // together describe it.
    void moveKicker(int kicker, double dy) override {
        ++runUpFrames;
        lastMove = {kicker, dy};
    }
    // An empty dive means the keeper gets no impulse, which differs from an impulse of zero and is
    // compared as such.
    void strikePenalty(engine::Vec2 force, int keeper, std::optional<engine::Vec2> dive) override {
        strikes.push_back({force, keeper, dive});
    }
    void showPenaltyKick(int side, int goals, int square, bool scored) override {
        booked.push_back({side, goals, square, scored});
    }
    // No timer starts here. The delay is noted, and the test has to call setUpPenaltyKick itself
    // to play the part of the timer firing.
    void scheduleNextPenalty(double delayMs) override {
        ++scheduled;
        lastDelay = delayMs;
    }
    void penaltyShootoutDecided(int w) override {
        ++decided;
        winner = w;
    }
    // Takes the next scripted value without checking it against m and n, so a script must hold
    // values the caller can use. With the script used up it returns the lower bound. The bounds
    // are stored first, so a draw counts in both cases.
    int reseededRandom(int m, int n) override {
        draws.push_back({m, n});
        if (script.empty()) return m;
        const int v = script.front();
        script.pop_front();
        return v;
    }

    struct Strike {
        engine::Vec2 force;
        int keeper;
        std::optional<engine::Vec2> dive;
    };
    // Filled by position from the arguments of showPenaltyKick, so the three ints must keep the
    // order side, goals, square; swapping two of them would still compile.
    struct Booked {
        int side, goals, square;
        bool scored;
    };
    std::vector<std::string> log;
    std::vector<Strike> strikes;
    std::vector<Booked> booked;
    std::vector<std::pair<int, int>> draws;
    std::deque<int> script;
    std::pair<int, double> lastMove{0, 0};
    int setUps = 0, runUpFrames = 0, scheduled = 0, decided = 0, winner = 0;
    double lastDelay = 0;
};

// A new fixture object is built for each test, but tests that loop over cases reuse one, hence
// their calls to reset and their fresh FakeHost.
class Shootout : public ::testing::Test {
protected:
    // Each kick as the scene runs it: set up (the first by the loop, the next by the 500 ms
    // timer), then its outcome: 'G' a goal, 'M' a miss. Returns the kicks taken.
    int play(const std::string& kicks) {
        // The count is local and picks the set-up path, so a call to play expects a shoot-out that
        // has just been reset. Called halfway through, it would send its first kick through
        // shootoutStep instead of setUpPenaltyKick.
        int taken = 0;
        for (char c : kicks) {
            // Checked before each kick, so surplus letters are ignored and the returned count
            // shows where the shoot-out stopped.
            if (shootout.state().penaltyShootoutEnded) break;
            if (taken == 0) {
                shootout.shootoutStep(0, 0);
            } else {
                shootout.setUpPenaltyKick();
            }
            // Books the outcome at once, with no choice, run-up or strike, so play leaves
            // host.strikes empty.
            shootout.recordPenaltyKick(c == 'G' ? "goal" : "missed");
            ++taken;
        }
        return taken;
    }

    // The scene's hand-back: the shoot-out's share of the match state, as the scene mirrors it,
    // through the match's one result writer. Returns the match state it wrote from.
    velmora::MatchState handBack() {
        // A reference to the live state. The five fields below are copied one by one; the rest of
        // the match state keeps its defaults.
        const velmora::PenaltyShootoutState& r = shootout.state();
        velmora::MatchState s;
        s.player1PenaltyGoals = r.player1PenaltyGoals;
        s.player2PenaltyGoals = r.player2PenaltyGoals;
        s.penaltyShootoutEnded = r.penaltyShootoutEnded;
        s.penaltyWinner = r.penaltyWinner;
        s.penaltyHeadOrTailWinner = r.penaltyHeadOrTailWinner;
        velmora::writeResultGlobals(g, s, "friendly");
        return s;
    }

    velmora::Globals g;
    FakeHost host;
    // Must stay declared after host and g, since members are built in declaration order and this
    // one is handed both. Assigning a new FakeHost to host later clears the same object in place,
    // so the shoot-out goes on talking to it.
    PenaltyShootout shootout{host, g};
};

// The two players face each other, so the same word flips its sign with the side: "left" is -24
// for kicker 1 and +24 for kicker 2. Up the screen is negative y, which is where player 1 shoots.
TEST(PenaltyKick, ForceAndDiveByKickerAndDirection) {
    struct Row {
        int side;
        std::string direction;
        engine::Vec2 kick;
        std::optional<engine::Vec2> dive;  // as the keeper, with an impulse of 30
    };
    // A centre kick puts its whole force, about 46.25, into y. The product is formed in float, so
    // it is compared with EXPECT_FLOAT_EQ and not bit for bit.
    const float c = 25 * 1.85f;
    const std::vector<Row> rows = {
        {1, "left", {-24, -40}, engine::Vec2{-30, 0}}, {1, "centre", {0, -c}, std::nullopt},
        {1, "right", {24, -40}, engine::Vec2{30, 0}},  {2, "left", {24, 40}, engine::Vec2{30, 0}},
        {2, "centre", {0, c}, std::nullopt},           {2, "right", {-24, 40}, engine::Vec2{-30, 0}},
    };
    const velmora::PenaltyPower grass = velmora::penaltyPower(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.side) + " " + row.direction);
        const engine::Vec2 kick = velmora::penaltyKickForce(row.side, row.direction, grass);
        EXPECT_FLOAT_EQ(kick.x, row.kick.x);
        EXPECT_FLOAT_EQ(kick.y, row.kick.y);
        const auto dive = velmora::penaltyDiveImpulse(row.side, row.direction, 30);
        // ASSERT stops the test when one side has a dive and the other has none, so row.dive can
        // be dereferenced below.
        ASSERT_EQ(dive.has_value(), row.dive.has_value());
        if (dive) {
            EXPECT_EQ(*dive, *row.dive);
        }
    }
    // A kick "left" and a dive "right" go to the same side of the goal.
    EXPECT_GT(velmora::penaltyKickForce(1, "left", grass).x * velmora::penaltyDiveImpulse(2, "right", 30)->x,
              0);
    // Equal signs give a positive product: kicker 2's left is +24 and keeper 1's right is +30, so
    // both go to positive x.
    EXPECT_GT(velmora::penaltyKickForce(2, "left", grass).x * velmora::penaltyDiveImpulse(1, "right", 30)->x,
              0);

    const velmora::PenaltyPower plastic = velmora::penaltyPower(true);
    EXPECT_DOUBLE_EQ(plastic.x, 16);
    EXPECT_DOUBLE_EQ(plastic.y, 40);
    EXPECT_DOUBLE_EQ(plastic.c, grass.c);

    const std::vector<double> impulses = {15, 19, 22.5, 26.5, 30, 40};
    for (int level = 1; level <= 6; ++level) {
        // Levels start at 1 and the list at 0: level 3 reads index 2, which is 22.5.
        EXPECT_DOUBLE_EQ(velmora::goalKeeperImpulseValue(level),
                         impulses[static_cast<std::size_t>(level - 1)]);
    }
}

// In the rows, areas 200 and 2000 are player 1's kicks and 100 and 1000 are player 2's. The same
// name can mean different things by area: "top wall" is a miss in 200 but nothing in 2000, and the
// posts call for a save check in 200 and 100 but not in 1000.
TEST(PenaltyKick, ContactsMeanGoalMissOrACheckByZoneAndName) {
    struct Row {
        int area;
        std::string name;
        PenaltyContact want;
    };
    const std::vector<Row> rows = {
        {200, "goalSensor", PenaltyContact::Goal},
        {100, "goalSensor", PenaltyContact::Goal},
        {1000, "goalSensor", PenaltyContact::Goal},
        {2000, "indoor goal sensor", PenaltyContact::Goal},
        {2000, "goalSensor", PenaltyContact::None},
        {200, "indoor goal sensor", PenaltyContact::None},
        {200, "top wall", PenaltyContact::Miss},
        {100, "bottom wall", PenaltyContact::Miss},
        {200, "outOfPitchSensorLeft", PenaltyContact::Miss},
        {100, "outOfPitchSensorRight", PenaltyContact::Miss},
        {2000, "top wall", PenaltyContact::None},
        {100, "player1", PenaltyContact::CheckSave},
        {1000, "player1", PenaltyContact::CheckSave},
        {200, "player2", PenaltyContact::CheckSave},
        {2000, "player2", PenaltyContact::CheckSave},
        {200, "player1", PenaltyContact::None},  // the kicker's own touch
        {100, "player2", PenaltyContact::None},
        {200, "GoalPostLeft", PenaltyContact::CheckSave},
        {100, "GoalPostRight", PenaltyContact::CheckSave},
        {1000, "GoalPostLeft", PenaltyContact::None},
        {0, "goalSensor", PenaltyContact::None},
        {2, "player2", PenaltyContact::None},
        {200, "left wall", PenaltyContact::None},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(velmora::penaltyContact(row.area, row.name), row.want) << row.area << " " << row.name;
    }
}

// During the first five rounds the shoot-out ends once the lead exceeds the kicks the trailing
// player has left. With "GMGMMMG" it stands 2:0 after three rounds, and two kicks left could still
// level it; player 1's fourth goal makes it 3:0 and ends it. After five rounds a lead decides once
// the round is complete.
TEST_F(Shootout, DecidedRoundByRound) {
    struct Case {
        std::string what, kicks;
        // round counts completed rounds: a shoot-out that ends on player 1's fifth kick still
        // reports 4, because player 2's reply is never taken.
        int taken, winner, p1, p2, round;
    };
    const std::vector<Case> cases = {
        {"3:0 after three rounds", "GMGMGM", 6, 1, 3, 0, 3},
        {"0:3 after three rounds", "MGMGMG", 6, 2, 0, 3, 3},
        {"player 1 leads by 3 after its fourth kick", "GMGMMMG", 7, 1, 3, 0, 3},
        {"player 2 leads by 2 after player 1's fourth misses", "MGMGMMM", 7, 2, 0, 2, 3},
        {"3:1, 3:2, then 4:2 after player 1's fifth", "GMGGMMGGG", 9, 1, 4, 2, 4},
        {"player 2 leads by 1 after player 1's fifth misses", "GGGGMGMMM", 9, 2, 2, 3, 4},
        {"3:1 after four rounds", "GGGMMMGM", 8, 1, 3, 1, 4},
        {"5:4 after five rounds", "GGGGGGGGGM", 10, 1, 5, 4, 5},
        {"sudden death in round 6", "GGGGGGGGGGMG", 12, 2, 5, 6, 6},
        {"sudden death in round 14", std::string(26, 'G') + "GM", 28, 1, 14, 13, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host = FakeHost{};
        shootout.reset();
        // The four extra goals must not be taken. If the end were missed, the count returned would
        // be larger than c.taken.
        EXPECT_EQ(play(c.kicks + "GGGG"), c.taken);
        const auto& s = shootout.state();
        EXPECT_TRUE(s.penaltyShootoutEnded);
        EXPECT_EQ(s.penaltyWinner, c.winner);
        EXPECT_EQ(host.winner, c.winner);
        EXPECT_EQ(host.decided, 1);
        EXPECT_EQ(s.player1PenaltyGoals, c.p1);
        EXPECT_EQ(s.player2PenaltyGoals, c.p2);
        EXPECT_EQ(s.penaltyRound, c.round);
        // The deciding kick schedules nothing, so six kicks leave five timers.
        EXPECT_EQ(host.scheduled, c.taken - 1);  // 500 ms to the next set-up after every other kick
        EXPECT_DOUBLE_EQ(host.lastDelay, 500);
        EXPECT_TRUE(s.penaltyHeadOrTailWinner.empty());
        EXPECT_TRUE(host.draws.empty());
    }
}

// Each string has an even length, so both players have kicked equally often and player 1 is due
// again. At 3:1 after three rounds the lead of 2 equals player 2's two remaining kicks, which is
// not yet enough to end it.
TEST_F(Shootout, GoesOnWhileItCanStillTurn) {
    // 3:1 after three rounds, 2:0 after two, 4:4 after four, level in sudden death.
    for (const std::string kicks : {"GMGGGM", "GMGM", "GGGGGGGG", "GGGGGGGGGGGG", "GGGGGGGGGGMM"}) {
        SCOPED_TRACE(kicks);
        host = FakeHost{};
        shootout.reset();
        // play tests for the end before a kick, not after the last one, so the count alone would
        // not reveal an end on the final kick; the next check does.
        EXPECT_EQ(play(kicks), static_cast<int>(kicks.size()));
        EXPECT_FALSE(shootout.state().penaltyShootoutEnded);
        EXPECT_EQ(shootout.state().penaltyPhase, "kicker");
        EXPECT_EQ(shootout.state().penaltyTaker, "player1");
    }
}

// A draw from 0 to 100 settles it: up to 50 gives player 1 the win, 51 and above player 2. The
// cases sit on both ends and on both sides of that border.
TEST_F(Shootout, FifteenLevelRoundsGoToTheCoinToss) {
    struct Case {
        int draw, winner;
        std::string headOrTail;
    };
    for (const Case& c :
         {Case{0, 1, "player1"}, Case{50, 1, "player1"}, Case{51, 2, "player2"}, Case{100, 2, "player2"}}) {
        SCOPED_TRACE(c.draw);
        host = FakeHost{};
        host.script = {c.draw};
        shootout.reset();
        // Forty goals are offered and 30 taken, two in each of 15 rounds; the toss follows the
        // thirtieth without another kick.
        EXPECT_EQ(play(std::string(40, 'G')), 30);
        const auto& s = shootout.state();
        EXPECT_TRUE(s.penaltyShootoutEnded);
        EXPECT_EQ(s.penaltyRound, 15);
        EXPECT_EQ(s.player1PenaltyGoals, 15);
        EXPECT_EQ(s.player2PenaltyGoals, 15);
        EXPECT_EQ(s.penaltyWinner, c.winner);
        EXPECT_EQ(s.penaltyHeadOrTailWinner, c.headOrTail);
        ASSERT_EQ(host.draws.size(), 1u);
        EXPECT_EQ(host.draws[0], std::make_pair(0, 100));

        // The hand-back: level goals, so the toss names the winner.
        g.globalPenaltyWinner = 0;
        const velmora::MatchState handed = handBack();
        EXPECT_EQ(g.globalGoalPenaltyShootOutPlayer1, 15);
        EXPECT_EQ(g.globalGoalPenaltyShootOutPlayer2, 15);
        EXPECT_EQ(g.globalPenaltyWinner, c.winner);
        // handBack copies the winner, 1 or 2, into this state before the writer runs, yet it is
        // expected to come back as 0. The winner must therefore be read from the global and not
        // from the state handed over.
        EXPECT_EQ(handed.penaltyWinner, 0);
    }
}

TEST_F(Shootout, SquaresCountFiveAKickerAndClearBeforeRoundsSixAndEleven) {
    // Thirty level goals end in the toss, so one scripted draw is needed.
    host.script = {50};
    play(std::string(30, 'G'));
    std::vector<int> clears;  // set-ups counted before each clear
    int setUps = 0;
    for (const std::string& line : host.log) {
        // A clear is logged ahead of the kick it belongs to, so the count at that moment is the
        // number of kicks set up before it: 10 for the eleventh.
        if (line.rfind("kick ", 0) == 0) ++setUps;
        if (line == "panels clear") clears.push_back(setUps);
    }
    EXPECT_EQ(clears, (std::vector<int>{10, 20}));  // before the 11th and the 21st kick
    ASSERT_EQ(host.booked.size(), 30u);
    for (std::size_t i = 0; i < host.booked.size(); ++i) {
        EXPECT_EQ(host.booked[i].side, i % 2 == 0 ? 1 : 2);
        // Both kicks of a round share i / 2. For i = 9 that is 4, giving square 5; for i = 10 it
        // is 5, which wraps to square 1 while the goals go on to 6.
        EXPECT_EQ(host.booked[i].square, static_cast<int>(i / 2) % 5 + 1);
        EXPECT_EQ(host.booked[i].goals, static_cast<int>(i / 2) + 1);
        EXPECT_TRUE(host.booked[i].scored);
    }
}

TEST_F(Shootout, TwoHumansChooseInTurnThenTheRunUpAndTheKick) {
    // The last two values are the dive impulses of players 1 and 2. They differ so that the
    // strikes below show whose was used: 40 when player 2 keeps goal, 22.5 when player 1 does.
    shootout.configure({false, false, 22.5, 40});
    shootout.shootoutStep(0, 0);
    EXPECT_TRUE(shootout.state().penaltyBeingTaken);
    EXPECT_EQ(host.log, (std::vector<std::string>{"kick 200 1", "buttons player1", "buttons show"}));
    EXPECT_DOUBLE_EQ(g.leftrightPenaltyPowerX, 24);
    EXPECT_DOUBLE_EQ(g.leftrightPenaltyPowerY, 40);
    // Waiting for a choice, the step does nothing more.
    shootout.shootoutStep(0, 0);
    EXPECT_EQ(host.setUps, 1);

    host.log.clear();
    // A press does not say who made it. The current phase and taker decide whom the word belongs
    // to, so the kicker's press must come before the keeper's.
    shootout.pressDirection("left");  // player 1 kicks left
    EXPECT_EQ(shootout.state().player1PenaltyDirection, "left");
    EXPECT_EQ(shootout.state().penaltyPhase, "goalkeeper");
    EXPECT_EQ(host.log, (std::vector<std::string>{"buttons player2", "buttons show"}));
    shootout.pressDirection("right");  // player 2 dives right
    EXPECT_EQ(shootout.state().player2PenaltyDirection, "right");
    EXPECT_EQ(shootout.state().penaltyPhase, "kicker");
    EXPECT_TRUE(shootout.state().penaltyAnimationOn);

    // 35 frames of run-up, one unit up each with the world standing, then the kick.
    for (int frame = 1; frame <= velmora::kPenaltyRunUpFrames; ++frame) {
        shootout.shootoutStep(0, 0);
        EXPECT_EQ(shootout.state().penaltyAnimationCounter, frame);
    }
    EXPECT_EQ(host.runUpFrames, 35);
    EXPECT_EQ(host.lastMove, std::make_pair(1, -1.0));
    EXPECT_TRUE(host.strikes.empty());
    EXPECT_EQ(host.log.back(), "buttons hide");
    // The strike comes on the step after the 35 run-up frames, the 36th call. That is why loops
    // elsewhere run from 0 up to and including kPenaltyRunUpFrames.
    shootout.shootoutStep(0, 0);
    ASSERT_EQ(host.strikes.size(), 1u);
    EXPECT_EQ(host.strikes[0].force, (engine::Vec2{-24, -40}));
    EXPECT_EQ(host.strikes[0].keeper, 2);
    EXPECT_EQ(host.strikes[0].dive, (engine::Vec2{-40, 0}));  // toward the kick
    EXPECT_FALSE(shootout.state().penaltyAnimationOn);
    EXPECT_EQ(shootout.state().penaltyAnimationCounter, 0);
    // The ball is now flying up at the goal; a further step must not strike it again.
    shootout.shootoutStep(0, -300);
    EXPECT_EQ(host.strikes.size(), 1u);

    // Saved. Player 2 kicks next at the bottom goal and chooses first.
    shootout.recordPenaltyKick("missed");
    host.log.clear();
    shootout.setUpPenaltyKick();
    EXPECT_EQ(host.log, (std::vector<std::string>{"kick 100 2", "buttons player2", "buttons show"}));
    shootout.pressDirection("centre");
    EXPECT_EQ(host.log, (std::vector<std::string>{"kick 100 2", "buttons player2", "buttons show",
                                                  "buttons player1", "buttons show"}));
    shootout.pressDirection("left");
    EXPECT_EQ(shootout.state().player2PenaltyDirection, "centre");
    EXPECT_EQ(shootout.state().player1PenaltyDirection, "left");
    for (int frame = 0; frame <= velmora::kPenaltyRunUpFrames; ++frame) shootout.shootoutStep(0, 0);
    EXPECT_EQ(host.lastMove, std::make_pair(2, 1.0));
    ASSERT_EQ(host.strikes.size(), 2u);
    EXPECT_FLOAT_EQ(host.strikes[1].force.y, 25 * 1.85f);
    EXPECT_EQ(host.strikes[1].keeper, 1);
    EXPECT_EQ(host.strikes[1].dive, (engine::Vec2{-22.5, 0}));
    EXPECT_TRUE(host.draws.empty());
}

TEST_F(Shootout, AgainstTheComputerItDrawsItsChoices) {
    // The first flag puts the computer in player 2's place and the second selects the weaker side
    // power of 16 and area 2000.
    shootout.configure({true, true, 15, 26.5});
    shootout.shootoutStep(0, 0);
    EXPECT_DOUBLE_EQ(g.leftrightPenaltyPowerX, 16);
    EXPECT_EQ(host.log.front(), "kick 2000 1");

    // Player 1 kicks: the computer's dive is drawn at once and the run-up starts.
    host.script = {1};
    shootout.pressDirection("right");
    EXPECT_EQ(shootout.state().player2PenaltyDirection, "left");
    EXPECT_EQ(shootout.state().penaltyPhase, "kicker");
    EXPECT_TRUE(shootout.state().penaltyAnimationOn);
    for (int frame = 0; frame <= velmora::kPenaltyRunUpFrames; ++frame) shootout.shootoutStep(0, 0);
    ASSERT_EQ(host.strikes.size(), 1u);
    EXPECT_EQ(host.strikes[0].force, (engine::Vec2{16, -40}));
    EXPECT_EQ(host.strikes[0].dive, (engine::Vec2{26.5, 0}));
    shootout.recordPenaltyKick("goal");

    // The computer kicks: drawn at set-up, then again after player 1's dive, which counts.
    host.script = {3, 1};
    host.log.clear();
    shootout.setUpPenaltyKick();
    EXPECT_EQ(host.log, (std::vector<std::string>{"kick 1000 2", "buttons player1", "buttons show"}));
    EXPECT_EQ(shootout.state().player2PenaltyDirection, "right");
    // With the kicker's word already drawn, the phase starts at the keeper, so one press is enough
    // to begin the run-up.
    EXPECT_EQ(shootout.state().penaltyPhase, "goalkeeper");
    shootout.pressDirection("left");
    EXPECT_EQ(shootout.state().player1PenaltyDirection, "left");
    EXPECT_EQ(shootout.state().player2PenaltyDirection, "left");
    EXPECT_TRUE(shootout.state().penaltyAnimationOn);
    for (int frame = 0; frame <= velmora::kPenaltyRunUpFrames; ++frame) shootout.shootoutStep(0, 0);
    ASSERT_EQ(host.strikes.size(), 2u);
    EXPECT_EQ(host.strikes[1].force, (engine::Vec2{16, 40}));
    EXPECT_EQ(host.strikes[1].dive, (engine::Vec2{-15, 0}));
    for (const auto& draw : host.draws) EXPECT_EQ(draw, std::make_pair(1, 3));
}

// RANDOM and the computer's draw in the same second see the same seed, so they give the same
// word: the keeper then dives away from a side kick.
TEST_F(Shootout, RandomAndTheComputerInOneSecondGiveOneWord) {
    shootout.configure({true, false, 15, 30});
    shootout.shootoutStep(0, 0);
    // The same value twice plays the part of two draws from one seed: the first goes to the player
    // who pressed, the second to the computer.
    host.script = {3, 3};
    shootout.pressRandom();
    EXPECT_EQ(shootout.state().player1PenaltyDirection, "right");
    EXPECT_EQ(shootout.state().player2PenaltyDirection, "right");
    for (int frame = 0; frame <= velmora::kPenaltyRunUpFrames; ++frame) shootout.shootoutStep(0, 0);
    ASSERT_EQ(host.strikes.size(), 1u);
    EXPECT_GT(host.strikes[0].force.x, 0);
    EXPECT_LT(host.strikes[0].dive->x, 0);

    // Two humans: RANDOM draws once, for the one who presses.
    host = FakeHost{};
    shootout.reset();
    shootout.configure({false, false, 15, 30});
    shootout.shootoutStep(0, 0);
    host.script = {2};
    shootout.pressRandom();
    EXPECT_EQ(host.draws.size(), 1u);
    EXPECT_EQ(shootout.state().player1PenaltyDirection, "centre");
    EXPECT_EQ(shootout.state().penaltyPhase, "goalkeeper");
}

TEST_F(Shootout, OneKickBooksOneOutcome) {
    shootout.shootoutStep(0, 0);
    // The ball hits the post and comes back, then touches the keeper: one miss, for player 1.
    shootout.checkPenaltySave(120);
    shootout.checkPenaltySave(120);
    // The booking has already passed the turn to player 2. Without the one-outcome mark this late
    // goal would be credited to the wrong player.
    shootout.recordPenaltyKick("goal");
    ASSERT_EQ(host.booked.size(), 1u);
    EXPECT_EQ(host.booked[0].side, 1);
    EXPECT_FALSE(host.booked[0].scored);
    EXPECT_EQ(shootout.state().penaltyTaker, "player2");
    EXPECT_EQ(shootout.state().player2PenaltyGoals, 0);
    EXPECT_EQ(host.scheduled, 1);

    // The next set-up clears the mark; a deflection still going at the goal is no save.
    shootout.setUpPenaltyKick();
    shootout.checkPenaltySave(200);  // player 2 kicks down the screen
    EXPECT_EQ(host.booked.size(), 1u);
    // For player 2 the signs are reversed: +200 above still heads for the goal, while -50 runs
    // back and books the miss.
    shootout.checkPenaltySave(-50);
    ASSERT_EQ(host.booked.size(), 2u);
    EXPECT_EQ(host.booked[1].side, 2);
    EXPECT_EQ(shootout.state().penaltyRound, 1);
}

// A kick that reaches no goal, save or out closes as a miss: watched from the second frame
// after the kick, once the ball runs back, rests for 30 frames or 4 s have passed.
TEST_F(Shootout, AKickThatReachesNothingClosesAsAMiss) {
    struct Case {
        std::string what;
        int kicker;
        double vx, vy;
        int restFrom;  // frame after the kick from which the ball lies still; -1 never
        int closesAt;  // frame after the kick on which the miss is booked
    };
    const std::vector<Case> cases = {
        {"player 1's kick back off a corner wall", 1, 30, 80, -1, 2},
        {"player 2's kick back off a corner wall", 2, 30, -80, -1, 2},
        {"comes to rest", 1, 0, -3, -1, 31},
        {"rests after rolling", 2, 20, 40, 50, 79},
        {"creeps on at the goal", 1, 6, -6, -1, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host = FakeHost{};
        shootout.reset();
        // Player 2 kicks second, so player 1's goal is booked first. That leaves one entry in
        // booked and none in strikes.
        if (c.kicker == 2) play("G");
        if (c.kicker == 2) shootout.setUpPenaltyKick();
        if (c.kicker == 1) shootout.shootoutStep(0, 0);
        shootout.pressDirection("centre");
        shootout.pressDirection("centre");
        for (int frame = 0; frame <= velmora::kPenaltyRunUpFrames; ++frame) shootout.shootoutStep(0, 0);
        ASSERT_EQ(host.strikes.size(), 1u);
        const std::size_t bookedBefore = host.booked.size();
        int closedAt = -1;
        // The limit of 300 lies beyond the 240-frame timeout, so a kick that never closes leaves
        // closedAt at -1 and fails instead of looping on.
        for (int frame = 1; frame <= 300 && closedAt < 0; ++frame) {
            const bool resting = c.restFrom >= 0 && frame >= c.restFrom;
            shootout.shootoutStep(resting ? 0 : c.vx, resting ? 0 : c.vy);
            if (host.booked.size() > bookedBefore) closedAt = frame;
        }
        EXPECT_EQ(closedAt, c.closesAt);
        ASSERT_GT(host.booked.size(), bookedBefore);
        EXPECT_EQ(host.booked.back().side, c.kicker);
        EXPECT_FALSE(host.booked.back().scored);
        // Each booking asks for one set-up, so for player 2 the total is 2: one for the earlier
        // goal and one for this miss.
        EXPECT_EQ(host.scheduled, static_cast<int>(bookedBefore) + 1);  // the next kick follows
    }
    // On the first frame after the kick the ball may still be running back from the stick.
    host = FakeHost{};
    shootout.reset();
    shootout.shootoutStep(0, 0);
    shootout.pressDirection("centre");
    shootout.pressDirection("centre");
    for (int frame = 0; frame <= velmora::kPenaltyRunUpFrames; ++frame) shootout.shootoutStep(0, 0);
    shootout.shootoutStep(0, 50);
    EXPECT_TRUE(host.booked.empty());
    // A kick already booked is not watched any more.
    shootout.recordPenaltyKick("goal");
    // Long enough to pass both the run-back check and the timeout, so either one firing after the
    // goal would add a second booking.
    for (int frame = 0; frame < 300; ++frame) shootout.shootoutStep(0, 50);
    EXPECT_EQ(host.booked.size(), 1u);
}

TEST_F(Shootout, HandBackWritesTheGoalsAndTheWinner) {
    struct Case {
        std::string what, kicks;
        int before, p1, p2, winner;
    };
    const std::vector<Case> cases = {
        {"5:4", "GGGGGGGGGM", 0, 5, 4, 1},
        {"0:3", "MGMGMG", 1, 0, 3, 2},
        {"no shoot-out: the winner stays", "", 2, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shootout.reset();
        play(c.kicks);
        // Set to something other than the expected winner in the first two cases, to show it is
        // overwritten. In the last one no kick is taken, and the old value 2 has to survive.
        g.globalPenaltyWinner = c.before;
        handBack();
        EXPECT_EQ(g.globalGoalPenaltyShootOutPlayer1, c.p1);
        EXPECT_EQ(g.globalGoalPenaltyShootOutPlayer2, c.p2);
        EXPECT_EQ(g.globalPenaltyWinner, c.winner);
    }
}

TEST_F(Shootout, ResetPutsEveryFieldBack) {
    host.script = {50};
    // Played through to the toss so that round, goals, winner and toss winner all hold values that
    // reset has to undo.
    play(std::string(30, 'G'));
    shootout.reset();
    const velmora::PenaltyShootoutState fresh;
    const auto& s = shootout.state();
    EXPECT_EQ(s.penaltyTaker, "player1");
    EXPECT_EQ(s.penaltyPhase, "kicker");
    EXPECT_EQ(s.penaltyRound, 0);
    EXPECT_EQ(s.player1PenaltyGoals + s.player2PenaltyGoals, 0);
    EXPECT_FALSE(s.penaltyBeingTaken);
    EXPECT_FALSE(s.penaltyShootoutEnded);
    EXPECT_EQ(s.penaltyWinner, 0);
    EXPECT_TRUE(s.penaltyHeadOrTailWinner.empty());
    EXPECT_EQ(s.player1PenaltyDirection, fresh.player1PenaltyDirection);
}

}  // namespace

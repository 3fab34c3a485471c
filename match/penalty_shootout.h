#pragma once
// The penalty shoot-out's rules: whose kick it is, whose choice the controls wait for, the
// 35-frame run-up, the kick and the dive, one outcome per kick, the decision round by round
// (best of five, sudden death, a coin toss after 15 rounds) and the result handed back.
// Everything on screen and in the physics world is the match scene's, reached through
// PenaltyShootoutHost.
//
// How the match scene drives it:
//   - It implements PenaltyShootoutHost and owns one PenaltyShootout; configure() at set-up
//     (against the computer or not, the pitch, the keepers' impulses); PLAY REMATCH calls
//     reset(). state() is the shoot-out part of the match state.
//   - In phase 5 the match loop calls shootoutStep(ball velocity) once per frame; its first
//     call sets up the first kick. Later kicks are set up by the scene's timer that
//     scheduleNextPenalty() asks for (call setUpPenaltyKick() when it fires).
//   - Releases of the controls "penalty_buttons_left", "penalty_buttons_right", "penalty_buttons_up" and
//   "penalty_buttons_random"
//     call pressDirection("left"), pressDirection("right"), pressDirection("centre") and
//     pressRandom().
//   - The ball's collision listener asks penaltyContact(area, other name): Goal and Miss go to
//     recordPenaltyKick("goal") or recordPenaltyKick("missed") at once; CheckSave runs
//     checkPenaltySave(ball vy) from a 10 ms timer.
//   - The scene mirrors state() into its match state, from which the match's hand-back
//     (match/handback.h) writes the shoot-out goals and the winner into the finished result.
// The one random draw of each choice and of the coin toss goes through the host, which
// reseeds the generator from the device's time in whole seconds first.

#include <optional>
#include <string>

#include "core/globals.h"
#include "engine/core/types.h"

namespace velmora {

// The shoot-out's fields of the match state, at their start values.
struct PenaltyShootoutState {
    std::string penaltyTaker = "player1";  // whose kick is next: "player1" or "player2"
    std::string penaltyPhase = "kicker";   // whose choice the controls wait for: "kicker", "goalkeeper"
    int penaltyRound = 0;                  // completed rounds (player 1's kick, then player 2's)
    // Each side's choice for the current kick, as kicker or keeper: "left", "centre", "right".
    std::string player1PenaltyDirection = "centre", player2PenaltyDirection = "centre";
    int player1PenaltyGoals = 0, player2PenaltyGoals = 0;
    bool penaltyBeingTaken = false;  // set by the first set-up, never cleared in the shoot-out
    bool penaltyAnimationOn = false;
    int penaltyAnimationCounter = 0;
    bool penaltyShootoutEnded = false;
    int penaltyWinner = 0;                // 1 or 2 once decided
    std::string penaltyHeadOrTailWinner;  // "player1" or "player2" when the coin toss decided; else empty
    // The current kick has its outcome: later reports of it do nothing. Cleared by the set-up.
    bool kickDecided = false;
    // Frames since the kick was struck (-1 before), and frames in a row the ball has been slow:
    // a kick that reaches no outcome is closed as a miss.
    int framesSinceKick = -1;
    int slowFrames = 0;
};

struct PenaltyShootoutSetup {
    bool versusCPU = false;  // player 2 is the computer
    bool plastic = false;    // pitchType "plastic"
    double goalKeeper1ImpulseValue = 15, goalKeeper2ImpulseValue = 15;
};

// What the shoot-out asks of the scene. Calls come from the shoot-out's own operations; none
// of them may call back into the shoot-out (schedule instead).
class PenaltyShootoutHost {
public:
    virtual ~PenaltyShootoutHost() = default;
    // "player1" or "player2" lays the four controls out for that player, "show" shows them,
    // "hide" hides them if they are shown.
    virtual void placePenaltyButtons(const std::string& mode) = 0;
    // "clear": both panels' ten squares black.
    virtual void switchPenaltyPanels(const std::string& mode) = 0;
    // A kick's set-up: `area` becomes the zone (200 or 2000 when player 1 kicks at the top
    // goal, 100 or 1000 for player 2), prepareRestart without the freeze, the ball 50 in front
    // of the kicker's stick.
    virtual void placePenaltyKick(int area, int kicker) = 0;
    // One run-up frame, the world standing: the kicker's stick moves dy (1 toward the goal).
    virtual void moveKicker(int kicker, double dy) = 0;
    // The 36th frame: physics resumed, the force on the ball's centre (for this step) and, unless
    // the keeper stays in the centre, the impulse on the keeper's stick.
    virtual void strikePenalty(engine::Vec2 ballForce, int keeper,
                               std::optional<engine::Vec2> diveImpulse) = 0;
    // A kick booked: the side's count on both panels and its square (1..5) green or red.
    virtual void showPenaltyKick(int side, int goals, int square, bool scored) = 0;
    // Not yet decided: setUpPenaltyKick() is due after delayMs (a timer the scene owns).
    virtual void scheduleNextPenalty(double delayMs) = 0;
    // Decided: the winner banner, the phase button, awardMatchCoin, phase 6, the crowd's fade.
    virtual void penaltyShootoutDecided(int winner) = 0;
    // The generator reseeded from the device's time in whole seconds, then a whole number m..n.
    virtual int reseededRandom(int m, int n) = 0;
};

// The shoot-out's meaning of a contact of the ball, by zone and the other body's name.
enum class PenaltyContact { None, Goal, Miss, CheckSave };
PenaltyContact penaltyContact(int area, const std::string& otherName);

// Kick force components of the pitch: side kick (x, y), centre kick c.
struct PenaltyPower {
    double x, y, c;
};
PenaltyPower penaltyPower(bool plastic);
// The force on the ball at its centre; left and right are the kicker's own, facing the goal.
engine::Vec2 penaltyKickForce(int kicker, const std::string& direction, const PenaltyPower& power);
// The keeper's sideways impulse; none for "centre". A kick "left" and a dive "right" meet.
std::optional<engine::Vec2> penaltyDiveImpulse(int keeper, const std::string& direction, double impulse);
// `goalKeeper1ImpulseValue` / `goalKeeper2ImpulseValue` by team level: half of 30, 38, 45, 53, 60, 80.
double goalKeeperImpulseValue(int level);

// Frames of the run-up before the kick, and the wait between a kick's outcome and the next set-up.
inline constexpr int kPenaltyRunUpFrames = 35;
inline constexpr double kNextPenaltyMs = 500;

class PenaltyShootout {
public:
    PenaltyShootout(PenaltyShootoutHost& host, MatchTuning& tuning) : host_(host), tuning_(tuning) {}

    void configure(const PenaltyShootoutSetup& setup) { setup_ = setup; }
    const PenaltyShootoutSetup& setup() const { return setup_; }
    // PLAY REMATCH: every field back to its start.
    void reset() { state_ = PenaltyShootoutState{}; }
    const PenaltyShootoutState& state() const { return state_; }

    // The match loop's step, every frame of phase 5, with the ball's velocity.
    void shootoutStep(double ballVX, double ballVY);
    void setUpPenaltyKick();
    // A direction control released: "left", "centre" (UP) or "right".
    void pressDirection(const std::string& direction);
    void pressRandom();
    // "PLAYER" (the RANDOM control) or "CPU" (the computer's choice).
    void randomPenaltyChoice(const std::string& who);
    // "goal" or any other word for a miss. The first outcome of a kick counts; later ones do nothing.
    void recordPenaltyKick(const std::string& outcome);
    // 10 ms after a keeper's or a post's contact: the ball on its way back is a save.
    void checkPenaltySave(double ballVY);

private:
    int taker() const { return state_.penaltyTaker == "player1" ? 1 : 2; }
    void applyDirection(const std::string& direction);
    void strike();
    void watchKick(double ballVX, double ballVY);

    PenaltyShootoutHost& host_;
    MatchTuning& tuning_;
    PenaltyShootoutSetup setup_;
    PenaltyShootoutState state_;
};

}  // namespace velmora

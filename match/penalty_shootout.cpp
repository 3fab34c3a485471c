/*
 * Runs a penalty shoot-out from the first kick to a winner, one frame step at a time. The step
 * sets up the first kick; two direction choices, the kicker's and then the keeper's, start the
 * run-up, and its end strikes the ball and sends the keeper diving. The outcome then comes from a
 * reported contact, a delayed save check or the frame watch, and they meet in recordPenaltyKick,
 * where the first one counts. That method books the kick, hands the turn over and either asks the
 * host for a timer to the next set-up or declares the winner.
 */
#include "match/penalty_shootout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace velmora {

namespace {

// Grass and plastic zone codes while player 1 kicks at the top goal or player 2 at the bottom.
constexpr int kPlayer1KicksGrass = 200, kPlayer1KicksPlastic = 2000;
constexpr int kPlayer2KicksGrass = 100, kPlayer2KicksPlastic = 1000;
constexpr int kLastRound = 15;

// A kick that reaches no outcome: watched from the second frame after it, closed once the
// ball runs back, rests (under 5 units/s for 30 frames) or after 4 s.
constexpr int kWatchFromFrame = 2;
constexpr double kRestingSpeed = 5;
constexpr int kRestingFrames = 30;
constexpr int kKickTimeoutFrames = 240;

// Indexed by a draw of 1 to 3 less one, so 1 is left, 2 centre and 3 right.
const std::array<const char*, 3> kDirections = {"left", "centre", "right"};

}  // namespace

PenaltyContact penaltyContact(int area, const std::string& name) {
    const bool grass = area == kPlayer1KicksGrass || area == kPlayer2KicksGrass;
    if (name == "goalSensor" && (grass || area == kPlayer2KicksPlastic)) return PenaltyContact::Goal;
    if (name == "indoor goal sensor" && area == kPlayer1KicksPlastic) return PenaltyContact::Goal;
    // Grass only: on plastic the walls and posts give None, so a ball rebounding from them is left
    // to watchKick.
    if (grass && (name == "top wall" || name == "bottom wall" || name == "outOfPitchSensorLeft" ||
                  name == "outOfPitchSensorRight")) {
        return PenaltyContact::Miss;
    }
    // The keeper: player 1 while player 2 kicks, and the other way round.
    if (name == "player1" && (area == kPlayer2KicksGrass || area == kPlayer2KicksPlastic)) {
        // Touching the keeper is no outcome in itself, since the ball may still go in; its
        // direction a moment later decides.
        return PenaltyContact::CheckSave;
    }
    if (name == "player2" && (area == kPlayer1KicksGrass || area == kPlayer1KicksPlastic)) {
        return PenaltyContact::CheckSave;
    }
    if (grass && (name == "GoalPostLeft" || name == "GoalPostRight")) return PenaltyContact::CheckSave;
    return PenaltyContact::None;
}

// The pitch changes only the sideways part, so a side kick on plastic runs straighter; the centre
// kick is 46.25 on both.
PenaltyPower penaltyPower(bool plastic) {
    return {plastic ? 16.0 : 24.0, 40.0, 25 * 1.85};
}

// On grass "left" gives (-24, -40) for player 1 and (24, 40) for player 2. Any word but "left" and
// "right" is a centre kick.
engine::Vec2 penaltyKickForce(int kicker, const std::string& direction, const PenaltyPower& power) {
    // Player 1 kicks up the screen, player 2 down it; each one's left is toward its own left
    // hand, so player 1's left is -x and player 2's is +x.
    const float along = kicker == 1 ? -1.0f : 1.0f;
    const float x = static_cast<float>(power.x), y = static_cast<float>(power.y);
    if (direction == "left") return {x * along, y * along};
    if (direction == "right") return {-x * along, y * along};
    return {0, static_cast<float>(power.c) * along};
}

// Player 1's "left" kick goes toward -x, and player 2 reaches it by diving "right", also toward
// -x.
std::optional<engine::Vec2> penaltyDiveImpulse(int keeper, const std::string& direction, double impulse) {
    // Each keeper's own left: player 2, facing down the screen, dives "left" toward +x.
    const float i = static_cast<float>(impulse);
    const float toLeft = keeper == 2 ? i : -i;
    if (direction == "left") return engine::Vec2{toLeft, 0};
    if (direction == "right") return engine::Vec2{-toLeft, 0};
    return std::nullopt;
}

// Levels outside 1..6 take the nearest end: 0 gives 15 and 9 gives 40.
double goalKeeperImpulseValue(int level) {
    static constexpr std::array<double, 6> kLookup = {30, 38, 45, 53, 60, 80};
    return kLookup[static_cast<std::size_t>(std::clamp(level, 1, 6) - 1)] / 2;
}

void PenaltyShootout::shootoutStep(double ballVX, double ballVY) {
    if (state_.penaltyRound > kLastRound || state_.penaltyShootoutEnded) return;
    // True only before the first kick, because the flag stays set afterwards; later set-ups come
    // from the host's timer.
    if (!state_.penaltyBeingTaken) setUpPenaltyKick();
    const PenaltyPower power = penaltyPower(setup_.plastic);
    // strike() reads the side-kick power back from this shared tuning, so it must be written
    // before the run-up can end.
    tuning_.leftrightPenaltyPowerX = power.x;
    tuning_.leftrightPenaltyPowerY = power.y;

    if (state_.penaltyAnimationOn) {
        host_.placePenaltyButtons("hide");
        // Counts 0 to 34 move the kicker, 35 steps in all; the next frame finds 35 and strikes.
        if (state_.penaltyAnimationCounter < kPenaltyRunUpFrames) {
            ++state_.penaltyAnimationCounter;
            host_.moveKicker(taker(), taker() == 1 ? -1 : 1);
        } else {
            state_.penaltyAnimationCounter = 0;
            state_.penaltyAnimationOn = false;
            strike();
        }
        // Leaving here also on the striking frame means watchKick first counts the frame after it.
        return;
    }
    watchKick(ballVX, ballVY);
}

void PenaltyShootout::strike() {
    const int kicker = taker();
    const int keeper = kicker == 1 ? 2 : 1;
    // Each side has one direction field, used for its kick or its dive depending on whose turn it
    // is.
    const std::string& kick = kicker == 1 ? state_.player1PenaltyDirection : state_.player2PenaltyDirection;
    const std::string& dive = keeper == 1 ? state_.player1PenaltyDirection : state_.player2PenaltyDirection;
    const PenaltyPower power{tuning_.leftrightPenaltyPowerX, tuning_.leftrightPenaltyPowerY, 25 * 1.85};
    const double impulse = keeper == 1 ? setup_.goalKeeper1ImpulseValue : setup_.goalKeeper2ImpulseValue;
    // Zero arms watchKick, which ignores the kick while this is -1.
    state_.framesSinceKick = 0;
    state_.slowFrames = 0;
    host_.strikePenalty(penaltyKickForce(kicker, kick, power), keeper,
                        penaltyDiveImpulse(keeper, dive, impulse));
}

void PenaltyShootout::watchKick(double ballVX, double ballVY) {
    if (state_.framesSinceKick < 0 || state_.kickDecided) return;
    ++state_.framesSinceKick;
    // The first frame after the strike is counted but its velocity is not judged.
    if (state_.framesSinceKick < kWatchFromFrame) return;
    // Player 1 kicks at the top goal (up, vy < 0), player 2 at the bottom one.
    const bool runsBack = taker() == 1 ? ballVY > 0 : ballVY < 0;
    const bool slow = std::hypot(ballVX, ballVY) < kRestingSpeed;
    // One faster frame starts the count again, so a ball at rest from the first judged frame is
    // closed on frame 31.
    state_.slowFrames = slow ? state_.slowFrames + 1 : 0;
    if (runsBack || state_.slowFrames >= kRestingFrames || state_.framesSinceKick >= kKickTimeoutFrames) {
        recordPenaltyKick("missed");
    }
}

// Opens a kick for whoever is the taker now. The phase is not set here: it must already be
// "kicker", as the start state and recordPenaltyKick leave it, because the computer's choice below
// depends on it.
void PenaltyShootout::setUpPenaltyKick() {
    if (state_.penaltyShootoutEnded) return;
    state_.penaltyBeingTaken = true;
    state_.penaltyAnimationCounter = 0;
    state_.kickDecided = false;
    // Keeps the watch idle while the sides choose, however long that takes.
    state_.framesSinceKick = -1;
    state_.slowFrames = 0;
    if (taker() == 1) {
        // Before player 1's kick of rounds 6 and 11 the squares start afresh.
        if (state_.penaltyRound == 5 || state_.penaltyRound == 10) host_.switchPenaltyPanels("clear");
        host_.placePenaltyKick(setup_.plastic ? kPlayer1KicksPlastic : kPlayer1KicksGrass, 1);
        host_.placePenaltyButtons("player1");
        host_.placePenaltyButtons("show");
    } else {
        host_.placePenaltyKick(setup_.plastic ? kPlayer2KicksPlastic : kPlayer2KicksGrass, 2);
        if (setup_.versusCPU) {
            // The computer chooses its kick at once, which moves the phase on and shows player 1
            // the keeper's controls.
            randomPenaltyChoice("CPU");
        } else {
            host_.placePenaltyButtons("player2");
            host_.placePenaltyButtons("show");
        }
    }
}

void PenaltyShootout::applyDirection(const std::string& direction) {
    const bool kicking = state_.penaltyPhase == "kicker";
    // Player 1 kicks: it chooses as kicker, player 2 as keeper; player 2 kicks: the other way.
    const int chooser = kicking ? taker() : (taker() == 1 ? 2 : 1);
    (chooser == 1 ? state_.player1PenaltyDirection : state_.player2PenaltyDirection) = direction;
    // The first choice passes the controls to the other side; the second starts the run-up.
    if (kicking) {
        state_.penaltyPhase = "goalkeeper";
        host_.placePenaltyButtons(chooser == 1 ? "player2" : "player1");
        host_.placePenaltyButtons("show");
    } else {
        state_.penaltyPhase = "kicker";
        state_.penaltyAnimationOn = true;
    }
}

void PenaltyShootout::pressDirection(const std::string& direction) {
    applyDirection(direction);
    // When player 1 is the kicker, the press moves the phase to "goalkeeper", so this draw becomes
    // the dive and starts the run-up.
    if (setup_.versusCPU) randomPenaltyChoice("CPU");
}

void PenaltyShootout::pressRandom() {
    randomPenaltyChoice("PLAYER");
    if (setup_.versusCPU) randomPenaltyChoice("CPU");
}

void PenaltyShootout::randomPenaltyChoice(const std::string& who) {
    // The clamp keeps the array index within 0..2 whatever number the host returns.
    const int n = std::clamp(host_.reseededRandom(1, 3), 1, 3);
    const std::string direction = kDirections[static_cast<std::size_t>(n - 1)];
    if (who == "PLAYER") {
        applyDirection(direction);
        return;
    }
    // The computer is player 2 whether it kicks or keeps, so only the phase change below differs.
    state_.player2PenaltyDirection = direction;
    if (state_.penaltyPhase == "kicker") {
        state_.penaltyPhase = "goalkeeper";
        host_.placePenaltyButtons("player1");
        host_.placePenaltyButtons("show");
    } else {
        state_.penaltyPhase = "kicker";
        state_.penaltyAnimationOn = true;
    }
}

void PenaltyShootout::recordPenaltyKick(const std::string& outcome) {
    if (state_.penaltyShootoutEnded || state_.kickDecided) return;
    state_.kickDecided = true;
    state_.framesSinceKick = -1;
    const bool goal = outcome == "goal";
    // Rounds completed before this kick. It grows only after player 2's kick, so both kicks of a
    // round share a square: k = 5 gives square 1 again.
    const int k = state_.penaltyRound;
    int& p1 = state_.player1PenaltyGoals;
    int& p2 = state_.player2PenaltyGoals;
    int winner = 0;

    if (taker() == 1) {
        if (goal) ++p1;
        host_.showPenaltyKick(1, p1, k % 5 + 1, goal);
        // Player 1's fourth or fifth kick can settle it before player 2 answers.
        if (k == 3) {
            // Player 2 has two kicks left, so 4-1 is out of reach; after a miss player 1 has one
            // left, so 1-3 is lost.
            if (goal && p1 - p2 >= 3) winner = 1;
            if (!goal && p2 - p1 >= 2) winner = 2;
        } else if (k == 4) {
            // Player 2 has one kick left, so a lead of two settles it; after a miss player 1 has
            // none left, and being one behind loses.
            if (goal && p1 - p2 >= 2) winner = 1;
            if (!goal && p2 - p1 >= 1) winner = 2;
        }
        state_.penaltyTaker = "player2";
    } else {
        if (goal) ++p2;
        host_.showPenaltyKick(2, p2, k % 5 + 1, goal);
        state_.penaltyTaker = "player1";
        const int round = k + 1;
        state_.penaltyRound = round;
        const int lead = std::abs(p1 - p2);
        // Exact leads are enough for rounds 3 and 4: three is the most possible after three
        // rounds, and a lead of three in round 4 has already ended on player 1's kick.
        const bool decided = (round == 3 && lead == 3) || (round == 4 && lead == 2) ||
                             (round >= 5 && round <= kLastRound && lead > 0);
        if (decided) {
            winner = p1 > p2 ? 1 : 2;
        } else if (round == kLastRound) {
            // Still level after 15 rounds: heads or tails, 51 in 101 for player 1.
            winner = host_.reseededRandom(0, 100) < 51 ? 1 : 2;
            state_.penaltyHeadOrTailWinner = winner == 1 ? "player1" : "player2";
        }
    }

    if (winner == 0) {
        // The next kick opens with the kicker's choice; the taker was changed above, before the
        // timer is asked for.
        state_.penaltyPhase = "kicker";
        host_.scheduleNextPenalty(kNextPenaltyMs);
        return;
    }
    // Both fields are written before the host is told, so it finds the final state if it reads it
    // during the call.
    state_.penaltyShootoutEnded = true;
    state_.penaltyWinner = winner;
    host_.penaltyShootoutDecided(winner);
}

void PenaltyShootout::checkPenaltySave(double ballVY) {
    if (state_.penaltyShootoutEnded || state_.kickDecided) return;
    const bool back = taker() == 1 ? ballVY > 0 : ballVY < 0;
    // A ball still heading for the goal, or with no vertical speed, leaves the kick open for a
    // later contact or watchKick.
    if (back) recordPenaltyKick("missed");
}

}  // namespace velmora

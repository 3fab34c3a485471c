#pragma once
// A penalty shoot-out driven as the players take it: a level match brought to PENALTY
// SHOOTOUT, and each kick chosen by tapping the penalty controls by their names.

#include <functional>
#include <string>
#include <vector>

#include "tests/support/match_support.h"

namespace testing_support {

// The control names: "penalty_buttons_left", "penalty_buttons_right", "penalty_buttons_up",
// "penalty_buttons_random".
inline constexpr const char* kPenaltyLeft = "penalty_buttons_left";
inline constexpr const char* kPenaltyRight = "penalty_buttons_right";
inline constexpr const char* kPenaltyUp = "penalty_buttons_up";
inline constexpr const char* kPenaltyRandom = "penalty_buttons_random";

// From KICK OFF: one soft touch by player 1 starts the clock, the ball is left alone, and the
// match runs out level into "PENALTY SHOOTOUT" (a match set up with a shoot-out and no extra
// time). False when it did not get there level. Against the computer, which would answer the
// touch, `minutes` cuts the match short once the clock runs (the time is up after minute
// minutes - 1 while no stoppage is drawn), so it ends before the computer reaches the ball.
bool playToShootOut(GameHarness& h, velmora::play& play, int minutes = 0);
// Taps PENALTY SHOOTOUT and waits for the first kick's controls.
bool startShootOut(GameHarness& h);

// The penalty control of that name, shown or hidden; nullptr when no match is on screen.
const engine::DisplayObject* penaltyControl(GameHarness& h, const char* name);
// The four controls stand for this side's choice (laid out for it and shown).
bool controlsFor(GameHarness& h, int side);

// A team's name as the winner's banner writes it: in capitals.
std::string bannerName(const std::string& name);
// Steps until the winner's banner stands in the middle: "THE WINNER ON PENALTIES:" and under
// it, sliding in after it, the winner's name as the banner writes it.
bool waitForWinnerBanner(GameHarness& h, const std::string& winnerName, WaitLimits limits = {});

struct KickTaken {
    bool booked = false;  // exactly one outcome came of the kick
    bool scored = false;
    int kicker = 0;
    std::string kick, dive;  // the directions the run-up struck with
};
// One kick: the kicker taps `kick`, then the keeper taps `dive` (against the computer only
// the human's one control is tapped: the kick when player 1 kicks, the dive when it keeps).
// Waits until the kick is booked or the shoot-out is decided, and a little longer for a second
// booking that must not come. `duringRunUp` runs once the run-up has begun, the world standing.
KickTaken takeKick(GameHarness& h, velmora::play& play, const std::string& kick, const std::string& dive,
                   const std::function<void()>& duringRunUp = {});

// The shoot-out taken kick by kick until it is decided, each side choosing from its own list
// in turn (as kicker, then as keeper, round robin); at most 30 kicks.
std::vector<KickTaken> takeShootOut(GameHarness& h, velmora::play& play, const std::vector<std::string>& p1,
                                    const std::vector<std::string>& p2);

}  // namespace testing_support

#pragma once
// The match clock as plain functions over the match state: the loop's start and stop steps,
// the reading, the stoppage draw, the end test by pitch and zone, and what ends a period.
// The clock is the sum of its running intervals, measured with the frames' time stamps.

#include <cstdint>
#include <string>

#include "engine/device/random.h"
#include "match/match_state.h"

namespace velmora {

// The loop's first three steps at frame time `now`. Returns true when the clock (re)started
// this frame, which switches the goal sensors on again.
bool advanceClock(MatchState& s, double now);
// Running time in ms: the banked sum plus the open interval while the clock runs.
double elapsedMs(const MatchState& s, double now);

struct ClockReading {
    int minutes = 0, seconds = 0;
};
// One match minute is 1000 ms of running time; the seconds advance 60 per real second.
ClockReading readClock(double elapsedMs);

// Minute at which the stoppage time is drawn, and its draw: a random 0..maxRandom (0..3 grass,
// 0..2 plastic) plus both sides' red cards, capped at 9 (grass) or 6 (plastic).
int stoppageDrawMinute(bool grass);
int stoppageRandomMax(bool grass);
int stoppageMinutes(bool grass, int randomDraw, int redCards);
// The draw itself: the generator reseeded from the time in whole seconds, so two draws within
// one second agree.
int drawStoppageTime(engine::Random& rng, std::int64_t epochSeconds, bool grass, int redCards);

// Time is up from minute matchLength + stoppage.
bool timeIsUp(int matchTimeMin, int matchLength, int stoppageMin);

// Whether the period may end on this frame, once time is up, for the ball's height and
// vertical speed. `direction` is the plastic pitch's recorded "up" or "down".
struct EndTestInput {
    bool grass = true;
    int area = kCentreZone;
    std::string direction;
    float ballY = 0, vy = 0;
    float contentHeight = 480, infoAreaHeight = 80, goalDepth = 36;
};
bool periodMayEnd(const EndTestInput& in);

// What the end of a period leads to.
enum class PeriodEnd { ExtraTime, ShootOut, FullTime };
PeriodEnd periodEndOutcome(const MatchState& s);

// The regular clock closed off for extra time: the clock flags are cleared first, so a stop
// still pending from the end test cannot add the last interval again, and extra time starts
// at exactly matchLength minutes.
void closeClockForExtraTime(MatchState& s);

}  // namespace velmora

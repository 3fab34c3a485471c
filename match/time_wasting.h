#pragma once
// Time wasting and cards as plain state and steps: how long the ball stays in each half, the
// two side meters, the jolt that kicks a ball out of the strip between the halves, and the
// bookings (yellow, red, yellow, ...) with the forfeit that too many reds bring.
//
// How the match scene drives it (`now` is the frame's time stamp in ms, the virtual clock):
//   - Set-up (show and PLAY REMATCH): timeWastingSecondsP1 and P2 from the set-up's limits
//     (against the computer both take the human side's). PLAY REMATCH first calls
//     rematchTimeWasting (resetMatchState's share).
//   - The match loop, after its clock steps: timeWastingOnClockStart(state, lastTouchBy, now)
//     on the frame the clock starts after a stop, timeWastingOnResume(state, now) on the frame
//     it starts after a pause (the match core's advanceClock does both steps when these fields
//     are the match state's).
//   - Every frame of phases 1 and 3, before the ball speed limiter: timeWastingStep. Apply its
//     TimeWastingFrame; when it says startCardCheck, run giveTimeWastingCard on a 0 ms timer.
//   - pauseMatch step 3: timeWastingOnPause; resumeMatch step 3: timeWastingOnResumeMatch.
//   - prepareRestart step 7 and endPeriod (extra time on): resetTimeWastingCounts, which also
//     clears the counts a pause saved (zeroing only player1TimeMin and player2TimeMin lets an
//     old pause's count come back on top of the next stay).
//   - The 0 ms timer: giveTimeWastingCard; apply its Booking.

#include <optional>
#include <string>

#include "engine/core/types.h"

namespace velmora {

inline constexpr const char* kElectricitySound = "sound_electricity1_own.mp3";
inline constexpr const char* kElectricityImage = "Electricity_v3.png";
// A ball this many counted frames in the strip is jolted out.
inline constexpr int kJoltFrames = 30;
// The electric band fades out this fast after a jolt.
inline constexpr double kJoltBandFadeMs = 250;

struct TimeWastingState {
    double timeWastingSecondsP1 = 5, timeWastingSecondsP2 = 5;  // limits in seconds
    bool isBallOnPlayer1Half = true, isBallOnPlayer2Half = false;
    double player1TimeLastStart = 0, player2TimeLastStart = 0;  // ms
    double player1TimeMin = 0, player2TimeMin = 0;              // seconds, despite the names
    double player1TimeMinSavedForPause = 0, player2TimeMinSavedForPause = 0;
    int neutralZoneTime = 0;  // counted frames in the strip
    bool isYellowCardBeingGiven = false;
    int player1YellowCards = 0, player2YellowCards = 0;
    int player1RedCards = 0, player2RedCards = 0;
    int player1PowerPlay = 0, player2PowerPlay = 0;
    int player1TimeWasting = 0, player2TimeWasting = 0;  // bookings, for the statistics
    long player1Possession = 0, player2Possession = 0, player1AND2Possession = 0;  // frames
};

// The limit of red cards: 5 on grass, 3 on plastic.
int redCardLimit(bool grass);

// Side meters: two 3 x 100 bars 8 units from the right edge, player 1's from 25 to 125 below
// the centre line filling upwards from its lower end, player 2's from 25 to 125 above it
// filling downwards; frame outline black at 0.3, 1 wide; fill red at 0.5; one unit a percent.
inline constexpr float kMeterWidth = 3, kMeterLength = 100, kMeterRightInset = 8;

// What the step reads of the frame.
struct TimeWastingSituation {
    double now = 0;   // the frame's time stamp, ms
    float ballY = 0;  // the ball's centre along the pitch
    float ballRadius = 14;
    engine::Vec2 velocity;               // the ball's, for the jolt
    float p1LimitUp = 0, p2LimitUp = 0;  // y of "p1LimitLineUp" and "p2LimitLineUp"
    bool gameIsOn = false;
    bool grass = true;
    int lastTouchBy = 0;
};

struct TimeWastingFrame {
    // Where the ball was counted: 1 or 2 a half, 0 the strip, -1 not counted (clock stopped).
    int half = -1;
    // Plastic: the ball came into a half after the other side's touch; count an attack for it.
    int attackFor = 0;
    // The jolt: play kElectricitySound three times at once on free channels, show the band at
    // the ball's height at alpha 1 and fade it out in kJoltBandFadeMs, and give the ball this
    // velocity.
    std::optional<engine::Vec2> jolt;
    // New meter lengths (and child 30 of that side's info panel), 0..100; unset: unchanged.
    std::optional<int> meterP1, meterP2;
    // Run giveTimeWastingCard on a 0 ms timer.
    bool startCardCheck = false;
};

TimeWastingFrame timeWastingStep(TimeWastingState& state, const TimeWastingSituation& situation);

// A half's count in percent of its limit, whole.
int timeWastingPercent(double seconds, double limit);

// The loop's fresh start of the clock: both counts 0, and the toucher's half (1 or 2) starts
// its stay now.
void timeWastingOnClockStart(TimeWastingState& state, int lastTouchBy, double now);
// The loop's start after a pause: both stays restart timing now from the saved counts.
void timeWastingOnResume(TimeWastingState& state, double now);
void timeWastingOnPause(TimeWastingState& state);
void timeWastingOnResumeMatch(TimeWastingState& state);
// Every restart and the end of regular time with extra time to come: both counts from 0.
void resetTimeWastingCounts(TimeWastingState& state);
// PLAY REMATCH: every field back to its start value but neutralZoneTime, which a rematch
// keeps; the set-up then sets the limits again.
void rematchTimeWasting(TimeWastingState& state);

// The restart a booking orders, 10 ms later.
enum class BookingRestart { None, ToPlayer1, ToPlayer2, ToPlayer1WithAttack, ToPlayer2WithAttack };

enum class Card { None, Yellow, Red };

struct CardCheckSituation {
    bool grass = true;
    int area = 0;  // the zone code
};

struct Booking {
    int side = 0;  // 0: nobody over the limit any more, nothing to do
    Card card = Card::None;
    // Show the side's big card (player 1's 100 below the centre, player 2's 100 above) at
    // alpha 1 and 500 ms later fade it out in 200 ms; showRefereeMessage(message), which
    // whistles.
    std::string message;  // "Yellow card!" or "Red card!"
    // The panels: yellow: the side's yellow square (child 32 home, 40 away) yellow (1, 1, 0).
    // red: that yellow square black, the red square (33 home, 41 away) red (1, 0, 0), the red
    // count text (child 28 "x" + home reds, child 39 away reds + "x"), child 35 of each panel
    // "POWER PLAY: " + its owner's power play.
    std::string redCountText;
    // The zone and restart: set `area` (and `areaChangeInProgress` when zoneRenewed) at once,
    // set `pauseHasJustStarted`, run the restart 10 ms later.
    int area = 0;
    bool zoneRenewed = false;
    BookingRestart restart = BookingRestart::None;
    // Too many reds: the match is over, lost 0:6 by the booked side. Set `player1Goals` and
    // `player2Goals` to these (extra-time goals stay), both panels' children 7 and 8 to them;
    // `gamePhase` 6; match input off and physics paused; the crowd on channel
    // 1 fades out in 1 ms when muted, else 2000 ms; `phaseButton` "BACK TO MAIN MENU" shown,
    // PLAY REMATCH in a friendly; awardMatchCoin. The restart then only puts the ball on its
    // spot. showRefereeMessage holds the banner longer at the limit and shows
    // showTooManyRedCards.
    bool forfeit = false;
    int forfeitGoalsP1 = 0, forfeitGoalsP2 = 0;
};

// The card check. Always clears the pending mark, so a check that finds nobody over the
// limit (the ball left the half before the timer ran) never blocks the next booking.
Booking giveTimeWastingCard(TimeWastingState& state, const CardCheckSituation& situation);

// The restart a booking of `side` orders, and the zone it sets.
struct BookingRestartSpec {
    int area;
    bool zoneRenewed;
    BookingRestart restart;
};
BookingRestartSpec bookingRestartFor(int side, bool grass, int area);

}  // namespace velmora

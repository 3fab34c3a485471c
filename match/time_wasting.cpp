/*
 * Measures in seconds how long the ball stays in each half and books a side whose stay exceeds its
 * limit. timeWastingStep measures, fills the meters and asks for a check; giveTimeWastingCard then
 * tests the counts afresh and picks the card and the restart. The functions share one
 * TimeWastingState, where a running count is the seconds saved by a pause plus the time since that
 * half's start stamp. So a pause has to save before a resume stamps anew, and a start of the clock
 * has to stamp before the next step counts.
 */
#include "match/time_wasting.h"

#include <cmath>

namespace velmora {

int redCardLimit(bool grass) {
    return grass ? 5 : 3;
}

int timeWastingPercent(double seconds, double limit) {
    if (limit <= 0) return 0;
    // Frame stamps are multiples of 1000/60 ms: a millionth keeps exactly 5.00 s of a 5 s
    // limit at 100 % instead of a rounding error's 99 %.
    return static_cast<int>(std::floor(seconds / limit * 100 + 1e-6));
}

namespace {

// The ball has just come into `half`: the stay starts now, every count from 0.
void enterHalf(TimeWastingState& s, int half, double now) {
    s.isBallOnPlayer1Half = half == 1;
    s.isBallOnPlayer2Half = half == 2;
    s.player1TimeMin = s.player2TimeMin = 0;
    // The step adds the saved seconds to every later count, so leftovers from an earlier pause
    // would lengthen this stay.
    s.player1TimeMinSavedForPause = s.player2TimeMinSavedForPause = 0;
    (half == 1 ? s.player1TimeLastStart : s.player2TimeLastStart) = now;
}

// Testing the remainder against 0 also works below zero, where an odd number leaves -1.
bool ceilIsEven(float v) {
    return static_cast<long long>(std::ceil(v)) % 2 == 0;
}

}  // namespace

TimeWastingFrame timeWastingStep(TimeWastingState& s, const TimeWastingSituation& in) {
    TimeWastingFrame out;
    if (in.gameIsOn) {
        // With the line at 242 and a radius of 14 the ball has to be past 260; at exactly 260 it
        // still counts as in the strip.
        if (in.ballY > in.p1LimitUp + in.ballRadius + 4) {
            out.half = 1;
            s.neutralZoneTime = 0;
            if (s.isBallOnPlayer1Half) {
                s.player1TimeMin = s.player1TimeMinSavedForPause + (in.now - s.player1TimeLastStart) / 1000;
            } else {
                enterHalf(s, 1, in.now);
                if (!in.grass && in.lastTouchBy == 2) out.attackFor = 2;
            }
            ++s.player1Possession;
        } else if (in.ballY < in.p2LimitUp - in.ballRadius - 4) {
            out.half = 2;
            s.neutralZoneTime = 0;
            if (s.isBallOnPlayer2Half) {
                s.player2TimeMin = s.player2TimeMinSavedForPause + (in.now - s.player2TimeLastStart) / 1000;
            } else {
                enterHalf(s, 2, in.now);
                if (!in.grass && in.lastTouchBy == 1) out.attackFor = 1;
            }
            ++s.player2Possession;
        } else {
            out.half = 0;
            ++s.neutralZoneTime;
            s.player1TimeMin = s.player2TimeMin = 0;
            s.player1TimeMinSavedForPause = s.player2TimeMinSavedForPause = 0;
            // The half flags stay as they are, so a ball coming back into the half it left goes on
            // from this stamp, and no attack is counted.
            s.player1TimeLastStart = s.player2TimeLastStart = in.now;
            ++s.player1AND2Possession;
        }
    }

    if (s.neutralZoneTime >= kJoltFrames) {
        // Rounded-up parity picks the direction, so a ball at rest goes left and up the screen.
        const float x = ceilIsEven(in.velocity.x) ? -20 : 20;
        const float y = ceilIsEven(in.velocity.y) ? -25 : 25;
        // The old speed only picks the signs: (3, 4) is odd and even, which gives (200, -125).
        out.jolt = engine::Vec2{10 * x, 5 * y};
        s.neutralZoneTime = 0;
    }

    const int p1 = timeWastingPercent(s.player1TimeMin, s.timeWastingSecondsP1);
    // Whole percents put the check at 101: of a 5 s limit, 5.04 s is still a full meter and 5.05 s
    // asks for a card. Both sides share the pending mark, so one check is asked for at a time.
    if (p1 <= 100) {
        out.meterP1 = p1;
    } else if (!s.isYellowCardBeingGiven) {
        s.isYellowCardBeingGiven = true;
        out.startCardCheck = true;
    }
    const int p2 = timeWastingPercent(s.player2TimeMin, s.timeWastingSecondsP2);
    if (p2 <= 100) {
        out.meterP2 = p2;
    } else if (!s.isYellowCardBeingGiven) {
        s.isYellowCardBeingGiven = true;
        out.startCardCheck = true;
    }
    return out;
}

// Marking the toucher's half as occupied makes the next step there continue the stay instead of
// entering it, so no attack is counted. With any other lastTouchBy, flags and stamps stay.
void timeWastingOnClockStart(TimeWastingState& s, int lastTouchBy, double now) {
    s.player1TimeMin = s.player2TimeMin = 0;
    if (lastTouchBy == 1) {
        s.isBallOnPlayer1Half = true;
        s.isBallOnPlayer2Half = false;
        s.player1TimeLastStart = now;
    } else if (lastTouchBy == 2) {
        s.isBallOnPlayer2Half = true;
        s.isBallOnPlayer1Half = false;
        s.player2TimeLastStart = now;
    }
}

void timeWastingOnResume(TimeWastingState& s, double now) {
    s.player1TimeLastStart = s.player2TimeLastStart = now;
    s.player1TimeMin = s.player1TimeMinSavedForPause;
    s.player2TimeMin = s.player2TimeMinSavedForPause;
}

void timeWastingOnPause(TimeWastingState& s) {
    s.player1TimeMinSavedForPause = s.player1TimeMin;
    s.player2TimeMinSavedForPause = s.player2TimeMin;
}

// Brings back the counts but not the stamps; timeWastingOnResume has to renew those before a step
// counts, or the paused time would be added to the stay.
void timeWastingOnResumeMatch(TimeWastingState& s) {
    s.player1TimeMin = s.player1TimeMinSavedForPause;
    s.player2TimeMin = s.player2TimeMinSavedForPause;
}

void resetTimeWastingCounts(TimeWastingState& s) {
    s.player1TimeMin = s.player2TimeMin = 0;
    // A count saved by an earlier pause would otherwise come back on top of the new stay.
    s.player1TimeMinSavedForPause = s.player2TimeMinSavedForPause = 0;
}

void rematchTimeWasting(TimeWastingState& s) {
    const int neutral = s.neutralZoneTime;
    s = TimeWastingState{};
    s.neutralZoneTime = neutral;
}

BookingRestartSpec bookingRestartFor(int side, bool grass, int area) {
    // On plastic the zone stays and the other side simply gets the ball.
    if (!grass) return {area, false, side == 1 ? BookingRestart::ToPlayer2 : BookingRestart::ToPlayer1};
    const int ownZone = side == 1 ? 1 : 2;
    const BookingRestart attack =
        side == 1 ? BookingRestart::ToPlayer2WithAttack : BookingRestart::ToPlayer1WithAttack;
    const BookingRestart plain = side == 1 ? BookingRestart::ToPlayer2 : BookingRestart::ToPlayer1;
    // Booked in the centre or in front of its own goal: the other side attacks that goal;
    // booked while attacking: back to the centre.
    if (area == 0 || area == ownZone) return {ownZone, true, attack};
    return {0, true, plain};
}

Booking giveTimeWastingCard(TimeWastingState& s, const CardCheckSituation& in) {
    Booking out;
    s.isYellowCardBeingGiven = false;
    if (s.player1TimeMin / s.timeWastingSecondsP1 * 100 > 100)
        out.side = 1;
    else if (s.player2TimeMin / s.timeWastingSecondsP2 * 100 > 100)
        out.side = 2;
    else
        return out;

    const bool home = out.side == 1;
    int& yellows = home ? s.player1YellowCards : s.player2YellowCards;
    int& reds = home ? s.player1RedCards : s.player2RedCards;
    ++(home ? s.player1TimeWasting : s.player2TimeWasting);

    // Yellow and red alternate, so the fifth red on grass is a side's tenth booking and the third
    // on plastic its sixth.
    if (yellows == 0) {
        yellows = 1;
        out.card = Card::Yellow;
        out.message = "Yellow card!";
    } else {
        yellows = 0;
        ++reds;
        out.card = Card::Red;
        out.message = "Red card!";
        if (reds >= redCardLimit(in.grass)) {
            out.forfeit = true;
            out.forfeitGoalsP1 = home ? 0 : 6;
            out.forfeitGoalsP2 = home ? 6 : 0;
        }
        out.redCountText = home ? "x" + std::to_string(reds) : std::to_string(reds) + "x";
        // Signed and opposite: two reds against none give -2 and 2.
        s.player1PowerPlay = s.player2RedCards - s.player1RedCards;
        s.player2PowerPlay = s.player1RedCards - s.player2RedCards;
    }

    // Until the clock runs again, steps now find both sides under the limit and ask for no second
    // card.
    s.player1TimeMin = s.player2TimeMin = 0;
    const BookingRestartSpec restart = bookingRestartFor(out.side, in.grass, in.area);
    out.area = restart.area;
    out.zoneRenewed = restart.zoneRenewed;
    out.restart = restart.restart;
    return out;
}

}  // namespace velmora

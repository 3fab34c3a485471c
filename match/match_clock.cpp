/*
 * Turns frame time stamps into a match clock and decides when a period stops and what follows it.
 * advanceClock consumes the one-shot start, resume and pause flags in MatchState and banks the
 * finished interval in gameTimeLastSum; elapsedMs adds the open interval, and readClock turns the
 * sum into minutes and seconds. The stoppage and end tests work on plain values, while
 * closeClockForExtraTime rewrites the state so that the same clock runs on.
 */
#include "match/match_clock.h"

#include <algorithm>
#include <cmath>

namespace velmora {

bool advanceClock(MatchState& s, double now) {
    bool started = false;
    if (s.gameHasJustStarted && !s.gameHasJustStartedAfterPause) {
        s.gameIsOn = true;
        s.gameHasJustStarted = false;
        s.gameTimeLastStart = now;
        s.player1TimeMin = s.player2TimeMin = 0;
        if (s.lastTouchBy == 1) {
            s.isBallOnPlayer1Half = true;
            s.isBallOnPlayer2Half = false;
            s.player1TimeLastStart = now;
        } else if (s.lastTouchBy == 2) {
            s.isBallOnPlayer2Half = true;
            s.isBallOnPlayer1Half = false;
            s.player2TimeLastStart = now;
        }
        started = true;
    }
    if (s.gameHasJustStartedAfterPause) {
        s.gameIsOn = true;
        s.gameHasJustStartedAfterPause = false;
        s.gameTimeLastStart = s.player1TimeLastStart = s.player2TimeLastStart = now;
        s.player1TimeMin = s.player1TimeMinSavedForPause;
        s.player2TimeMin = s.player2TimeMinSavedForPause;
        started = true;
    }
    if (s.pauseHasJustStarted) {
        s.gameIsOn = false;
        s.pauseHasJustStarted = false;
        // Started at 5000 and paused at 8000, this banks 3000. Clearing the flag above keeps the
        // interval from being added again next frame.
        s.gameTimeLastSum += now - s.gameTimeLastStart;
    }
    return started;
}

double elapsedMs(const MatchState& s, double now) {
    return s.gameIsOn ? s.gameTimeLastSum + (now - s.gameTimeLastStart) : s.gameTimeLastSum;
}

ClockReading readClock(double elapsed) {
    ClockReading r;
    r.minutes = static_cast<int>(std::floor(elapsed / 1000));
    // The remainder of 0..999 ms maps to 0..59: 61500 ms reads as minute 61 and 500 * 0.06 = 30
    // seconds.
    r.seconds = static_cast<int>(std::floor((elapsed - 1000.0 * r.minutes) * 0.06));
    return r;
}

int stoppageDrawMinute(bool grass) {
    return grass ? 85 : 35;
}

int stoppageRandomMax(bool grass) {
    return grass ? 3 : 2;
}

int stoppageMinutes(bool grass, int randomDraw, int redCards) {
    return std::min(randomDraw + redCards, grass ? 9 : 6);
}

int drawStoppageTime(engine::Random& rng, std::int64_t epochSeconds, bool grass, int redCards) {
    rng.seed(static_cast<std::uint64_t>(epochSeconds));
    return stoppageMinutes(grass, rng.random(0, stoppageRandomMax(grass)), redCards);
}

bool timeIsUp(int matchTimeMin, int matchLength, int stoppageMin) {
    // Length 90 with 3 stoppage minutes tests for more than 92, so it first holds at minute 93.
    return matchTimeMin > matchLength - 1 + stoppageMin;
}

bool periodMayEnd(const EndTestInput& in) {
    const float top = in.infoAreaHeight + in.goalDepth;
    const float bottom = in.contentHeight - in.infoAreaHeight - in.goalDepth;
    // More than 3 s away at this frame's speed; a ball at rest is never on its way.
    auto farFrom = [&](float lineY) {
        // The zero test comes first so that a resting ball never reaches the division.
        return in.vy == 0 || std::fabs(lineY - in.ballY) / std::fabs(in.vy) > 3;
    };
    auto towardsBottom = [&] { return in.vy <= 0 || farFrom(bottom); };
    auto towardsTop = [&] { return in.vy >= 0 || farFrom(top); };
    // On grass the zone picks the goal line to test, and a ball in any other zone holds nothing
    // up. On plastic a direction other than "up", even an empty one, tests the bottom line.
    if (in.grass) {
        if (in.area == kPlayer1Zone) return towardsBottom();
        if (in.area == kPlayer2Zone) return towardsTop();
        return true;
    }
    return in.direction == "up" ? towardsTop() : towardsBottom();
}

PeriodEnd periodEndOutcome(const MatchState& s) {
    if (s.gamePhase == kRegularTimeOver) {
        const bool level = s.player1Goals == s.player2Goals;
        if (level && s.isThereExtraTime) return PeriodEnd::ExtraTime;
        if (level && s.isTherePenaltyShootout) return PeriodEnd::ShootOut;
        return PeriodEnd::FullTime;
    }
    if (s.gamePhase == kExtraTimeOver) {
        // Extra-time goals are counted apart, so only the sums tell a draw: 1 + 1 against 2 + 0 is
        // level.
        const bool level =
            s.player1Goals + s.player1GoalsExtraTime == s.player2Goals + s.player2GoalsExtraTime;
        if (level && s.isTherePenaltyShootout) return PeriodEnd::ShootOut;
    }
    return PeriodEnd::FullTime;
}

void closeClockForExtraTime(MatchState& s) {
    s.gameIsOn = false;
    s.gameHasJustStarted = false;
    s.pauseHasJustStarted = false;
    // Must come before the length grows: 90 banks 90000 ms, and only then does the match become
    // 120 minutes long.
    s.gameTimeLastSum = s.matchLength * 1000.0;
    s.matchLength += s.matchExtraTime;
    s.player1TimeMin = s.player2TimeMin = 0;
}

}  // namespace velmora

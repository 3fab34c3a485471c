/*
 * Pins down the match clock, on which 1000 ms of play count as one match minute. A test sets
 * request flags on a MatchState and advanceClock acts on them at the time it is given. elapsedMs
 * then adds the running interval to the time already banked, readClock splits the result into
 * minutes and sixtieths, and timeIsUp compares the minutes with the period's length plus stoppage.
 * The later tests cover when a period may end and what follows it. Times are passed in as plain
 * numbers, so nothing here waits for real time.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/device/date.h"
#include "match/match_clock.h"

using namespace velmora;

TEST(MatchClock, ReadsMinutesAndSixtiethsOfAMinute) {
    struct Case {
        double ms;
        int min, sec;
    };
    // The remainder below a full 1000 ms is scaled by 60/1000 and cut, not rounded: 40212 leaves
    // 212, and 212 * 0.06 = 12.72 reads as 12.
    const std::vector<Case> cases = {{0, 0, 0},      {999, 0, 59},     {1000, 1, 0},      {40212, 40, 12},
                                     {90000, 90, 0}, {92016.7, 92, 1}, {119999, 119, 59}, {120000, 120, 0}};
    for (const Case& c : cases) {
        const ClockReading r = readClock(c.ms);
        EXPECT_EQ(r.minutes, c.min) << c.ms;
        EXPECT_EQ(r.seconds, c.sec) << c.ms;
    }
}

TEST(MatchClock, RunsOnlyBetweenAStartAndAStop) {
    MatchState s;
    EXPECT_FALSE(advanceClock(s, 100));
    EXPECT_EQ(elapsedMs(s, 5000), 0);
    s.gameHasJustStarted = true;
    // The last touch decides whose own time starts to run: with 2 here, the ball counts as on
    // player 2's half and that player's start becomes 1000.
    s.lastTouchBy = 2;
    EXPECT_TRUE(advanceClock(s, 1000));
    EXPECT_TRUE(s.gameIsOn);
    EXPECT_TRUE(s.isBallOnPlayer2Half);
    EXPECT_EQ(s.player2TimeLastStart, 1000);
    EXPECT_DOUBLE_EQ(elapsedMs(s, 3500), 2500);
    // The pause banks the interval from 1000 to 4000, so 3000 ms stay on the clock while it is
    // off.
    s.pauseHasJustStarted = true;
    advanceClock(s, 4000);
    EXPECT_FALSE(s.gameIsOn);
    // A pause of 30 s adds nothing; resuming restarts without a touch and restores the counts.
    EXPECT_DOUBLE_EQ(elapsedMs(s, 34000), 3000);
    s.gameHasJustStartedAfterPause = true;
    s.player1TimeMinSavedForPause = 1.5;
    EXPECT_TRUE(advanceClock(s, 34000));
    EXPECT_DOUBLE_EQ(s.player1TimeMin, 1.5);
    // 3000 ms banked before the pause plus 1000 ms since the resume at 34000.
    EXPECT_DOUBLE_EQ(elapsedMs(s, 35000), 4000);
}

TEST(MatchClock, StoppageDrawAndEndOfTime) {
    EXPECT_EQ(stoppageDrawMinute(true), 85);
    EXPECT_EQ(stoppageDrawMinute(false), 35);
    // The last two arguments are added and then capped: 3 + 7 gives 9 on grass, 2 + 6 gives 6 on
    // the other pitch.
    EXPECT_EQ(stoppageMinutes(true, 2, 4), 6);
    EXPECT_EQ(stoppageMinutes(true, 3, 7), 9);
    EXPECT_EQ(stoppageMinutes(false, 2, 6), 6);
    EXPECT_EQ(stoppageMinutes(false, 0, 0), 0);
    // Time is up from the minute that equals length plus stoppage, so 92 ends a period of 90 + 2
    // and 91 does not.
    EXPECT_FALSE(timeIsUp(91, 90, 2));
    EXPECT_TRUE(timeIsUp(92, 90, 2));
    EXPECT_TRUE(timeIsUp(120, 120, 0));
    EXPECT_FALSE(timeIsUp(119, 120, 0));
    EXPECT_FALSE(timeIsUp(85, 90, -1));
}

// The draw on a fixed date: the same second gives the same minutes, every value in range.
TEST(MatchClock, StoppageDrawOnAFixedDate) {
    engine::Random rng;
    const std::int64_t at = engine::toEpochSeconds(engine::parseDate("2026-12-27").value());
    const int grass = drawStoppageTime(rng, at, true, 0);
    // Moves the generator on between two equal draws; the same result afterwards shows that a draw
    // depends on the second passed in, not on earlier use of the generator.
    rng.random(100);
    EXPECT_EQ(drawStoppageTime(rng, at, true, 0), grass);
    EXPECT_EQ(drawStoppageTime(rng, at, true, 2), std::min(grass + 2, 9));
    std::set<int> seen;
    for (std::int64_t t = at; t < at + 200; ++t) {
        const int g = drawStoppageTime(rng, t, true, 0), p = drawStoppageTime(rng, t, false, 0);
        EXPECT_GE(g, 0);
        EXPECT_LE(g, 3);
        EXPECT_LE(p, 2);
        seen.insert(g);
        EXPECT_EQ(drawStoppageTime(rng, t, true, 7), std::min(g + 7, 9));
    }
    // The loop holds the grass draws within 0 to 3, so four distinct values mean that each of them
    // turned up.
    EXPECT_EQ(seen.size(), 4u);
}

TEST(MatchClock, PeriodEndsByPitchAndZone) {
    // H 480: the bottom goal line lies at 364, the top one at 116 (grass).
    struct Case {
        const char* what;
        bool grass;
        int area;
        const char* direction;
        float y, vy;
        bool ends;
    };
    // Positive vy moves down. In a grass goal zone the period may end unless the ball is heading
    // for that goal and close in time: from 214 at speed 100 it is (364 - 214) / 100 = 1.5 s away
    // and play goes on. On plastic the zone stays 0 and the direction word picks the goal instead.
    const std::vector<Case> cases = {
        {"centre zone", true, 0, "", 300, 500, true},
        {"towards the bottom goal, 1.5 s away", true, 1, "", 214, 100, false},
        {"towards the bottom goal, 3.1 s away", true, 1, "", 54, 100, true},
        {"away from the bottom goal", true, 1, "", 300, -5, true},
        {"at rest in zone 1", true, 1, "", 300, 0, true},
        {"towards the top goal", true, 2, "", 200, -100, false},
        {"away from the top goal", true, 2, "", 200, 1, true},
        {"at rest in zone 2", true, 2, "", 200, 0, true},
        {"plastic up, ball moving down", false, 0, "up", 300, 50, true},
        {"plastic up, ball moving up", false, 0, "up", 200, -50, false},
        {"plastic down, ball moving down", false, 0, "down", 300, 50, false},
        {"plastic down, ball far from the goal", false, 0, "down", 100, 50, true},
    };
    for (const Case& c : cases) {
        EndTestInput in;
        in.grass = c.grass;
        in.area = c.area;
        in.direction = c.direction;
        in.ballY = c.y;
        in.vy = c.vy;
        in.goalDepth = c.grass ? 36 : 30;
        EXPECT_EQ(periodMayEnd(in), c.ends) << c.what;
    }
}

TEST(MatchClock, WhatAPeriodEndLeadsTo) {
    struct Case {
        const char* what;
        int phase, g1, g2, e1, e2;
        bool extraTime, shootOut;
        PeriodEnd outcome;
    };
    // After extra time both pairs of goals count together: 1:1 plus 1:0 is decided, 1:1 plus 1:1
    // goes to the shoot-out. Phase 4 must not lead to extra time again although its flag is still
    // set.
    const std::vector<Case> cases = {
        {"level with extra time", 2, 1, 1, 0, 0, true, true, PeriodEnd::ExtraTime},
        {"level, shoot-out only", 2, 1, 1, 0, 0, false, true, PeriodEnd::ShootOut},
        {"level, neither", 2, 0, 0, 0, 0, false, false, PeriodEnd::FullTime},
        {"not level", 2, 2, 1, 0, 0, true, true, PeriodEnd::FullTime},
        {"level after extra time", 4, 1, 1, 1, 1, true, true, PeriodEnd::ShootOut},
        {"decided in extra time", 4, 1, 1, 1, 0, true, true, PeriodEnd::FullTime},
        {"level after extra time, no shoot-out", 4, 1, 1, 0, 0, true, false, PeriodEnd::FullTime},
    };
    for (const Case& c : cases) {
        MatchState s;
        s.gamePhase = c.phase;
        s.player1Goals = c.g1, s.player2Goals = c.g2;
        s.player1GoalsExtraTime = c.e1, s.player2GoalsExtraTime = c.e2;
        s.isThereExtraTime = c.extraTime, s.isTherePenaltyShootout = c.shootOut;
        EXPECT_EQ(periodEndOutcome(s), c.outcome) << c.what;
    }
}

// The end test stops the clock through the loop's next frame; closing the clock for extra
// time before that frame must not add the last running interval on top of 90:00.
TEST(MatchClock, ExtraTimeStartsAtExactlyTheEndOfRegularTime) {
    for (bool loopFirst : {false, true}) {
        MatchState s;
        s.gameHasJustStarted = true;
        advanceClock(s, 1000);
        const double end = 1000 + 92500;  // 92:30 on the clock
        s.pauseHasJustStarted = true;     // the end test
        // With the frame first, 92516 ms are banked, and closing must replace that sum with 90000.
        if (loopFirst) advanceClock(s, end + 16);
        closeClockForExtraTime(s);  // endPeriod, 10 ms later
        // In this order the pause request is still pending when the clock is closed. The late
        // frame must find no interval left to bank, or the sum would grow to 90000 + 92516.
        if (!loopFirst) advanceClock(s, end + 16);
        EXPECT_DOUBLE_EQ(s.gameTimeLastSum, 90000) << loopFirst;
        EXPECT_EQ(s.matchLength, 120);
        EXPECT_FALSE(s.gameIsOn);
        s.gameHasJustStarted = true;
        advanceClock(s, 200000);
        EXPECT_EQ(readClock(elapsedMs(s, 200000)).minutes, 90);
        // Extra time counts on from 90, so 29999 ms later the clock reads 119 and 1 ms after that
        // it reaches the new length of 120.
        EXPECT_FALSE(timeIsUp(readClock(elapsedMs(s, 200000 + 29999)).minutes, s.matchLength, 0));
        EXPECT_TRUE(timeIsUp(readClock(elapsedMs(s, 200000 + 30000)).minutes, s.matchLength, 0));
    }
}

/*
 * Plays one scripted match twice, each time in a fresh harness, and requires the two final records
 * to be equal.
 */
#include <gtest/gtest.h>

#include "tests/support/match_support.h"

using namespace testing_support;
using namespace velmora;

namespace {

struct Outcome {
    int goals1, goals2, minutes, seconds, phase, area;
    double clockSum;
    float ballX, ballY;
    // The defaulted comparison is exact for the floats and the double too, so the slightest drift
    // fails.
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// The same seed, date and touches: two chasers for a minute of match time, then the record.
Outcome playScript() {
    GameHarness h;
    velmora::play* play = openMatch(h);
    EXPECT_NE(play, nullptr);
    if (!play) return {};
    kickOff(h, *play);
    BallChaser p1(h, *play, 1, 1), p2(h, *play, 2, 2);
    // The condition is never true, so the chasers run to the limit of 4200.
    BallChaser::run(h, {&p1, &p2}, 60 * 70, [] { return false; });
    const MatchState& s = play->state();
    return {s.player1Goals, s.player2Goals,    s.matchTimeMin,        s.matchTimeSec,       s.gamePhase,
            s.area,         s.gameTimeLastSum, play->ball().image->x, play->ball().image->y};
}

}  // namespace

TEST(MatchDeterminism, SameSeedDateAndTouchesGiveTheSameMatch) {
    const Outcome first = playScript();
    const Outcome second = playScript();
    EXPECT_EQ(first, second);
    // Two matches whose clocks never ran could also compare equal, so some minutes must have
    // passed.
    EXPECT_GT(first.minutes, 0);
}

// The generator is seeded from the clock in whole seconds: two starts within one second play
// the same random sequence, a start a second later another one.

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/game_harness.h"

using testing_support::GameHarness;

namespace {

std::vector<int> drawAfterClockSeed(GameHarness& h) {
    h.game().reseedFromClock();
    std::vector<int> draws;
    for (int i = 0; i < 12; ++i) draws.push_back(h.game().rng().random(1, 1000));
    return draws;
}

}  // namespace

TEST(ClockSeed, StartsWithinOneSecondDrawTheSameSequence) {
    GameHarness first, second, later;
    // Same fixed date, a few frames apart: the same whole second.
    first.driver().wait(100);
    second.driver().wait(400);
    later.driver().wait(1200);
    const std::vector<int> a = drawAfterClockSeed(first);
    EXPECT_EQ(drawAfterClockSeed(second), a);
    EXPECT_NE(drawAfterClockSeed(later), a);
}

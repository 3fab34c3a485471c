/*
 * Checks that timers driven by a frame clock fire at the right time, in the right order and the
 * right number of times. The helper advances the clock by one frame of about 16.7 ms, then calls
 * update, which runs the callbacks that have come due. Expected counts come from frame sums, such
 * as 3 frames = 50 ms.
 */
#include "engine/time/timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct TimersTest : ::testing::Test {
    // Declared before timers, which is built from it and reads the time from it in update().
    Clock clock;
    Timers timers{clock};
    std::vector<std::string> log;

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance();
            timers.update();
        }
    }
};

TEST_F(TimersTest, FiresByDueTimeAcrossTimersWithSeveralFiringsPerFrame) {
    // 5 ms repeats three times within the first 16.7 ms frame; 10 ms falls between them.
    timers.add(
        5, [&](const TimerEvent& e) { log.push_back("a" + std::to_string(e.count)); }, 3);
    timers.add(10, [&](const TimerEvent&) { log.push_back("b"); });
    timers.add(5, [&](const TimerEvent&) { log.push_back("c"); });
    frames(1);
    // Due times are a 5, c 5, a 10, b 10, a 15. On a tie the timer added first goes first.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "c", "a2", "b", "a3"}));
    frames(5);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(timers.size(), 0u);
}

TEST_F(TimersTest, CountOfFirings) {
    struct Case {
        double delay;
        int iterations;
        int framesRun;
        int expected;
    };
    // In the third case the tenth firing is due at 1000 ms, exactly on frame 60, and must still
    // count.
    const Case cases[] = {
        {1000, 1, 120, 1},  // one-shot
        {100, 3, 120, 3},   // fixed count
        {100, 0, 60, 10},   // repeats until cancelled: 1000 ms / 100 ms
        {0, 0, 5, 5},       // zero delay repeats once per frame, never spins
        {20, 0, 3, 2},      // 50 ms of clock: firings at 20 and 40
    };
    for (const auto& c : cases) {
        Clock localClock;
        Timers local{localClock};
        int fired = 0;
        local.add(
            c.delay, [&](const TimerEvent&) { ++fired; }, c.iterations);
        for (int i = 0; i < c.framesRun; ++i) {
            localClock.advance();
            local.update();
        }
        EXPECT_EQ(fired, c.expected) << "delay " << c.delay << " iterations " << c.iterations;
    }
}

TEST_F(TimersTest, CancelInsideOwnCallbackAndAddFromCallback) {
    TimerHandle self;
    int fired = 0;
    self = timers.add(
        5,
        [&](const TimerEvent& e) {
            ++fired;
            EXPECT_EQ(e.handle, self);
            // Takes effect at once: a 5 ms repeat left alive would fire three times in this frame.
            timers.cancel(e.handle);
            // Made in a callback: waits for the next frame even though it is already due.
            timers.add(0, [&](const TimerEvent&) { log.push_back("child"); });
        },
        0);
    frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(timers.isActive(self));
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"child"});
    frames(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimersTest, PauseKeepsTimeLeftAndResumeContinues) {
    int fired = 0;
    auto h = timers.add(100, [&](const TimerEvent&) { ++fired; });
    frames(3);  // 50 ms gone, 50 left
    EXPECT_TRUE(timers.pause(h));
    EXPECT_TRUE(timers.isPaused(h));
    EXPECT_FALSE(timers.pause(h));
    frames(60);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(timers.resume(h));
    frames(2);  // 33 ms of the 50 left
    EXPECT_EQ(fired, 0);
    // The third frame after the resume completes the 50 ms that were left.
    frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timers.resume(h));
}

TEST_F(TimersTest, CancelOwnedStopsOnlyThatOwnersTimers) {
    int a = 0, b = 0;
    // Only the addresses matter: they tag who owns a timer.
    int ownerA = 0, ownerB = 0;
    timers.add(
        10, [&](const TimerEvent&) { ++a; }, 0, &ownerA);
    timers.add(
        10, [&](const TimerEvent&) { ++b; }, 0, &ownerB);
    frames(1);
    timers.cancelOwned(&ownerA);
    frames(2);
    EXPECT_EQ(a, 1);
    // b fires at 10, 20, 30, 40 and 50 ms, the last exactly on the third frame.
    EXPECT_EQ(b, 5);
}

}  // namespace
}  // namespace engine

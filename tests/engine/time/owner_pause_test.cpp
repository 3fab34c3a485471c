/*
 * Checks that pausing an owner freezes its timers, tweens and frame listeners together, and that
 * resuming lets them go on from where they stood. The fixture drives all three from one clock, and
 * owners are told apart by address. Three steps make 50 ms, so a step is about 16.7 ms; the
 * expected values rest on that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/time/frame_listeners.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"

namespace engine {
namespace {

struct OwnerPauseTest : ::testing::Test {
    Clock clock;
    Timers timers{clock};
    Tweens tweens{clock};
    FrameListeners frames;
    // Both hold 0 on purpose of the checks: only their addresses serve as owners, never their
    // values.
    const int owner = 0, other = 0;

    void step(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves first, so the updates below all see the new frame's time.
            clock.advance();
            timers.update();
            frames.run(clock.now());
            tweens.update();
        }
    }
    void pause(Owner o) {
        timers.pauseOwner(o);
        tweens.pauseOwner(o);
        frames.pauseOwner(o);
    }
    void resume(Owner o) {
        timers.resumeOwner(o);
        tweens.resumeOwner(o);
        frames.resumeOwner(o);
    }
};

TEST_F(OwnerPauseTest, AnOwnersTimersKeepTheirOwnPausesAndWhatItStartsWhilePausedWaits) {
    std::vector<std::string> fired;
    auto note = [&](const char* what) {
        // `what` is captured by value because the returned callback outlives this call; `fired`
        // belongs to the test and is shared.
        return [&fired, what](const TimerEvent&) { fired.push_back(what); };
    };
    timers.add(100, note("owned"), 1, &owner);
    const TimerHandle alsoByHandle = timers.add(100, note("handle"), 1, &owner);
    timers.add(100, note("other"), 1, &other);
    // Paused before the first step, this timer keeps its full 100 ms, which the last seven steps,
    // about 117 ms, cover.
    timers.pause(alsoByHandle);
    step(3);  // 50 ms
    pause(&owner);
    timers.add(30, note("late"), 1, &owner);
    int late = 0;
    frames.add([&](double) { ++late; }, &owner);
    step(60);
    EXPECT_EQ(fired, (std::vector<std::string>{"other"}));
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(timers.isPaused(alsoByHandle));

    resume(&owner);
    pause(&owner);  // a second pause or resume changes nothing
    resume(&owner);
    resume(&owner);
    EXPECT_TRUE(timers.isPaused(alsoByHandle)) << "paused by its handle, it waits for its own resume";
    step(2);  // 33 ms: the late one is due, the owned one has 50 left
    EXPECT_EQ(fired, (std::vector<std::string>{"other", "late"}));
    step(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"other", "late", "owned"}));
    // Four steps have run since the resume; none of the 60 paused ones were counted.
    EXPECT_EQ(late, 4);
    timers.resume(alsoByHandle);
    step(7);
    EXPECT_EQ(fired.back(), "handle");
}

TEST_F(OwnerPauseTest, ATweenStandsStillThroughThePauseAndADiscardForgetsThePause) {
    auto object = std::make_shared<DisplayObject>();
    TweenParams p;
    p.x = 100;
    p.time = 1000;
    p.delay = 100;
    tweens.to(object, p, &owner);
    step(36);  // 600 ms: 500 into the tween
    EXPECT_NEAR(object->x, 50, 0.5);
    pause(&owner);
    // 120 steps are 2000 ms, longer than the whole tween, so one that kept running would already
    // stand at 100.
    step(120);
    EXPECT_NEAR(object->x, 50, 0.5);
    resume(&owner);
    // 30 steps are 500 ms, exactly what the tween had left.
    step(30);
    EXPECT_FLOAT_EQ(object->x, 100);

    // A discard while paused drops the pause too: a later owner at the same address runs.
    pause(&owner);
    tweens.cancelOwned(&owner);
    timers.cancelOwned(&owner);
    frames.removeOwned(&owner);
    int ran = 0;
    frames.add([&](double) { ++ran; }, &owner);
    step(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace engine

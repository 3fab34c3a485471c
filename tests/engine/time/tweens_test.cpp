/*
 * Checks how tweens move an object's properties over clock time, and how frame listeners behave
 * when the list changes during a run. The tween tests set targets in a TweenParams, start it with
 * to(), then step frames and compare the object with values worked out by hand. A tween ends by
 * finishing, by being cancelled or by losing its target, and only finishing may call onComplete.
 * The listener test needs no clock, as it passes the time to run() itself.
 */
#include "engine/time/tweens.h"

#include <gtest/gtest.h>

#include "engine/time/frame_listeners.h"

namespace engine {
namespace {

struct TweensTest : ::testing::Test {
    Clock clock;
    Tweens tweens{clock};
    DisplayRef object = std::make_shared<DisplayObject>();

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance();
            tweens.update();
        }
    }
};

TEST_F(TweensTest, LinearAtMidPointAndExactAtEnd) {
    object->setSize(10, 20);
    TweenParams p;
    p.x = 100;
    p.y = -50;
    p.width = 30;
    p.xScale = 3;
    p.yScale = 0;
    p.rotation = 360;
    p.alpha = 0;
    p.time = 1000;
    int completed = 0;
    p.onComplete = [&](DisplayObject& o) {
        ++completed;
        EXPECT_EQ(&o, object.get());
    };
    tweens.to(object, p);
    frames(30);  // 500 ms
    // Half way from the start values: x 0 to 100 gives 50, width 10 to 30 gives 20, xScale 1 to 3
    // gives 2, alpha 1 to 0 gives 0.5.
    EXPECT_NEAR(object->x, 50, 1e-3);
    EXPECT_NEAR(object->y, -25, 1e-3);
    EXPECT_NEAR(object->width(), 20, 1e-3);
    EXPECT_NEAR(object->height(), 20, 1e-3);  // not tweened
    EXPECT_NEAR(object->xScale, 2, 1e-3);
    EXPECT_NEAR(object->yScale, 0.5, 1e-3);
    EXPECT_NEAR(object->rotation, 180, 1e-3);
    EXPECT_NEAR(object->alpha, 0.5, 1e-3);
    EXPECT_EQ(completed, 0);
    frames(30);
    EXPECT_FLOAT_EQ(object->x, 100);
    EXPECT_FLOAT_EQ(object->alpha, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.size(), 0u);
}

TEST_F(TweensTest, DelayReadsStartValuesWhenItBegins) {
    TweenParams first;
    first.x = 60;
    first.time = 500;
    tweens.to(object, first);
    TweenParams second;
    second.x = 0;
    second.time = 500;
    // The start value must be read at 500 ms, when x is 60. Read at creation it would be 0, and
    // this tween from 0 to 0 could never give the 30 expected below.
    second.delay = 500;
    tweens.to(object, second);
    frames(30);
    EXPECT_FLOAT_EQ(object->x, 60);
    frames(15);  // half of the second, starting from where the first ended
    EXPECT_NEAR(object->x, 30, 1e-3);
}

TEST_F(TweensTest, CancelByHandleObjectOrOwner) {
    auto other = std::make_shared<DisplayObject>();
    int owner = 0;
    TweenParams p;
    p.x = 100;
    p.time = 100;
    bool completed = false;
    p.onComplete = [&](DisplayObject&) { completed = true; };
    auto h = tweens.to(object, p);
    tweens.to(other, p, &owner);
    auto third = std::make_shared<DisplayObject>();
    tweens.to(third, p);
    frames(1);
    tweens.cancel(h);
    tweens.cancelOwned(&owner);
    tweens.cancel(third.get());
    // The three tweens share their parameters and have run for one frame, so one value, about
    // 16.7, serves for all three objects.
    const float stopped = object->x;
    frames(20);
    EXPECT_FLOAT_EQ(object->x, stopped);
    EXPECT_FLOAT_EQ(other->x, stopped);
    EXPECT_FLOAT_EQ(third->x, stopped);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tweens.isActive(h));
}

TEST_F(TweensTest, TargetRemovedOrFreedStopsQuietly) {
    auto group = std::make_shared<Group>();
    auto child = group->insert(std::make_shared<DisplayObject>());
    bool completed = false;
    TweenParams p;
    p.alpha = 0;
    p.time = 100;
    p.onComplete = [&](DisplayObject&) { completed = true; };
    tweens.to(child, p);
    auto freed = std::make_shared<DisplayObject>();
    tweens.to(freed, p);
    frames(1);
    // The test still holds child, so it is leaving the group that stops this tween, not the
    // object's end.
    child->removeSelf();
    // Drops the test's only reference. A tween that carried the object to its finish would set
    // completed.
    freed.reset();
    frames(20);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.size(), 0u);
}

TEST_F(TweensTest, OnCompleteMayStartAnotherTween) {
    TweenParams back;
    back.x = 0;
    back.time = 100;
    TweenParams out;
    out.x = 100;
    out.time = 100;
    // The new tween starts from x = 100 at the 100 ms mark, so six more frames bring it exactly to
    // 0.
    out.onComplete = [&](DisplayObject&) { tweens.to(object, back); };
    tweens.to(object, out);
    frames(6);
    EXPECT_FLOAT_EQ(object->x, 100);
    frames(6);
    EXPECT_FLOAT_EQ(object->x, 0);
}

TEST(FrameListenersTest, AddAndRemoveFromInsideAListener) {
    FrameListeners listeners;
    std::vector<std::string> log;
    FrameHandle second;
    listeners.add([&](double) {
        log.push_back("first");
        // Captured by reference because the handle is assigned after this listener is added. The
        // removal must work within the same run, before second gets its turn.
        listeners.remove(second);
        listeners.add([&](double) { log.push_back("late"); });
    });
    second = listeners.add([&](double) { log.push_back("second"); });
    int owner = 0;
    listeners.add([&](double now) { log.push_back("owned@" + std::to_string(static_cast<int>(now))); },
                  &owner);
    listeners.run(16);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "owned@16"}));
    listeners.removeOwned(&owner);
    log.clear();
    listeners.run(33);
    // The late listener added in the first run now takes part, while the one added during this run
    // waits again, so "late" appears once.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

}  // namespace
}  // namespace engine

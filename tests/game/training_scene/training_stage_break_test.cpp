// Between two stages: START STAGE pressed as it comes back, and the life a clean stage gives
// back, on the lives row and in the count of misses that ends the run.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "tests/game/training_scene/training_game.h"

using namespace velmora;
using training_test::TrainingGame;

namespace {

// Decides each ball's end as soon as it flies: straight back up (a save) or onto the goal
// sensor (a miss), by the number of balls decided before it.
class BallSteer {
public:
    BallSteer(TrainingGame& t, std::function<bool(int decided)> miss) : t_(t), miss_(std::move(miss)) {}

    void steer() {
        playimproveskills& s = *t_.scene();
        for (int k = 1; k <= s.state().shooters; ++k) {
            const std::size_t i = static_cast<std::size_t>(k - 1);
            training::TrainingBall& b = s.ball(k);
            if (!s.state().trainingBallsLaunchedArray[i]) {
                decided_[i] = false;
                continue;
            }
            if (decided_[i] || !b.isDynamic || s.state().trainingBallsToBeRepositionedArray[i]) continue;
            decided_[i] = true;
            if (miss_(count_++)) {
                b.body->setPosition(t_.g().centreX, t_.g().height - 100);
                b.body->setLinearVelocity(0, 200);
            } else {
                b.body->setLinearVelocity(0, -300);
            }
        }
    }
    void frame() {
        steer();
        t_.driver().frames(1);
    }
    // Steers until the stage now running has ended; false at game over or after maxMs.
    bool toStageOver(double maxMs = 30000) {
        playimproveskills& s = *t_.scene();
        const int next = s.state().trainingBallStage + 1;
        const double until = t_.h().runtime().now() + maxMs;
        while (!(s.state().stageBreak && s.state().trainingBallStage == next)) {
            if (s.state().runIsOver || t_.h().runtime().now() >= until) return false;
            frame();
        }
        return true;
    }

private:
    TrainingGame& t_;
    std::function<bool(int)> miss_;
    std::array<bool, training::kMaxShooters> decided_{};
    int count_ = 0;
};

bool onScreen(TrainingGame& t, const engine::DisplayObject& o) {
    const engine::Bounds b = o.contentBounds();
    return o.isVisible && o.alpha > 0 && b.xMax > 0 && b.xMin < t.g().width && b.yMax > 0 &&
           b.yMin < t.g().height;
}

}  // namespace

// START STAGE pressed in the frames right after the stage break brings it back, while it still
// slides in: it leaves and stays gone through the countdown and the stage, a swipe that starts
// where it was steers the keeper, and a press there opens no second countdown.
TEST(TrainingStageBreak, StartStagePressedWhileItSlidesInLeavesForTheWholeStage) {
    TrainingGame t;
    ASSERT_TRUE(t.entered());
    playimproveskills& s = *t.scene();
    ASSERT_TRUE(t.tap(training::startStageLabel(1)));
    BallSteer steer(t, [](int) { return false; });
    ASSERT_TRUE(steer.toStageOver());

    const std::string label = training::startStageLabel(2);
    ASSERT_TRUE(waitFor(
        t, [&] { return t.driver().findByLabel(label) != nullptr; }, 5000));
    engine::DisplayObject* button = t.driver().findByLabel(label)->parent();
    ASSERT_NE(button, nullptr);
    ASSERT_GT(button->x, t.g().centreX + 60) << "pressed while it is still on its way in";
    ASSERT_TRUE(t.driver().tapLabel(label));
    ASSERT_TRUE(s.countdown().isVisible);
    const engine::Vec2 wasAt{t.g().centreX, t.g().centreY + 65};

    // Gone at once, through the rest of its slide and the countdown, into the stage.
    bool seen = false;
    ASSERT_TRUE(waitFor(t, [&] {
        steer.steer();
        seen = seen || onScreen(t, *button);
        return !s.state().stageBreak && s.state().trainingBallCounterFinished >= 2;
    }));
    EXPECT_FALSE(seen);
    EXPECT_FALSE(s.countdown().isVisible);

    // A swipe that begins where the button was moves the keeper.
    const float keeperX = s.keeper().x;
    t.driver().press(wasAt.x, wasAt.y);
    for (int i = 1; i <= 12; ++i) {
        steer.steer();
        t.driver().move(wasAt.x + 6.0f * static_cast<float>(i), wasAt.y);
    }
    t.driver().release(wasAt.x + 72, wasAt.y);
    EXPECT_GT(s.keeper().x, keeperX + 10) << "the swipe reached the keeper";

    // A press there opens no second countdown: the stage's counts only grow, balls in flight
    // and all, for longer than a countdown lasts.
    t.driver().tap(wasAt.x, wasAt.y);
    int launched = s.state().trainingBallCounter, finished = s.state().trainingBallCounterFinished;
    bool countedBack = false, countdownAgain = false;
    const double until = t.h().runtime().now() + 3000;
    while (t.h().runtime().now() < until) {
        steer.frame();
        countedBack = countedBack || s.state().trainingBallCounter < launched ||
                      s.state().trainingBallCounterFinished < finished;
        countdownAgain = countdownAgain || s.countdown().isVisible;
        seen = seen || onScreen(t, *button);
        launched = s.state().trainingBallCounter;
        finished = s.state().trainingBallCounterFinished;
    }
    EXPECT_FALSE(countedBack);
    EXPECT_FALSE(countdownAgain);
    EXPECT_FALSE(seen);

    // The next stage break brings it back, and it opens stage 3.
    ASSERT_TRUE(waitFor(t, [&] {
        steer.steer();
        return s.state().stageBreak && s.state().trainingBallStage == 3;
    }));
    ASSERT_TRUE(waitFor(
        t, [&] { return t.startStageShown(); }, 5000));
    ASSERT_TRUE(t.driver().tapLabel(training::startStageLabel(3)));
    EXPECT_TRUE(s.countdown().isVisible);
}

// Four misses, then a clean stage: the lives row shows the life given back, and the run ends
// on the fifth miss less that life, not on the fifth miss of the run.
TEST(TrainingStageBreak, ACleanStageGivesALifeBackToTheRowAndToTheRunsEnd) {
    TrainingGame t;
    ASSERT_TRUE(t.entered());
    playimproveskills& s = *t.scene();
    // Stage 1: four misses among ten; stage 2: ten saves; stage 3: misses only.
    BallSteer steer(t, [](int decided) { return decided < 4 || decided >= 20; });

    ASSERT_TRUE(t.tap(training::startStageLabel(1)));
    ASSERT_TRUE(steer.toStageOver());
    EXPECT_EQ(s.lives().livesLeft(), 1);
    EXPECT_EQ(s.state().trainingMissedGK, 4);

    ASSERT_TRUE(waitFor(
        t, [&] { return t.startStageShown(); }, 5000));
    ASSERT_TRUE(t.driver().tapLabel(training::startStageLabel(2)));
    ASSERT_TRUE(steer.toStageOver());
    // START STAGE comes back after the extra life has shown on the row.
    ASSERT_TRUE(waitFor(
        t, [&] { return t.startStageShown(); }, 5000));
    EXPECT_EQ(s.lives().livesLeft(), 2);
    EXPECT_EQ(s.state().trainingMissedGK, 3);

    // One miss leaves the run going with one life on the row; the next one ends it.
    ASSERT_TRUE(t.driver().tapLabel(training::startStageLabel(3)));
    ASSERT_TRUE(waitFor(t, [&] {
        steer.steer();
        return s.state().trainingBallCounterFinished == 1;
    }));
    t.driver().frames(2);
    EXPECT_FALSE(s.state().runIsOver) << "one life is still shown";
    EXPECT_EQ(s.lives().livesLeft(), 1);
    ASSERT_TRUE(waitFor(t, [&] {
        steer.steer();
        return s.state().runIsOver;
    }));
    EXPECT_EQ(s.state().trainingBallCounterFinished, 2);
    EXPECT_EQ(s.lives().livesLeft(), 0);
}

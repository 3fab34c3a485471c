// Driven tests of the goalkeeper training: played headless from the main menu as a player
// would, with a still keeper or the keeper helper, at both screen heights and every level.

#include <gtest/gtest.h>

#include "tests/game/training_scene/training_game.h"

using namespace velmora;
using training_test::Options;
using training_test::TrainingGame;

TEST(TrainingScene, SmokeStillKeeper) {
    TrainingGame t;
    ASSERT_TRUE(t.entered());
    t.h().shot("training_smoke_start");
    ASSERT_TRUE(t.tap(training::startStageLabel(1)));
    t.h().shot("training_smoke_countdown");
    t.driver().wait(3000);
    t.h().shot("training_smoke_stage");
    t.playToGameOver(nullptr);
    EXPECT_TRUE(t.endButtonsShown());
    EXPECT_TRUE(t.scene()->state().runIsOver);
    t.h().shot("training_smoke_over");
    std::printf("score %d stage %d\n", t.scene()->state().trainingScoreGK,
                t.scene()->state().trainingBallStage);
}

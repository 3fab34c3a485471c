/*
 * Builds a pitch from plain numbers in an otherwise empty scene and checks where its goals,
 * sensors, walls and lines end up. The fixture's build() opens the scene, gives the pitch
 * callbacks into the game's physics and four groups to draw in, and does the first placement. The
 * tests then move things with placeGoals and showZone and read the coordinates back. Parts not in
 * use are expected 500 units outside the view, so a y of -500 means out of play.
 */
#include "core/pitch.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "match/match_state.h"
#include "match/zones.h"
#include "tests/support/game_harness.h"

using namespace velmora;

namespace {

// A pitch built from given values into an empty scene, its bodies in the game's world.
class PitchTest : public ::testing::Test {
protected:
    void build(PitchSpec spec, float g1, float g2, float ballDiameter) {
        h.game().defineScene("pitch_test", [](engine::SceneEnv& env, Game& game) {
            return std::make_unique<GameScene>(env, game);
        });
        // The scene has to be up before its view can be fetched, as find() is dereferenced without
        // a check.
        h.game().changeScene("pitch_test");
        h.waitForScene("pitch_test");
        auto& view = h.game().scenes().find("pitch_test")->view();
        BodyMaker maker{[this](const engine::DisplayRef& o, const engine::BodyDef& d) {
                            return h.game().physics().addBody(o, d);
                        },
                        [this](const engine::PhysicsBodyRef& b) { h.game().physics().removeBody(b); }};
        pitch = std::make_unique<Pitch>(spec, maker);
        for (int i = 0; i < 4; ++i) layers[i] = view.insert(std::make_shared<engine::Group>());
        pitch->build({*layers[0], *layers[1], *layers[2], *layers[3]}, g1, g2, ballDiameter);
    }
    // Declared before the pitch and so destroyed after it: the body callbacks reach the physics
    // through this harness.
    testing_support::GameHarness h;
    std::unique_ptr<Pitch> pitch;
    engine::GroupRef layers[4];
};

}  // namespace

TEST_F(PitchTest, GrassZonesPlaceGoalsSensorsAndWalls) {
    PitchSpec spec;  // 320 x 480 grass
    build(spec, 220, 220, 28);
    // Zone 0: no goal on the screen, both zone-change sensors at the edges of the view.
    EXPECT_FLOAT_EQ(pitch->outdoor.sensor->y, -500);
    // The walls stand 163 either side of the middle of the 480-high view: 240 - 163 = 77 and 240 +
    // 163 = 403.
    EXPECT_FLOAT_EQ(pitch->topWall->y, 77);
    EXPECT_FLOAT_EQ(pitch->bottomWall->y, 403);
    EXPECT_FALSE(pitch->outdoor.net->isVisible);

    pitch->placeGoals(kPlayer1Zone, 220, 220, 28);
    // A 220-wide goal centred on x = 160 has its posts at 160 - 110 and 160 + 110.
    EXPECT_FLOAT_EQ(pitch->outdoor.posts[0]->x, 50);
    EXPECT_FLOAT_EQ(pitch->outdoor.posts[1]->x, 270);
    EXPECT_FLOAT_EQ(pitch->outdoor.posts[0]->y, 364);
    EXPECT_FLOAT_EQ(pitch->outdoor.sensor->y, 364 + 28);  // one ball diameter behind the line
    EXPECT_FLOAT_EQ(pitch->outdoor.backBar->y, 400);
    // The line sensors fill the gaps between posts and screen edges: 0 to 50 is 50 wide, and 270
    // to 320 has its centre at 295.
    EXPECT_FLOAT_EQ(pitch->outdoor.lineSensors[0]->width(), 50);
    EXPECT_FLOAT_EQ(pitch->outdoor.lineSensors[1]->x, 295);
    EXPECT_FLOAT_EQ(pitch->bottomWall->y, 980);
    EXPECT_FLOAT_EQ(pitch->outdoor.net->rotation, 0);

    // The goal rush's 317-wide goal leaves goal-line sensors 1.5 wide.
    pitch->placeGoals(kPlayer2Zone, 317, 317, 22);
    EXPECT_FLOAT_EQ(pitch->outdoor.lineSensors[0]->width(), 1.5f);
    EXPECT_FLOAT_EQ(pitch->outdoor.posts[0]->y, 116);
    // Behind the line means upwards at the top goal, so here the ball's diameter is subtracted.
    EXPECT_FLOAT_EQ(pitch->outdoor.sensor->y, 116 - 22);
    EXPECT_FLOAT_EQ(pitch->outdoor.net->rotation, 180);
    EXPECT_FLOAT_EQ(pitch->topWall->y, -500);
    EXPECT_FLOAT_EQ(pitch->outdoor.sensorBody->isSensor(0), true);

    pitch->showZone(kPlayer2Zone);
    EXPECT_TRUE(pitch->top->isVisible);
    EXPECT_FALSE(pitch->centre->isVisible);
    EXPECT_FALSE(pitch->bottom->isVisible);
    pitch->placeLimitLines(limitLinesFor(PitchFrame{}, kPlayer2Zone));
    EXPECT_FLOAT_EQ(pitch->limitLineY("p2LimitLineDown"), 117);
}

TEST_F(PitchTest, PlasticHasBothGoalsAndWallsAllRound) {
    PitchSpec spec;
    spec.grass = false;
    spec.goalDepth = 30;
    spec.height = 568;
    build(spec, 200, 200, 22);
    EXPECT_FLOAT_EQ(pitch->topWall->y, -500);
    EXPECT_FLOAT_EQ(pitch->bottomWall->y, -500);
    EXPECT_FLOAT_EQ(pitch->outdoor.posts[0]->y, 568 - 110);
    EXPECT_FLOAT_EQ(pitch->indoor.posts[0]->y, 110);
    EXPECT_FLOAT_EQ(pitch->outdoor.lineSensors[0]->y, -500);
    EXPECT_FLOAT_EQ(pitch->indoor.sensor->y, 110 - 22);
    EXPECT_TRUE(pitch->leftWall->isVisible);
    EXPECT_FLOAT_EQ(pitch->leftWallInner(), 4);
    EXPECT_FLOAT_EQ(pitch->rightWallInner(), 316);
    // The side wall runs from goal line to goal line: 458 - 110 = 348.
    EXPECT_FLOAT_EQ(pitch->leftWall->height(), 568 - 160 - 60);
    // Corner walls reach from outside the screen to the posts.
    EXPECT_FLOAT_EQ(pitch->cornerWalls[0]->x + pitch->cornerWalls[0]->width() / 2, 60);
    EXPECT_FLOAT_EQ(pitch->cornerWalls[3]->x - pitch->cornerWalls[3]->width() / 2, 260);
    EXPECT_FLOAT_EQ(pitch->cornerWalls[0]->y, 95);
}

// Remade goal sensors keep the state of those they replace.
TEST_F(PitchTest, RemadeSensorsKeepTheirState) {
    build(PitchSpec{}, 220, 220, 28);
    pitch->setGoalSensorsActive(false);
    // The line sensors stay active because the switch covers the goal sensor alone.
    pitch->placeGoals(kPlayer1Zone, 270, 220, 28);
    EXPECT_FALSE(pitch->outdoor.sensorBody->isActive());
    EXPECT_TRUE(pitch->outdoor.lineSensorBodies[0]->isActive());
    pitch->setGoalSensorsActive(true);
    pitch->placeGoals(kPlayer1Zone, 220, 220, 28);
    EXPECT_TRUE(pitch->outdoor.sensorBody->isActive());
}

// Each size adds 3 to the radius, and the true flag adds 3 more, so size 2 without it equals size
// 1 with it.
TEST(BallSize, RadiusByPitch) {
    EXPECT_FLOAT_EQ(ballRadius(1, true), 11);
    EXPECT_FLOAT_EQ(ballRadius(2, true), 14);
    EXPECT_FLOAT_EQ(ballRadius(3, true), 17);
    EXPECT_FLOAT_EQ(ballRadius(1, false), 8);
    EXPECT_FLOAT_EQ(ballRadius(2, false), 11);
    EXPECT_FLOAT_EQ(ballRadius(3, false), 14);
}

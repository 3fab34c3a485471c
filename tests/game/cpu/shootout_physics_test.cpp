// The shoot-out's kick and dive on the real physics facade: the ball as the match builds it on
// grass, the keeper's stick by team level, struck by the shoot-out's own step.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/stick_class.h"
#include "engine/display/display_object.h"
#include "match/penalty_shootout.h"
#include "tests/support/game_harness.h"

namespace {

const std::array<engine::Color, 3> kKit = {engine::Color{1, 0, 0, 1}, engine::Color{1, 1, 1, 1},
                                           engine::Color{1, 0, 0, 1}};

class KickScene : public velmora::GameScene {
public:
    using velmora::GameScene::GameScene;
};

// Applies the strike to the bodies, as the match scene does; the rest is not needed here.
class BodiesHost : public velmora::PenaltyShootoutHost {
public:
    void placePenaltyButtons(const std::string&) override {}
    void switchPenaltyPanels(const std::string&) override {}
    void placePenaltyKick(int, int) override {}
    void moveKicker(int, double) override {}
    void strikePenalty(engine::Vec2 force, int, std::optional<engine::Vec2> dive) override {
        ball->applyForce(force.x, force.y);
        if (dive) keeper->applyLinearImpulse(dive->x, dive->y);
    }
    void showPenaltyKick(int, int, int, bool) override {}
    void scheduleNextPenalty(double) override {}
    void penaltyShootoutDecided(int) override {}
    int reseededRandom(int m, int) override { return m; }

    engine::PhysicsBodyRef ball, keeper;
};

class ShootoutPhysics : public ::testing::Test {
protected:
    void SetUp() override {
        h.game().defineScene("kick_test", [](engine::SceneEnv& env, velmora::Game& game) {
            return std::make_unique<KickScene>(env, game);
        });
        h.game().changeScene("kick_test");
        h.waitForScene("kick_test");
        ASSERT_EQ(h.scene(), "kick_test");
        scene = h.game().scenes().find("kick_test");
        h.game().physics().start();
    }

    // The grass ball of normal size.
    engine::PhysicsBodyRef makeBall(float x, float y) {
        auto ball = scene->view().insert(std::make_shared<engine::DisplayObject>());
        ball->myName = "ball";
        ball->x = x;
        ball->y = y;
        engine::BodyDef def;
        engine::FixtureDef f = engine::FixtureDef::circle(14);
        f.density = 0.1f;
        f.friction = 0.4f;
        f.bounce = 0.8f;
        f.groupIndex = -2;
        def.fixtures.push_back(f);
        def.isBullet = true;
        def.angularDamping = 0.7f;
        def.linearDamping = static_cast<float>(h.g().global_Ball_LinearDamping);
        return h.game().physics().addBody(ball, def);
    }

    // Player 1 kicks `kick` at player 2, who dives `dive`; the shoot-out's own step runs as
    // the match loop's, once a frame, until `after` frames past the kick.
    void takeKick(int keeperLevel, const std::string& kick, const std::string& dive, int after) {
        auto keeper =
            scene->view().insert(velmora::createStick(h.game(), 180, "player2", kKit, keeperLevel, scene));
        keeper->x = 160;
        keeper->y = 126;
        host.keeper = keeper->body;
        host.ball = makeBall(160, 276);
        velmora::PenaltyShootout shootout(host, h.g());
        shootout.configure({false, false, 15, velmora::goalKeeperImpulseValue(keeperLevel)});
        auto listener = scene->onFrame([&](double) {
            const engine::Vec2 v = host.ball->getLinearVelocity();
            shootout.shootoutStep(v.x, v.y);
        });
        h.driver().frames(1);
        startX = keeper->x;
        shootout.pressDirection(kick);
        shootout.pressDirection(dive);
        h.driver().frames(velmora::kPenaltyRunUpFrames + 1);
        h.driver().frames(after);
        h.game().runtime().frames().remove(listener);
        keeperX = keeper->x;
        keeper->removeSelf();
        host.ball->displayObject()->removeSelf();
    }

    testing_support::GameHarness h;
    engine::Scene* scene = nullptr;
    BodiesHost host;
    float startX = 0, keeperX = 0;
};

// The kick is one force for one step: about 336 units/s for the centre kick, 291 along the
// pitch for a side kick, within 10 %.
TEST_F(ShootoutPhysics, KickSpeedsByDirection) {
    struct Case {
        std::string direction;
        double along, across;  // units/s right after the kick's step
    };
    for (const Case& c : {Case{"centre", 336, 0}, Case{"left", 291, -175}, Case{"right", 291, 175}}) {
        SCOPED_TRACE(c.direction);
        takeKick(3, c.direction, "centre", 0);
        const engine::Vec2 v = host.ball->getLinearVelocity();
        std::printf("kick %-6s along %6.1f across %6.1f\n", c.direction.c_str(), -v.y, v.x);
        EXPECT_NEAR(-v.y, c.along, c.along * 0.1);
        EXPECT_NEAR(v.x, c.across, 175 * 0.1);
    }
}

// The dive is one impulse: the keeper travels about 78 to 89 units at every level, within 10 %.
TEST_F(ShootoutPhysics, DiveTravelByKeeperLevel) {
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        takeKick(level, "left", "left", 60);  // away from the kick: player 2's left is +x
        const double travel = keeperX - startX;
        std::printf("dive level %d impulse %5.1f travel %5.1f\n", level,
                    velmora::goalKeeperImpulseValue(level), travel);
        EXPECT_GE(travel, 78 * 0.9);
        EXPECT_LE(travel, 89 * 1.1);
    }
}

}  // namespace

/*
 * Checks how bodies follow display objects nested in groups, and how long bodies, listeners and
 * owners' bodies live. Bodies use content coordinates, while their display objects keep
 * coordinates local to their parent group. The world converts between the two in both directions,
 * as long as the groups are moved or turned but not scaled. The later tests use bodies with and
 * without display objects and look at removal and sleep.
 */
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

// A pitch laid out in a group that is itself moved within another, as screens lay theirs out.
struct PitchInAMovedGroup : PhysicsTest {
    GroupRef screen = std::make_shared<Group>();
    GroupRef pitch = screen->insert(std::make_shared<Group>());

    // The two offsets add up, so the pitch's origin lies at content position 40, 80.
    void SetUp() override {
        PhysicsTest::SetUp();
        screen->x = 10;
        screen->y = 20;
        pitch->x = 30;
        pitch->y = 60;
    }
    Placed placeOnPitch(const std::string& name, float x, float y, const BodyDef& def) {
        auto object = pitch->insert(std::make_shared<DisplayObject>());
        object->myName = name;
        object->x = x;
        object->y = y;
        // The object is parented, named and placed before addBody, which takes the starting
        // position from it and uses the name when it reports a refusal.
        return {object, world.addBody(object, def)};
    }
};

TEST_F(PitchInAMovedGroup, BodiesSitAtTheirContentPositionAndWriteBackIntoThePitch) {
    Placed ball = placeOnPitch("ball", 0, 0, ballDef(10));
    Placed wall = placeOnPitch("wall", 100, 0, boxDef(BodyType::Static, 20, 400));
    // In the ball's path only if the groups were ignored (the ball then at 0, 0).
    Placed decoy = place("decoy", 70, 0, boxDef(BodyType::Static, 20, 20));
    EXPECT_EQ(ball.body->position(), (Vec2{40, 80}));
    EXPECT_EQ(wall.body->position(), (Vec2{140, 80}));
    std::vector<std::string> hit;
    ball.body->addCollisionListener([&](const CollisionEvent& e) {
        if (e.phase == CollisionPhase::Began) hit.push_back(e.otherName);
    });
    ball.body->setLinearVelocity(300, 0);
    frames(20);  // 100 units: the ball's edge passes x 90 on the pitch, the wall's face
    EXPECT_EQ(hit, (std::vector<std::string>{"wall"}));
    EXPECT_LT(ball.body->getLinearVelocity().x, 0) << "bounced off the wall";
    // The object's x is local to the pitch, so it is the body's content x less the 40 of both
    // groups.
    EXPECT_NEAR(ball.object->x, ball.body->position().x - 40, 1e-3);
    EXPECT_NEAR(ball.object->y, 0, 1e-3);

    // Moving the pitch carries its bodies with it.
    pitch->x += 100;
    // The moved group reaches its bodies when the world next runs: the wall goes from content x
    // 140 to 240.
    frames(1);
    EXPECT_NEAR(wall.body->position().x, 240, 1e-3);
    ball.body->setPosition(50, 80);  // content coordinates
    // The pitch's origin is now at content x 140, so 50 becomes 50 - 140 = -90 locally.
    EXPECT_NEAR(ball.object->x, -90, 1e-3);
}

TEST_F(PitchInAMovedGroup, ATurnedPitchTurnsItsBodiesAndAScaledOneIsRefused) {
    pitch->rotation = 90;  // its x axis points down the screen
    Placed ball = placeOnPitch("ball", 50, 0, ballDef(10));
    // Turned by 90 degrees, the local point 50, 0 becomes 0, 50. Adding the origin 40, 80 gives
    // 40, 130.
    EXPECT_NEAR(ball.body->position().x, 40, 1e-3);
    EXPECT_NEAR(ball.body->position().y, 130, 1e-3);
    EXPECT_NEAR(ball.body->angle(), 90, 1e-3);
    ball.body->setLinearVelocity(0, 60);  // down the screen: along the pitch's x
    frames(30);
    // Half a second at 60 units a second adds 30 to the local x of 50.
    EXPECT_NEAR(ball.object->x, 80, 1e-2);
    EXPECT_NEAR(ball.object->y, 0, 1e-2);
    EXPECT_NEAR(ball.object->rotation, 0, 1e-3);

    pitch->xScale = pitch->yScale = 2;
    LogCapture logged;
    Placed refused = placeOnPitch("post", 0, 0, boxDef(BodyType::Static, 4, 4));
    // A refusal gives back a usable handle that already counts as removed, not a null one.
    EXPECT_TRUE(refused.body->isRemoved());
    EXPECT_TRUE(logged.contains(LogLevel::Error, "post"));
    EXPECT_EQ(world.bodyCount(), 1);
}

TEST_F(PhysicsTest, ARemovedBodyDropsItsListenersSoOneHoldingItsOwnBodyLeaksNothing) {
    Placed ball = place("ball", 0, 0, ballDef());
    Placed wall = place("wall", 100, 0, boxDef(BodyType::Static, 20, 400));
    // An undrawn body, as a screen's invisible wall is, hearing with its own handle in hand.
    PhysicsBodyRef post = world.addBody(nullptr, boxDef(BodyType::Static, 20, 400));
    post->setPosition(-100, 0);
    int heard = 0;
    // The listener holds a reference to the body that stores it. That cycle would keep the body
    // alive for good if removal did not drop the listeners.
    ball.body->addCollisionListener([self = ball.body, &heard](const CollisionEvent&) {
        ++heard;
        self->setAngularVelocity(0);
    });
    ball.body->addPreCollisionListener([self = ball.body](PreCollisionEvent&) { (void)self; });
    post->addCollisionListener([self = post](const CollisionEvent&) { (void)self; });
    ball.body->setLinearVelocity(600, 0);
    frames(60);
    EXPECT_GT(heard, 0);

    // Weak references do not keep the bodies alive, so they can show whether the last strong one
    // has gone.
    std::weak_ptr<PhysicsBody> ballGone = ball.body, postGone = post;
    world.removeBody(ball.body);
    world.removeBody(post);
    ball.body.reset();
    post.reset();
    EXPECT_TRUE(ballGone.expired());
    EXPECT_TRUE(postGone.expired());
}

TEST_F(PhysicsTest, BodiesOfAnOwnerGoTogetherDrawnOrNot) {
    // Only the address serves as the owner's mark; the value is not used.
    const int scene = 0;
    place("ball", 0, 0, ballDef());
    world.addBody(nullptr, boxDef(BodyType::Static, 20, 20), &scene);
    auto drawn = std::make_shared<DisplayObject>();
    PhysicsBodyRef owned = world.addBody(drawn, ballDef(), &scene);
    EXPECT_EQ(world.bodyCount(), 3);
    world.removeOwned(&scene);
    // The ball was added without an owner, so it is the one that stays.
    EXPECT_EQ(world.bodyCount(), 1);
    EXPECT_TRUE(owned->isRemoved());
}

TEST_F(PhysicsTest, ABallBuiltNotToSleepStaysAwakeAtRest) {
    for (bool allowSleep : {true, false}) {
        BodyDef def = ballDef();
        def.linearDamping = 3;
        def.allowSleep = allowSleep;
        Placed ball = place("ball", 0, 0, def);
        ball.body->setLinearVelocity(100, 0);
        // Ten seconds at damping 3 leave practically no speed, so only allowSleep decides whether
        // the ball is still awake.
        frames(600);
        EXPECT_EQ(ball.body->isAwake(), !allowSleep) << allowSleep;
    }
}

}  // namespace
}  // namespace engine::testing

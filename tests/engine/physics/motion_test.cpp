/*
 * Checks how bodies move and how world time advances. Velocities are in content units or degrees
 * per second, frames last a sixtieth of a second, and impulses and masses use metres, with
 * kUnitsPerMetre between the two. After each step the world writes positions to the display
 * objects, and it also picks up objects that were moved by hand. Other tests pause, stop or
 * destroy the world and check that handles kept from before still answer harmlessly.
 */
#include <cmath>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, VelocityIsInContentUnitsPerSecondAndMovesTheDisplayObject) {
    Placed ball = place("ball", 100, 200, ballDef());
    ball.body->setLinearVelocity(300, -120);
    ball.body->setAngularVelocity(60);

    frames(1);
    // One frame is a sixtieth of a second: 300 / 60 = 5 to the right, 120 / 60 = 2 up and 60 / 60
    // = 1 degree of turn.
    EXPECT_NEAR(ball.object->x, 105, 0.01);
    EXPECT_NEAR(ball.object->y, 198, 0.01);
    EXPECT_NEAR(ball.object->rotation, 1, 0.01);

    frames(59);
    EXPECT_NEAR(ball.object->x, 400, 0.1);
    EXPECT_NEAR(ball.object->y, 80, 0.1);
    EXPECT_NEAR(ball.body->getLinearVelocity().x, 300, 0.01);
    EXPECT_NEAR(ball.body->getAngularVelocity(), 60, 0.01);
}

TEST_F(PhysicsTest, FastBallIsNotCappedAtOneHundredTwentyUnitsPerSecond) {
    Placed ball = place("ball", 0, 0, ballDef());
    ball.body->setLinearVelocity(2400, 0);
    frames(1);
    // 2400 / 60 = 40 units in one frame. A limit of 120 a second would allow only 2.
    EXPECT_NEAR(ball.object->x, 40, 0.01);
}

// Which body types should move when given a velocity, and which when pushed by a force.
struct TypeCase {
    BodyType type;
    bool movesByVelocity;
    bool movesByForce;
};

class BodyTypeTest : public PhysicsTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(BodyTypeTest, RespondsToVelocityAndForceByType) {
    const TypeCase& c = GetParam();
    Placed byVelocity = place("v", 0, 0, boxDef(c.type, 10, 10));
    Placed byForce = place("f", 0, 100, boxDef(c.type, 10, 10));
    byVelocity.body->setLinearVelocity(60, 0);
    for (int i = 0; i < 30; ++i) {
        // The force is renewed before every frame so that it acts over the whole half second.
        byForce.body->applyForce(1, 0);
        frames(1);
    }
    EXPECT_EQ(byVelocity.object->x > 10, c.movesByVelocity);
    EXPECT_EQ(byForce.object->x > 1, c.movesByForce);
    EXPECT_EQ(byVelocity.body->bodyType(), c.type);
}

INSTANTIATE_TEST_SUITE_P(Types, BodyTypeTest,
                         ::testing::Values(TypeCase{BodyType::Static, false, false},
                                           TypeCase{BodyType::Dynamic, true, true},
                                           TypeCase{BodyType::Kinematic, true, false}));

TEST_F(PhysicsTest, KinematicBodyIsNotPushedByWhatHitsIt) {
    Placed bar = place("bar", 100, 0, boxDef(BodyType::Kinematic, 10, 100));
    Placed ball = place("ball", 0, 0, ballDef());
    ball.body->setLinearVelocity(600, 0);
    frames(30);
    // The bar must not shift at all, while the ball has to turn back.
    EXPECT_FLOAT_EQ(bar.object->x, 100);
    EXPECT_LT(ball.body->getLinearVelocity().x, 0);
}

TEST_F(PhysicsTest, TypeSwitchedAtRunTime) {
    Placed stick = place("player1", 0, 0, boxDef(BodyType::Dynamic, 90, 20));
    stick.body->setLinearVelocity(120, 0);
    frames(10);
    EXPECT_NEAR(stick.object->x, 20, 0.1);

    stick.body->setBodyType(BodyType::Static);
    // A static body ignores this velocity, and it must not come back once the body is dynamic
    // again.
    stick.body->setLinearVelocity(120, 0);
    frames(10);
    EXPECT_NEAR(stick.object->x, 20, 0.1);
    EXPECT_EQ(stick.body->bodyType(), BodyType::Static);

    stick.body->setBodyType(BodyType::Dynamic);
    // An impulse is mass times change of speed in metres per second, hence the division. Starting
    // from rest it gives exactly 60 units a second, which also shows that the mass has been
    // restored.
    stick.body->applyLinearImpulse(stick.body->mass() * 60 / kUnitsPerMetre, 0);
    EXPECT_NEAR(stick.body->getLinearVelocity().x, 60, 0.1);
    frames(10);
    EXPECT_NEAR(stick.object->x, 30, 0.1);
}

TEST_F(PhysicsTest, PushOffCentreSpinsTheBodyClockwiseOnScreen) {
    Placed stick = place("player1", 0, 0, boxDef(BodyType::Dynamic, 90, 20));
    // The last two arguments are the point where the push acts. As y grows downwards, a positive
    // turn is clockwise on screen.
    stick.body->applyLinearImpulse(0, 0.05f, 45, 0);  // down at the right-hand end
    EXPECT_GT(stick.body->getLinearVelocity().y, 0);
    EXPECT_GT(stick.body->getAngularVelocity(), 0);
    stick.body->applyForce(0, -10, -45, 0);  // up at the left-hand end: the same turn
    frames(1);
    EXPECT_GT(stick.object->rotation, 0);
}

TEST_F(PhysicsTest, SwitchedOffBodyNeitherMovesNorCollides) {
    Placed wall = place("right wall", 100, 0, boxDef(BodyType::Static, 20, 400));
    Placed ball = place("ball", 0, 0, ballDef());
    wall.body->setActive(false);
    ball.body->setLinearVelocity(600, 0);
    frames(20);
    EXPECT_GT(ball.object->x, 150);  // went through the switched-off wall

    ball.body->setActive(false);
    float x = ball.object->x;
    frames(5);
    EXPECT_FLOAT_EQ(ball.object->x, x);

    ball.body->setActive(true);
    frames(1);
    // The ball kept its velocity of 600 while switched off, so the first frame after switching on
    // moves it a full 10 units.
    EXPECT_NEAR(ball.object->x, x + 10, 0.01);
}

TEST_F(PhysicsTest, PauseHoldsEverythingAndStartResumes) {
    Placed ball = place("ball", 0, 0, ballDef());
    ball.body->setLinearVelocity(300, 0);
    world.pause();
    // step returns how many fixed steps it ran, and a paused world runs none.
    EXPECT_EQ(world.step(kFrameMs), 0);
    frames(10);
    EXPECT_FLOAT_EQ(ball.object->x, 0);
    EXPECT_EQ(world.state(), PhysicsWorld::State::Paused);

    world.start();
    frames(2);
    // Two frames at 5 units each. The time spent paused is not saved up and made good later.
    EXPECT_NEAR(ball.object->x, 10, 0.01);
    EXPECT_NEAR(ball.body->getLinearVelocity().x, 300, 0.01);
}

TEST_F(PhysicsTest, StopEmptiesTheWorldAndLeavesHandlesHarmless) {
    Placed ball = place("ball", 0, 0, ballDef());
    world.stop();
    EXPECT_EQ(world.bodyCount(), 0);
    EXPECT_TRUE(ball.body->isRemoved());
    ball.body->setLinearVelocity(300, 0);
    ball.body->setPosition(5, 5);
    // Setters on a removed body do nothing and its velocity reads as zero.
    EXPECT_EQ(ball.body->getLinearVelocity(), Vec2{});
    EXPECT_EQ(world.step(kFrameMs), 0);

    // A stopped world can be started again and takes new bodies.
    world.start();
    Placed again = place("ball", 0, 0, ballDef());
    again.body->setLinearVelocity(300, 0);
    frames(1);
    EXPECT_NEAR(again.object->x, 5, 0.01);
}

// The world is destroyed while the handle lives on. The handle must then count as removed, ignore
// forces and report a mass of 0.
TEST_F(PhysicsTest, HandleOutlivesItsWorld) {
    PhysicsBodyRef body;
    {
        PhysicsWorld local;
        local.start();
        auto object = std::make_shared<DisplayObject>();
        body = local.addBody(object, ballDef());
    }
    EXPECT_TRUE(body->isRemoved());
    body->applyForce(1, 1);
    EXPECT_FLOAT_EQ(body->mass(), 0);
}

TEST_F(PhysicsTest, StepRunsWholeFixedStepsAndDropsAStall) {
    place("ball", 0, 0, ballDef());
    EXPECT_EQ(world.step(8), 0);
    // The 8 ms from before are kept: 8 + 9 = 17 ms is just enough for one step of about 16.7 ms.
    EXPECT_EQ(world.step(9), 1);
    // A full second would be 60 steps. No more than 4 are run and the rest is dropped, so the next
    // frame is back to a single step.
    EXPECT_EQ(world.step(1000), 4);
    EXPECT_EQ(world.step(kFrameMs), 1);
    int total = 0;
    for (int i = 0; i < 600; ++i) total += world.step(kFrameMs);
    // Over 600 frames rounding must neither lose a step nor add one.
    EXPECT_EQ(total, 600);
}

TEST_F(PhysicsTest, SetPositionMovesBodyAndDisplayObject) {
    Placed ball = place("ball", 0, 0, ballDef());
    ball.body->setPosition(50, 60);
    // Checked without running a frame: the setter moves the display object at once.
    EXPECT_FLOAT_EQ(ball.object->x, 50);
    EXPECT_FLOAT_EQ(ball.object->y, 60);
    EXPECT_NEAR(ball.body->position().x, 50, 1e-3);

    ball.body->setAngle(90);
    EXPECT_FLOAT_EQ(ball.object->rotation, 90);
    EXPECT_NEAR(ball.body->angle(), 90, 1e-3);
}

TEST_F(PhysicsTest, MovingTheDisplayObjectMovesItsBody) {
    Placed post = place("GoalPostLeft", 0, 0, boxDef(BodyType::Static, 4, 4));
    Placed ball = place("ball", 0, 0, ballDef());
    BodyDef off = ballDef(10);
    off.isActive = false;
    Placed phantom = place("extraBallPlayer1", 0, 0, off);
    // The three objects start on the same spot and are moved apart before the first step, so no
    // contact disturbs the result. A static body and a switched-off one have to follow their
    // objects as well.
    ball.object->x = 200;
    ball.object->y = -500;
    post.object->y = 300;
    phantom.object->x = -80;
    frames(1);
    EXPECT_NEAR(ball.body->position().x, 200, 1e-3);
    EXPECT_NEAR(ball.body->position().y, -500, 1e-3);
    EXPECT_NEAR(post.body->position().y, 300, 1e-3);
    EXPECT_NEAR(phantom.body->position().x, -80, 1e-3);

    // Switched on where it was put, it moves from there.
    phantom.body->setActive(true);
    phantom.body->setLinearVelocity(60, 0);
    frames(1);
    EXPECT_NEAR(phantom.object->x, -79, 1e-3);
}

TEST_F(PhysicsTest, BodyOfADeadDisplayObjectGoesAtTheStepEnd) {
    Placed ball = place("ball", 0, 0, ballDef());
    Placed token = place("extrasToken", 100, 0, sensorDef(20, 20));
    token.object->removeSelf();
    // The object is dead already, but its body stays in the world until the next step has run.
    EXPECT_EQ(world.bodyCount(), 2);
    frames(1);
    EXPECT_EQ(world.bodyCount(), 1);
    EXPECT_TRUE(token.body->isRemoved());

    ball.object.reset();  // nothing else holds it: gone entirely
    frames(1);
    EXPECT_EQ(world.bodyCount(), 0);
}

// The upper bound comes before the lower one. Both apply to linear and angular speed, which start
// at 300.
struct DampingCase {
    float damping;
    float maxSpeedAfterOneSecond;
    float minSpeedAfterOneSecond;
};

class DampingTest : public PhysicsTest, public ::testing::WithParamInterface<DampingCase> {};

TEST_P(DampingTest, LinearAndAngularDampingSlowTheBody) {
    const DampingCase& c = GetParam();
    BodyDef def = ballDef();
    def.linearDamping = c.damping;
    def.angularDamping = c.damping;
    Placed ball = place("ball", 0, 0, def);
    ball.body->setLinearVelocity(300, 0);
    ball.body->setAngularVelocity(300);
    frames(60);
    EXPECT_LE(ball.body->getLinearVelocity().x, c.maxSpeedAfterOneSecond);
    EXPECT_GE(ball.body->getLinearVelocity().x, c.minSpeedAfterOneSecond);
    EXPECT_LE(ball.body->getAngularVelocity(), c.maxSpeedAfterOneSecond);
    EXPECT_GE(ball.body->getAngularVelocity(), c.minSpeedAfterOneSecond);
}

// Speed falls by 1 / (1 + d/60) a step: after one second about 300·e^(−d).
INSTANTIATE_TEST_SUITE_P(Dampings, DampingTest,
                         ::testing::Values(DampingCase{0, 300.01f, 299.99f}, DampingCase{0.5f, 185, 178},
                                           DampingCase{2, 43, 38}));

TEST_F(PhysicsTest, SetterChangesDampingOfALiveBody) {
    Placed ball = place("ball", 0, 0, ballDef());
    ball.body->setLinearVelocity(300, 0);
    ball.body->setLinearDamping(2);
    EXPECT_FLOAT_EQ(ball.body->linearDamping(), 2);
    frames(60);
    // The same bound as for a body built with damping 2, so the setter works as well as the
    // definition does.
    EXPECT_LT(ball.body->getLinearVelocity().x, 43);
}

TEST_F(PhysicsTest, RestingBodyFallsAsleepAtExactlyZeroSpeedAndWakesOnAPush) {
    BodyDef def = ballDef();
    def.linearDamping = 3;
    Placed ball = place("ball", 0, 0, def);
    ball.body->setLinearVelocity(100, 0);
    frames(600);
    EXPECT_FALSE(ball.body->isAwake());
    // Compared exactly, because falling asleep has to clear the last trace of speed that damping
    // alone would leave.
    EXPECT_EQ(ball.body->getLinearVelocity(), Vec2{});

    // The impulse gives a speed of 30 units a second and has to wake the ball immediately, before
    // any frame runs.
    ball.body->applyLinearImpulse(ball.body->mass() * 30 / kUnitsPerMetre, 0);
    EXPECT_TRUE(ball.body->isAwake());
    float x = ball.object->x;
    frames(1);
    EXPECT_GT(ball.object->x, x);
}

TEST_F(PhysicsTest, MalformedFixturesAreSkippedNotTurnedIntoBoxes) {
    BodyDef def;
    // A box without width, points on one line, nine corners and a negative radius are each
    // refused, and only the last fixture is good.
    def.fixtures.push_back(FixtureDef::box(0, 10));
    def.fixtures.push_back(FixtureDef::polygon({{0, 0}, {10, 0}, {20, 0}}));  // no area
    std::vector<Vec2> nine;
    // Steps of 0.698 radians are about 40 degrees, so the nine points go once round a circle of
    // radius 10. If this shape were accepted, it would add about 0.32 to the mass.
    for (int i = 0; i < 9; ++i) nine.push_back({10 * std::cos(i * 0.698f), 10 * std::sin(i * 0.698f)});
    def.fixtures.push_back(FixtureDef::polygon(nine));
    def.fixtures.push_back(FixtureDef::circle(-1));
    def.fixtures.push_back(FixtureDef::polygon({{-15, -15}, {15, -15}, {15, 15}, {-15, 15}}));
    Placed odd = place("odd", 0, 0, def);
    // Skipped fixtures are still counted, though they add no mass.
    EXPECT_EQ(odd.body->fixtureCount(), 5);
    // Only the 30 × 30 square (1 m², density 1) has mass.
    EXPECT_NEAR(odd.body->mass(), 1.0f, 1e-4);
}

}  // namespace
}  // namespace engine::testing

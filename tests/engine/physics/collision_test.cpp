/*
 * Checks what collision listeners are told and what they may do to the world while a step is
 * running. A typical test places bodies, attaches listeners, gives the ball a velocity in units
 * per second and runs frames of a sixtieth of a second, so 600 means 10 units a frame. Velocity
 * changes made in a listener act at once, while removing, adding, moving, switching or stopping
 * waits until the step has ended. That is why many tests note values inside the listener and
 * compare them with the state after the frames.
 */
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

// What a body's listener heard, in order.
struct Heard {
    // Events are kept in arrival order, so events[0] is the first one heard and back() the latest.
    std::vector<CollisionEvent> events;
    int began() const { return count(CollisionPhase::Began); }
    int ended() const { return count(CollisionPhase::Ended); }
    int count(CollisionPhase phase) const {
        int n = 0;
        for (auto& e : events) n += e.phase == phase;
        return n;
    }
};

// The listener keeps a reference to heard, so that object has to outlive every event the body can
// still report.
void listen(const PhysicsBodyRef& body, Heard& heard) {
    body->addCollisionListener([&heard](const CollisionEvent& e) { heard.events.push_back(e); });
}

TEST_F(PhysicsTest, BothBodiesHearTheOthersNameOncePerPhase) {
    Placed ball = place("ball", 0, 0, ballDef());
    Placed wall = place("right wall", 100, 0, boxDef(BodyType::Static, 20, 400));
    Heard ballHeard, wallHeard;
    listen(ball.body, ballHeard);
    listen(wall.body, wallHeard);
    ball.body->setLinearVelocity(600, 0);
    // The ball needs only about eight frames to reach the wall's face at x 90. The rest of the
    // second lets it bounce away, so the contact also ends.
    frames(60);

    ASSERT_EQ(ballHeard.began(), 1);
    ASSERT_EQ(ballHeard.ended(), 1);
    ASSERT_EQ(wallHeard.began(), 1);
    ASSERT_EQ(wallHeard.ended(), 1);
    const CollisionEvent& b = ballHeard.events[0];
    EXPECT_EQ(b.otherName, "right wall");
    EXPECT_EQ(b.self, ball.body);
    EXPECT_EQ(b.other, wall.body);
    EXPECT_FALSE(b.isSensor);
    EXPECT_EQ(wallHeard.events[0].otherName, "ball");
    EXPECT_EQ(wallHeard.events[0].self, wall.body);
    // The speed that hit, before the bounce answered it.
    EXPECT_NEAR(b.selfVelocity.x, 600, 0.5);
    // The same impact seen from the wall: its other is the ball, so the ball's speed arrives as
    // otherVelocity.
    EXPECT_NEAR(wallHeard.events[0].otherVelocity.x, 600, 0.5);
    EXPECT_LT(ball.body->getLinearVelocity().x, -400);
}

TEST_F(PhysicsTest, SensorReportsBeganAndEndedButDoesNotPush) {
    Placed ball = place("ball", 0, 0, ballDef());
    Placed sensor = place("goalSensor", 100, 0, sensorDef(20, 400));
    Heard heard;
    listen(ball.body, heard);
    ball.body->setLinearVelocity(600, 0);
    frames(30);

    // The ball, 14 in radius, overlaps the sensor while its centre is between x 76 and 124, so 30
    // frames cover both entering and leaving.
    ASSERT_EQ(heard.events.size(), 2u);
    EXPECT_EQ(heard.events[0].phase, CollisionPhase::Began);
    EXPECT_EQ(heard.events[1].phase, CollisionPhase::Ended);
    EXPECT_EQ(heard.events[0].otherName, "goalSensor");
    EXPECT_TRUE(heard.events[0].isSensor);
    EXPECT_TRUE(sensor.body->isSensor(0));
    EXPECT_NEAR(ball.body->getLinearVelocity().x, 600, 0.01);
    // Thirty frames at 10 units each: a sensor must not cost the ball any distance.
    EXPECT_NEAR(ball.object->x, 300, 0.1);
}

TEST_F(PhysicsTest, SensorSwitchedOnAtRunTime) {
    Placed ball = place("ball", 0, 0, ballDef());
    Placed bar = place("bar", 100, 0, boxDef(BodyType::Static, 20, 400));
    // The first argument is the fixture index. The bar is built solid and would throw the ball
    // back, so getting beyond x 200 shows that the switch took effect.
    bar.body->setSensor(0, true);
    ball.body->setLinearVelocity(600, 0);
    frames(30);
    EXPECT_GT(ball.object->x, 200);
}

// Group indices of the ball (a) and the line (b), and whether the two should collide.
struct GroupCase {
    std::int16_t a, b;
    bool collide;
};

class GroupTest : public PhysicsTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupTest, NegativeGroupNeverCollidesWithItselfPositiveAlways) {
    const GroupCase& c = GetParam();
    BodyDef ballBody = ballDef();
    ballBody.fixtures[0].groupIndex = c.a;
    BodyDef line = boxDef(BodyType::Static, 400, 4);
    line.fixtures[0].groupIndex = c.b;
    Placed ball = place("ball", 0, 0, ballBody);
    Placed limit = place("p1LimitLineUp", 0, 100, line);
    Heard heard;
    listen(ball.body, heard);
    ball.body->setLinearVelocity(0, 600);
    frames(30);
    // Unhindered, the ball would be at y 300 after 30 frames. Ending above the line at y 100
    // therefore means it was stopped, and a listener must then have heard exactly one began.
    EXPECT_EQ(ball.object->y < 100, c.collide);
    EXPECT_EQ(heard.began(), c.collide ? 1 : 0);
}

// Only two equal negative groups switch the collision off. Zero, differing negative groups and
// mixed signs still collide.
INSTANTIATE_TEST_SUITE_P(Groups, GroupTest,
                         ::testing::Values(GroupCase{-2, -2, false}, GroupCase{2, 2, true},
                                           GroupCase{0, 0, true}, GroupCase{-2, 0, true},
                                           GroupCase{-2, -3, true}, GroupCase{-2, 2, true}));

// Three boxes side by side form a stick 90 wide that meets the wall along its whole top. Several
// fixtures touch at once, yet each body must hear a single began, and a single ended once the last
// of them has parted.
TEST_F(PhysicsTest, OneEventPerBodyPairHoweverManyFixturesTouch) {
    BodyDef stick;
    // Without rotation the stick stays flat, so its fixtures reach the wall together.
    stick.isFixedRotation = true;
    for (float dx : {-30.0f, 0.0f, 30.0f}) {
        FixtureDef f = FixtureDef::box(30, 20);
        f.offset = {dx, 0};
        f.bounce = 0;
        stick.fixtures.push_back(f);
    }
    // The middle box is a sensor, so the pair mixes solid and sensor contacts.
    stick.fixtures[1].isSensor = true;
    Placed player = place("player1", 0, 0, stick);
    Placed wall = place("top wall", 0, -100, boxDef(BodyType::Static, 400, 20, 0));
    Heard playerHeard, wallHeard;
    listen(player.body, playerHeard);
    listen(wall.body, wallHeard);
    player.body->setLinearVelocity(0, -300);
    // The gap from the stick's top at y -10 to the wall's face at y -90 is 80 units. At 5 a frame
    // it is closed after 16 frames, and with no bounce the stick stays there.
    frames(30);
    ASSERT_EQ(playerHeard.began(), 1);
    ASSERT_EQ(wallHeard.began(), 1);
    EXPECT_EQ(playerHeard.ended(), 0);  // still pressed against the wall

    player.body->setLinearVelocity(0, 300);
    frames(30);
    EXPECT_EQ(playerHeard.began(), 1);
    EXPECT_EQ(playerHeard.ended(), 1);
    EXPECT_EQ(wallHeard.ended(), 1);
    // Which of the three fixtures gets reported is left open. The test only asks that the index is
    // valid and that isSensor matches that very fixture.
    const int touched = playerHeard.events[0].selfFixtureIndex;
    EXPECT_TRUE(touched >= 0 && touched < 3);
    EXPECT_EQ(playerHeard.events[0].otherFixtureIndex, 0);
    EXPECT_EQ(playerHeard.events[0].isSensor, touched == 1);
}

// An approach speed in units per second and whether the ball should come back from the wall.
struct BounceCase {
    float speed;
    bool bounces;
};

class BounceThresholdTest : public PhysicsTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceThresholdTest, OnlyImpactsFasterThanTenUnitsPerSecondBounce) {
    Placed ball = place("ball", 0, 0, ballDef());
    Placed wall = place("left wall", -30, 0, boxDef(BodyType::Static, 20, 400));
    ball.body->setLinearVelocity(-GetParam().speed, 0);
    // The gap between ball and wall is 6 units, so the slowest case, at 6 units a second, needs a
    // full second to arrive. Three seconds leave time for the answer to show.
    frames(180);
    EXPECT_EQ(ball.body->getLinearVelocity().x > 0, GetParam().bounces);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BounceThresholdTest,
                         ::testing::Values(BounceCase{6, false}, BounceCase{20, true},
                                           BounceCase{300, true}));

struct TunnelCase {
    const char* name;
    BodyType wallType;
};

class BulletTest : public PhysicsTest, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(BulletTest, FastBulletBallDoesNotTunnelThroughAThinBar) {
    BodyDef bar = boxDef(GetParam().wallType, 200, 4);
    // The high density makes the dynamic bar heavy, so the ball's hit does not simply sweep it
    // away.
    bar.fixtures[0].density = 50;
    bar.isFixedRotation = true;
    Placed stick = place(GetParam().name, 0, 0, bar);
    Placed ball = place("ball", 0, 300, ballDef(11, true));
    Heard heard;
    listen(ball.body, heard);
    ball.body->setLinearVelocity(0, -3000);  // 50 units a step against a bar 4 thick
    frames(20);
    // Compared with the bar's present position and not with 0, because a dynamic bar may itself
    // have been pushed along. The ball has to remain on the side it came from.
    EXPECT_GT(ball.object->y, stick.object->y);
    EXPECT_EQ(heard.began(), 1);
}

INSTANTIATE_TEST_SUITE_P(Bars, BulletTest,
                         ::testing::Values(TunnelCase{"GoalPostBack", BodyType::Static},
                                           TunnelCase{"player2", BodyType::Dynamic},
                                           TunnelCase{"shield2", BodyType::Kinematic}));

TEST_F(PhysicsTest, PreCollisionCanLetAPairPassForTheStep) {
    Placed ball = place("ball", 0, 0, ballDef());
    Placed wall = place("right wall", 100, 0, boxDef(BodyType::Static, 20, 400));
    int asked = 0;
    std::string heardName;
    wall.body->addPreCollisionListener([&](PreCollisionEvent& e) {
        ++asked;
        heardName = e.otherName;
        // This holds for the current step only, so the listener has to refuse the pair again in
        // every step of the overlap.
        e.enabled = false;
    });
    ball.body->setLinearVelocity(600, 0);
    frames(30);
    EXPECT_GT(ball.object->x, 200);
    EXPECT_NEAR(ball.body->getLinearVelocity().x, 600, 0.01);
    EXPECT_EQ(heardName, "ball");
    // Asked once per step while they overlap (a ball 28 wide through a wall 20 wide at 10 a step).
    EXPECT_GE(asked, 4);
    EXPECT_LE(asked, 7);
}

// Removing the other body and moving its own are both asked for in the middle of a step. The body
// count inside must still be 2, and both changes must have happened once the step is over.
TEST_F(PhysicsTest, PreCollisionListenerChangesWaitForTheStepEnd) {
    Placed ball = place("ball", 0, 0, ballDef());
    Placed bumper = place("goalrush", 100, 0, boxDef(BodyType::Static, 20, 400));
    int countInside = -1;
    ball.body->addPreCollisionListener([&](PreCollisionEvent& e) {
        world.removeBody(e.other);
        e.self->setPosition(0, 0);
        e.enabled = false;
        countInside = world.bodyCount();
    });
    ball.body->setLinearVelocity(600, 0);
    frames(30);
    EXPECT_EQ(countInside, 2);
    EXPECT_TRUE(bumper.body->isRemoved());
    EXPECT_EQ(world.bodyCount(), 1);
    // If the bumper were still there, each new contact would send the ball back to 0 and it would
    // never get past x 100.
    EXPECT_GT(ball.object->x, 100);  // moved back once, then on through where the bumper was
}

TEST_F(PhysicsTest, ListenerMaySetVelocityAtOnce) {
    Placed ball = place("ball", 0, 0, ballDef());
    Placed net = place("GoalPostBack", 100, 0, boxDef(BodyType::Static, 20, 400));
    ball.body->addCollisionListener([](const CollisionEvent& e) {
        // Without the phase check the listener would run again when the contact ends and change
        // the velocity a second time.
        if (e.phase == CollisionPhase::Began && e.otherName == "GoalPostBack")
            e.self->setLinearVelocity(-0.6f * e.selfVelocity.x, 0.2f * e.selfVelocity.y);
    });
    ball.body->setLinearVelocity(600, -300);
    frames(30);
    // From 600 and -300 the listener makes -0.6 · 600 = -360 and 0.2 · -300 = -60. The bounce must
    // not overwrite these values.
    EXPECT_NEAR(ball.body->getLinearVelocity().x, -360, 0.5);
    EXPECT_NEAR(ball.body->getLinearVelocity().y, -60, 0.5);
}

TEST_F(PhysicsTest, RemovingBodiesFromAListenerWaitsForTheStepEnd) {
    Placed ball = place("ball", 0, 0, ballDef());
    Placed token = place("extrasToken", 100, 0, boxDef(BodyType::Static, 20, 400));
    // It shares its place with the token, so the ball meets both together. Once the ball has been
    // asked to go it hears no second began, so just one of the two goes with it and one body is
    // left.
    Placed other = place("goalrush", 100, 0, boxDef(BodyType::Static, 20, 400));
    // Both start with values that fail the checks below, so a listener that never ran cannot pass
    // unnoticed.
    int countInside = -1;
    bool tokenRemovedInside = true;
    ball.body->addCollisionListener([&](const CollisionEvent& e) {
        if (e.phase != CollisionPhase::Began) return;
        world.removeBody(e.other);
        world.removeBody(e.self);
        world.removeBody(e.self);  // twice is harmless
        countInside = world.bodyCount();
        tokenRemovedInside = token.body->isRemoved();
    });
    Heard tokenHeard;
    listen(token.body, tokenHeard);
    ball.body->setLinearVelocity(600, 0);
    frames(30);

    EXPECT_EQ(countInside, 3);
    EXPECT_FALSE(tokenRemovedInside);
    EXPECT_TRUE(ball.body->isRemoved());
    EXPECT_EQ(world.bodyCount(), 1);
    // A body asked to go hears nothing more: at most the began it shared with the ball, if
    // its turn came first, and never the ended that its removal caused.
    EXPECT_LE(tokenHeard.began(), 1);
    EXPECT_EQ(tokenHeard.ended(), 0);
    // A handle to a removed body can still be asked and answers with zero velocity.
    EXPECT_FLOAT_EQ(ball.body->getLinearVelocity().x, 0);
}

TEST_F(PhysicsTest, ChangesAskedFromAListenerAreAppliedInOrderAfterTheStep) {
    Placed ball = place("ball", 0, 0, ballDef());
    Placed sensor = place("top wall", 100, 0, sensorDef(20, 400));
    PhysicsBodyRef created;
    std::shared_ptr<DisplayObject> createdObject;
    int countInside = -1;
    Vec2 positionInside;
    ball.body->addCollisionListener([&](const CollisionEvent& e) {
        if (e.phase != CollisionPhase::Began) return;
        createdObject = std::make_shared<DisplayObject>();
        createdObject->myName = "extraBallPlayer1";
        createdObject->x = 200;
        // The handle can be used straight away although the body is not in the world until the
        // step ends. The velocity set on the next line is kept and applied after the creation.
        created = world.addBody(createdObject, ballDef(10, true));
        created->setLinearVelocity(-600, 0);
        e.self->setPosition(0, 500);
        e.self->setBodyType(BodyType::Static);
        e.other->setActive(false);
        countInside = world.bodyCount();
        positionInside = e.self->position();
    });
    ball.body->setLinearVelocity(600, 0);
    frames(10);

    EXPECT_EQ(countInside, 2);
    // At contact the ball is well beyond x 50, whereas the position asked for has x 0, so this
    // tells the old place from the new one.
    EXPECT_GT(positionInside.x, 50);  // not moved inside the listener
    ASSERT_TRUE(created);
    EXPECT_EQ(world.bodyCount(), 3);
    EXPECT_LT(createdObject->x, 200);  // made after the step and moving since
    EXPECT_FLOAT_EQ(ball.object->y, 500);
    EXPECT_EQ(ball.body->bodyType(), BodyType::Static);
    EXPECT_FALSE(sensor.body->isActive());
}

TEST_F(PhysicsTest, StopFromAListenerWaitsForTheStepEnd) {
    Placed ball = place("ball", 0, 0, ballDef());
    Placed wall = place("right wall", 100, 0, boxDef(BodyType::Static, 20, 400));
    ball.body->addCollisionListener([&](const CollisionEvent&) { world.stop(); });
    ball.body->setLinearVelocity(600, 0);
    // The frames after the contact run against a stopped world, which has to put up with them.
    frames(30);
    EXPECT_EQ(world.state(), PhysicsWorld::State::Stopped);
    EXPECT_EQ(world.bodyCount(), 0);
}

TEST_F(PhysicsTest, RemovedBodyEndsItsContactForTheOtherSide) {
    Placed ball = place("ball", 0, 0, ballDef());
    Placed sensor = place("goalSensor", 0, 0, sensorDef(100, 100));
    Heard heard;
    listen(ball.body, heard);
    frames(1);
    ASSERT_EQ(heard.began(), 1);
    // This removal happens between steps, not in a listener. The ball must still hear its contact
    // end, with the name of the body that has gone.
    world.removeBody(sensor.body);
    frames(1);
    ASSERT_EQ(heard.ended(), 1);
    EXPECT_EQ(heard.events.back().otherName, "goalSensor");
}

}  // namespace
}  // namespace engine::testing

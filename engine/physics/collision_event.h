#pragma once
// What a body's collision listeners are told: one event per pair of bodies and phase,
// however many of their fixtures touch.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/types.h"

namespace engine {

class PhysicsBody;

enum class CollisionPhase { Began, Ended };

struct CollisionEvent {
    CollisionPhase phase = CollisionPhase::Began;
    std::shared_ptr<PhysicsBody> self;   // the body whose listener runs
    std::shared_ptr<PhysicsBody> other;  // the body it touched (may since have been removed)
    std::string otherName;               // the other display object's myName when the contact changed
    int selfFixtureIndex = 0;            // 0-based index into the BodyDef's fixtures
    int otherFixtureIndex = 0;
    bool isSensor = false;  // either of the two fixtures is a sensor
    // Velocities (content units per second) when the contact changed, before the step's solver
    // answered it: a bounce handler wants the speed that hit, not the speed after the bounce.
    Vec2 selfVelocity, otherVelocity;
};

// Runs during the step, before the solver meets the contact, once per pair of bodies and step;
// clearing `enabled` lets the two pass through each other for this step only. Sensors have no
// solver contact, so they never see one.
struct PreCollisionEvent {
    std::shared_ptr<PhysicsBody> self;
    std::shared_ptr<PhysicsBody> other;
    std::string otherName;
    int selfFixtureIndex = 0;
    int otherFixtureIndex = 0;
    bool enabled = true;
};

using CollisionListener = std::function<void(const CollisionEvent&)>;
using PreCollisionListener = std::function<void(PreCollisionEvent&)>;

}  // namespace engine

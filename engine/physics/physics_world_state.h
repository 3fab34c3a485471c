#pragma once
// Inside of the physics facade, shared by its .cpp files only: the Box2D world, the bodies,
// the contact report and the queue of changes asked for during a step.

#include <box2d/box2d.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/contact_report.h"
#include "engine/physics/physics_world.h"

namespace engine {

inline float toMetres(float units) {
    return units / kUnitsPerMetre;
}
inline float toUnits(float metres) {
    return metres * kUnitsPerMetre;
}
constexpr float kDegreesPerRadian = 57.29577951308232f;

// Fixed step and solver iterations; the solver's recommended counts for a game world.
constexpr float kStepSeconds = 1.0f / 60.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr int kMaxStepsPerCall = 4;
// Impacts slower than this (10 content units per second) do not bounce.
constexpr float kRestitutionThresholdMetres = 10.0f / kUnitsPerMetre;

struct PhysicsWorldState {
    PhysicsWorldState();

    std::unique_ptr<b2World> world;
    ContactReport report;
    PhysicsWorld::State state = PhysicsWorld::State::Stopped;
    std::vector<PhysicsBodyRef> bodies;  // made and awaiting creation
    std::vector<std::function<void()>> queued;
    // Set while the solver steps and while events are delivered: world changes wait.
    bool deferring = false;
    double accumulatorMs = 0;

    void newWorld();
    void fixedStep();
    void deliver();
    void applyQueued();
    void sweepDead();
    void remove(const PhysicsBodyRef& body);
    void detachAll();
};

}  // namespace engine

#pragma once
// The game's physics world: Box2D behind a facade in content units, zero gravity, a fixed step
// of 1/60 s, contacts reported once per pair of bodies to both bodies' listeners.
//
// Units: 30 content units per metre (the solver caps travel at 2 m per step, so pixels as
// metres would cap a ball at 120 units per second); velocities in units per second, angles
// and spin in degrees.
//
// One fixed step, in this order, never varying:
//   1. bodies whose display object died are removed; a display object moved by the game
//      moves its body;
//   2. the solver steps (8 velocity and 3 position iterations); pre-collision listeners run
//      inside it;
//   3. collision began and ended events are delivered from the step's contact report;
//   4. the world changes queued during 2 and 3 are applied, in the order they were asked for,
//      and bodies whose display object died are removed;
//   5. each body's position and rotation are written back to its display object.
// Inside 2 and 3 a listener may set velocities, apply forces and read anything; adding,
// removing, moving, switching on or off and re-typing bodies is queued for step 4.
// A contact ended by a removal or a switch-off between steps is reported after the next step,
// to the body that remains. A body sits at its display object's (x, y) and rotation taken into
// content coordinates through the object's groups, which may be moved and turned (and move
// the body when they do), but not scaled or mirrored: such a body is refused, with a logged
// error. The step writes the body back into the object's own group coordinates.
//
// Resting: bodies may sleep. A body slower than 0.3 units/s and 2 degrees/s for half a second
// sleeps and then reports exactly zero speed; a velocity, force, impulse or move wakes it.
// Bounce applies only to impacts faster than 10 units per second; slower ones are inelastic,
// so a body pushed gently against a wall settles instead of buzzing.

#include <memory>

#include "engine/physics/body_def.h"
#include "engine/physics/physics_body.h"

namespace engine {

class DisplayObject;

constexpr float kUnitsPerMetre = 30.0f;

class PhysicsWorld {
public:
    enum class State { Stopped, Running, Paused };

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Bodies can be added in any state; only a running world moves them.
    void start();
    void pause();
    // Stops stepping and removes every body, so the next start begins with an empty world.
    void stop();
    State state() const;
    bool isRunning() const { return state() == State::Running; }

    // Advances by whole fixed steps of 1/60 s as the elapsed time allows (at most 4 per call,
    // so a stall is not replayed); returns how many ran.
    int step(double dtMs);

    // Attaches a body to the display object, at its (x, y) and rotation. The object may be
    // null for a body that nothing draws. Fixtures that cannot be built (no size, bad polygon)
    // are skipped and logged. Safe from a listener: the body is then made after the step.
    // A refused body comes back already removed. The owner's removeOwned removes it.
    PhysicsBodyRef addBody(const std::shared_ptr<DisplayObject>& object, const BodyDef& def,
                           Owner owner = nullptr);
    // Safe at any time, twice included; from a listener it happens after the step. A removed
    // body drops its listeners.
    void removeBody(const PhysicsBodyRef& body);
    // Every body made for the owner (a scene), drawn or not.
    void removeOwned(Owner owner);

    int bodyCount() const;

private:
    std::unique_ptr<struct PhysicsWorldState> state_;
};

}  // namespace engine

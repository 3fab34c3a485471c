/*
 * Turns elapsed time into whole solver steps and keeps the list of bodies matched to the solver.
 * PhysicsWorld is the public side; its calls work on one PhysicsWorldState, which owns the solver,
 * the bodies and the queue. While deferring is set, stop, addBody and removeBody queue closures,
 * since the solver must not change inside its own step, and applyQueued runs them once the events
 * are out. Dropping a world means detachAll first, so no handle is left pointing into freed solver
 * memory.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/display/display_object.h"
#include "engine/physics/physics_world_state.h"

namespace engine {

PhysicsWorldState::PhysicsWorldState() {
    newWorld();
}

void PhysicsWorldState::newWorld() {
    world = std::make_unique<b2World>(b2Vec2(0, 0));
    world->SetContactListener(&report);
    world->SetAllowSleeping(true);
    report.clear();
}

void PhysicsWorldState::fixedStep() {
    sweepDead();
    for (auto& body : bodies) body->syncFromDisplay();

    deferring = true;
    report.newStep();
    world->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    deliver();
    // Cleared before the queue runs: a queued stop() that still found it set would queue itself
    // again, and applyQueued would never finish.
    deferring = false;

    applyQueued();
    sweepDead();
    for (auto& body : bodies) body->writeToDisplay();
}

void PhysicsWorldState::deliver() {
    auto tell = [](const PhysicsBodyRef& self, const PhysicsBodyRef& other, const PendingContact& c,
                   bool selfIsA) {
        // A body that an earlier listener asked to remove hears nothing more, even though it stays
        // in the solver until the queue runs.
        if (!self || self->removed_ || self->removing_ || self->listeners_.empty()) return;
        CollisionEvent event;
        event.phase = c.phase;
        event.self = self;
        event.other = other;
        event.otherName = selfIsA ? c.nameB : c.nameA;
        event.selfFixtureIndex = selfIsA ? c.fixtureA : c.fixtureB;
        event.otherFixtureIndex = selfIsA ? c.fixtureB : c.fixtureA;
        event.isSensor = c.isSensor;
        event.selfVelocity = selfIsA ? c.velocityA : c.velocityB;
        event.otherVelocity = selfIsA ? c.velocityB : c.velocityA;
        // A listener may add listeners; it runs over the list as it stood.
        auto listeners = self->listeners_;
        for (auto& listener : listeners) listener(event);
    };
    for (const PendingContact& c : report.take()) {
        tell(c.a, c.b, c, true);
        tell(c.b, c.a, c, false);
    }
}

void PhysicsWorldState::applyQueued() {
    while (!queued.empty()) {
        // The batch is moved out first, as an op may queue more or, through stop(), clear the
        // queue. Ops left in the batch still run after such a stop, so they must cope with removed
        // bodies.
        auto ops = std::exchange(queued, {});
        for (auto& op : ops) op();
    }
}

void PhysicsWorldState::sweepDead() {
    std::vector<PhysicsBodyRef> dead;
    for (auto& body : bodies)
        if (body->displayGone()) dead.push_back(body);
    for (auto& body : dead) remove(body);
}

void PhysicsWorldState::remove(const PhysicsBodyRef& body) {
    if (body->removed_) return;
    // The argument may refer to an element of bodies, which the erase below shifts.
    PhysicsBodyRef keep = body;
    keep->destroy();
    bodies.erase(std::remove(bodies.begin(), bodies.end(), keep), bodies.end());
}

void PhysicsWorldState::detachAll() {
    for (auto& body : bodies) {
        body->body_ = nullptr;
        body->fixtures_.clear();
        body->removed_ = true;
        body->removing_ = false;
        body->clearCollisionListeners();
    }
    bodies.clear();
    queued.clear();
}

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<PhysicsWorldState>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Handles may outlive the world; they are cut loose before the solver's memory goes.
    state_->detachAll();
}

void PhysicsWorld::start() {
    // Resuming from a pause also drops the leftover fraction of a step; calling start on a running
    // world keeps it.
    if (state_->state != State::Running) state_->accumulatorMs = 0;
    state_->state = State::Running;
}

void PhysicsWorld::pause() {
    if (state_->state == State::Running) state_->state = State::Paused;
}

void PhysicsWorld::stop() {
    if (state_->deferring) {
        state_->queued.push_back([this] { stop(); });
        return;
    }
    state_->detachAll();
    state_->newWorld();
    state_->state = State::Stopped;
    state_->accumulatorMs = 0;
}

PhysicsWorld::State PhysicsWorld::state() const {
    return state_->state;
}

int PhysicsWorld::step(double dtMs) {
    PhysicsWorldState& s = *state_;
    if (s.deferring) return 0;  // a listener cannot step the world it is called from
    s.sweepDead();
    if (s.state != State::Running) return 0;

    s.accumulatorMs += std::max(0.0, dtMs);
    int steps = 0;
    // A millionth of a millisecond absorbs the rounding of 1000/60 added frame after frame.
    while (s.accumulatorMs + 1e-6 >= kFrameMs && steps < kMaxStepsPerCall && s.state == State::Running) {
        s.accumulatorMs -= kFrameMs;
        s.fixedStep();
        ++steps;
    }
    // With 100 ms, six steps are due: four run and the remaining 33.3 ms goes. With 80 ms, four
    // run and 13.3 ms carries over.
    if (s.accumulatorMs >= kFrameMs) s.accumulatorMs = 0;  // a stall is dropped, not replayed
    if (s.accumulatorMs < 0) s.accumulatorMs = 0;
    return steps;
}

PhysicsBodyRef PhysicsWorld::addBody(const std::shared_ptr<DisplayObject>& object, const BodyDef& def,
                                     Owner owner) {
    auto body = std::make_shared<PhysicsBody>(PhysicsBody::Key{}, state_.get(), object, def, owner);
    state_->bodies.push_back(body);
    if (state_->deferring) {
        state_->queued.push_back([s = state_.get(), weak = std::weak_ptr<PhysicsBody>(body)] {
            if (auto b = weak.lock(); b && !b->removed_ && !b->create()) s->remove(b);
        });
    } else if (!body->create()) {
        state_->remove(body);
    }
    return body;
}

void PhysicsWorld::removeOwned(Owner owner) {
    // Bodies added without an owner hold null, so a null here would match all of them.
    if (!owner) return;
    std::vector<PhysicsBodyRef> owned;
    for (auto& body : state_->bodies)
        if (body->owner_ == owner) owned.push_back(body);
    for (auto& body : owned) removeBody(body);
}

void PhysicsWorld::removeBody(const PhysicsBodyRef& body) {
    if (!body || body->removed_ || body->world_ != state_.get()) return;
    if (state_->deferring) {
        // Asking twice queues two removals; the second finds removed_ set and does nothing.
        body->removing_ = true;
        state_->queued.push_back([s = state_.get(), body] { s->remove(body); });
        return;
    }
    state_->remove(body);
}

// Bodies still waiting for creation are in the list but not counted.
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(std::count_if(state_->bodies.begin(), state_->bodies.end(),
                                          [](auto& b) { return b->body_ != nullptr; }));
}

}  // namespace engine

/*
 * Condenses Box2D's callbacks per fixture pair into events per body pair. A count of touching
 * fixtures decides when a pair begins or ends, and each change is recorded with a snapshot of both
 * bodies for delivery later. Pre-collision listeners are different: they run inside the callback,
 * and their answer is stored for the pair until the next step clears it.
 */
#include "engine/physics/contact_report.h"

#include "engine/physics/physics_body.h"

namespace engine {

namespace {

// Relies on PhysicsBody::create() having stored the body's address in the Box2D user data.
PhysicsBody* bodyOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

int indexOf(b2Fixture* fixture) {
    return static_cast<int>(fixture->GetUserData().pointer);
}

// Orders the two addresses so that (a, b) and (b, a) share one entry; std::less is a valid order
// even for unrelated pointers.
std::pair<const PhysicsBody*, const PhysicsBody*> keyOf(const PhysicsBody* a, const PhysicsBody* b) {
    return std::less<const PhysicsBody*>()(a, b) ? std::make_pair(a, b) : std::make_pair(b, a);
}

}  // namespace

PendingContact ContactReport::describe(CollisionPhase phase, b2Contact* contact) const {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    PhysicsBody* a = bodyOf(fa);
    PhysicsBody* b = bodyOf(fb);
    PendingContact p;
    p.phase = phase;
    // The shared pointers keep both bodies alive while the record waits; names and velocities are
    // copied because they may change before delivery.
    p.a = a->weak_from_this().lock();
    p.b = b->weak_from_this().lock();
    p.nameA = a->name();
    p.nameB = b->name();
    p.fixtureA = indexOf(fa);
    p.fixtureB = indexOf(fb);
    p.isSensor = fa->IsSensor() || fb->IsSensor();
    p.velocityA = a->getLinearVelocity();
    p.velocityB = b->getLinearVelocity();
    return p;
}

void ContactReport::BeginContact(b2Contact* contact) {
    PairKey key = keyOf(bodyOf(contact->GetFixtureA()), bodyOf(contact->GetFixtureB()));
    // If two fixtures of one body land on the same floor, the count goes 1, 2 and only the first
    // is reported.
    if (++touching_[key] == 1) pending_.push_back(describe(CollisionPhase::Began, contact));
}

void ContactReport::EndContact(b2Contact* contact) {
    PairKey key = keyOf(bodyOf(contact->GetFixtureA()), bodyOf(contact->GetFixtureB()));
    auto it = touching_.find(key);
    // A pair without a count, as after clear(), has no beginning to match, so no end is reported.
    if (it == touching_.end()) return;
    if (--it->second > 0) return;
    touching_.erase(it);
    pending_.push_back(describe(CollisionPhase::Ended, contact));
}

void ContactReport::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    PhysicsBody* a = bodyOf(fa);
    PhysicsBody* b = bodyOf(fb);
    if (a->preListeners_.empty() && b->preListeners_.empty()) return;

    // Several fixture pairs, and the continuous-collision substeps, may ask again within one
    // step: the first answer holds for the whole step.
    PairKey key = keyOf(a, b);
    if (auto it = preDecisions_.find(key); it != preDecisions_.end()) {
        contact->SetEnabled(it->second);
        return;
    }
    bool enabled = true;
    auto ask = [&enabled](PhysicsBody* self, PhysicsBody* other, int selfFixture, int otherFixture) {
        if (self->removing_ || self->preListeners_.empty()) return;
        PreCollisionEvent event;
        event.self = self->weak_from_this().lock();
        event.other = other->weak_from_this().lock();
        event.otherName = other->name();
        event.selfFixtureIndex = selfFixture;
        event.otherFixtureIndex = otherFixture;
        // The second body's listeners start from the first body's answer and may reverse it; the
        // last value stands.
        event.enabled = enabled;
        // Iterating a copy lets a listener add or remove listeners while the loop runs.
        auto listeners = self->preListeners_;
        for (auto& listener : listeners) listener(event);
        enabled = event.enabled;
    };
    ask(a, b, indexOf(fa), indexOf(fb));
    ask(b, a, indexOf(fb), indexOf(fa));
    preDecisions_[key] = enabled;
    contact->SetEnabled(enabled);
}

void ContactReport::clear() {
    pending_.clear();
    touching_.clear();
    preDecisions_.clear();
}

}  // namespace engine

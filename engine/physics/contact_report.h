#pragma once
// Turns Box2D's per-fixture contact callbacks into one began and one ended per pair of bodies,
// kept until the step is over, and runs pre-collision listeners once per pair and step.

#include <box2d/box2d.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collision_event.h"

namespace engine {

class PhysicsBody;

struct PendingContact {
    CollisionPhase phase = CollisionPhase::Began;
    std::shared_ptr<PhysicsBody> a, b;
    std::string nameA, nameB;
    int fixtureA = 0, fixtureB = 0;
    bool isSensor = false;
    Vec2 velocityA, velocityB;
};

class ContactReport : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // Began and ended since the last take, in the order they happened.
    std::vector<PendingContact> take() { return std::exchange(pending_, {}); }
    void newStep() { preDecisions_.clear(); }
    void clear();

private:
    using PairKey = std::pair<const PhysicsBody*, const PhysicsBody*>;
    PendingContact describe(CollisionPhase phase, b2Contact* contact) const;

    std::vector<PendingContact> pending_;
    std::map<PairKey, int> touching_;  // touching fixture pairs per body pair
    std::map<PairKey, bool> preDecisions_;
};

}  // namespace engine

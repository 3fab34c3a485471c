#pragma once
// The one place the training scene makes physics bodies: each body it adds or adopts goes with
// the scene, removed from the game's one world when the scene is discarded.

#include <vector>

#include "engine/display/display_object.h"
#include "engine/physics/physics_world.h"

namespace velmora::training {

class SceneBodies {
public:
    explicit SceneBodies(engine::PhysicsWorld& world) : world_(world) {}
    ~SceneBodies() { removeAll(); }
    SceneBodies(const SceneBodies&) = delete;
    SceneBodies& operator=(const SceneBodies&) = delete;

    // A body on the object (null: a body nothing draws).
    engine::PhysicsBodyRef add(const engine::DisplayRef& object, const engine::BodyDef& def);
    // A body made by a builder elsewhere (a stick's), to go with the scene too.
    void adopt(const engine::PhysicsBodyRef& body);
    // Takes one body out of the world before the scene goes (a builder remaking it).
    void remove(const engine::PhysicsBodyRef& body);
    void removeAll();
    std::size_t size() const { return bodies_.size(); }

private:
    engine::PhysicsWorld& world_;
    std::vector<engine::PhysicsBodyRef> bodies_;
};

}  // namespace velmora::training

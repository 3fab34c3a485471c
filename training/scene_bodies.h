#pragma once
// The one place the training scene makes physics bodies. Bodies it adds belong to the scene
// and go with it.

#include "engine/display/display_object.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace velmora::training {

class SceneBodies {
public:
    explicit SceneBodies(engine::Scene& scene) : scene_(scene) {}
    SceneBodies(const SceneBodies&) = delete;
    SceneBodies& operator=(const SceneBodies&) = delete;

    // A body on the object (null: a body nothing draws), owned by the scene.
    engine::PhysicsBodyRef add(const engine::DisplayRef& object, const engine::BodyDef& def);
    // Takes one body out of the world before the scene goes (a builder remaking it).
    void remove(const engine::PhysicsBodyRef& body);

private:
    engine::PhysicsWorld& world() { return scene_.env().physics; }
    engine::Scene& scene_;
};

}  // namespace velmora::training

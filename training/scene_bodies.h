#pragma once
// The one place the training scene makes physics bodies. Bodies it adds belong to the scene
// and go with it; bodies a builder made elsewhere (a stick's) are adopted, and removed when the
// scene is destroyed.

#include <vector>

#include "engine/display/display_object.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace velmora::training {

class SceneBodies {
public:
    explicit SceneBodies(engine::Scene& scene) : scene_(scene) {}
    ~SceneBodies() { removeAdopted(); }
    SceneBodies(const SceneBodies&) = delete;
    SceneBodies& operator=(const SceneBodies&) = delete;

    // A body on the object (null: a body nothing draws), owned by the scene.
    engine::PhysicsBodyRef add(const engine::DisplayRef& object, const engine::BodyDef& def);
    // A body made by a builder elsewhere, to go with the scene too.
    void adopt(const engine::PhysicsBodyRef& body);
    // Takes one body out of the world before the scene goes (a builder remaking it).
    void remove(const engine::PhysicsBodyRef& body);
    // The adopted bodies; the scene's own go with it.
    void removeAdopted();

private:
    engine::PhysicsWorld& world() { return scene_.env().physics; }
    engine::Scene& scene_;
    std::vector<engine::PhysicsBodyRef> adopted_;
};

}  // namespace velmora::training

#include "training/scene_bodies.h"

namespace velmora::training {

engine::PhysicsBodyRef SceneBodies::add(const engine::DisplayRef& object, const engine::BodyDef& def) {
    engine::PhysicsBodyRef body = world_.addBody(object, def);
    bodies_.push_back(body);
    return body;
}

void SceneBodies::adopt(const engine::PhysicsBodyRef& body) {
    if (body) bodies_.push_back(body);
}

void SceneBodies::remove(const engine::PhysicsBodyRef& body) {
    if (!body) return;
    std::erase(bodies_, body);
    body->clearCollisionListeners();
    world_.removeBody(body);
}

void SceneBodies::removeAll() {
    for (const auto& body : bodies_) {
        body->clearCollisionListeners();
        world_.removeBody(body);
    }
    bodies_.clear();
}

}  // namespace velmora::training

/*
 * Passes body creation on to the scene and lists bodies built elsewhere, which its destructor
 * takes out of the world.
 */
#include "training/scene_bodies.h"

namespace velmora::training {

engine::PhysicsBodyRef SceneBodies::add(const engine::DisplayRef& object, const engine::BodyDef& def) {
    return scene_.addBody(object, def);
}

void SceneBodies::adopt(const engine::PhysicsBodyRef& body) {
    if (body) adopted_.push_back(body);
}

void SceneBodies::remove(const engine::PhysicsBodyRef& body) {
    if (!body) return;
    // Forgotten first, so removeAdopted cannot remove the same body again.
    std::erase(adopted_, body);
    world().removeBody(body);
}

void SceneBodies::removeAdopted() {
    for (const auto& body : adopted_) world().removeBody(body);
    adopted_.clear();
}

}  // namespace velmora::training

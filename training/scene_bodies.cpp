/*
 * Bodies are created through the scene but removed directly from its physics world; removing a
 * null one does nothing.
 */
#include "training/scene_bodies.h"

namespace velmora::training {

engine::PhysicsBodyRef SceneBodies::add(const engine::DisplayRef& object, const engine::BodyDef& def) {
    return scene_.addBody(object, def);
}

void SceneBodies::remove(const engine::PhysicsBodyRef& body) {
    if (!body) return;
    world().removeBody(body);
}

}  // namespace velmora::training

/*
 * Gives each test a world of its own, started before the test body runs. The static helpers build
 * body definitions, place() pairs one with a named object at a position, and frames() then
 * advances the world in steps of equal length. place() returns the object together with its body,
 * so a test can follow both.
 */
#pragma once
// A running world and helpers to place named bodies on plain display objects.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/display/display_object.h"
#include "engine/physics/physics_world.h"

namespace engine::testing {

struct Placed {
    std::shared_ptr<DisplayObject> object;
    PhysicsBodyRef body;
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { world.start(); }

    Placed place(const std::string& name, float x, float y, const BodyDef& def) {
        auto object = std::make_shared<DisplayObject>();
        // Name and position are filled in first, so addBody() is handed an object already in its
        // place.
        object->myName = name;
        object->x = x;
        object->y = y;
        return {object, world.addBody(object, def)};
    }

    static BodyDef ballDef(float radius = 14, bool bullet = false) {
        BodyDef def;
        FixtureDef f = FixtureDef::circle(radius);
        f.density = 0.1f;
        f.friction = 0.4f;
        f.bounce = 0.8f;
        def.fixtures.push_back(f);
        def.isBullet = bullet;
        return def;
    }

    static BodyDef boxDef(BodyType type, float w, float h, float bounce = 1) {
        BodyDef def;
        def.type = type;
        FixtureDef f = FixtureDef::box(w, h);
        f.bounce = bounce;
        f.friction = 0;
        def.fixtures.push_back(f);
        return def;
    }

    static BodyDef sensorDef(float w, float h) {
        BodyDef def = boxDef(BodyType::Static, w, h);
        // Index 0 exists because boxDef() pushes exactly one fixture.
        def.fixtures[0].isSensor = true;
        return def;
    }

    // Zero or a negative n runs no step.
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrameMs);
    }

    PhysicsWorld world;
};

}  // namespace engine::testing

#pragma once
// What a physics body is made of: its type, its fixtures (shape and material) and its flags.
// Sizes are in content units relative to the body's origin, which is the display object's (x, y)
// taken into content coordinates.

#include <cstdint>
#include <vector>

#include "engine/core/types.h"

namespace engine {

enum class BodyType { Static, Dynamic, Kinematic };

struct FixtureDef {
    enum class Shape { Box, Circle, Polygon };

    Shape shape = Shape::Box;
    float width = 0, height = 0;  // box
    float radius = 0;             // circle
    // Polygon corners around the body's origin: 3 to 8 points, convex (the hull is taken).
    std::vector<Vec2> vertices;
    Vec2 offset;      // centre of a box or circle from the body's origin
    float angle = 0;  // a box's own turn, degrees

    // Mass per square metre (one metre is 30 content units); the default material is what a
    // body made without material values gets.
    float density = 1;
    float friction = 0.2f;
    float bounce = 0;
    bool isSensor = false;
    // Members of one negative group never collide with each other, of one positive group always.
    std::int16_t groupIndex = 0;

    static FixtureDef box(float w, float h) {
        FixtureDef f;
        f.width = w;
        f.height = h;
        return f;
    }
    static FixtureDef circle(float r) {
        FixtureDef f;
        f.shape = Shape::Circle;
        f.radius = r;
        return f;
    }
    static FixtureDef polygon(std::vector<Vec2> points) {
        FixtureDef f;
        f.shape = Shape::Polygon;
        f.vertices = std::move(points);
        return f;
    }
};

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    std::vector<FixtureDef> fixtures;
    bool isBullet = false;  // continuous collision against every body, for fast small things
    bool isFixedRotation = false;
    bool isActive = true;
    // Off: the body never sleeps, e.g. a ball that must report every slow roll.
    bool allowSleep = true;
    float linearDamping = 0;
    float angularDamping = 0;
};

}  // namespace engine

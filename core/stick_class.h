#pragma once
// A side of a match: a short team-coloured bar seen from above, optionally carrying a dynamic
// body of three fixtures (two rounded ends and a middle) with fixed rotation.

#include <array>
#include <memory>
#include <string>

#include "core/game.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/scene.h"

namespace velmora {

// Width of the bar, of each coloured end, of the middle, and half-width of the middle fixture.
struct StickSize {
    float w, e, m, k;
    const char* image;
    const char* mask;
    float imageWidth;
};
const StickSize& stickSize(int level);  // level 1..6 (clamped)

class Stick : public engine::Group {
public:
    float stickWidth = 0;
    engine::PhysicsBodyRef body;  // null for a stick drawn only
    engine::BodyDef bodyDef;      // what the body was built from (no fixtures without a body)
};

// rotation in degrees (0 bottom side, 180 top side), collision name, colours (left end, middle,
// right end), size level 1..6. Returned at (0, 0); the caller places and inserts it. With an
// owner the stick carries its body, made through the owner so that it goes with it; without
// one it is drawn only.
std::shared_ptr<Stick> createStick(velmora::Game& game, float rotation, const std::string& name,
                                   const std::array<engine::Color, 3>& colours, int level,
                                   engine::Scene* owner = nullptr);

}  // namespace velmora

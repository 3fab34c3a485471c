// One physics step of a settled pile: 30 circles and boxes pressed into a corner of a walled
// box by a steady push, so most of them touch several others.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/physics/physics_world.h"

namespace {

using namespace engine;

struct Pile {
    PhysicsWorld world;
    std::vector<std::shared_ptr<DisplayObject>> objects;
    std::vector<PhysicsBodyRef> bodies;

    PhysicsBodyRef add(float x, float y, const BodyDef& def) {
        auto object = std::make_shared<DisplayObject>();
        object->x = x;
        object->y = y;
        objects.push_back(object);
        return world.addBody(object, def);
    }

    Pile() {
        world.start();
        BodyDef wall;
        wall.type = BodyType::Static;
        wall.fixtures.push_back(FixtureDef::box(20, 220));
        add(-10, 100, wall);
        add(210, 100, wall);
        wall.fixtures[0] = FixtureDef::box(220, 20);
        add(100, -10, wall);
        add(100, 210, wall);

        BodyDef circle;
        circle.fixtures.push_back(FixtureDef::circle(12));
        circle.fixtures[0].bounce = 0.2f;
        circle.linearDamping = 0.5f;
        BodyDef box = circle;
        box.fixtures[0] = FixtureDef::box(22, 22);
        for (int i = 0; i < 30; ++i) {
            float x = 20 + (i % 6) * 30, y = 20 + (i / 6) * 30;
            bodies.push_back(add(x, y, i % 2 ? box : circle));
        }
        for (int i = 0; i < 300; ++i) push();
    }

    // A steady push toward the bottom-right corner stands in for gravity.
    void push() {
        for (auto& b : bodies) b->applyForce(b->mass() * 3, b->mass() * 10);
        world.step(kFrameMs);
    }
};

void BM_PhysicsStepSettledPile(benchmark::State& state) {
    Pile pile;
    for (auto _ : state) pile.push();
}
BENCHMARK(BM_PhysicsStepSettledPile)->Unit(benchmark::kMicrosecond);

}  // namespace

#pragma once
// A display object that emits particles by a definition. Particles live in the emitter's
// local coordinates, so they move, hide and go with it. It advances only through update(),
// which the game calls from a per-frame listener; the same seed gives the same particles.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/particles/emitter_definition.h"

namespace engine {

struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 1;  // seconds
    float startSize = 0, finishSize = 0;
};

class Emitter : public DisplayObject {
public:
    explicit Emitter(EmitterDefinition definition, std::uint64_t seed = 1);

    // May be changed at any time, e.g. to spread the births along a side.
    EmitterDefinition definition;

    void update(double dtMs);
    // Starts emitting again from the beginning of the duration.
    void start();
    // Stops emitting; live particles play out.
    void stop();
    bool isEmitting() const { return emitting_; }
    // Neither emitting nor showing particles.
    bool isFinished() const { return !emitting_ && particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    Bounds localBox() const override { return {0, 0, 0, 0}; }
    Bounds contentBounds() const override;
    bool hitsSelf(float, float) const override { return false; }
    bool hitsLocal(Vec2) const override { return false; }
    void draw(RenderContext& ctx) const override;
    // Particles fly anywhere and change every frame: never culled by a box, never kept.
    Bounds drawBox() const override { return {-1e9f, -1e9f, 1e9f, 1e9f}; }
    bool addDrawSignature(DrawSignature&) const override { return false; }

protected:
    Vec2 pivot() const override { return {0, 0}; }

private:
    float random();  // -1..1
    void emitOne();

    std::vector<Particle> particles_;
    std::uint64_t state_;
    bool emitting_ = true;
    double elapsed_ = 0;  // seconds since start
    double pending_ = 0;  // fraction of a particle owed
};

using EmitterRef = std::shared_ptr<Emitter>;

}  // namespace engine

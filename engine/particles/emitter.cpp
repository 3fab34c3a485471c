/*
 * Simulates and draws short-lived particles on the CPU. Each update moves and ages the live
 * particles, drops the expired ones, then turns elapsed time into births, carrying any fraction of
 * a particle over to the next frame. Births take their spreads from one seeded generator, so a
 * seed and the same sequence of updates repeat the same particles. Drawing changes no state: size
 * and colour follow from how much of its life a particle has used.
 */
#include "engine/particles/emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/display/geometry.h"
#include "engine/display/render_context.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

Emitter::Emitter(EmitterDefinition def, std::uint64_t seed) : definition(std::move(def)), state_(seed) {}

float Emitter::random() {
    // splitmix64: fixed arithmetic, the same sequence on every machine.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result stays below 1: 0 gives -1 and 2^23 gives
    // 0.
    return static_cast<float>((z >> 40) / static_cast<double>(1ull << 24)) * 2 - 1;
}

// Live particles and the generator's state are kept, so a restart continues the random sequence
// instead of repeating it.
void Emitter::start() {
    emitting_ = true;
    elapsed_ = 0;
    pending_ = 0;
}

void Emitter::stop() {
    emitting_ = false;
}

void Emitter::emitOne() {
    const EmitterDefinition& d = definition;
    Particle p;
    // Each random() call takes the next number of the sequence, so reordering, adding or dropping
    // one changes every later particle of a seed.
    p.position = {d.sourceSpreadX * random(), d.sourceSpreadY * random()};
    float angle = (d.angle + d.angleSpread * random()) * kPi / 180;
    float speed = d.speed + d.speedSpread * random();
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // Life must stay above zero because draw() divides by it: lifetime 1 with spread 2 and a draw
    // of -0.9 would give -0.8.
    p.life = std::max(0.001f, d.lifetime + d.lifetimeSpread * random());
    p.startSize = std::max(0.0f, d.startParticleSize + d.startParticleSizeSpread * random());
    p.finishSize = std::max(0.0f, d.finishParticleSize + d.finishParticleSizeSpread * random());
    particles_.push_back(p);
}

void Emitter::update(double dtMs) {
    if (isDead() || dtMs <= 0) return;
    const float dt = static_cast<float>(dtMs / 1000);
    const EmitterDefinition& d = definition;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes first and the new value moves the particle: from rest, gravity 100 and
        // a 0.1 s step move it 1 unit.
        p.velocity.x += d.gravityX * dt;
        p.velocity.y += d.gravityY * dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!emitting_) return;
    double span = dtMs / 1000;
    // Only the part of the frame inside the duration emits: with duration 1, elapsed 0.9 and a 200
    // ms frame, span is about 0.1 s.
    if (d.duration >= 0 && elapsed_ + span > d.duration) span = std::max(0.0, d.duration - elapsed_);
    elapsed_ += dtMs / 1000;
    pending_ += d.emissionRate * span;
    while (pending_ >= 1) {
        pending_ -= 1;
        // A birth over the cap is dropped, not postponed, so no burst follows when room appears.
        if (static_cast<int>(particles_.size()) < d.maxParticles) emitOne();
    }
    if (d.duration >= 0 && elapsed_ >= d.duration) emitting_ = false;
}

Bounds Emitter::contentBounds() const {
    Bounds b = kNoBounds;
    for (const Particle& p : particles_) {
        // The larger of the two sizes covers the particle at every age.
        float h = std::max(p.startSize, p.finishSize) / 2;
        b = unite(b, {p.position.x - h, p.position.y - h, p.position.x + h, p.position.y + h});
    }
    if (b.empty()) b = {0, 0, 0, 0};
    return transformBounds(contentTransform(), b);
}

void Emitter::draw(RenderContext& ctx) const {
    if (particles_.empty()) return;
    const EmitterDefinition& d = definition;
    Mesh mesh;
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        float h = (p.startSize + (p.finishSize - p.startSize) * t) / 2;
        if (h <= 0) continue;
        Color c = lerp(d.startColor, d.finishColor, t);
        c.a *= ctx.alpha;
        auto v = [&](float lx, float ly, float u, float w) {
            return Vertex{ctx.transform.apply({p.position.x + lx, p.position.y + ly}), c, {u, w}};
        };
        if (!d.texture.empty()) {
            mesh.quad(v(-h, -h, 0, 0), v(h, -h, 1, 0), v(h, h, 1, 1), v(-h, h, 0, 1));
        } else {
            // A dot: opaque centre fading to clear at the rim.
            int base = static_cast<int>(mesh.vertices.size());
            // All particles share one mesh, so the dot's indices count from base.
            mesh.vertices.push_back(v(0, 0, 0, 0));
            Color rim = c;
            rim.a = 0;
            constexpr int kSides = 8;
            for (int i = 0; i < kSides; ++i) {
                float a = 2 * kPi * i / kSides;
                mesh.vertices.push_back(Vertex{
                    ctx.transform.apply({p.position.x + h * std::cos(a), p.position.y + h * std::sin(a)}),
                    rim,
                    {}});
            }
            // The modulo closes the fan: the last triangle joins base + 8 to base + 1.
            for (int i = 0; i < kSides; ++i)
                mesh.indices.insert(mesh.indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % kSides});
        }
    }
    if (d.texture.empty())
        ctx.drawMesh(mesh, d.blend);
    else
        ctx.drawImageMesh(d.texture, {}, mesh, d.blend);
}

}  // namespace engine

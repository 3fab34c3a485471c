/*
 * Checks how particle definitions are read from JSON and how an emitter plays them over time. The
 * tests start from one shared burst definition, change the values they care about, turn it into an
 * EmitterDefinition and, in the emitter tests, hand that to an Emitter with a seed. Time goes into
 * update in milliseconds, while durations and rates in the definition are per second. Particles
 * are born inside update, so a test has to advance the emitter before it can look at them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/harness/temp_dir.h"
#include "engine/particles/emitter.h"

namespace engine {
namespace {

// At 600 a second for 0.1 seconds this asks for 60 particles, twice the cap of 30, so one
// definition exercises both the duration and the cap.
nlohmann::json burst() {
    return {{"maxParticles", 30},
            {"emissionRate", 600},
            {"duration", 0.1},
            {"lifetime", 0.5},
            {"speed", 100},
            {"speedSpread", 20},
            {"angle", -90},
            {"angleSpread", 180},
            {"gravityY", 200},
            {"startParticleSize", 32},
            {"finishParticleSize", 4},
            {"startColorRed", 1},
            {"startColorGreen", 1},
            {"startColorBlue", 1},
            {"finishColorAlpha", 0},
            {"blend", "add"}};
}

TEST(EmitterDefinitionTest, ReadsKnownFieldsAndIgnoresWrongOnes) {
    nlohmann::json j = burst();
    j["startColorGreen"] = 0;
    j["finishColorBlue"] = "blue";  // wrong type: keeps its default
    j["maxParticles"] = -5;
    EmitterDefinition d = EmitterDefinition::fromJson(j);
    EXPECT_FLOAT_EQ(d.startParticleSize, 32);
    EXPECT_FLOAT_EQ(d.startColor.g, 0);
    EXPECT_FLOAT_EQ(d.finishColor.b, 1);
    EXPECT_EQ(d.maxParticles, 0);
    EXPECT_EQ(d.blend, BlendMode::Add);

    // An array has no named fields, so lifetime falls back to its default of 1 instead of the
    // burst's 0.5.
    EXPECT_FLOAT_EQ(EmitterDefinition::fromJson(nlohmann::json::array()).lifetime, 1);
}

TEST(EmitterDefinitionTest, FileThatIsMissingOrBrokenGivesNothing) {
    TempDir dir("velmora_particles");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // fromFile reads it.
    std::ofstream(dir / "good.json") << burst().dump();
    std::ofstream(dir / "broken.json") << "{\"maxParticles\": 3";
    LogCapture logged;
    EXPECT_TRUE(EmitterDefinition::fromFile(dir / "good.json").has_value());
    EXPECT_FALSE(EmitterDefinition::fromFile(dir / "broken.json").has_value());
    EXPECT_FALSE(EmitterDefinition::fromFile(dir / "absent.json").has_value());
    EXPECT_EQ(logged.count(LogLevel::Error), 2) << "a missing or broken definition is a missing asset";
}

TEST(EmitterTest, BurstEmitsForItsDurationWithinTheCapThenPlaysOut) {
    Emitter e(EmitterDefinition::fromJson(burst()), 7);
    e.update(1000.0 / 60);
    EXPECT_EQ(e.particles().size(), 10u);  // 600 a second for one frame
    for (int i = 0; i < 6; ++i) e.update(1000.0 / 60);
    EXPECT_EQ(e.particles().size(), 30u);  // capped although 60 were due
    EXPECT_FALSE(e.isEmitting());
    // Forty frames are about 667 ms, longer than the 0.5 second lifetime, so even the last born
    // have died.
    for (int i = 0; i < 40; ++i) e.update(1000.0 / 60);
    EXPECT_TRUE(e.isFinished());

    e.start();
    e.update(1000.0 / 60);
    EXPECT_EQ(e.particles().size(), 10u);
}

TEST(EmitterTest, SameSeedSameParticlesAndGravityPulls) {
    auto def = EmitterDefinition::fromJson(burst());
    Emitter a(def, 42), b(def, 42), c(def, 43);
    for (int i = 0; i < 10; ++i) a.update(16), b.update(16), c.update(16);
    ASSERT_EQ(a.particles().size(), b.particles().size());
    for (size_t i = 0; i < a.particles().size(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
    }
    EXPECT_NE(a.particles()[0].velocity, c.particles()[0].velocity);

    // With a cap of one, index 0 is the same particle in both updates.
    def.angleSpread = 0, def.speedSpread = 0, def.maxParticles = 1;
    Emitter straight(def, 1);
    straight.update(10);
    float vy0 = straight.particles()[0].velocity.y;
    EXPECT_NEAR(vy0, -100, 1e-3);  // straight up; a newborn moves from the next update
    straight.update(100);
    // Gravity of 200 acting for 0.1 seconds adds 20 to y, which grows downwards.
    EXPECT_NEAR(straight.particles()[0].velocity.y, vy0 + 20, 1e-3);
}

TEST(EmitterTest, SourceSpreadBoundsTheBirthPlace) {
    auto def = EmitterDefinition::fromJson(burst());
    def.speed = 0, def.speedSpread = 0, def.gravityY = 0;
    def.sourceSpreadX = 50, def.sourceSpreadY = 0;
    Emitter e(def, 3);
    // 50 ms at 600 a second gives the full 30 particles, and without speed or gravity they stay
    // where they were born.
    e.update(50);
    float minX = 0, maxX = 0;
    for (const Particle& p : e.particles()) {
        EXPECT_LE(std::abs(p.position.x), 50);
        EXPECT_FLOAT_EQ(p.position.y, 0);
        minX = std::min(minX, p.position.x), maxX = std::max(maxX, p.position.x);
    }
    EXPECT_GT(maxX - minX, 40);  // they really spread along the side
}

TEST(EmitterTest, RemovedEmitterStopsAdvancing) {
    Group stage;
    auto e = stage.insert(std::make_shared<Emitter>(EmitterDefinition::fromJson(burst()), 1));
    e->update(16);
    auto n = e->particles().size();
    e->removeSelf();
    e->update(16);
    // The first 16 ms stay well below the cap of 30, so another live update would have added
    // particles.
    EXPECT_EQ(e->particles().size(), n);
    sweepRemoved();
}

}  // namespace
}  // namespace engine

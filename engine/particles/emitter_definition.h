#pragma once
// What an emitter makes: read from a JSON asset, every field optional (absent fields keep
// their defaults, wrong types count as absent). Times in seconds, speeds in units per second,
// angles in degrees (0 points right, 90 down), colours 0..1.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/types.h"
#include "engine/display/display_object.h"

namespace engine {

struct EmitterDefinition {
    std::string texture;  // image file for each particle; empty draws soft-edged dots
    int maxParticles = 100;
    float emissionRate = 50;  // particles per second
    float duration = -1;      // seconds of emitting; below 0 emits until stopped
    float lifetime = 1, lifetimeSpread = 0;
    float speed = 100, speedSpread = 0;
    float angle = -90, angleSpread = 0;
    float gravityX = 0, gravityY = 0;
    float sourceSpreadX = 0, sourceSpreadY = 0;  // birth point within +-spread of the emitter
    float startParticleSize = 16, startParticleSizeSpread = 0;
    float finishParticleSize = 4, finishParticleSizeSpread = 0;
    Color startColor{1, 1, 1, 1}, finishColor{1, 1, 1, 0};
    BlendMode blend = BlendMode::Add;

    static EmitterDefinition fromJson(const nlohmann::json& j);
    // nullopt when the file is missing or not JSON.
    static std::optional<EmitterDefinition> fromFile(const std::filesystem::path& file);
};

}  // namespace engine

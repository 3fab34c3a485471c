/*
 * Builds an emitter definition from JSON, starting from the defaults and overwriting only what the
 * input supplies in a usable form. The file loader reports unreadable or malformed input and
 * otherwise hands the parsed object to the same conversion that callers with JSON in memory use.
 * Limits are applied last, after all fields are read.
 */
#include "engine/particles/emitter_definition.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/json_number.h"

namespace engine {

namespace {

// Leaves out untouched when the key is absent or floatNumber yields nothing, which is how the
// defaults survive.
void read(const nlohmann::json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (auto f = floatNumber(*it)) out = *f;
}

void read(const nlohmann::json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // A fraction is cut to its whole part; a number no int holds is ignored.
    if (auto d = finiteNumber(*it); d && std::fabs(*d) < 2147483647.0) out = static_cast<int>(*d);
}

// Each channel is its own key: prefix "startColor" reads startColorRed, startColorGreen and so on,
// and a missing channel keeps its default.
void readColor(const nlohmann::json& j, const std::string& prefix, Color& c) {
    read(j, (prefix + "Red").c_str(), c.r);
    read(j, (prefix + "Green").c_str(), c.g);
    read(j, (prefix + "Blue").c_str(), c.b);
    read(j, (prefix + "Alpha").c_str(), c.a);
}

}  // namespace

EmitterDefinition EmitterDefinition::fromJson(const nlohmann::json& j) {
    EmitterDefinition d;
    // Anything but an object gives a definition made wholly of defaults, with no error.
    if (!j.is_object()) return d;
    if (auto it = j.find("texture"); it != j.end() && it->is_string()) d.texture = it->get<std::string>();
    read(j, "maxParticles", d.maxParticles);
    read(j, "emissionRate", d.emissionRate);
    read(j, "duration", d.duration);
    read(j, "lifetime", d.lifetime);
    read(j, "lifetimeSpread", d.lifetimeSpread);
    read(j, "speed", d.speed);
    read(j, "speedSpread", d.speedSpread);
    read(j, "angle", d.angle);
    read(j, "angleSpread", d.angleSpread);
    read(j, "gravityX", d.gravityX);
    read(j, "gravityY", d.gravityY);
    read(j, "sourceSpreadX", d.sourceSpreadX);
    read(j, "sourceSpreadY", d.sourceSpreadY);
    read(j, "startParticleSize", d.startParticleSize);
    read(j, "startParticleSizeSpread", d.startParticleSizeSpread);
    read(j, "finishParticleSize", d.finishParticleSize);
    read(j, "finishParticleSizeSpread", d.finishParticleSizeSpread);
    readColor(j, "startColor", d.startColor);
    readColor(j, "finishColor", d.finishColor);
    if (auto it = j.find("blend"); it != j.end() && it->is_string()) {
        const std::string b = it->get<std::string>();
        // Names match exactly, case included; an unknown one leaves the default blend in place.
        if (b == "normal") d.blend = BlendMode::Normal;
        if (b == "add") d.blend = BlendMode::Add;
        if (b == "multiply") d.blend = BlendMode::Multiply;
        if (b == "screen") d.blend = BlendMode::Screen;
    }
    // A definition must not ask for a flood: negative or absurd counts are clamped.
    d.maxParticles = std::clamp(d.maxParticles, 0, 10000);
    // Duration is not clamped here because a negative value means emitting until stopped.
    d.emissionRate = std::max(0.0f, d.emissionRate);
    d.lifetime = std::max(0.0f, d.lifetime);
    return d;
}

std::optional<EmitterDefinition> EmitterDefinition::fromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        log(LogLevel::Error, "particles: cannot read ", file.string());
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    // Stricter than fromJson: valid JSON such as an array is an error here instead of a set of
    // defaults.
    if (j.is_discarded() || !j.is_object()) {
        log(LogLevel::Error, "particles: not a JSON object: ", file.string());
        return std::nullopt;
    }
    return fromJson(j);
}

}  // namespace engine

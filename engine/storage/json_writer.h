#pragma once
// Writes a JSON value compactly, as nlohmann's dump() does (keys in order, UTF-8 kept as is,
// floating-point numbers always written so they read back as floating point), in a fraction
// of the time on number-heavy save files.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Nothing when a string is not valid UTF-8, which cannot be written as JSON. Non-finite
// numbers are written as null, as nlohmann writes them.
std::optional<std::string> writeJson(const nlohmann::json& value);

}  // namespace engine

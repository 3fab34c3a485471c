#pragma once
// A strict JSON reader that builds the same nlohmann value nlohmann's own parser would, about
// twice as fast on number-heavy save files, with the nesting limit enforced as it reads.

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Nothing for anything that is not exactly one JSON document (surrounding white space
// allowed), for strings that are not valid UTF-8, and for nesting deeper than maxDepth.
// Non-negative integers come back unsigned and negative ones signed, as nlohmann gives them;
// integers too large for 64 bits come back as floating point.
std::optional<nlohmann::json> readJson(std::string_view text, int maxDepth);

}  // namespace engine

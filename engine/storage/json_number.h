#pragma once
// The one checked way to read a number out of a save file or a data table. A JSON number
// becomes a whole number only when it is whole and within the range asked for: converting 1.5,
// 1e300 or 2^31 into an int gives a wrong value or is undefined, and nlohmann's get<int>()
// checks nothing.

#include <climits>
#include <optional>

#include <nlohmann/json.hpp>

namespace engine {

// A whole number within [lo, hi]; 3 and 3.0 alike. Nothing for a fraction, a number out of the
// range, or anything that is not a number.
std::optional<long long> wholeNumber(const nlohmann::json& v, long long lo, long long hi);
inline std::optional<int> intNumber(const nlohmann::json& v, int lo = INT_MIN, int hi = INT_MAX) {
    auto n = wholeNumber(v, lo, hi);
    return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}
// Stricter: only a number written as an integer (16, not 16.0), for files whose writer never
// writes a count any other way.
inline std::optional<int> integerNumber(const nlohmann::json& v, int lo = INT_MIN, int hi = INT_MAX) {
    return v.is_number_integer() ? intNumber(v, lo, hi) : std::nullopt;
}
// The same for object[key]; nothing when the value is no object or the key is missing.
std::optional<int> intField(const nlohmann::json& object, const char* key, int lo = INT_MIN,
                            int hi = INT_MAX);

// Any finite number, as a double.
std::optional<double> finiteNumber(const nlohmann::json& v);
// A finite number that a float can hold.
std::optional<float> floatNumber(const nlohmann::json& v);

}  // namespace engine

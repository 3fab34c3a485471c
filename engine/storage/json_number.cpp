/*
 * Converts nlohmann values to C++ numbers, giving nullopt where the value does not fit.
 * wholeNumber branches on how the number is stored, and the int helpers go through it.
 */
#include "engine/storage/json_number.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

std::optional<long long> wholeNumber(const nlohmann::json& v, long long lo, long long hi) {
    // Tested first because is_number_integer is also true for unsigned values; 2^64 - 1 read as
    // signed would come out as -1.
    if (v.is_number_unsigned()) {
        const std::uint64_t n = v.get<std::uint64_t>();
        // A negative hi must be caught before the cast, which would turn it into a huge upper
        // bound.
        if (hi < 0 || n > static_cast<std::uint64_t>(hi)) return std::nullopt;
        const auto value = static_cast<long long>(n);
        if (value < lo) return std::nullopt;
        return value;
    }
    if (v.is_number_integer()) {
        const std::int64_t n = v.get<std::int64_t>();
        if (n < lo || n > hi) return std::nullopt;
        return static_cast<long long>(n);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Compared as doubles before any conversion; 2^63 itself is already out of a long long.
        constexpr double kBeyond = 9223372036854775808.0;
        if (!std::isfinite(d) || d != std::floor(d) || d >= kBeyond || d < -kBeyond) return std::nullopt;
        const auto value = static_cast<long long>(d);
        if (value < lo || value > hi) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

std::optional<int> intField(const nlohmann::json& object, const char* key, int lo, int hi) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    return intNumber(*it, lo, hi);
}

std::optional<double> finiteNumber(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<float> floatNumber(const nlohmann::json& v) {
    auto d = finiteNumber(v);
    // Checked before the cast, since converting a double beyond float's range is undefined: 1e39
    // is refused, while 0.1 passes and is merely rounded.
    if (!d || std::fabs(*d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*d);
}

}  // namespace engine

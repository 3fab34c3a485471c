/*
 * Tells the time from the system clock or from a fixed moment moved on by an elapsed-time source.
 * fixNow stores the date together with the elapsed reading, and now() adds the whole seconds
 * passed since; with no source set, the date stands still.
 */
#include "engine/device/device.h"

#include <cmath>
#include <ctime>

namespace engine {

Device::Device() {
    rng_.seed(static_cast<std::uint64_t>(std::time(nullptr)));
}

DateTime Device::now() const {
    if (fixed_) {
        const double passedMs = elapsedMs() - fixedElapsedMs_;
        const auto passed = static_cast<std::int64_t>(std::floor(passedMs / 1000.0));
        return fromEpochSeconds(toEpochSeconds(fixedAt_) + passed);
    }
    std::time_t t = std::time(nullptr);
    std::tm local{};
    // If the local conversion fails, the time is given in UTC.
    if (!localtime_r(&t, &local)) return fromEpochSeconds(static_cast<std::int64_t>(t));
    DateTime at;
    at.year = local.tm_year + 1900;
    at.month = local.tm_mon + 1;
    at.day = local.tm_mday;
    at.hour = local.tm_hour;
    at.minute = local.tm_min;
    // A leap second reads as the last ordinary one.
    at.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return at;
}

void Device::fixNow(const DateTime& at) {
    fixed_ = true;
    // Normalised, so a field out of range (day 32) reads back as the real day it means.
    fixedAt_ = fromEpochSeconds(toEpochSeconds(at));
    fixedElapsedMs_ = elapsedMs();
}

void Device::setElapsedSource(std::function<double()> elapsedMs) {
    double partSecondMs = 0;
    if (fixed_) {
        const double passedMs = this->elapsedMs() - fixedElapsedMs_;
        // Keeps the unfinished second: after 2500 ms the date moves on by 2 s and 500 ms carry
        // over to the new source. This must run before elapsed_ is replaced.
        partSecondMs = passedMs - 1000.0 * std::floor(passedMs / 1000.0);
        fixedAt_ = now();
    }
    elapsed_ = std::move(elapsedMs);
    if (fixed_) fixedElapsedMs_ = this->elapsedMs() - partSecondMs;
}

std::int64_t Device::epochSeconds() const {
    if (fixed_) return toEpochSeconds(now());
    return static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace engine

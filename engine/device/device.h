#pragma once
// Device services: platform name, local date and time, full screen and status bar,
// and the one seeded random generator of the game.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/device/date.h"
#include "engine/device/random.h"

namespace engine {

class Device {
public:
    // The generator starts seeded with the wall-clock time in whole seconds; tests and the
    // command line seed it again.
    Device();

    const std::string& platformName() const { return platformName_; }
    // Tests play other platforms, whose rules differ (the back key on a phone).
    void setPlatformName(std::string name) { platformName_ = std::move(name); }

    // Local wall-clock time; once fixed (tests, --date) it is the fixed moment plus the
    // game time elapsed since, so a headless run is repeatable.
    DateTime now() const;
    void fixNow(const DateTime& at);
    bool nowIsFixed() const { return fixed_; }
    // The virtual clock in ms, so a fixed date advances with the game. Swapping the source
    // keeps the current moment: a fixed date never jumps.
    void setElapsedSource(std::function<double()> elapsedMs);
    // Seconds since 1970 of now(), for seeding with "the time in whole seconds".
    std::int64_t epochSeconds() const;

    void setFullScreen(bool) {}
    void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }
    bool statusBarHidden() const { return statusBarHidden_; }

    Random& rng() { return rng_; }

private:
    double elapsedMs() const { return elapsed_ ? elapsed_() : 0.0; }

    bool fixed_ = false;
    DateTime fixedAt_{};
    double fixedElapsedMs_ = 0;
    std::function<double()> elapsed_;
    bool statusBarHidden_ = false;
    Random rng_;
    std::string platformName_ = "Linux";
};

}  // namespace engine

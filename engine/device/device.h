#pragma once
// Device services: platform name, local date and time, full screen and status bar,
// and the one seeded random generator of the game.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct DateTime {
    int year = 2000, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
};

// Same sequence for the same seed on every machine and standard library.
class Random {
public:
    void seed(std::uint64_t s);
    int random(int n);         // 1..n (n < 1 gives 1)
    int random(int m, int n);  // m..n inclusive
    double random();           // [0, 1)
    std::uint64_t next();

private:
    std::uint64_t state_[4] = {1, 2, 3, 4};
};

class Device {
public:
    std::string platformName() const { return "Linux"; }

    // Local wall-clock time; once fixed (tests, --date) it is the fixed moment plus the
    // game time elapsed since, so a headless run is repeatable.
    DateTime now() const;
    void fixNow(const DateTime& at);
    // The virtual clock in ms, so a fixed date advances with the game.
    void setElapsedSource(std::function<double()> elapsedMs) { elapsed_ = std::move(elapsedMs); }
    // Seconds since 1970 of now(), for seeding with "the time in whole seconds".
    std::int64_t epochSeconds() const;

    void setFullScreen(bool) {}
    void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }
    bool statusBarHidden() const { return statusBarHidden_; }

    Random& rng() { return rng_; }

private:
    bool fixed_ = false;
    DateTime fixedAt_{};
    double fixedElapsedMs_ = 0;
    std::function<double()> elapsed_;
    bool statusBarHidden_ = false;
    Random rng_;
};

}  // namespace engine

/*
 * Exercises Device as the source of the date, the platform name and a seeded generator. A fixed
 * date moves with the elapsed source, a callback giving milliseconds, while an unfixed one follows
 * the system's local time. Tests move time by changing the variable the callback reads.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using engine::DateTime;
using engine::Device;

TEST(Device, IsALinuxDesktop) {
    Device device;
    EXPECT_EQ(device.platformName(), "Linux");
    device.setFullScreen(true);
    device.setStatusBarHidden(true);
    EXPECT_TRUE(device.statusBarHidden());
}

TEST(Device, FixedDateAdvancesWithGameTime) {
    Device device;
    double elapsedMs = 5000;  // the clock has run before the date is fixed
    device.setElapsedSource([&] { return elapsedMs; });
    // The 5000 ms already run are the baseline, so the date starts exactly as given.
    device.fixNow({2024, 12, 31, 23, 59, 58});

    EXPECT_EQ(device.now(), (DateTime{2024, 12, 31, 23, 59, 58}));
    // Only whole seconds show: 999 ms changes nothing, and the next millisecond completes the
    // second.
    elapsedMs += 999;
    EXPECT_EQ(device.now(), (DateTime{2024, 12, 31, 23, 59, 58}));
    elapsedMs += 1;
    EXPECT_EQ(device.now(), (DateTime{2024, 12, 31, 23, 59, 59}));
    // 2500 ms since fixing is two whole seconds, which takes 23:59:58 over midnight into the new
    // year.
    elapsedMs += 1500;
    EXPECT_EQ(device.now(), (DateTime{2025, 1, 1, 0, 0, 0}));
    EXPECT_EQ(device.epochSeconds(), engine::toEpochSeconds({2025, 1, 1}));
}

TEST(Device, NewElapsedSourceDoesNotMoveAFixedDate) {
    Device device;
    double first = 0, second = 90000;
    device.setElapsedSource([&] { return first; });
    device.fixNow({2021, 3, 1, 10, 0, 0});
    first = 2500;
    // The new source reads 90000, yet the date keeps its 2500 ms of progress and does not jump by
    // the difference.
    device.setElapsedSource([&] { return second; });
    EXPECT_EQ(device.now(), (DateTime{2021, 3, 1, 10, 0, 2}));
    second += 500;  // the half second carried over completes
    EXPECT_EQ(device.now(), (DateTime{2021, 3, 1, 10, 0, 3}));
}

TEST(Device, FixedDateWithoutAClockStandsStill) {
    Device device;
    device.fixNow({2022, 6, 15, 8, 30, 0});
    EXPECT_TRUE(device.nowIsFixed());
    EXPECT_EQ(device.now(), (DateTime{2022, 6, 15, 8, 30, 0}));
}

TEST(Device, UnfixedDateIsTheLocalClock) {
    Device device;
    const std::time_t before = std::time(nullptr);
    const DateTime now = device.now();
    std::tm local{};
    localtime_r(&before, &local);
    EXPECT_TRUE(engine::isValid(now));
    EXPECT_EQ(now.year, local.tm_year + 1900);
    EXPECT_NEAR(static_cast<double>(device.epochSeconds()), static_cast<double>(before), 5.0);
}

TEST(Device, GeneratorStartsFromTheTimeInWholeSeconds) {
    // The construction is bracketed by two clock readings, so the test holds even if a second
    // ticks over in between.
    const auto before = static_cast<std::uint64_t>(std::time(nullptr));
    Device device;
    const auto after = static_cast<std::uint64_t>(std::time(nullptr));
    EXPECT_GE(device.rng().lastSeed(), before);
    EXPECT_LE(device.rng().lastSeed(), after);
}

}  // namespace

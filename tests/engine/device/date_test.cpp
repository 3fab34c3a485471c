/*
 * Checks the calendar functions by tables: leap years, month lengths, strict date parsing, and
 * conversion between DateTime and seconds since 1970. The conversions are checked in both
 * directions, and the carry tests rely on that pair to turn an impossible date into a real one.
 */
#include "engine/device/date.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::DateTime;

TEST(Date, LeapYearsFollowTheGregorianRule) {
    const std::pair<int, bool> years[] = {{1900, false}, {2000, true},  {2023, false},
                                          {2024, true},  {2100, false}, {2400, true}};
    for (auto [year, leap] : years) EXPECT_EQ(engine::isLeapYear(year), leap) << year;
}

TEST(Date, DaysInMonth) {
    struct Case {
        int year, month, days;
    };
    // Months 0 and 13 are answered with 0 days instead of an error, so a day checked against that
    // length can never fit.
    const Case cases[] = {{2023, 1, 31}, {2023, 2, 28},  {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                          {2023, 4, 30}, {2023, 12, 31}, {2023, 0, 0},  {2023, 13, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(engine::daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(Date, ParsesOnlyRealDatesInTheOneForm) {
    // The accepted form is exactly four, two and two digits joined by hyphens. A sign, a missing
    // zero or trailing text gives nullopt, and so does a well-formed date that does not exist,
    // such as 2023-02-29.
    const std::pair<std::string, std::optional<DateTime>> cases[] = {
        {"2024-02-29", DateTime{2024, 2, 29}},
        {"1999-12-31", DateTime{1999, 12, 31}},
        {"0001-01-01", DateTime{1, 1, 1}},
        {"2023-02-29", std::nullopt},
        {"2024-04-31", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-00-10", std::nullopt},
        {"2024-01-00", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"2024-1-01", std::nullopt},
        {"2024/01/01", std::nullopt},
        {"2024-01-01x", std::nullopt},
        {"+024-01-01", std::nullopt},
        {"abcd-ef-gh", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(engine::parseDate(text), expected) << text;
}

TEST(Date, EpochSecondsRoundTrip) {
    // The values cover one second before the epoch and 2147483648, one more than a signed 32-bit
    // integer can hold.
    const std::pair<DateTime, std::int64_t> cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0},
        {{1969, 12, 31, 23, 59, 59}, -1},
        {{2000, 1, 1, 0, 0, 0}, 946684800},
        {{2024, 2, 29, 12, 30, 15}, 1709209815},
        {{2038, 1, 19, 3, 14, 8}, 2147483648},
    };
    for (const auto& [at, seconds] : cases) {
        EXPECT_EQ(engine::toEpochSeconds(at), seconds) << at.year;
        EXPECT_EQ(engine::fromEpochSeconds(seconds), at) << seconds;
    }
}

TEST(Date, FieldsOutOfRangeCarryOver) {
    EXPECT_EQ(engine::fromEpochSeconds(engine::toEpochSeconds({2023, 2, 29})), (DateTime{2023, 3, 1}));
    EXPECT_EQ(engine::fromEpochSeconds(engine::toEpochSeconds({2023, 13, 1})), (DateTime{2024, 1, 1}));
    // Hour 24 rolls into 2 January at 00:00, and second 60 then becomes one minute.
    EXPECT_EQ(engine::fromEpochSeconds(engine::toEpochSeconds({2023, 1, 1, 24, 0, 60})),
              (DateTime{2023, 1, 2, 0, 1, 0}));
}

}  // namespace

#pragma once
// A calendar date and time of day without a time zone, and the calendar arithmetic the game
// needs: leap years, month lengths, "YYYY-MM-DD" from the command line, seconds since 1970.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct DateTime {
    int year = 2000, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

bool isLeapYear(int year);
// 0 for a month outside 1..12.
int daysInMonth(int year, int month);
// Every field in its range, the day within its month.
bool isValid(const DateTime& at);

// "YYYY-MM-DD" exactly, year 1 to 9999, a real day of that month; midnight of that day.
std::optional<DateTime> parseDate(std::string_view text);

// Seconds since 1970-01-01 00:00:00 reading the fields as they stand (no zone, no daylight
// saving), so fixed dates count the same on every machine. Fields out of range carry over.
std::int64_t toEpochSeconds(const DateTime& at);
DateTime fromEpochSeconds(std::int64_t seconds);

}  // namespace engine

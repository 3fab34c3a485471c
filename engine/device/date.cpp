/*
 * Converts between calendar fields and seconds since 1970 by way of a day count, and checks or
 * parses dates. Both day conversions count years from March, which puts the leap day at the end of
 * the year. Going to seconds and back turns out-of-range fields into a real date, whereas
 * parseDate refuses them.
 */
#include "engine/device/date.h"

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // Rounds down where plain division rounds towards zero: -1 / 86400 is 0, but this gives -1, so
    // the second before 1970 falls on the day before.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12), in eras of 400 years.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // March is month 0 here, so April gives (153 * 1 + 2) / 5 = 31, the days of March before it.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 moves day 0 from 1 March of year 0 to 1970-01-01.
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. The last day of an era, 146096, gives 145999
    // / 365 = 399 and not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

}  // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isValid(const DateTime& at) {
    return at.month >= 1 && at.month <= 12 && at.day >= 1 && at.day <= daysInMonth(at.year, at.month) &&
           at.hour >= 0 && at.hour < 24 && at.minute >= 0 && at.minute < 60 && at.second >= 0 &&
           at.second < 60;
}

std::optional<DateTime> parseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // A non-digit makes the number -1, which the range checks below then reject.
    auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    DateTime at;
    at.year = number(0, 4);
    at.month = number(5, 2);
    at.day = number(8, 2);
    if (at.year < 1 || !isValid(at)) return std::nullopt;
    return at;
}

std::int64_t toEpochSeconds(const DateTime& at) {
    // Carry months first so that month 13 or 0 still lands on a real month.
    std::int64_t monthIndex = static_cast<std::int64_t>(at.year) * 12 + (at.month - 1);
    // Month 0 of 2005 has index 24059, which gives year 2004 and month 12.
    std::int64_t year = floorDiv(monthIndex, 12);
    int month = static_cast<int>(monthIndex - year * 12) + 1;
    // The day is an offset from the first of the month, so 32 January becomes 1 February.
    std::int64_t days = daysFromCivil(year, month, 1) + (at.day - 1);
    return days * kSecondsPerDay + static_cast<std::int64_t>(at.hour) * 3600 +
           static_cast<std::int64_t>(at.minute) * 60 + at.second;
}

DateTime fromEpochSeconds(std::int64_t seconds) {
    DateTime at;
    std::int64_t days = floorDiv(seconds, kSecondsPerDay);
    std::int64_t rest = seconds - days * kSecondsPerDay;
    civilFromDays(days, at.year, at.month, at.day);
    at.hour = static_cast<int>(rest / 3600);
    at.minute = static_cast<int>(rest / 60 % 60);
    at.second = static_cast<int>(rest % 60);
    return at;
}

}  // namespace engine

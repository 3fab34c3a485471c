#include "core/birthdayClass.h"
#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/storage/json_number.h"

namespace velmora {

namespace {

constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

constexpr int kFirstBirthYear = 1900;

// A whole number stored as a JSON number (3 and 3.0 alike); anything else is no field at all.
std::optional<int> wholeNumberField(const engine::Json& object, const char* key) {
    return engine::intField(object, key, -1000000, 1000000);
}

}  // namespace

std::string monthName(int month) {
    if (month < 1 || month > 12) return {};
    return kMonthNames[static_cast<std::size_t>(month - 1)];
}

std::optional<std::string> invalidDateMessage(const BirthDate& date) {
    const int d = date.day, m = date.month, y = date.year;
    if (d == 0 || m == 0 || y == 0) return std::string("Missing date field(s).");
    // Only a hand-set field can be out of range; the picker offers none of these.
    if (m < 1 || m > 12) return std::string("Month is not valid.");
    if (d < 1 || d > 31) return "Day is not valid for " + monthName(m) + ".";
    if (m == 2) {
        if (d <= 28) return std::nullopt;
        if (d == 29) {
            // Divisible by 4 is exact for every year the picker offers but 1900.
            if (y == 1900) return std::string("1900 was not a leap year.");
            if (y % 4 == 0) return std::nullopt;
            return std::to_string(y) + " was not a leap year.";
        }
        return std::string("Day is not valid for February.");
    }
    if ((m == 4 || m == 6 || m == 9 || m == 11) && d == 31) {
        return "Day is not valid for " + monthName(m) + ".";
    }
    return std::nullopt;
}

birthdayClass::birthdayClass(const engine::Storage& storage, std::function<engine::DateTime()> today)
    : storage_(storage), today_(std::move(today)) {}

void birthdayClass::setBirthday(int day, int month, int year) {
    date_ = BirthDate{day, month, year};
}

std::string birthdayClass::printDate() const {
    std::string line = "date content: " + std::to_string(date_.day) + " " + std::to_string(date_.month) +
                       " " + std::to_string(date_.year);
    // The player's birth date stays out of a normal run's output.
    engine::log(engine::LogLevel::Debug, line);
    return line;
}

bool birthdayClass::saveDataToFile() const {
    return storage_.save(kBirthDateFile, {{"day", date_.day}, {"month", date_.month}, {"year", date_.year}});
}

std::optional<BirthDate> birthdayClass::readStoredDate() const {
    auto stored = storage_.load(kBirthDateFile);
    if (!stored || !stored->is_object()) return std::nullopt;
    auto day = wholeNumberField(*stored, "day");
    auto month = wholeNumberField(*stored, "month");
    auto year = wholeNumberField(*stored, "year");
    if (!day || !month || !year) return std::nullopt;
    BirthDate date{*day, *month, *year};
    // A date the gate itself could never have stored counts as no date at all.
    if (invalidDateMessage(date)) return std::nullopt;
    YearRange years = birthYearRange(today_());
    if (date.year < years.first || date.year > years.last) return std::nullopt;
    return date;
}

void birthdayClass::loadDataFromFile() {
    if (auto stored = readStoredDate()) date_ = *stored;
}

bool birthdayClass::hasStoredDate() const {
    return readStoredDate().has_value();
}

bool birthdayClass::checkDate() {
    auto invalid = invalidDateMessage(date_);
    message_ = invalid ? *invalid : "DATE VALID";
    return !invalid;
}

bool birthdayClass::isUserEligible() const {
    return isUserEligibleOn(today_());
}

bool birthdayClass::isUserEligibleOn(const engine::DateTime& today) const {
    // An unset year of 0 would otherwise look two thousand years old.
    if (invalidDateMessage(date_)) return false;
    const int years = today.year - date_.year;
    if (years > kEligibleAge) return true;
    if (years < kEligibleAge) return false;
    if (today.month != date_.month) return today.month > date_.month;
    return today.day >= date_.day;
}

YearRange birthYearRange(const engine::DateTime& today) {
    // A clock set before the first year still offers that one year.
    return YearRange{kFirstBirthYear, std::max(kFirstBirthYear, today.year)};
}

}  // namespace velmora

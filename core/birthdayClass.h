#pragma once
// The player's birth date: entered field by field on the age gate, checked against the calendar,
// kept in "BD.json" and read back at later starts to decide whether the player is 13 or older.

#include <functional>
#include <optional>
#include <string>

#include "engine/device/device.h"
#include "engine/storage/storage.h"

namespace velmora {

inline constexpr const char* kBirthDateFile = "BD.json";
inline constexpr int kEligibleAge = 13;

// "January" .. "December" for 1..12; an empty string for any other number.
std::string monthName(int month);

struct BirthDate {
    int day = 0, month = 0, year = 0;  // 0 means "not set"
    friend bool operator==(const BirthDate&, const BirthDate&) = default;
};

class birthdayClass {
public:
    // `today` gives the device's local date each time eligibility is asked for.
    birthdayClass(const engine::Storage& storage, std::function<engine::DateTime()> today);

    void setBirthday(int day, int month, int year);
    void setDay(int day) { date_.day = day; }
    void setMonth(int month) { date_.month = month; }
    void setYear(int year) { date_.year = year; }
    int getDay() const { return date_.day; }
    int getMonth() const { return date_.month; }
    int getYear() const { return date_.year; }
    const BirthDate& date() const { return date_; }
    const std::string& getInvalidDateMessage() const { return message_; }

    // The console line "date content: " with day, month and year; also returned for tests.
    std::string printDate() const;

    // Writes the record whole; false when the file could not be written.
    bool saveDataToFile() const;
    // Takes the stored date when "BD.json" holds a usable one; otherwise the record is left as it
    // was, so a date entered but not yet saved survives.
    void loadDataFromFile();
    // Whether the age gate has been passed: "BD.json" exists and holds a usable date. A damaged
    // file sends the player through the gate again instead of letting a zero year pass it.
    bool hasStoredDate() const;

    // True when the record holds a date that exists; sets the message either way.
    bool checkDate();

    // 13 or older today, the 13th birthday itself included. An incomplete or impossible record is
    // never eligible.
    bool isUserEligible() const;
    bool isUserEligibleOn(const engine::DateTime& today) const;

private:
    std::optional<BirthDate> readStoredDate() const;

    const engine::Storage& storage_;
    std::function<engine::DateTime()> today_;
    BirthDate date_;
    std::string message_;
};

// The calendar check on its own: the message for an invalid date, nullopt for a valid one.
std::optional<std::string> invalidDateMessage(const BirthDate& date);

// The years the picker offers, from 1900 up to and including today's year.
struct YearRange {
    int first = 1900;
    int last = 1900;
    int count() const { return last - first + 1; }
};
YearRange birthYearRange(const engine::DateTime& today);

}  // namespace velmora

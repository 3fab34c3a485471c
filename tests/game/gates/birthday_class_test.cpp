/*
 * Drives the date-of-birth model through validation, the age limit of thirteen and its save file,
 * then checks the plain functions behind the birth-year range and the picker lists. The fixture
 * gives each model test its own temporary folder, a storage on that folder and a clock whose day
 * the test can change. A second model built on the same storage plays the part of the next start.
 * Most tests walk a table of cases, and a table that reuses the fixture's model also shows that
 * nothing from one row leaks into the next.
 */
#include "core/birthdayClass.h"
#include "gates/date_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/harness/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Takes year, month, day, the reverse of the braced BirthDate values in the tables.
engine::DateTime date(int year, int month, int day) {
    return engine::DateTime{year, month, day};
}

class BirthdayTest : public ::testing::Test {
protected:
    // The clock lambda captures the fixture rather than a copy of the day, so assigning today_
    // later changes what the model sees at its next call.
    BirthdayTest() : storage_(dir_), model_(storage_, [this] { return today_; }) {}

    // Writes past the storage class so that malformed text can reach the file. The default open
    // mode replaces the old content, and the temporary stream closes at the end of the statement,
    // so the text is on disk before the next load.
    void writeRaw(const std::string& text) {
        std::ofstream(dir_ / velmora::kBirthDateFile, std::ios::binary) << text;
    }
    // Shares the folder and clock with model_ but none of its entered date, so whatever it reports
    // after loading came from the file. Its clock points into the fixture and must not outlive it.
    velmora::birthdayClass freshModel() {
        return velmora::birthdayClass(storage_, [this] { return today_; });
    }

    // The declaration order is the construction order: the folder comes first, then the reference
    // to its path, the storage opened on it, and the model that takes the storage. Moving one
    // ahead of what it uses would build it from an unconstructed member.
    engine::TempDir temp_{"gates_bd"};
    const fs::path& dir_ = temp_.path();
    engine::Storage storage_;
    engine::DateTime today_ = date(2021, 5, 10);
    velmora::birthdayClass model_;
};

// The row {date(2021, 5, 10), {9, 5, 2008}, true} reads as 10 May 2021 for today and 9 May 2008
// for the birth.
struct EligibilityCase {
    engine::DateTime today;
    velmora::BirthDate born;
    bool eligible;
};

// The year difference settles a case unless it is exactly 13, when month and then day decide. On
// 10 May 2021 a birth in April 2008 passes, one in June fails, and within May the 10th passes
// while the 11th fails. A birth on 29 February 2008 passes from 1 March 2021.
TEST_F(BirthdayTest, EligibleFromTheThirteenthBirthdayItself) {
    const EligibilityCase cases[] = {
        {date(2021, 5, 10), {9, 5, 2008}, true},    // the day after
        {date(2021, 5, 10), {10, 5, 2008}, true},   // the birthday itself
        {date(2021, 5, 10), {11, 5, 2008}, false},  // the day before
        {date(2021, 5, 10), {10, 6, 2008}, false},  // a month short
        {date(2021, 5, 10), {10, 4, 2008}, true},
        {date(2021, 5, 10), {31, 12, 2007}, true},  // year difference 14
        {date(2021, 5, 10), {1, 1, 2009}, false},   // year difference 12
        {date(2021, 2, 28), {29, 2, 2008}, false},  // leap-day birthday in a common year
        {date(2021, 3, 1), {29, 2, 2008}, true},
        {date(2021, 5, 10), {1, 1, 2030}, false},   // a date in the future
        {date(2021, 5, 10), {0, 0, 0}, false},      // nothing entered: year 0 is no age
        {date(2021, 5, 10), {31, 4, 2000}, false},  // a day that does not exist
    };
    for (const auto& c : cases) {
        model_.setBirthday(c.born.day, c.born.month, c.born.year);
        EXPECT_EQ(model_.isUserEligibleOn(c.today), c.eligible)
            << c.born.day << "." << c.born.month << "." << c.born.year << " on " << c.today.day << "."
            << c.today.month << "." << c.today.year;
        // Moves the clock to the row's day so that the variant without an argument must agree with
        // the one given the day explicitly.
        today_ = c.today;
        EXPECT_EQ(model_.isUserEligible(), c.eligible);
    }
}

struct CheckCase {
    velmora::BirthDate date;
    bool valid;
    const char* message;
};

// Pins the order of the checks as well as the texts: a zero field is reported first, so {31, 0, 0}
// never reaches the month check. 29 February has its own message in common years, and 1900 is one
// because it divides by 100 but not by 400, while 30 February is wrong in every year.
TEST_F(BirthdayTest, CheckDateGivesEachMessage) {
    EXPECT_EQ(model_.getInvalidDateMessage(), "");
    const CheckCase cases[] = {
        {{29, 2, 2000}, true, "DATE VALID"},
        {{29, 2, 1900}, false, "1900 was not a leap year."},
        {{29, 2, 2001}, false, "2001 was not a leap year."},
        {{28, 2, 2001}, true, "DATE VALID"},
        {{30, 2, 2000}, false, "Day is not valid for February."},
        {{31, 4, 2010}, false, "Day is not valid for April."},
        {{30, 4, 2010}, true, "DATE VALID"},
        {{31, 9, 2010}, false, "Day is not valid for September."},
        {{31, 12, 2010}, true, "DATE VALID"},
        {{31, 0, 0}, false, "Missing date field(s)."},  // missing before anything about the day
        {{0, 0, 0}, false, "Missing date field(s)."},
        {{5, 3, 0}, false, "Missing date field(s)."},
        {{5, 13, 2000}, false, "Month is not valid."},
        {{5, -1, 2000}, false, "Month is not valid."},
    };
    // One model serves all rows, so a valid date after a rejected one must replace the old message
    // with "DATE VALID".
    for (const auto& c : cases) {
        model_.setBirthday(c.date.day, c.date.month, c.date.year);
        EXPECT_EQ(model_.checkDate(), c.valid) << c.message;
        EXPECT_EQ(model_.getInvalidDateMessage(), c.message);
    }
}

TEST_F(BirthdayTest, DaysOutsideOneToThirtyOneAreRejectedInEveryMonth) {
    for (int month = 1; month <= 12; ++month) {
        const std::string name = velmora::monthName(month);
        // Zero means the field was not filled in, so it gets the missing-field message and not the
        // one naming the month.
        model_.setBirthday(0, month, 2000);
        EXPECT_FALSE(model_.checkDate());
        EXPECT_EQ(model_.getInvalidDateMessage(), "Missing date field(s).");
        for (int day : {32, -1, 100}) {
            model_.setBirthday(day, month, 2000);
            EXPECT_FALSE(model_.checkDate()) << day << " " << name;
            EXPECT_EQ(model_.getInvalidDateMessage(), "Day is not valid for " + name + ".");
        }
        model_.setBirthday(1, month, 2000);
        EXPECT_TRUE(model_.checkDate()) << name;
    }
}

TEST_F(BirthdayTest, MonthNamesByNumber) {
    EXPECT_EQ(velmora::monthName(1), "January");
    EXPECT_EQ(velmora::monthName(3), "March");
    EXPECT_EQ(velmora::monthName(12), "December");
    EXPECT_EQ(velmora::monthName(0), "");
    EXPECT_EQ(velmora::monthName(13), "");
}

// The setters change only the model in memory, and saveDataToFile puts the date on disk. The next
// model already reports a stored date before loading, but its own date is compared only after
// loadDataFromFile.
TEST_F(BirthdayTest, SavedDateComesBackAtTheNextStart) {
    EXPECT_FALSE(model_.hasStoredDate());
    model_.setDay(7);
    model_.setMonth(3);
    model_.setYear(2005);
    ASSERT_TRUE(model_.saveDataToFile());

    // Reads the file without the model, because a save and load through the same class would still
    // agree if both used a wrong key.
    auto stored = storage_.load(velmora::kBirthDateFile);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, (engine::Json{{"day", 7}, {"month", 3}, {"year", 2005}}));

    auto next = freshModel();
    EXPECT_TRUE(next.hasStoredDate());
    next.loadDataFromFile();
    EXPECT_EQ(next.date(), (velmora::BirthDate{7, 3, 2005}));
    EXPECT_TRUE(next.isUserEligible());
    EXPECT_EQ(next.printDate(), "date content: 7 3 2005");
}

TEST_F(BirthdayTest, LoadingWithoutAFileKeepsTheEnteredDate) {
    model_.setBirthday(30, 4, 2010);
    model_.loadDataFromFile();
    EXPECT_EQ(model_.date(), (velmora::BirthDate{30, 4, 2010}));
}

// A damaged file is refused as a whole: with day 7 and month 3 but no year, the model stays at its
// empty date instead of taking the two good fields. The rows cover broken syntax, a wrong
// top-level type, missing keys, wrong value types, fractions and values out of range.
TEST_F(BirthdayTest, DamagedFileCountsAsAbsentAndIsNeverEligible) {
    const char* files[] = {
        "",
        "{\"day\": 7, \"month\": 3,",  // cut short
        "[7, 3, 2005]",
        "null",
        "{\"day\": 7, \"month\": 3}",
        "{\"month\": 3, \"year\": 2005}",
        "{\"day\": \"7\", \"month\": 3, \"year\": 2005}",
        "{\"day\": 7, \"month\": 3, \"year\": true}",
        "{\"day\": 7.5, \"month\": 3, \"year\": 2005}",
        "{\"day\": 7, \"month\": 3, \"year\": null}",
        "{\"day\": 0, \"month\": 0, \"year\": 0}",
        "{\"day\": 7, \"month\": 13, \"year\": 2005}",
        "{\"day\": 32, \"month\": 1, \"year\": 2005}",
        "{\"day\": 31, \"month\": 4, \"year\": 2005}",
        "{\"day\": 7, \"month\": 3, \"year\": 1899}",
        "{\"day\": 7, \"month\": 3, \"year\": 2022}",  // after today's year
        "{\"day\": 7, \"month\": 3, \"year\": 99999999999}",
    };
    for (const char* text : files) {
        writeRaw(text);
        auto fresh = freshModel();
        EXPECT_FALSE(fresh.hasStoredDate()) << text;
        fresh.loadDataFromFile();
        EXPECT_EQ(fresh.date(), velmora::BirthDate{}) << text;
        EXPECT_FALSE(fresh.isUserEligible()) << text;

        // A fresh model is empty anyway, so it cannot show whether a failed load clears the date.
        // A model holding 1 February 2003 can, and it must keep that date.
        model_.setBirthday(1, 2, 2003);
        model_.loadDataFromFile();
        EXPECT_EQ(model_.date(), (velmora::BirthDate{1, 2, 2003})) << text;
    }
}

// 10.0 has no fractional part and is accepted, unlike the 7.5 refused above, and the unknown key
// does no harm. The date is the thirteenth birthday on the fixture's clock, so a day read one too
// high would lose eligibility.
TEST_F(BirthdayTest, WholeNumbersWrittenAsDecimalsStillLoad) {
    writeRaw("{\"day\": 10.0, \"month\": 5, \"year\": 2008, \"extra\": \"ignored\"}");
    auto fresh = freshModel();
    fresh.loadDataFromFile();
    EXPECT_EQ(fresh.date(), (velmora::BirthDate{10, 5, 2008}));
    EXPECT_TRUE(fresh.isUserEligible());
}

// The count includes both ends: 2021 - 1900 + 1 = 122. A clock set before 1900 leaves one year in
// the list, never an empty or negative range.
TEST(BirthYearList, EndsAtTodaysYear) {
    struct Case {
        int todayYear, last, count;
    } cases[] = {{2021, 2021, 122}, {2025, 2025, 126}, {2040, 2040, 141}, {1850, 1900, 1}};
    for (const auto& c : cases) {
        auto range = velmora::birthYearRange(date(c.todayYear, 6, 1));
        EXPECT_EQ(range.first, 1900);
        EXPECT_EQ(range.last, c.last);
        EXPECT_EQ(range.count(), c.count);
    }
}

// The scroll limits follow 52 * rows - 270: 31 days give 1612 - 270 = 1342, and 122 years give
// 6344 - 270 = 6074. Only the year list starts scrolled, 24 short of its limit. An unknown field
// yields no rows and no scroll.
TEST(BirthDatePicker, ListsAndScrollNumbers) {
    struct Case {
        const char* field;
        int todayYear, rows, firstValue;
        double startOffset, maxScroll;
    } cases[] = {
        {"day", 2021, 31, 1, 0, 1342},
        {"month", 2021, 12, 1, 0, 354},
        {"year", 2021, 122, 1900, -6050, 6074},
        {"year", 2026, 127, 1900, -6310, 6334},
        {"week", 2021, 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        auto list = velmora::pickerList(c.field, date(c.todayYear, 1, 1));
        EXPECT_EQ(list.rows, c.rows) << c.field << c.todayYear;
        EXPECT_EQ(list.firstValue, c.firstValue);
        EXPECT_EQ(list.startOffset, c.startOffset);
        EXPECT_EQ(list.maxScroll, c.maxScroll);
    }
}

TEST(BirthDatePicker, YearListOpensWithTheLatestYearsInView) {
    // Row i stands at 133 + offset + 52 (i - 1); the shown band lies strictly between 53 and 423.
    for (int todayYear : {2021, 2024, 2035}) {
        auto list = velmora::pickerList("year", date(todayYear, 1, 1));
        // For 2021 this is 133 - 6050 + 52 * 121 = 375. Each further year adds a row and moves the
        // start offset by the same 52, so the result does not depend on the year.
        double lastRowY = 133 + list.startOffset + velmora::kPickerRowPitch * (list.rows - 1);
        EXPECT_EQ(lastRowY, 375) << todayYear;
        // Six rows up is 375 - 312 = 63, still inside the band, while a seventh would be at 11.
        // The list therefore opens on seven years, 2015 to 2021 for a 2021 clock.
        double firstShown = lastRowY - velmora::kPickerRowPitch * 6;
        EXPECT_EQ(firstShown, 63);
    }
}

}  // namespace

/*
 * Checks how parsed JSON values turn into C++ numbers, and when they are refused with an empty
 * optional. Each text goes through parseJson first, and the resulting value is then handed to the
 * int, digit-range and finite conversions. The closing checks take values from a record by key and
 * cover the stricter integer and float conversions.
 */
#include "engine/storage/json_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/storage/storage.h"

namespace {

// Each number as a save file holds it, read through the storage's own parser.
TEST(JsonNumber, OnlyWholeNumbersInRangeBecomeInts) {
    struct Case {
        const char* text;
        std::optional<int> asInt;        // within the whole int range
        std::optional<int> asDigit;      // within 0..9
        std::optional<double> asFinite;  // any finite number
    } cases[] = {
        {"7", 7, 7, 7},
        {"7.0", 7, 7, 7},
        {"-0.0", 0, 0, 0},
        {"-3", -3, std::nullopt, -3},
        {"1.5", std::nullopt, std::nullopt, 1.5},
        {"1e300", std::nullopt, std::nullopt, 1e300},
        {"-1e300", std::nullopt, std::nullopt, -1e300},
        {"1e400", std::nullopt, std::nullopt, std::nullopt},  // the parser's infinity
        {"2147483647", 2147483647, std::nullopt, 2147483647.0},
        {"2147483648", std::nullopt, std::nullopt, 2147483648.0},  // 2^31
        {"-2147483649", std::nullopt, std::nullopt, -2147483649.0},
        {"4294967296", std::nullopt, std::nullopt, 4294967296.0},  // 2^32: wraps to 0 unchecked
        {"18446744073709551615", std::nullopt, std::nullopt, 18446744073709551615.0},
        {"9223372036854775808.0", std::nullopt, std::nullopt, 9223372036854775808.0},
        {"\"NaN\"", std::nullopt, std::nullopt, std::nullopt},
        {"\"7\"", std::nullopt, std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<engine::Json> value = engine::parseJson(c.text);
        // The optionals are tested for presence, not value, so a row expecting 0 would still count
        // as expecting a number.
        if (!value) {
            // Text our reader refuses outright never reaches a field.
            EXPECT_FALSE(c.asInt || c.asFinite);
            continue;
        }
        EXPECT_EQ(engine::intNumber(*value), c.asInt);
        EXPECT_EQ(engine::intNumber(*value, 0, 9), c.asDigit);
        EXPECT_EQ(engine::finiteNumber(*value), c.asFinite);
    }
    EXPECT_FALSE(engine::parseJson("NaN").has_value());

    const engine::Json record = {{"day", 12}, {"month", 1e300}};
    EXPECT_EQ(engine::intField(record, "day", 1, 31), 12);
    EXPECT_EQ(engine::intField(record, "month", 1, 12), std::nullopt);
    EXPECT_EQ(engine::intField(record, "year"), std::nullopt);
    // An array has no keys, so a lookup by name gives nullopt, just as a missing key does.
    EXPECT_EQ(engine::intField(engine::Json::array({12}), "day"), std::nullopt);
    // intNumber takes 7.0 as 7, but integerNumber goes by the stored kind: 16.0 is refused
    // although it is whole, and 16 is accepted.
    EXPECT_EQ(engine::integerNumber(engine::Json(16.0)), std::nullopt);
    EXPECT_EQ(engine::integerNumber(engine::Json(16), 0, 32), 16);
    // 1e300 is finite as a double but far above the float maximum of about 3.4e38, while 0.5 is
    // exact in both types.
    EXPECT_EQ(engine::floatNumber(engine::Json(1e300)), std::nullopt);
    EXPECT_EQ(engine::floatNumber(engine::Json(0.5)), 0.5f);
}

}  // namespace

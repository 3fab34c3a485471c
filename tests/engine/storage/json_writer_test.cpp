/*
 * Checks the text that engine::writeJson produces, by parsing it back with nlohmann or readJson
 * and by comparing short outputs exactly. Values must keep their kind as well as their amount.
 * Strings or keys with broken UTF-8 must yield an empty optional instead of text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "engine/storage/json_reader.h"
#include "engine/storage/json_writer.h"

namespace {

using Json = nlohmann::json;

// Reads back, through nlohmann's own parser, as the very same value of the same kinds.
void expectRoundTrip(const Json& value) {
    auto text = engine::writeJson(value);
    ASSERT_TRUE(text.has_value());
    Json back = Json::parse(*text, nullptr, false);
    ASSERT_FALSE(back.is_discarded()) << *text;
    // -0.0 equals 0.0, so this check alone would miss a lost sign; the dump comparison below
    // catches it.
    EXPECT_EQ(back, value) << *text;
    EXPECT_EQ(back.dump(), value.dump()) << *text;  // dump shows the kinds: 2 against 2.0
}

TEST(JsonWriter, WritesEveryKindSoItReadsBackUnchanged) {
    const Json cases[] = {
        nullptr,
        true,
        false,
        0,
        -1,
        std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::uint64_t>::max(),
        0.0,
        -0.0,
        2.0,
        0.68,
        1e300,
        5e-324,
        123456789.125,
        "",
        "plain",
        "q\"b\\s/\b\f\n\r\t\x01\x1f",
        "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
        Json::array(),
        Json::object(),
        {{"b", 1}, {"a", {1.5, "x", nullptr}}, {"c", Json::object()}},
    };
    for (const Json& c : cases) expectRoundTrip(c);
}

TEST(JsonWriter, KeepsFloatsFloatingAndWritesNonFiniteAsNull) {
    EXPECT_EQ(*engine::writeJson(Json(2.0)), "2.0");
    EXPECT_EQ(*engine::writeJson(Json(1e21)), "1e+21");
    // JSON has no spelling for NaN or infinity. Both turn into null, so they could not pass the
    // round-trip check above.
    EXPECT_EQ(*engine::writeJson(Json(std::nan(""))), "null");
    EXPECT_EQ(*engine::writeJson(Json(std::numeric_limits<double>::infinity())), "null");
    EXPECT_EQ(*engine::writeJson(Json({{"b", 1}, {"a", 2}})), "{\"a\":2,\"b\":1}");
}

TEST(JsonWriter, RefusesTextThatIsNotUtf8) {
    for (const char* bad : {"\xff", "\xc3", "a\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82"}) {
        EXPECT_FALSE(engine::writeJson(Json(bad)).has_value()) << bad;
        // Keys are written as strings too, so the same broken bytes are tried in both places.
        EXPECT_FALSE(engine::writeJson(Json({{bad, 1}})).has_value()) << bad;
    }
}

TEST(JsonWriter, RandomTablesSurviveOurWriterAndReader) {
    std::mt19937_64 rng(7);
    for (int n = 0; n < 300; ++n) {
        Json table = Json::array();
        for (int i = static_cast<int>(rng() % 20); i > 0; --i) {
            // The second colour is -0.0 whenever its draw is 0. Shifting by 2 keeps the draw for
            // neg below 2^62, so the cast and the negation cannot overflow.
            table.push_back(
                {{"id", static_cast<int>(rng() % 100)},
                 {"colour",
                  {static_cast<double>(rng() % 1000) / 999.0, -static_cast<double>(rng() % 7), 1.0}},
                 {"name", std::string(rng() % 5, 'x') + "\xc3\xa9\n"},
                 {"big", rng()},
                 {"neg", -static_cast<std::int64_t>(rng() >> 2)}});
        }
        auto text = engine::writeJson(table);
        ASSERT_TRUE(text.has_value());
        auto back = engine::readJson(*text, 64);
        ASSERT_TRUE(back.has_value());
        // Dumps hide whether an integer is stored signed or unsigned, which reading back can
        // change, but they still tell 1.0 from 1 and -0.0 from 0.0.
        EXPECT_EQ(back->dump(), table.dump());
    }
}

}  // namespace

/*
 * Checks engine::readJson against nlohmann's own parser: both read the same text under the same
 * depth limit, and they must agree on whether it is valid and, if so, on every value and its kind.
 * The comparison goes through expectAgrees, which is fed a table of edge cases and then random
 * documents. Nesting past the limit is also tested directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "engine/storage/json_reader.h"

namespace {

using Json = nlohmann::json;

// Deepest nesting of arrays and objects in `text`, ignoring brackets inside strings; stops
// counting and returns limit + 1 as soon as the limit is passed. nlohmann's parser has no depth
// limit of its own, so the reference checks the depth first.
int jsonNestingDepth(std::string_view text, int limit) {
    // depth is the current level and deepest the highest one reached. For [[],{},[{}]] depth goes
    // up and down several times and deepest ends at 3.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // Must come before the quote test, so that an escaped quote does not end the string
            // and the second of two backslashes does not escape what follows.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) deepest = depth;
                // Leaves at the first bracket too many, so a very long run of brackets is not
                // scanned to its end.
                if (deepest > limit) return limit + 1;
                break;
            case ']':
            case '}':
                // Unbalanced closers are the parser's business; never go below the top level.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

// What nlohmann's own parser makes of the text, under the same depth limit.
std::optional<Json> reference(const std::string& text, int maxDepth) {
    if (jsonNestingDepth(text, maxDepth) > maxDepth) return std::nullopt;
    // With exceptions off, malformed text yields a discarded value instead of a throw; the next
    // line turns that into an empty optional.
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// Equal values of the same kinds all the way down (5 unsigned and 5 signed compare equal).
void expectSame(const Json& a, const Json& b, const std::string& where) {
    // The kinds are compared first because nlohmann's == treats numbers of different kinds as
    // equal. A failed ASSERT leaves only this call, so the callers go on with their other members.
    ASSERT_EQ(a.type(), b.type()) << where;
    if (a.is_object()) {
        // Equal sizes, together with every key of a being found in b, mean that the two key sets
        // are the same.
        ASSERT_EQ(a.size(), b.size()) << where;
        for (auto it = a.begin(); it != a.end(); ++it) {
            ASSERT_TRUE(b.contains(it.key())) << where << "." << it.key();
            expectSame(it.value(), b.at(it.key()), where + "." + it.key());
        }
    } else if (a.is_array()) {
        ASSERT_EQ(a.size(), b.size()) << where;
        for (std::size_t i = 0; i < a.size(); ++i)
            expectSame(a[i], b[i], where + "[" + std::to_string(i) + "]");
    } else {
        // For doubles this is plain ==, so -0.0 and 0.0 pass as equal.
        ASSERT_EQ(a, b) << where;
    }
}

void expectAgrees(const std::string& text, int maxDepth = 64) {
    SCOPED_TRACE(text.size() < 120 ? text : text.substr(0, 120) + "...");
    auto ours = engine::readJson(text, maxDepth);
    auto theirs = reference(text, maxDepth);
    // Stops here when only one side accepted the text, so *theirs below is never read while empty.
    ASSERT_EQ(ours.has_value(), theirs.has_value());
    if (ours) expectSame(*ours, *theirs, "$");
}

TEST(JsonReader, AgreesWithTheReferenceParserOnEdgeCases) {
    const char* cases[] = {
        // well formed
        "{}",
        "[]",
        " [ 1 , 2 ] ",
        "0",
        "-0",
        "-0.0",
        "1e2",
        "1E+2",
        "1e-2",
        "-12.5e-3",
        "true",
        "false",
        "null",
        "\"\"",
        "\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"",
        "\"\\u0041\\u00e9\\u4e2d\"",
        "\"\\ud83d\\ude00\"",
        "\"\\u0000\"",
        "\"caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80\"",
        "{\"a\":1,\"a\":2}",
        "\xEF\xBB\xBF[1]",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "1e-400",
        "123456789012345678901234567890",
        "[[],{},[{}]]",
        "{\"k\":[true,false,null,\"s\",1.5]}",
        // malformed
        "",
        " ",
        "[",
        "]",
        "{",
        "[1,]",
        "{\"a\":1,}",
        "{a:1}",
        "[01]",
        "[1.]",
        "[.5]",
        "[+1]",
        "[1e]",
        "[1e+]",
        "-",
        "[-]",
        "tru",
        "nul",
        "[true false]",
        "\"abc",
        "\"\\x\"",
        "\"\\u12\"",
        "\"\\ud83d\"",
        "\"\\ude00\"",
        "\"\\ud83d\\u0041\"",
        "\"tab\there\"",
        "\"\xc3\"",
        "\"\xc0\xaf\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xff\"",
        "1e400",
        "-1e400",
        "[1] [2]",
        "{} x",
        "\x01",
        "[NaN]",
        "[Infinity]",
    };
    for (const char* c : cases) expectAgrees(c);
}

TEST(JsonReader, RefusesNestingPastTheLimitAndAcceptsItAtTheLimit) {
    const std::string atLimit = std::string(64, '[') + std::string(64, ']');
    // Balanced like the one above, so its depth of 65 is the only reason to refuse it.
    const std::string pastLimit = std::string(65, '[') + std::string(65, ']');
    EXPECT_TRUE(engine::readJson(atLimit, 64).has_value());
    EXPECT_FALSE(engine::readJson(pastLimit, 64).has_value());
    std::string deepObjects;
    // Objects must count towards the limit just as arrays do. The result is valid JSON with 65
    // levels around a single 1.
    for (int i = 0; i < 65; ++i) deepObjects += "{\"k\":";
    deepObjects += "1" + std::string(65, '}');
    EXPECT_FALSE(engine::readJson(deepObjects, 64).has_value());
    // Far deeper than any stack would take, refused without recursing that far.
    EXPECT_FALSE(engine::readJson(std::string(1'000'000, '['), 64).has_value());
}

// Random documents, written by nlohmann in both its escaping styles, read back alike.
Json randomValue(std::mt19937_64& rng, int depth) {
    // Gives a number from 0 to n - 1; n must be above zero.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); };
    // Past depth 4 only the scalar cases 0 to 5 can be drawn, so containers nest at most five
    // deep, far below the limit of 64.
    switch (depth > 4 ? pick(6) : pick(8)) {
        case 0:
            return nullptr;
        case 1:
            return pick(2) == 0;
        case 2:
            // The random shift spreads the sizes, from full 64-bit values down to 0 or -1, and
            // keeps the sign.
            return static_cast<std::int64_t>(rng()) >> pick(64);
        case 3:
            // Dropping 11 bits leaves 53, which a double holds exactly. The divisor runs from 1 to
            // 100000, so it is never zero.
            return static_cast<double>(static_cast<std::int64_t>(rng() >> 11)) / (1 + pick(100000));
        case 4:
            return rng() >> pick(64);
        case 5: {
            std::string s;
            for (int i = pick(12); i > 0; --i) {
                // Every piece is a complete UTF-8 sequence, since dump() throws on broken ones.
                // The count passed to pick below must match the number of pieces.
                static const char* pieces[] = {
                    "a",  "Z",  " ",    "\"",       "\\",           "/",
                    "\n", "\t", "\x01", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80",
                    "9"};
                s += pieces[pick(13)];
            }
            return s;
        }
        case 6: {
            Json a = Json::array();
            for (int i = pick(6); i > 0; --i) a.push_back(randomValue(rng, depth + 1));
            return a;
        }
        default: {
            Json o = Json::object();
            // Only 20 different keys exist, so a repeated one overwrites its earlier value and the
            // object may end up smaller than the number drawn.
            for (int i = pick(6); i > 0; --i) o["k" + std::to_string(pick(20))] = randomValue(rng, depth + 1);
            return o;
        }
    }
}

TEST(JsonReader, ReadsRandomDocumentsAsTheReferenceParserDoes) {
    // A fixed seed, so a failing document comes up again on the next run.
    std::mt19937_64 rng(20261227);
    for (int i = 0; i < 400; ++i) {
        const Json doc = randomValue(rng, 0);
        expectAgrees(doc.dump());
        expectAgrees(doc.dump(2, ' ', /*ensure_ascii=*/true));
    }
}

}  // namespace

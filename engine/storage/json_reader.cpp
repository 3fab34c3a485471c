/*
 * Parses JSON text by recursive descent straight into nlohmann values. readJson starts a Reader,
 * whose document method calls value; value picks a parser by the first character, and object and
 * array call value again for their contents. All of them share the cursor p_, move it past what
 * they accept and return false at the first error, which ends the whole parse. The depth passed
 * down bounds the recursion.
 */
#include "engine/storage/json_reader.h"

#include "engine/storage/utf8.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

using Json = nlohmann::json;

// Holds pointers into the caller's text, not a copy, so the text must outlive the reader. p_ never
// passes end_; the methods compare the two before reading, or rely on a caller that has.
class Reader {
public:
    Reader(std::string_view text, int maxDepth)
        : p_(text.data()), end_(text.data() + text.size()), max_(maxDepth) {}

    // The whole text must be one value: in "{} x" the object parses, but the leftover x makes the
    // result false.
    bool document(Json& out) {
        // A byte-order mark is tolerated at the very start, as nlohmann does.
        if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[0]) == 0xEF &&
            static_cast<unsigned char>(p_[1]) == 0xBB && static_cast<unsigned char>(p_[2]) == 0xBF)
            p_ += 3;
        skipSpace();
        if (!value(out, 0)) return false;
        skipSpace();
        return p_ == end_;
    }

private:
    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // Checks only the word itself. For "truex" it succeeds and leaves the x, which the caller then
    // refuses as neither a separator nor the end.
    bool literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    // Expects the spaces before the value to be skipped already. depth counts the containers open
    // around it: with a maximum of 1, [1] parses at depth 1, while the inner bracket of [[1]]
    // would be depth 2 and fails.
    bool value(Json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return object(out, depth + 1);
            case '[':
                return array(out, depth + 1);
            case '"': {
                std::string s;
                if (!string(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                out = true;
                return literal("true");
            case 'f':
                out = false;
                return literal("false");
            case 'n':
                out = nullptr;
                return literal("null");
            // Anything else is tried as a number, which refuses it unless a digit follows the
            // optional minus.
            default:
                return number(out);
        }
    }

    bool object(Json& out, int depth) {
        if (depth > max_) return false;
        ++p_;  // {
        out = Json::object();
        skipSpace();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        std::string key;
        // After a comma the loop demands another quoted key, so {"a":1,} fails at the brace. Only
        // the check above lets an empty object through.
        for (;;) {
            skipSpace();
            if (p_ == end_ || *p_ != '"') return false;
            // string() appends to what it is given, so without this the second key would begin
            // with the first.
            key.clear();
            if (!string(key)) return false;
            skipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            skipSpace();
            // A repeated key keeps its last value.
            if (!value(out[key], depth)) return false;
            skipSpace();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != '}') return false;
            ++p_;
            return true;
        }
    }

    bool array(Json& out, int depth) {
        if (depth > max_) return false;
        ++p_;  // [
        out = Json::array();
        skipSpace();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            skipSpace();
            // A null is pushed first and the element is parsed in place, saving a move of a
            // finished subtree. In [1,] the value after the comma starts with ], which number
            // refuses.
            out.push_back(Json());
            if (!value(out.back(), depth)) return false;
            skipSpace();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != ']') return false;
            ++p_;
            return true;
        }
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Reads four hex digits, most significant first: 0041 gives 0x41. The cursor moves only once
    // all four have proved valid.
    bool hex4(unsigned& code) {
        if (end_ - p_ < 4) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            int d = hexDigit(p_[i]);
            if (d < 0) return false;
            code = code * 16 + static_cast<unsigned>(d);
        }
        p_ += 4;
        return true;
    }

    // The first byte carries the length mark and the top bits, each later byte six more bits:
    // 0x20AC becomes E2 82 AC. Surrogates never get here, and a combined pair is at most 0x10FFFF,
    // so four bytes are enough.
    static void appendUtf8(std::string& s, unsigned code) {
        if (code < 0x80) {
            s.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            s.push_back(static_cast<char>(0xC0 | (code >> 6)));
            s.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            s.push_back(static_cast<char>(0xE0 | (code >> 12)));
            s.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xF0 | (code >> 18)));
            s.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }

    // One UTF-8 sequence starting at p_ (not ASCII).
    bool utf8Sequence(std::string& s) {
        const std::size_t n = utf8SequenceLength(p_, end_);
        if (n == 0) return false;
        s.append(p_, n);
        p_ += n;
        return true;
    }

    // Starts on the opening quote and ends just past the closing one. Each pass copies a run of
    // plain ASCII, then handles the one character that stopped it: a quote, a backslash, a
    // multi-byte sequence or a control character.
    bool string(std::string& s) {
        ++p_;  // opening quote
        for (;;) {
            // Copy the plain run in one go: most save-file strings have no escapes.
            const char* run = p_;
            while (p_ < end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
                   static_cast<unsigned char>(*p_) < 0x80)
                ++p_;
            s.append(run, static_cast<std::size_t>(p_ - run));
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // Raw control characters are refused; a line break inside a string has to be written
            // as \n.
            if (c < 0x20) return false;
            if (c >= 0x80) {
                if (!utf8Sequence(s)) return false;
                continue;
            }
            // A backslash escape.
            ++p_;
            if (p_ == end_) return false;
            const char e = *p_++;
            switch (e) {
                case '"':
                    s.push_back('"');
                    break;
                case '\\':
                    s.push_back('\\');
                    break;
                case '/':
                    s.push_back('/');
                    break;
                case 'b':
                    s.push_back('\b');
                    break;
                case 'f':
                    s.push_back('\f');
                    break;
                case 'n':
                    s.push_back('\n');
                    break;
                case 'r':
                    s.push_back('\r');
                    break;
                case 't':
                    s.push_back('\t');
                    break;
                case 'u': {
                    unsigned code;
                    if (!hex4(code)) return false;
                    if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a lone low surrogate
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        unsigned low;
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                        p_ += 2;
                        if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    appendUtf8(s, code);
                    break;
                }
                default:
                    return false;
            }
        }
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Walks the JSON grammar first and converts afterwards, because from_chars alone would accept
    // forms such as 01. Here a leading 0 ends the integer part, so the 1 is left over and the
    // caller refuses it.
    bool number(Json& out) {
        const char* start = p_;
        bool negative = false, integral = true;
        if (*p_ == '-') {
            negative = true;
            ++p_;
        }
        if (p_ == end_ || !isDigit(*p_)) return false;
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ < end_ && isDigit(*p_)) ++p_;
        }
        if (p_ < end_ && *p_ == '.') {
            integral = false;
            ++p_;
            if (p_ == end_ || !isDigit(*p_)) return false;
            while (p_ < end_ && isDigit(*p_)) ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            integral = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !isDigit(*p_)) return false;
            while (p_ < end_ && isDigit(*p_)) ++p_;
        }
        // A number without fraction or exponent stays an exact integer, signed when it has a minus
        // and unsigned otherwise. 18446744073709551615 still fits; one more falls through to the
        // double below.
        if (integral) {
            if (negative) {
                std::int64_t v;
                auto r = std::from_chars(start, p_, v);
                if (r.ec == std::errc() && r.ptr == p_) {
                    out = v;
                    return true;
                }
            } else {
                std::uint64_t v;
                auto r = std::from_chars(start, p_, v);
                if (r.ec == std::errc() && r.ptr == p_) {
                    out = v;
                    return true;
                }
            }
            // Too large for 64 bits: read it as floating point, as nlohmann does.
        }
        double d;
        auto r = std::from_chars(start, p_, d);
        // from_chars reports overflow and underflow alike and leaves d unset, so strtod tells them
        // apart: 1e400 becomes infinity and is refused, 1e-400 becomes zero or a tiny value and is
        // kept. The copy supplies the terminating null that strtod needs.
        if (r.ec == std::errc::result_out_of_range) {
            // Underflow reads as the nearest tiny value; overflow is refused below.
            d = std::strtod(std::string(start, p_).c_str(), nullptr);
        } else if (r.ec != std::errc() || r.ptr != p_) {
            return false;
        }
        if (!std::isfinite(d)) return false;
        out = d;
        return true;
    }

    const char* p_;
    const char* end_;
    int max_;
};

}  // namespace

// All or nothing: on failure the partly filled value is dropped, so a caller never sees half a
// document.
std::optional<nlohmann::json> readJson(std::string_view text, int maxDepth) {
    Json value;
    Reader reader(text, maxDepth);
    if (!reader.document(value)) return std::nullopt;
    return value;
}

}  // namespace engine

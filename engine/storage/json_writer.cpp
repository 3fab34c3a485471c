/*
 * Turns a JSON value into text in one recursive walk that appends to a single string. writeJson
 * starts the walk, write picks the form by the value's type, and writeString and writeDouble
 * handle the forms that need care. A false result passes straight up through the enclosing arrays
 * and objects, and writeJson then drops the partial text, so a caller gets a whole document or
 * nothing.
 */
#include "engine/storage/json_writer.h"

#include "engine/storage/utf8.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

using Json = nlohmann::json;

bool writeString(const std::string& s, std::string& out) {
    out.push_back('"');
    std::size_t i = 0;
    while (i < s.size()) {
        // Copy the plain run in one go.
        std::size_t run = i;
        // Stops at control characters, quotes, backslashes and bytes from 0x80 up. For a, b,
        // newline, c the first pass appends ab, the newline is escaped below, and the next pass
        // starts at c.
        while (run < s.size()) {
            const auto c = static_cast<unsigned char>(s[run]);
            if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
            ++run;
        }
        out.append(s, i, run - i);
        i = run;
        if (i == s.size()) break;
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // A sequence cut off by the end of the string also gives 0, so nothing past the end is
            // read or copied.
            const std::size_t n = utf8SequenceLength(s.data() + i, s.data() + s.size());
            if (n == 0) return false;
            out.append(s, i, n);
            i += n;
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 0xF]);
            }
        }
        ++i;
    }
    out.push_back('"');
    return true;
}

void writeDouble(double d, std::string& out) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // The shortest text that reads back as the same double takes at most 24 characters, as in
    // -2.2250738585072014e-308, so the conversion can't run out of room.
    char buffer[32];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, d);
    const std::size_t n = static_cast<std::size_t>(r.ptr - buffer);
    out.append(buffer, n);
    // The shortest form of 2.0 is "2", which would read back as a whole number.
    if (std::memchr(buffer, '.', n) == nullptr && std::memchr(buffer, 'e', n) == nullptr) out += ".0";
}

bool write(const Json& v, std::string& out) {
    // The longest 64-bit integers take 20 characters: -9223372036854775808 with its sign,
    // 18446744073709551615 without one.
    char buffer[24];
    switch (v.type()) {
        case Json::value_t::null:
            out += "null";
            return true;
        case Json::value_t::boolean:
            out += v.get<bool>() ? "true" : "false";
            return true;
        case Json::value_t::number_integer: {
            auto r = std::to_chars(buffer, buffer + sizeof buffer, v.get<std::int64_t>());
            out.append(buffer, static_cast<std::size_t>(r.ptr - buffer));
            return true;
        }
        case Json::value_t::number_unsigned: {
            auto r = std::to_chars(buffer, buffer + sizeof buffer, v.get<std::uint64_t>());
            out.append(buffer, static_cast<std::size_t>(r.ptr - buffer));
            return true;
        }
        case Json::value_t::number_float:
            writeDouble(v.get<double>(), out);
            return true;
        case Json::value_t::string:
            return writeString(v.get_ref<const std::string&>(), out);
        case Json::value_t::array: {
            out.push_back('[');
            bool first = true;
            for (const Json& item : v) {
                if (!first) out.push_back(',');
                first = false;
                if (!write(item, out)) return false;
            }
            out.push_back(']');
            return true;
        }
        case Json::value_t::object: {
            out.push_back('{');
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out.push_back(',');
                first = false;
                if (!writeString(it.key(), out)) return false;
                out.push_back(':');
                if (!write(it.value(), out)) return false;
            }
            out.push_back('}');
            return true;
        }
        // JSON text has no form for these, so one anywhere in the tree makes writeJson return
        // nothing.
        case Json::value_t::binary:
        case Json::value_t::discarded:
            return false;
    }
    return false;
}

}  // namespace

std::optional<std::string> writeJson(const nlohmann::json& value) {
    std::string out;
    out.reserve(4096);
    if (!write(value, out)) return std::nullopt;
    return out;
}

}  // namespace engine

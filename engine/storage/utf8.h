#pragma once
// UTF-8 as JSON text must carry it: no overlong forms, no surrogates, nothing past U+10FFFF.

#include <cstddef>

namespace engine {

// Length (2 to 4) of the valid multi-byte sequence at p, or 0 when it is not one.
inline std::size_t utf8SequenceLength(const char* p, const char* end) {
    const auto b0 = static_cast<unsigned char>(*p);
    std::size_t extra;
    unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(end - p) <= extra) return 0;
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        if (i == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return 0;
    }
    return extra + 1;
}

}  // namespace engine

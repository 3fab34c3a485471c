#pragma once
// A pixel drawn over clear, as it shows once its mask is applied (or with no mask): what a
// mask layer and a masked kept image both compose their pixels with.

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace engine {

// A pixel of a layer drawn over clear (its colour multiplied by its alpha) under a mask drawn
// likewise, whose brightness is its coverage: the pixel with plain colour, as it shows. Worked
// out in floats once for every alpha and coverage into tables, so a masked list gliding costs
// lookups rather than a division and four roundings a pixel.
struct MaskTables {
    std::uint8_t unmul[256][256];          // [alpha][channel]: the channel divided by the alpha
    std::uint8_t alpha[256][3 * 255 + 1];  // [alpha][mask's channel sum]: the alpha shown
    MaskTables() {
        // lround for what is never negative: a half added in double, where the sum is exact,
        // then truncated. Twice as quick, and the first masked frame may wait for it.
        auto round = [](float x) { return static_cast<Uint32>(static_cast<double>(x) + 0.5); };
        for (Uint32 ca = 0; ca < 256; ++ca) {
            const float a = ca / 255.0f;
            for (Uint32 v = 0; v < 256; ++v)
                unmul[ca][v] = ca == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, round(v / a)));
            for (Uint32 sum = 0; sum <= 3 * 255; ++sum) {
                const float coverage = sum / (3.0f * 255.0f);
                alpha[ca][sum] = static_cast<std::uint8_t>(round(a * coverage * 255));
            }
        }
    }
};

inline const MaskTables& maskTables() {
    static const MaskTables tables;
    return tables;
}

inline Uint32 maskedPixel(const MaskTables& t, Uint32 c, Uint32 m) {
    // Opaque under opaque white, most of a list: as it is, which the tables give too.
    if (c >= 0xFF000000u && m == 0xFFFFFFFFu) return c;
    const Uint32 sum = ((m >> 16) & 255) + ((m >> 8) & 255) + (m & 255), ca = c >> 24;
    if (ca == 0 || sum == 0) return 0;
    const std::uint8_t* unmul = t.unmul[ca];
    return (Uint32{t.alpha[ca][sum]} << 24) | (Uint32{unmul[(c >> 16) & 255]} << 16) |
           (Uint32{unmul[(c >> 8) & 255]} << 8) | unmul[c & 255];
}

// The same pixel with no mask over it.
inline Uint32 unmultiplied(Uint32 c) {
    const Uint32 a = c >> 24;
    if (a == 0) return 0;
    if (a == 255) return c;
    auto unmul = [a](Uint32 v) { return std::min(255u, (v * 255 + a / 2) / a); };
    return (a << 24) | (unmul((c >> 16) & 255) << 16) | (unmul((c >> 8) & 255) << 8) | unmul(c & 255);
}

}  // namespace engine

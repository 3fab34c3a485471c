#pragma once
// Our font runs wider than some of the game's lines were set for, and a line cut off at a
// screen or panel edge reads worse than a smaller one: a line that would overrun its room is
// made to fit, and one that fits is left as it is.

#include "engine/display/text.h"

namespace velmora {

enum class FitBy {
    Narrowing,  // squeezed sideways only, keeping its height (one-line read-outs)
    Scaling,    // scaled down evenly (headings and panel lines)
    FontSize,   // drawn at a smaller size, in half steps (paragraph-like lines)
};

inline void fitText(engine::Text& text, float room, FitBy how) {
    constexpr float kSmallestSize = 6;
    const float w = text.width();
    switch (how) {
        case FitBy::Narrowing:
            text.xScale = w > room && room > 0 ? room / w : 1;
            break;
        case FitBy::Scaling:
            text.xScale = text.yScale = w > room && room > 0 ? room / w : 1;
            break;
        case FitBy::FontSize:
            while (text.width() > room && text.size() > kSmallestSize) text.setFontSize(text.size() - 0.5f);
            break;
    }
}

}  // namespace velmora

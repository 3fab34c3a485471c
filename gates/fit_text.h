#pragma once
// Shrinks a line of text until it fits a width: our font runs wider than the lines of the gate
// screens were set for, and a line cut off at the screen's edge reads worse than a smaller one.

#include "engine/display/text.h"

namespace gates {

inline constexpr float kSmallestFittedSize = 6;

inline void fitTextWidth(engine::Text& text, float maxWidth) {
    while (text.width() > maxWidth && text.size() > kSmallestFittedSize) text.setFontSize(text.size() - 0.5f);
}

}  // namespace gates

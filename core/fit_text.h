#pragma once
// Our font runs wider than some of the game's lines were set for, and a line cut off at a
// screen or panel edge reads worse than a smaller one: a line that would overrun its room is
// made to fit, and one that fits is left as it is. The lines of one block (a panel's message,
// the credits) are fitted together, so one panel never mixes sizes.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/display/text.h"

namespace velmora {

enum class FitBy {
    Narrowing,  // squeezed sideways only, keeping its height (one-line read-outs)
    Scaling,    // scaled down evenly (headings and panel lines)
    FontSize,   // drawn at a smaller size, in half steps (paragraph-like lines)
    // Squeezed sideways, but never below kMostNarrowed of its width alone; a line longer still
    // is made smaller as well, so it stays a readable word (team names in tables).
    NarrowingThenScaling,
};

inline constexpr float kMostNarrowed = 0.8f;

inline constexpr float kSmallestFitSize = 6;

// The size, from `size` down in half steps, at which a text of that font and size first fits.
inline float fittedFontSize(engine::Text& probe, float size, float room) {
    probe.setFontSize(size);
    while (probe.width() > room && probe.size() > kSmallestFitSize) probe.setFontSize(probe.size() - 0.5f);
    return probe.size();
}

inline void fitText(engine::Text& text, float room, FitBy how) {
    const float w = text.width();
    switch (how) {
        case FitBy::Narrowing:
            text.xScale = w > room && room > 0 ? room / w : 1;
            break;
        case FitBy::Scaling:
            text.xScale = text.yScale = w > room && room > 0 ? room / w : 1;
            break;
        case FitBy::FontSize:
            fittedFontSize(text, text.size(), room);
            break;
        case FitBy::NarrowingThenScaling:
            text.xScale = w > room && room > 0 ? room / w : 1;
            text.yScale = std::min(1.0f, text.xScale / kMostNarrowed);
            break;
    }
}

// Fits a block's lines, all set at one size, to one common size: the largest that lets every
// line fit its room. Narrowing is not a block form (it changes a line's shape, not its size).
inline void fitBlock(const std::vector<engine::Text*>& lines, float room, FitBy how) {
    if (lines.empty()) return;
    if (how == FitBy::FontSize) {
        float size = lines.front()->size();
        for (engine::Text* line : lines)
            if (!line->text().empty()) size = std::min(size, fittedFontSize(*line, line->size(), room));
        for (engine::Text* line : lines) line->setFontSize(size);
        return;
    }
    float scale = 1;
    for (engine::Text* line : lines) {
        const float w = line->width();
        if (w > room && room > 0) scale = std::min(scale, room / w);
    }
    for (engine::Text* line : lines) line->xScale = line->yScale = scale;
}

// The common size at which every text of a set that one line may show fits `room`, so the line
// keeps one size whichever it shows.
inline float blockFontSize(const std::vector<std::string>& texts, const std::string& font, float size,
                           float room) {
    engine::Text probe("", font, size);
    float common = size;
    for (const std::string& text : texts) {
        probe.setText(text);
        common = std::min(common, fittedFontSize(probe, size, room));
    }
    return common;
}

}  // namespace velmora

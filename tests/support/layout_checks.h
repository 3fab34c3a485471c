#pragma once
// Layout checks on what is drawn: the pieces of a line from left to right, each clear of the
// next, boxes that must not meet, and the team names that are drawn widest.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace testing_support {

// Between a text and anything beside it on its line.
inline constexpr float kTextClearance = 3;

// One drawn piece of a line, in content units.
struct Piece {
    std::string what;
    engine::Bounds box;
    bool text = false;
};

inline Piece piece(std::string what, const engine::DisplayObject& o) {
    return {std::move(what), o.contentBounds(), dynamic_cast<const engine::Text*>(&o) != nullptr};
}

// A framed flag: its box with the outline drawn round it.
inline Piece framePiece(std::string what, const engine::Rect& frame) {
    engine::Bounds b = frame.contentBounds();
    const float out = frame.strokeWidth / 2;
    return {std::move(what), {b.xMin - out, b.yMin - out, b.xMax + out, b.yMax + out}, false};
}

// Each piece ends left of where the next begins: by kTextClearance when either is a text, else
// without overlapping.
inline void expectLeftToRight(const std::vector<Piece>& line, const std::string& where) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Piece &a = line[i], &b = line[i + 1];
        const float gap = a.text || b.text ? kTextClearance : 0;
        EXPECT_LE(a.box.xMax + gap, b.box.xMin) << where << ": " << a.what << " (to " << a.box.xMax
                                                << ") runs into " << b.what << " (from " << b.box.xMin << ")";
    }
}

// The glyphs of a line of digits and capitals: its line box less the font's room above the
// capitals and below the baseline, a unit at least at every size a chart uses.
inline engine::Bounds inked(const engine::Text& t) {
    engine::Bounds b = t.contentBounds();
    b.yMin += 1;
    b.yMax -= 1;
    return b;
}

inline bool overlaps(const engine::Bounds& a, const engine::Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// The distance between two boxes (0 when they meet).
inline float distance(const engine::Bounds& a, const engine::Bounds& b) {
    const float dx = std::max({0.0f, a.xMin - b.xMax, b.xMin - a.xMax});
    const float dy = std::max({0.0f, a.yMin - b.yMax, b.yMin - a.yMax});
    return std::max(dx, dy);
}

// The n teams among `ids` whose name (`shortName2`, or `shortName`) is drawn widest in the font
// and size, widest first.
inline std::vector<int> widestNames(const velmora::Globals& g, std::vector<int> ids, std::size_t n,
                                    float size, bool threeLetters = false) {
    engine::Text probe("", g.myFont2, size);
    auto width = [&](int id) {
        const velmora::teamRecord& t = g.globalTeamsData.at(id);
        probe.setText(threeLetters ? t.shortName : t.shortName2);
        return probe.width();
    };
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return width(a) > width(b); });
    ids.resize(std::min(n, ids.size()));
    return ids;
}

// The teams a line-up can hold: the main pool and the guest teams.
inline std::vector<int> offeredTeams() {
    std::vector<int> ids;
    for (int id = 1; id <= 72; ++id) ids.push_back(id);
    return ids;
}

}  // namespace testing_support

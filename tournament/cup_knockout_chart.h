#pragma once
// `knockoutChart`: the whole knockout stage as one bracket of 62 team slots, the final in the
// middle, each round's first half above it and its second half below, mirrored. Slot numbers
// follow the match IDs: match m (49..79) has its home side in slot 2(m - 49) + 1 and its away
// side in the next. The layout is the same for every format, so the final always stands at one
// place; the rounds a format never plays are hidden.

#include <array>
#include <memory>
#include <vector>

#include "core/globals.h"
#include "engine/display/line.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "tournament/cup_pools.h"

namespace velmora {

inline constexpr int kChartSlots = 62;

// Where a slot stands, relative to the final's row (y 0) and the chart's centre line (x 0).
struct ChartSlot {
    int matchID = 0;
    int side = 1;       // 1 home, 2 away
    int round = 1;      // knockout flag set: 1 round of 32 .. 5 final
    bool upper = true;  // the first half of a round, above the final; the final counts as upper
    float x = 0, y = 0, boxWidth = 0, boxHeight = 0;
};
ChartSlot chartSlot(int slot);
// The slot of a match's side.
inline int chartSlotOf(int matchID, int side) {
    return 2 * (matchID - 49) + side;
}
// The format's first knockout match: 77, 73, 65 or 49.
int firstKnockoutMatch(int teams, bool groupStage);
// `KOChartBackground`'s height: 106, 170, 220 or 270 by the first knockout match.
float chartBackgroundHeight(int firstKnockoutMatchID);

class KnockoutChart : public engine::Group {
public:
    static constexpr float kWidth = 308;

    // `buildKnockoutChart` for the format in the globals.
    explicit KnockoutChart(const Globals& g);
    // `refreshKnockoutChart`: names, flags (from the pools), scores and shoot-out marks from
    // the match records of the shown rounds.
    void refresh(CupPools& pools);

    int firstMatch() const { return first_; }
    bool slotShown(int slot) const;
    engine::RoundedRect& background() { return *background_; }
    engine::Rect& box(int slot) { return *slot_(slot).box; }
    engine::Text& question(int slot) { return *slot_(slot).question; }
    engine::Text& name(int slot) { return *slot_(slot).name; }
    engine::Text& score(int slot) { return *slot_(slot).score; }
    engine::Text& pen(int slot) { return *slot_(slot).pen; }
    engine::Text& colon(int matchID) { return *colons_[static_cast<std::size_t>(matchID - 49)]; }
    // The bracket and stem of the pair holding the slot (none for the final's slots).
    engine::Line* bracket(int slot);
    engine::Line* stem(int slot);
    // The content point of a slot's box centre.
    engine::Vec2 boxPoint(int slot) const;
    // Where the cup winner's trophy stands beside the final: outside the home or away slot.
    engine::Vec2 trophyPoint(int side) const;

private:
    struct Slot {
        engine::RectRef box;
        engine::TextRef question, name, score, pen;
    };
    Slot& slot_(int s) { return slots_[static_cast<std::size_t>(s - 1)]; }
    const Slot& slot_(int s) const { return slots_[static_cast<std::size_t>(s - 1)]; }
    // Puts a slot's "P" beside its team and fits its score between the flags, the colon and the
    // "P"; again whenever its box or score changes.
    void layOutSlot(int s);

    const Globals& g_;
    int first_;
    engine::RoundedRectRef frame_, background_;
    std::array<Slot, kChartSlots> slots_;
    std::array<engine::TextRef, 31> colons_;
    std::array<engine::LineRef, 30> brackets_, stems_;  // by pair: match 49..78
};

}  // namespace velmora

#pragma once
// MATCH STATISTICS: the panel shown at the end of regular and extra time, comparing the two
// sides in six rows.

#include <array>
#include <memory>
#include <vector>

#include "core/globals.h"
#include "engine/display/text.h"
#include "match/statistics.h"

namespace velmora {

class StatisticsBlock : public engine::Group {
public:
    StatisticsBlock(const Globals& g, const teamRecord& home, const teamRecord& away, bool grass);
    void refreshStatisticsBlock(const std::vector<StatisticsRow>& rows);
    // Row 0..5: home value, label, away value.
    const engine::Text& cell(int row, int column) const { return *cells_[row][column]; }

private:
    std::array<std::array<engine::TextRef, 3>, 6> cells_;
};

}  // namespace velmora

#pragma once
// The cup's group tables: two on a page, each a heading with the column titles and four rows
// (place, short name, flag, the eight counters, a change arrow, a computer or player icon) on a
// striped panel. A table draws the group it is given from the group order and the counters;
// the flags and icons come from the cup screen's pools.

#include <array>
#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "tournament/change_arrows.h"
#include "tournament/cup_pools.h"
#include "tournament/striped_panel.h"

namespace velmora {

inline constexpr const char* kSystemFont = "DejaVuSans.ttf";  // row numbers of tables and lists

// "GROUP A" .. "GROUP H" for groups 1..8.
std::string groupHeading(int group);
// "Groups A–B" .. "Groups G–H" for pages 0..3.
std::string groupPageTitle(int page);
// The goal difference as a table shows it: "+3", "  0", "-2".
std::string gdText(int gd);
// The table that draws group g: 0 the upper (odd g), 1 the lower.
inline int groupTableOf(int group) {
    return group % 2 == 1 ? 0 : 1;
}
// The groups page (0-based) that holds group g.
inline int groupPageOf(int group) {
    return (group + 1) / 2 - 1;
}

class GroupTable : public engine::Group {
public:
    static constexpr int kRows = 4;
    static constexpr float kRowHeight = 17, kWidth = 308;
    static constexpr int kColumns = 8;  // M W D L Gf Ga Gd P

    explicit GroupTable(const Globals& g);
    // `updateGroupText`: the heading.
    void updateGroupText(const std::string& text);
    // `refreshGroupTable`: group g's teams in its order, flags and icons (from `firstIcon`, four
    // in a row) placed on the rows, and the arrows after a matchday's end.
    void refresh(int group, CupPools& pools, int firstIcon);

    TablePanel& panel() { return *panel_; }
    engine::Text& heading() { return *heading_; }
    engine::Text& number(int row) { return *rows_[static_cast<std::size_t>(row - 1)].number; }
    engine::Text& name(int row) { return *rows_[static_cast<std::size_t>(row - 1)].name; }
    engine::Rect& frame(int row) { return *rows_[static_cast<std::size_t>(row - 1)].frame; }
    engine::Text& columnTitle(int column) { return *titles_[static_cast<std::size_t>(column)]; }
    engine::Text& counter(int row, int column) {
        return *rows_[static_cast<std::size_t>(row - 1)].counters[static_cast<std::size_t>(column)];
    }
    // The arrow image a row shows, or empty when none.
    std::string arrowShown(int row) const;
    const engine::Image* arrowImage(int row) const;
    int teamOnRow(int row) const { return rows_[static_cast<std::size_t>(row - 1)].team; }
    // The content point of a row's flag frame and icon place.
    engine::Vec2 flagPoint(int row) const;
    engine::Vec2 iconPoint(int row) const;

private:
    struct Row {
        engine::TextRef number, name;
        engine::RectRef frame;
        std::array<engine::TextRef, kColumns> counters;
        ChangeArrows arrows;
        int team = 0;
    };
    const Globals& g_;
    std::shared_ptr<TablePanel> panel_;
    engine::TextRef heading_;
    std::array<engine::TextRef, kColumns> titles_;
    std::array<Row, kRows> rows_;
};

}  // namespace velmora

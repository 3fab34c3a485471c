/*
 * Builds the texts, flag frames and arrows of a four-row table once, then refills them for
 * whichever group refresh is given. refresh goes from a place in the group's order to a team ID,
 * from there to the team's record, and writes name, counters and arrow into the row. Flags and
 * icons are not held by the rows: CupPools is asked to place them at points taken from the table's
 * position at that moment. Groups, rows and places count from 1, columns from 0.
 */
#include "tournament/cup_group_tables.h"

#include "core/fit_text.h"
#include "core/team_lookup.h"
#include "tournament/panel_text.h"
#include "tournament/standings.h"

namespace velmora {

namespace {

constexpr float kHalf = GroupTable::kWidth / 2;
constexpr float kFlagX = -52, kFlagW = 16, kFlagH = 11, kFrameMargin = 1;
// The name, fitted into what room it has, keeps 4 units clear of its flag's frame.
constexpr float kNumberX = -kHalf + 7, kNameX = -kHalf + 14;
// With a half width of 154 the name starts at -140 and has to end by -65, so the room is 75 units.
constexpr float kNameRoom = kFlagX - kFlagW / 2 - kFrameMargin - 4 - kNameX;
// Right edges of the counters, heading included, each column as wide as the widest value the
// rules give it (a group plays three matches; goals three digits, Gd a sign and three) and 6
// units from the next.
constexpr std::array<float, GroupTable::kColumns> kColumnRight = {-27, -10, 4, 17, 44, 71, 106, 120};
// The order here must match kColumnRight, kHighlighted and the values in counterOf; refresh also
// relies on Gd being index 6.
constexpr std::array<const char*, GroupTable::kColumns> kColumnTitles = {"M",  "W",  "D",  "L",
                                                                         "Gf", "Ga", "Gd", "P"};
// M, Gf, Ga and Gd share the highlight colour.
constexpr std::array<bool, GroupTable::kColumns> kHighlighted = {true, false, false, false,
                                                                 true, true,  true,  false};
constexpr float kArrowX = 130, kIconX = 146;
constexpr float kTextSize = 11, kNumberSize = 8, kHeadingSize = 12;

// The column is a 0-based index into the title order and is not checked, so callers keep it within
// 0..7.
int counterOf(const teamRecord& t, int column) {
    const int values[] = {t.M, t.W, t.D, t.L, t.Gf, t.Ga, t.Gd, t.P};
    return values[column];
}

}  // namespace

std::string groupHeading(int group) {
    return "GROUP " + std::string(1, static_cast<char>('A' + group - 1));
}

// Each page covers two letters: page 1 starts at 'A' + 2 and gives C and D.
std::string groupPageTitle(int page) {
    const char first = static_cast<char>('A' + 2 * page);
    return std::string("Groups ") + first + "\u2013" + static_cast<char>(first + 1);
}

std::string gdText(int gd) {
    if (gd > 0) return "+" + std::to_string(gd);
    if (gd == 0) return "  0";
    return std::to_string(gd);
}

GroupTable::GroupTable(const Globals& g) : g_(g) {
    panel_ = insert(createTablePanel(g, kRows, kRowHeight, kWidth));
    const engine::Color white{1, 1, 1, 1};
    heading_ = addPanelText(*this, g.myFont2, kHeadingSize, g.Colour16, kNameX, panel_->rowY(0), 0);
    heading_->setText("GROUP ");
    for (int c = 0; c < kColumns; ++c) {
        auto title = addPanelText(*this, g.myFont2, kTextSize,
                                  kHighlighted[static_cast<std::size_t>(c)] ? g.Colour15 : white,
                                  kColumnRight[static_cast<std::size_t>(c)], panel_->rowY(0), 1);
        title->setText(kColumnTitles[static_cast<std::size_t>(c)]);
        titles_[static_cast<std::size_t>(c)] = title;
    }
    for (int i = 1; i <= kRows; ++i) {
        Row& row = rows_[static_cast<std::size_t>(i - 1)];
        const float y = panel_->rowY(i);
        row.number = addPanelText(*this, kSystemFont, kNumberSize, white, kNumberX, y);
        row.number->setText(std::to_string(i));
        row.name = addPanelText(*this, g.myFont2, kTextSize, white, kNameX, y, 0);
        row.frame =
            insert(std::make_shared<engine::Rect>(kFlagW + 2 * kFrameMargin, kFlagH + 2 * kFrameMargin));
        row.frame->setFillColor(white);
        row.frame->x = kFlagX;
        row.frame->y = y;
        for (int c = 0; c < kColumns; ++c)
            row.counters[static_cast<std::size_t>(c)] = addPanelText(
                *this, g.myFont2, kTextSize, kHighlighted[static_cast<std::size_t>(c)] ? g.Colour15 : white,
                kColumnRight[static_cast<std::size_t>(c)], y, 1);
        row.arrows = addChangeArrows(*this, kArrowX, y);
    }
}

void GroupTable::updateGroupText(const std::string& text) {
    heading_->setText(text);
}

// The row's place is local to the table, while the pools are given content coordinates, hence the
// conversion.
engine::Vec2 GroupTable::flagPoint(int row) const {
    return localToContent(kFlagX, panel_->rowY(row));
}

engine::Vec2 GroupTable::iconPoint(int row) const {
    return localToContent(kIconX, panel_->rowY(row));
}

const engine::Image* GroupTable::arrowImage(int row) const {
    return shownChangeArrow(rows_[static_cast<std::size_t>(row - 1)].arrows);
}

std::string GroupTable::arrowShown(int row) const {
    return shownChangeArrowFile(rows_[static_cast<std::size_t>(row - 1)].arrows);
}

// The heading, order and match count all use the 1-based group, so the arrays are read at group -
// 1.
void GroupTable::refresh(int group, CupPools& pools, int firstIcon) {
    updateGroupText(groupHeading(group));
    const auto& order = g_.orderOfTeamsArray[static_cast<std::size_t>(group - 1)];
    const bool arrows =
        groupShowsArrows(g_.globalMatchesPlayedInTheGroupArray[static_cast<std::size_t>(group - 1)]);
    for (int i = 1; i <= kRows; ++i) {
        Row& row = rows_[static_cast<std::size_t>(i - 1)];
        // Done ahead of the missing-team exit, so that a row skipped below, or a group without
        // arrows, does not keep the previous group's arrow.
        showChangeArrow(row.arrows, "");
        auto placed = order.find(i);
        // A place with no entry is stored as team 0, which teamOnRow then reports. If findTeam has
        // no record, the texts are blanked and no flag or icon is placed.
        row.team = placed == order.end() ? 0 : placed->second;
        const teamRecord* found = findTeam(g_, row.team);
        if (!found) {
            row.name->setText("");
            for (auto& c : row.counters) c->setText("");
            continue;
        }
        const teamRecord& team = *found;
        row.name->setText(team.shortName2);
        // The fit depends on the width of the text just set, so it has to come after setText.
        fitText(*row.name, kNameRoom, FitBy::NarrowingThenScaling);
        for (int c = 0; c < kColumns; ++c) {
            const int value = counterOf(team, c);
            row.counters[static_cast<std::size_t>(c)]->setText(c == 6 ? gdText(value)
                                                                      : std::to_string(value));
        }
        // The width depends on the team, so the frame is resized on each refresh; a flag 16 by 11
        // gets a frame of 18 by 13.
        const float w = flagWidth(row.team, kFlagW, kFlagH);
        row.frame->setSize(w + 2 * kFrameMargin, kFlagH + 2 * kFrameMargin);
        const engine::Vec2 flag = flagPoint(i);
        pools.placeFlag(row.team, 0, flag.x, flag.y, w, kFlagH);
        const engine::Vec2 icon = iconPoint(i);
        // With firstIcon 5 the rows take icons 5 to 8, so two tables shown together need starts at
        // least four apart.
        pools.placeIcon(firstIcon + i - 1, team.computer, icon.x, icon.y);
        if (arrows) showChangeArrow(row.arrows, changeArrow(team.position, team.prevPosition));
    }
}

}  // namespace velmora

#pragma once
// The league screen's three displays: the league table, the fixtures of one round and the
// manager table. Each is built once per league with its rows and only rewritten afterwards:
// every refresh writes the texts, shows or hides the place arrows and moves each team's own
// flag and icon (and stars) onto the row it now stands on. What to show comes from the rules.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/display/display_object.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "tournament/change_arrows.h"
#include "tournament/manager_points.h"
#include "tournament/standings.h"

namespace velmora {

// Line height and flag size of a display.
struct LineSizes {
    float line = 17;
    float flagWidth = 16, flagHeight = 11;
};
// The table and the manager table: 17-unit lines and 16 by 11 flags, or 14 and 14 by 9 for
// 16 teams.
LineSizes teamTableSizes(int teams);
// The fixtures list keeps 18-unit lines and 16 by 11 flags at every size.
inline constexpr LineSizes kFixtureLineSizes{18, 16, 11};
// Team 51's flag is square: as wide as it is high.
engine::Vec2 flagSize(int teamID, const LineSizes& sizes);

inline constexpr float kDisplayWidth = 308;
inline constexpr float kFixturesTitleRoom = 20;  // extra panel height above the fixtures title

// "+3", "  0" (two blanks) or "-2".
std::string goalDifferenceText(int gd);

// The manager table's Dif cell: aim less position as "+2" in green, "-1" in red or " –" in
// yellow; "–" in the columns' own colour before any round has been scored.
struct DifCell {
    std::string text;
    engine::Color colour;
    friend bool operator==(const DifCell&, const DifCell&) = default;
};
DifCell managerDifCell(int aimedPosition, int position);
inline const std::string kEnDash = "\u2013";

// Which icon each line-up team shows: "___cpu.png" when the computer plays it.
using ControlIcons = std::map<int, bool>;  // team ID -> computer

// One team's pieces that move from row to row.
struct TeamPieces {
    engine::ImageRef flag, icon, stars;
};

// Shared by the three displays: the framed flags, icons and place arrows.
class TeamRowsDisplay : public engine::Group {
public:
    int rows() const { return static_cast<int>(rowY_.size()); }
    // The team each row shows, row 1 first.
    const std::vector<int>& shownTeams() const { return shown_; }
    // The arrow row i shows ("change_arrows_green.png", ...), "" when none.
    std::string shownArrow(int row) const;
    // The arrow image row i shows, nullptr when none.
    const engine::Image* arrowImage(int row) const;
    const TeamPieces& pieces(int teamID) const { return pieces_.at(teamID); }
    engine::Rect& frame(int row, int side = 0) const {
        return *frames_[static_cast<std::size_t>(row - 1)][side];
    }

protected:
    TeamRowsDisplay(const Globals& g, LineSizes sizes, int rows, float rowsFrom);
    void buildPieces(const Globals& g, const std::vector<int>& teams, const ControlIcons& icons, bool stars);
    void buildArrows();
    void buildFrames(int sides, const std::array<float, 2>& x);
    engine::TextRef addText(const std::string& text, float size, engine::Color colour, float x, float y,
                            float anchorX = 0.5f, const std::string& font = "");
    // Places the team's flag in the row's frame, its icon at iconX and its stars at starsX.
    void placeTeam(int row, int side, int teamID, float iconX, float starsX = 0);
    void showArrow(int row, const std::string& file);
    float rowY(int row) const { return rowY_[static_cast<std::size_t>(row - 1)]; }

    const Globals& g_;
    LineSizes sizes_;
    std::vector<float> rowY_;
    std::vector<int> shown_;
    std::map<int, TeamPieces> pieces_;
    std::vector<std::array<engine::RectRef, 2>> frames_;
    std::vector<ChangeArrows> arrows_;
    std::array<float, 2> frameX_{};
};

// The league table: heading "LEAGUE TABLE", the column headings, and one row per team.
class LeagueTable : public TeamRowsDisplay {
public:
    enum Column { M, W, D, L, Gf, Ga, Gd, P, kColumns };
    LeagueTable(const Globals& g, const ControlIcons& icons);
    // Rows in the table's order, positions' arrows when the rules say they show.
    void refresh(const LeagueTableRefresh& refresh);
    const engine::Text& number(int row) const { return *cells_[static_cast<std::size_t>(row - 1)].number; }
    const engine::Text& name(int row) const { return *cells_[static_cast<std::size_t>(row - 1)].name; }
    const engine::Text& cell(int row, Column c) const {
        return *cells_[static_cast<std::size_t>(row - 1)].counters[static_cast<std::size_t>(c)];
    }
    const engine::Text& title() const { return *title_; }
    const engine::Text& columnTitle(Column c) const { return *columnTitles_[static_cast<std::size_t>(c)]; }

private:
    struct Row {
        engine::TextRef number, name;
        std::array<engine::TextRef, kColumns> counters;
    };
    std::vector<Row> cells_;
    engine::TextRef title_;
    std::array<engine::TextRef, kColumns> columnTitles_;
};

// The matches of one round: "Matches of Round r" and one row per pairing, home on the left.
class LeagueFixturesList : public TeamRowsDisplay {
public:
    LeagueFixturesList(const Globals& g, const ControlIcons& icons);
    // Round r's pairings from the schedule, the scores of its booked records.
    void refresh(int round);
    int round() const { return round_; }
    const engine::Text& title() const { return *title_; }
    // side 0 home, 1 away.
    const engine::Text& name(int row, int side) const {
        return *cells_[static_cast<std::size_t>(row - 1)].name[side];
    }
    const engine::Text& score(int row, int side) const {
        return *cells_[static_cast<std::size_t>(row - 1)].score[side];
    }
    const engine::Text& colon(int row) const { return *cells_[static_cast<std::size_t>(row - 1)].colon; }
    // The title's line, which the round arrows flank.
    float titleY() const;

private:
    struct Row {
        std::array<engine::TextRef, 2> name, score;
        engine::TextRef colon;
    };
    engine::TextRef title_;
    std::vector<Row> cells_;
    int round_ = 0;
};

// The manager table: heading "MANAGER POINTS", the column headings and one row per team.
class LeagueManagerTable : public TeamRowsDisplay {
public:
    enum Column { Aim, Pos, Dif, Pts, kColumns };
    // As built: Aim from the aims, Pos and Dif "–", Pts the manager points.
    LeagueManagerTable(const Globals& g, const ControlIcons& icons);
    // Rows in the ranking's order; Pos and Dif stay "–" while `scored` is false (no round yet).
    void refresh(const ManagerTableRefresh& refresh, bool scored);
    const engine::Text& number(int row) const { return *cells_[static_cast<std::size_t>(row - 1)].number; }
    const engine::Text& name(int row) const { return *cells_[static_cast<std::size_t>(row - 1)].name; }
    const engine::Text& cell(int row, Column c) const {
        return *cells_[static_cast<std::size_t>(row - 1)].values[static_cast<std::size_t>(c)];
    }
    const engine::Text& title() const { return *title_; }
    const engine::Text& starsTitle() const { return *starsTitle_; }
    const engine::Text& columnTitle(Column c) const { return *columnTitles_[static_cast<std::size_t>(c)]; }

private:
    void writeRow(int row, int teamID, bool scored);
    struct Row {
        engine::TextRef number, name;
        std::array<engine::TextRef, kColumns> values;
    };
    std::vector<Row> cells_;
    engine::TextRef title_, starsTitle_;
    std::array<engine::TextRef, kColumns> columnTitles_;
};

}  // namespace velmora

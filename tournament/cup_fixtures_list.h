#pragma once
// `fixturesList`: one page of the cup's fixture plan at a time, a title over up to eight rows
// (four in an 8-team cup) mirrored about a colon: icon place, short name, flag frame and score
// on each side, with a "P" beside the shoot-out winner; its panel is the one of 8, 4, 2 or 1
// rows that the page takes. And the cup winner: a small trophy beside the final's winner on the
// knockout chart, or a banner under the "Final" page.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "tournament/cup_knockout_chart.h"
#include "tournament/cup_pools.h"
#include "tournament/striped_panel.h"

namespace velmora {

// The rows of the panel page `pageName` stands on: "Final" 1, "Semi Finals" 2,
// "Quarter Finals" 4, any other 4 in an 8-team cup and 8 otherwise.
int fixturesPanelRows(const std::string& pageName, int teams);

class FixturesList : public engine::Group {
public:
    static constexpr float kRowHeight = 18, kWidth = 308, kTitleRoom = 20;

    // `buildFixturesList` and the four page panels, for the team count in the globals.
    explicit FixturesList(const Globals& g);
    // `refreshFixturesPage`: page 1..R of the plan, its matches' names, flags and icons (from
    // the pools), scores and shoot-out marks.
    void refreshFixturesPage(int page, CupPools& pools);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    int page() const { return page_; }
    engine::Text& title() { return *title_; }
    // The panel on view: its row count, 0 when none.
    int panelShown() const;
    TablePanel& panel(int rows);
    // Row i (1-based), side 1 home or 2 away.
    bool rowShown(int row) const;
    engine::Text& name(int row, int side) { return *side_(row, side).name; }
    engine::Text& score(int row, int side) { return *side_(row, side).score; }
    engine::Text& pen(int row, int side) { return *side_(row, side).pen; }
    engine::Text& question(int row, int side) { return *side_(row, side).question; }
    engine::Rect& frame(int row, int side) { return *side_(row, side).frame; }
    engine::Text& colon(int row) { return *rows_[static_cast<std::size_t>(row - 1)].colon; }
    // Where the heading line stands in content units (the page arrows flank it).
    float headingY() const;
    float bottomY() const;

private:
    struct Side {
        engine::TextRef name, score, pen, question;
        engine::RectRef frame;
        float iconX = 0;
    };
    struct Row {
        std::array<Side, 2> sides;
        engine::TextRef colon;
        float y = 0;
    };
    Side& side_(int row, int side) {
        return rows_[static_cast<std::size_t>(row - 1)].sides[static_cast<std::size_t>(side - 1)];
    }

    const Globals& g_;
    std::array<std::shared_ptr<TablePanel>, 4> panels_;  // 8, 4, 2 and 1 rows
    engine::TextRef title_;
    std::vector<Row> rows_;
    int page_ = 0;
};

// The cup winner's trophy, heading, name and panel; all hidden until the cup is over.
class CupWinnerDisplay : public engine::Group {
public:
    explicit CupWinnerDisplay(const Globals& g);
    // `showCupWinner`: hidden, then shown for the view on display once every match is booked:
    // the small trophy beside the final's winner on the chart, or the banner under the fixtures
    // list while it shows the "Final" page.
    void showCupWinner(const std::string& view, const FixturesList& list, const KnockoutChart& chart);
    // Where the banner stands: under the list's bottom line.
    void placeBanner(float x, float y);

    engine::Image& trophy() { return *trophy_; }
    engine::Text& heading() { return *heading_; }
    engine::Text& name() { return *name_; }
    engine::RoundedRect& panel() { return *panel_; }

private:
    const Globals& g_;
    engine::RoundedRectRef panel_;
    engine::TextRef heading_, name_;
    engine::ImageRef trophy_;
    float bannerX_ = 0, bannerY_ = 0;
};

}  // namespace velmora

/*
 * Shows one page of a cup's fixtures and the cup winner, both drawn from the match records in the
 * globals. The constructors create every text, frame and panel once; later calls only refill,
 * move, show or hide them. A page refresh hides the old rows, parks the pooled flags and icons,
 * then fills one row per match, home on the left and away on the right. The winner display reads
 * the fixtures list's current page to decide on its banner, so the list has to be refreshed before
 * the winner is shown.
 */
#include "tournament/cup_fixtures_list.h"

#include "core/event_formats.h"
#include "core/fit_text.h"
#include "core/team_lookup.h"
#include "tournament/cup_plan.h"
#include "tournament/cup_rules.h"
#include "tournament/panel_text.h"

namespace velmora {

namespace {

// Shares its index with panels_: entry p is the row count of panel p, so the two must keep the
// same order.
constexpr std::array<int, 4> kPanelRows = {8, 4, 2, 1};
// Mirrored about the colon, from the inside out: the score ends 6 units from the middle (two
// digits reach 22), the "P" stands between it and the flag frame, 3 clear of each, and the name
// starts 4 beyond the frame and keeps 4 units clear of the icon.
constexpr float kIconX = 146, kNameEdge = 56, kFlagX = 43, kPenX = 28, kScoreX = 6;
// What is left for a name between its inner edge at 56 and the icon's inner edge less 4 units;
// longer names are fitted into it.
constexpr float kNameRoom = kIconX - kIconWidth / 2 - 4 - kNameEdge;
constexpr float kFlagW = 16, kFlagH = 11, kFrameMargin = 1;
constexpr float kNameSize = 13, kScoreSize = 13, kPenSize = 9, kTitleSize = 15, kQuestionSize = 9;
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kYellow{1, 0.9f, 0, 1};
const engine::Color kQuestion{0.1f, 0.1f, 0.15f, 1};

constexpr float kBannerWidth = 300, kBannerHeight = 72, kSmallTrophyW = 20, kSmallTrophyH = 29;
constexpr float kBigTrophyW = 30, kBigTrophyH = 43;

}  // namespace

// The names are compared exactly with the plan's page names, so a knockout page under another name
// would get the panel of a group page.
int fixturesPanelRows(const std::string& pageName, int teams) {
    if (pageName == "Final") return 1;
    if (pageName == "Semi Finals") return 2;
    if (pageName == "Quarter Finals") return 4;
    return teams == 8 ? 4 : 8;
}

FixturesList::FixturesList(const Globals& g) : g_(g) {
    for (std::size_t p = 0; p < panels_.size(); ++p) {
        panels_[p] = insert(createTablePanel(g, kPanelRows[p], kRowHeight, kWidth, kTitleRoom));
        panels_[p]->isVisible = false;
    }
    // headingY() includes the group's own y, which is taken off again because children are placed
    // relative to the group: 18 - 10 + 3 = 11.
    title_ = addPanelText(*this, g.myFont2, kTitleSize, g.Colour16, 0, headingY() - y);
    // The row count is fixed here, so a different team count needs a new list.
    const int rows = g.globalNumberOfTeams == 8 ? 4 : 8;
    rows_.resize(static_cast<std::size_t>(rows));
    for (int i = 1; i <= rows; ++i) {
        Row& row = rows_[static_cast<std::size_t>(i - 1)];
        // Row 1 is centred at 36 and row 8 at 162, one row height below the heading line and
        // onwards.
        row.y = static_cast<float>(i + 1) * kRowHeight;
        row.colon = addPanelText(*this, g.myFont2, kScoreSize, kWhite, 0, row.y);
        row.colon->setText(":");
        for (int side = 1; side <= 2; ++side) {
            const float out = side == 1 ? -1 : 1;
            Side& s = row.sides[static_cast<std::size_t>(side - 1)];
            s.iconX = out * kIconX;
            // Anchor 1 for home and 0 for away makes both names grow outwards from the colon, so a
            // long name never runs into the flag.
            s.name =
                addPanelText(*this, g.myFont2, kNameSize, kWhite, out * kNameEdge, row.y, side == 1 ? 1 : 0);
            s.frame =
                insert(std::make_shared<engine::Rect>(kFlagW + 2 * kFrameMargin, kFlagH + 2 * kFrameMargin));
            s.frame->setFillColor(kWhite);
            s.frame->x = out * kFlagX;
            s.frame->y = row.y;
            s.question = addPanelText(*this, g.myFont2, kQuestionSize, kQuestion, out * kFlagX, row.y);
            s.question->setText("?");
            s.score =
                addPanelText(*this, g.myFont2, kScoreSize, kWhite, out * kScoreX, row.y, side == 1 ? 1 : 0);
            s.pen = addPanelText(*this, g.myFont2, kPenSize, kYellow, out * kPenX, row.y);
            s.pen->setText("P");
        }
    }
    for (int i = 1; i <= rows; ++i) {
        Row& row = rows_[static_cast<std::size_t>(i - 1)];
        row.colon->isVisible = false;
        for (Side& s : row.sides)
            s.name->isVisible = s.frame->isVisible = s.question->isVisible = s.pen->isVisible = false;
    }
}

float FixturesList::headingY() const {
    // The title stands in the room above the heading line, level with the page arrows.
    return y + kRowHeight - kTitleRoom / 2 + 3;
}

// Half a row below the centre of the panel's last row: with 8 rows, 9.5 * 18 = 171 against a
// centre of 162. It follows the panel on view, so it changes with the page.
float FixturesList::bottomY() const {
    const int rows = panelShown();
    return y + (static_cast<float>(rows) + 1.5f) * kRowHeight;
}

// A row count without a panel of its own gets the 8-row one.
TablePanel& FixturesList::panel(int rows) {
    for (std::size_t p = 0; p < panels_.size(); ++p)
        if (kPanelRows[p] == rows) return *panels_[p];
    return *panels_[0];
}

int FixturesList::panelShown() const {
    for (std::size_t p = 0; p < panels_.size(); ++p)
        if (panels_[p]->isVisible) return kPanelRows[p];
    return 0;
}

// The colon doubles as the row's shown mark, since a refresh turns it on just for rows that hold a
// match. Rows count from 1.
bool FixturesList::rowShown(int row) const {
    return rows_[static_cast<std::size_t>(row - 1)].colon->isVisible;
}

void FixturesList::refreshFixturesPage(int page, CupPools& pools) {
    const CupPlan& plan = currentCupPlan(g_);
    // A page outside the plan leaves the previous page standing untouched.
    if (page < 1 || page > static_cast<int>(plan.pages.size())) return;
    page_ = page;
    const CupPage& p = plan.pages[static_cast<std::size_t>(page - 1)];
    const int panelRows = fixturesPanelRows(p.name, g_.globalNumberOfTeams);
    // The row counts differ, so exactly one panel is visible afterwards, which panelShown() relies
    // on.
    for (std::size_t i = 0; i < panels_.size(); ++i) panels_[i]->isVisible = kPanelRows[i] == panelRows;
    // Has to come before the rows are filled: the flags and icons belong to the pools, so hiding
    // the rows does not remove those of the previous page.
    pools.parkAll();
    for (Row& row : rows_) {
        row.colon->isVisible = false;
        for (Side& s : row.sides) {
            s.name->isVisible = s.frame->isVisible = s.question->isVisible = s.pen->isVisible = false;
            // Scores are emptied instead of hidden, so an unfinished match shows just its colon.
            s.score->setText("");
        }
    }
    title_->setText(p.name);
    for (int i = 1; i <= p.count && i <= rowCount(); ++i) {
        Row& row = rows_[static_cast<std::size_t>(i - 1)];
        row.colon->isVisible = true;
        const matchRecord& r = g_.globalMatchResults.at(p.firstMatchID + i - 1);
        for (int side = 1; side <= 2; ++side) {
            Side& s = row.sides[static_cast<std::size_t>(side - 1)];
            s.name->isVisible = s.frame->isVisible = s.question->isVisible = true;
            const int id = side == 1 ? r.homeTeamID : r.awayTeamID;
            const teamRecord* team = findTeam(g_, id);
            s.name->setText(team ? team->shortName2 : "");
            fitText(*s.name, kNameRoom, FitBy::NarrowingThenScaling);
            if (r.matchIsFinished) {
                const int goals = side == 1 ? r.homeTeam90minScore + r.homeTeamExtraTimeScore
                                            : r.awayTeam90minScore + r.awayTeamExtraTimeScore;
                s.score->setText(std::to_string(goals));
            }
            // The frame follows the flag's own width with a margin of 1 on each side; a side
            // without a known team keeps the full 16, giving a frame of 18 by 13.
            const float w = team && id != kPlaceholderTeamID ? flagWidth(id, kFlagW, kFlagH) : kFlagW;
            s.frame->setSize(w + 2 * kFrameMargin, kFlagH + 2 * kFrameMargin);
            // An undecided side stops here, leaving the question mark on its white frame with no
            // flag or icon.
            if (!team || id == kPlaceholderTeamID) continue;
            // The pools take content coordinates, not positions inside this group.
            const engine::Vec2 flag = localToContent(s.frame->x, s.frame->y);
            pools.placeFlag(id, 1, flag.x, flag.y, w, kFlagH);
            const engine::Vec2 icon = localToContent(s.iconX, row.y);
            // Each row uses two icon numbers, home odd and away even: row 1 takes 1 and 2, row 8
            // takes 15 and 16.
            pools.placeIcon(2 * i - 2 + side, team->computer, icon.x, icon.y);
        }
        const int home = r.homeTeam90minScore + r.homeTeamExtraTimeScore;
        const int away = r.awayTeam90minScore + r.awayTeamExtraTimeScore;
        // Level goals after extra time with a winner on record mean a shoot-out. A 1-1 followed by
        // 1-0 in extra time totals 2-1 and gets no mark; 1-1 and 0-0 with winner 2 marks the away
        // side.
        if (r.matchIsFinished && home == away && (r.winner == 1 || r.winner == 2))
            row.sides[static_cast<std::size_t>(r.winner - 1)].pen->isVisible = true;
    }
}

CupWinnerDisplay::CupWinnerDisplay(const Globals& g) : g_(g) {
    panel_ = insert(std::make_shared<engine::RoundedRect>(kBannerWidth, kBannerHeight, 6));
    panel_->setFillColor({g.Colour6.r, g.Colour6.g, g.Colour6.b, 0.85f});
    panel_->setStrokeColor(g.Colour16);
    panel_->strokeWidth = 2;
    heading_ = addPanelText(*this, g.myFont2, 13, g.Colour16, 0, 0);
    heading_->setText("THE CUP WINNER TEAM IS:");
    name_ = addPanelText(*this, g.myFont2, 24, kWhite, 0, 0);
    trophy_ = insert(std::make_shared<engine::Image>("cup_v4_lr.png", kBigTrophyW, kBigTrophyH));
    panel_->isVisible = heading_->isVisible = name_->isVisible = trophy_->isVisible = false;
}

// Only stores the point, the middle of the banner's top edge; the banner moves there when
// showCupWinner next draws it.
void CupWinnerDisplay::placeBanner(float x, float y) {
    bannerX_ = x;
    bannerY_ = y;
}

void CupWinnerDisplay::showCupWinner(const std::string& view, const FixturesList& list,
                                     const KnockoutChart& chart) {
    // Hiding first means that each early return below leaves nothing of an earlier view on screen.
    panel_->isVisible = heading_->isVisible = name_->isVisible = trophy_->isVisible = false;
    if (!cupIsOver(g_)) return;
    const int winner = getMatchWinner(g_, kFinalMatchID);
    if (winner != 1 && winner != 2) return;
    if (view == "knockout") {
        const engine::Vec2 at = chart.trophyPoint(winner);
        trophy_->setSize(kSmallTrophyW, kSmallTrophyH);
        // The chart's point is turned into a position inside this group by taking off the group's
        // own place.
        trophy_->x = at.x - x;
        trophy_->y = at.y - y;
        trophy_->isVisible = true;
        return;
    }
    if (view != "fixtures") return;
    const CupPlan& plan = currentCupPlan(g_);
    const int page = list.page();
    if (page < 1 || page > static_cast<int>(plan.pages.size()) ||
        plan.pages[static_cast<std::size_t>(page - 1)].name != "Final")
        return;
    const matchRecord& r = g_.globalMatchResults.at(kFinalMatchID);
    const teamRecord* team = findTeam(g_, winner == 1 ? r.homeTeamID : r.awayTeamID);
    name_->setText(team ? team->name : "");
    // Must precede the trophy's placing, which uses the scaled width of the name.
    fitText(*name_, kBannerWidth - kBigTrophyW - 30, FitBy::Scaling);
    panel_->x = bannerX_ - x;
    panel_->y = bannerY_ - y + kBannerHeight / 2;
    heading_->x = panel_->x;
    heading_->y = panel_->y - 22;
    // Shifting the name by half the trophy and its gap of 6, here 18, centres trophy and name
    // together on the panel.
    name_->x = panel_->x + (kBigTrophyW + 6) / 2;
    name_->y = panel_->y + 12;
    trophy_->setSize(kBigTrophyW, kBigTrophyH);
    trophy_->x = name_->x - name_->width() * name_->xScale / 2 - kBigTrophyW / 2 - 6;
    trophy_->y = name_->y - 2;
    panel_->isVisible = heading_->isVisible = name_->isVisible = trophy_->isVisible = true;
}

}  // namespace velmora

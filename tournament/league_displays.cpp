/*
 * Draws the league's three lists: the table, the matches of a round and the manager table. The
 * shared base owns row heights, flag frames, arrows and one movable set of pictures per team; the
 * lists add their own texts. A constructor builds the objects once, and `refresh` then rewrites
 * texts and moves pictures between rows. Team records are looked up in `g_` at each refresh, so
 * the rules must have updated them before the call. Rows count from 1 in the methods and from 0 in
 * the vectors behind them.
 */
#include "tournament/league_displays.h"

#include "core/fit_text.h"
#include "core/league_booking.h"
#include "core/team_lookup.h"
#include "tournament/league_schedule.h"
#include "tournament/panel_text.h"

namespace velmora {

namespace {

// Row numbers are in the system font, the rest in `myFont2`.
constexpr const char* kSystemFont = "DejaVuSans.ttf";
constexpr float kNumberSize = 9, kHeadingSize = 12, kCellSize = 12, kNameSize = 13, kTitleSize = 15;
const engine::Color kNumberGreen{0.7f, 1, 0.7f, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kPlusGreen{0, 1, 0, 1}, kMinusRed{1, 0, 0, 1}, kEvenYellow{1, 1, 0, 1};
constexpr float kFrameOutline = 2;
constexpr float kIconWidth = 13, kIconHeight = 10;
constexpr float kStarsWidth = 55, kStarsHeight = 10;

// Columns, in units from the panel's centre (the panel is 308 wide: -154 .. 154). Every number
// column is right-aligned on its edge, heading included, and as wide as the widest value the
// rules give it: M, W, D, L and P two digits (a 16-team double league plays 30 matches), Gf and
// Ga three, Gd a sign and three, manager points six. A name gets what room is left before its
// flag and is fitted into it.
constexpr float kLeft = -kDisplayWidth / 2;
constexpr float kNumberX = kLeft + 9, kNameX = kLeft + 18, kFlagX = -76;
constexpr float kGap = 3;         // between a name, its flag and the first column
constexpr float kHeadingGap = 6;  // between a table's heading and the column heading beside it
constexpr float kArrowX = 134, kIconX = 147;
// Right edges, 4 units between one column's widest value and the next.
constexpr std::array<float, LeagueTable::kColumns> kTableRight = {-48, -28, -8, 12, 40, 68, 105, 125};
constexpr std::array<const char*, LeagueTable::kColumns> kTableHeadings = {"M",  "W",  "D",  "L",
                                                                           "Gf", "Ga", "Gd", "P"};
constexpr float kStarsX = -35.5f;
constexpr std::array<float, LeagueManagerTable::kColumns> kManagerRight = {19, 44, 73, 125};
constexpr std::array<const char*, LeagueManagerTable::kColumns> kManagerHeadings = {"Aim", "Pos", "Dif",
                                                                                    "Pts"};
// The fixtures list, mirrored about its ":": each score right against the colon, the flag
// beyond it, the name beyond the flag with room up to the icon.
constexpr float kFixtureIconX = 144, kFixtureNameEdge = 49, kFixtureFlagX = 36, kFixtureScoreEdge = 7;
// From the name's inner edge to 4 units short of the icon: 144 - 6.5 - 4 - 49 = 84.5.
constexpr float kFixtureNameRoom = kFixtureIconX - kIconWidth / 2 - 4 - kFixtureNameEdge;

// Up to the flag's frame.
float nameRoom(const LineSizes& sizes) {
    // Half the flag, half the frame's outline and the gap come off the space between -136 and -76,
    // leaving 56 less half the flag's width: 48 for a flag 16 wide.
    return kFlagX - sizes.flagWidth / 2 - kFrameOutline / 2 - kGap - kNameX;
}

// A heading squeezed sideways when it would run into the first column heading beside it.
void fitHeading(engine::Text& heading, const engine::Text& next) {
    // The heading must be anchored at its left, as `heading.x` is taken for its left edge, and
    // `next` must already hold its text. For a right-aligned `next` at -48 that is 10 wide, the
    // left edge is -58, so a heading at -150 may reach -64 and gets 86 units.
    fitText(heading, next.x - next.width() * next.anchorX - kHeadingGap - heading.x, FitBy::Narrowing);
}

std::string shortNameOf(const Globals& g, int id) {
    const teamRecord* t = findTeam(g, id);
    return t ? t->shortName2 : std::string();
}

void writeName(engine::Text& text, const std::string& name, float room) {
    text.setText(name);
    fitText(text, room, FitBy::NarrowingThenScaling);
}

}  // namespace

// The smaller sizes start at 16 teams. The scene calls this too, so that panels and rows keep the
// same line height.
LineSizes teamTableSizes(int teams) {
    return teams >= 16 ? LineSizes{14, 14, 9} : LineSizes{17, 16, 11};
}

// Team 51 gets a square as high as the other flags. `buildPieces` and `placeTeam` both ask here,
// so that picture and frame agree.
engine::Vec2 flagSize(int teamID, const LineSizes& sizes) {
    return teamID == 51 ? engine::Vec2{sizes.flagHeight, sizes.flagHeight}
                        : engine::Vec2{sizes.flagWidth, sizes.flagHeight};
}

// A negative number brings its own sign and zero is padded with two spaces: 4 gives "+4", -3 gives
// "-3".
std::string goalDifferenceText(int gd) {
    if (gd > 0) return "+" + std::to_string(gd);
    if (gd == 0) return "  0";
    return std::to_string(gd);
}

// A lower position is a better one, so the position is taken from the aim: an aim of 5 with
// position 3 gives a green +2, an aim of 3 with position 5 a red -2, and an aim just met a yellow
// dash.
DifCell managerDifCell(int aimedPosition, int position) {
    const int dif = aimedPosition - position;
    if (dif > 0) return {"+" + std::to_string(dif), kPlusGreen};
    if (dif < 0) return {std::to_string(dif), kMinusRed};
    return {" " + kEnDash, kEvenYellow};
}

// --- shared rows

TeamRowsDisplay::TeamRowsDisplay(const Globals& g, LineSizes sizes, int rows, float rowsFrom)
    : g_(g), sizes_(sizes) {
    // Row 1 lies one line below `rowsFrom`, the height at which the two tables put their headings.
    // With a line of 14 and `rowsFrom` also 14, the rows stand at 28, 42 and so on.
    for (int i = 1; i <= rows; ++i) rowY_.push_back(rowsFrom + static_cast<float>(i) * sizes.line);
    shown_.assign(static_cast<std::size_t>(rows), 0);
}

engine::TextRef TeamRowsDisplay::addText(const std::string& text, float size, engine::Color colour, float x,
                                         float y, float anchorX, const std::string& font) {
    auto t = insert(std::make_shared<engine::Text>(text, font.empty() ? g_.myFont2 : font, size, colour));
    t->x = x;
    t->y = y;
    t->anchorX = anchorX;
    return t;
}

// Frames are fixed to their rows while flags travel between them. The constructors call this
// before `buildPieces`, so the white rectangles are inserted ahead of the flags. With one side,
// the second entry of each row stays unset and must not be asked for in `placeTeam`.
void TeamRowsDisplay::buildFrames(int sides, const std::array<float, 2>& x) {
    frameX_ = x;
    frames_.resize(rowY_.size());
    for (std::size_t r = 0; r < rowY_.size(); ++r)
        for (int side = 0; side < sides; ++side) {
            auto frame = insert(std::make_shared<engine::Rect>(sizes_.flagWidth, sizes_.flagHeight));
            frame->setFillColor(kWhite);
            frame->setStrokeColor(kWhite);
            frame->strokeWidth = kFrameOutline;
            frame->x = x[static_cast<std::size_t>(side)];
            frame->y = rowY_[r];
            frames_[r][static_cast<std::size_t>(side)] = frame;
        }
}

// Needed before `showArrow`, `arrowImage` or `shownArrow`, which index `arrows_` by row; the
// fixtures list does not call it and has no arrows.
void TeamRowsDisplay::buildArrows() {
    arrows_.clear();
    for (float y : rowY_) arrows_.push_back(addChangeArrows(*this, kArrowX, y));
}

// Makes one flag, icon and optional stars picture per team, keyed by id, instead of one per row. A
// team can therefore stand in one row at a time, and a refresh has to place a team again to move
// it.
void TeamRowsDisplay::buildPieces(const Globals& g, const std::vector<int>& teams, const ControlIcons& icons,
                                  bool stars) {
    for (int id : teams) {
        TeamPieces p;
        const teamRecord* t = findTeam(g, id);
        if (!t) continue;  // an empty slot has nothing to place
        const engine::Vec2 size = flagSize(id, sizes_);
        p.flag = insert(std::make_shared<engine::Image>(t->flag, size.x, size.y));
        auto computer = icons.find(id);
        // A team missing from `icons` is shown as a computer team.
        const bool cpu = computer == icons.end() || computer->second;
        p.icon = insert(
            std::make_shared<engine::Image>(cpu ? "___cpu.png" : "___player.png", kIconWidth, kIconHeight));
        if (stars)
            p.stars = insert(std::make_shared<engine::Image>(
                "level_stars_" + std::to_string(t->level) + ".png", kStarsWidth, kStarsHeight));
        // Hidden until `placeTeam` gives them a position. The stars are null when the list has no
        // star column.
        for (auto* piece : {p.flag.get(), p.icon.get(), p.stars.get()})
            if (piece) piece->isVisible = false;
        pieces_[id] = p;
    }
}

// Moves a team's existing pictures to a row. The frame is resized even for an id without pictures,
// because the team shown there before may have had another flag shape.
void TeamRowsDisplay::placeTeam(int row, int side, int teamID, float iconX, float starsX) {
    auto it = pieces_.find(teamID);
    engine::Rect& frame = *frames_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(side)];
    const engine::Vec2 size = flagSize(teamID, sizes_);
    frame.setSize(size.x, size.y);
    // An id for which `buildPieces` found no record has no pictures, so nothing is moved for it.
    if (it == pieces_.end()) return;
    const float y = rowY(row);
    TeamPieces& p = it->second;
    p.flag->x = frame.x;
    p.flag->y = y;
    p.icon->x = iconX;
    p.icon->y = y;
    p.flag->isVisible = p.icon->isVisible = true;
    if (p.stars) {
        p.stars->x = starsX;
        p.stars->y = y;
        p.stars->isVisible = true;
    }
}

void TeamRowsDisplay::showArrow(int row, const std::string& file) {
    showChangeArrow(arrows_[static_cast<std::size_t>(row - 1)], file);
}

const engine::Image* TeamRowsDisplay::arrowImage(int row) const {
    return shownChangeArrow(arrows_[static_cast<std::size_t>(row - 1)]);
}

std::string TeamRowsDisplay::shownArrow(int row) const {
    return shownChangeArrowFile(arrows_[static_cast<std::size_t>(row - 1)]);
}

// --- league table

LeagueTable::LeagueTable(const Globals& g, const ControlIcons& icons)
    : TeamRowsDisplay(g, teamTableSizes(g.globalNumberOfTeams), g.globalNumberOfTeams,
                      teamTableSizes(g.globalNumberOfTeams).line) {
    const float headY = sizes_.line;
    title_ = addText("LEAGUE TABLE", kHeadingSize, g.Colour16, kLeft + 4, headY, 0);
    for (std::size_t c = 0; c < kColumns; ++c) {
        const bool pale = c == M || c == Gf || c == Ga || c == Gd;
        columnTitles_[c] =
            addText(kTableHeadings[c], kHeadingSize, pale ? g.Colour15 : kWhite, kTableRight[c], headY, 1);
    }
    // Fitted after the columns exist, since the room depends on the width and position of the "M"
    // heading.
    fitHeading(*title_, *columnTitles_[M]);
    buildFrames(1, {kFlagX, 0});
    const std::vector<int> teams = lineUpSlots(g, 1, g.globalNumberOfTeams);
    for (int i = 1; i <= rows(); ++i) {
        Row row;
        const float y = rowY(i);
        row.number = addText(std::to_string(i), kNumberSize, kNumberGreen, kNumberX, y, 0.5f, kSystemFont);
        row.name = addText("", kNameSize, kWhite, kNameX, y, 0);
        for (std::size_t c = 0; c < kColumns; ++c) {
            const bool pale = c == M || c == Gf || c == Ga || c == Gd;
            row.counters[c] = addText("0", kCellSize, pale ? g.Colour15 : kWhite, kTableRight[c], y, 1);
        }
        cells_.push_back(row);
    }
    buildArrows();
    buildPieces(g, teams, icons, false);
    // The rows start in line-up order with zero counters; the standings appear with the first
    // `refresh`.
    for (int i = 1; i <= rows(); ++i) {
        const int id = teams[static_cast<std::size_t>(i - 1)];
        shown_[static_cast<std::size_t>(i - 1)] = id;
        writeName(*cells_[static_cast<std::size_t>(i - 1)].name, shortNameOf(g, id), nameRoom(sizes_));
        placeTeam(i, 0, id, kIconX);
    }
}

// Redraws the rows in the order the rules give, stopping at the shorter of the two lists. The
// counters come from the team records; `r` brings the order and whether arrows apply.
void LeagueTable::refresh(const LeagueTableRefresh& r) {
    for (int i = 1; i <= rows() && i <= static_cast<int>(r.order.size()); ++i) {
        const int id = r.order[static_cast<std::size_t>(i - 1)];
        shown_[static_cast<std::size_t>(i - 1)] = id;
        Row& row = cells_[static_cast<std::size_t>(i - 1)];
        const teamRecord* t = findTeam(g_, id);
        writeName(*row.name, t ? t->shortName2 : "", nameRoom(sizes_));
        if (t) {
            // The values must stand in the column order of `kTableHeadings`, because one index
            // serves both; Gd alone is written through `goalDifferenceText`.
            const int values[] = {t->M, t->W, t->D, t->L, t->Gf, t->Ga, t->Gd, t->P};
            for (std::size_t c = 0; c < kColumns; ++c)
                row.counters[c]->setText(c == Gd ? goalDifferenceText(t->Gd) : std::to_string(values[c]));
        }
        placeTeam(i, 0, id, kIconX);
        showArrow(i, r.showsArrows && t ? changeArrow(t->position, t->prevPosition) : "");
    }
}

// --- fixtures list

LeagueFixturesList::LeagueFixturesList(const Globals& g, const ControlIcons& icons)
    : TeamRowsDisplay(g, kFixtureLineSizes, g.globalNumberOfTeams / 2, kFixtureLineSizes.line) {
    title_ = addText("Matches of Round " + std::to_string(g.globalLeagueRound), kTitleSize, g.Colour16, 0,
                     titleY());
    buildFrames(2, {-kFixtureFlagX, kFixtureFlagX});
    for (int i = 1; i <= rows(); ++i) {
        Row row;
        const float y = rowY(i);
        // Side 0 is right-aligned to the left of the colon and side 1 left-aligned to its right,
        // so names and scores grow away from the middle.
        row.name[0] = addText("", kNameSize, kWhite, -kFixtureNameEdge, y, 1);
        row.name[1] = addText("", kNameSize, kWhite, kFixtureNameEdge, y, 0);
        row.score[0] = addText("", kNameSize, kWhite, -kFixtureScoreEdge, y, 1);
        row.score[1] = addText("", kNameSize, kWhite, kFixtureScoreEdge, y, 0);
        row.colon = addText(":", kNameSize, kWhite, 0, y);
        cells_.push_back(row);
    }
    const std::vector<int> teams = lineUpSlots(g, 1, g.globalNumberOfTeams);
    buildPieces(g, teams, icons, false);
    // As built: row k shows line-up slots 2k - 1 and 2k, no scores.
    for (int i = 1; i <= rows(); ++i)
        for (int side = 0; side < 2; ++side) {
            const int id = teams[static_cast<std::size_t>(2 * (i - 1) + side)];
            writeName(*cells_[static_cast<std::size_t>(i - 1)].name[side], shortNameOf(g, id),
                      kFixtureNameRoom);
            placeTeam(i, side, id, side == 0 ? -kFixtureIconX : kFixtureIconX);
        }
}

float LeagueFixturesList::titleY() const {
    // Centred in the room above the first row, the extra title room included.
    return sizes_.line - kFixturesTitleRoom / 2;
}

// Shows a round counted from 1 and leaves the league's own round alone. A pairing holds line-up
// slots, not team ids, so each goes through `globalTeamArray`; a slot with no entry gives id 0.
void LeagueFixturesList::refresh(int round) {
    round_ = round;
    title_->setText("Matches of Round " + std::to_string(round));
    const int n = g_.globalNumberOfTeams;
    const std::vector<Pairing>& pairings = leagueRound(n, round);
    for (int k = 1; k <= rows() && k <= static_cast<int>(pairings.size()); ++k) {
        const Pairing& p = pairings[static_cast<std::size_t>(k - 1)];
        const int ids[2] = {g_.globalTeamArray.count(p.home) ? g_.globalTeamArray.at(p.home) : 0,
                            g_.globalTeamArray.count(p.away) ? g_.globalTeamArray.at(p.away) : 0};
        Row& row = cells_[static_cast<std::size_t>(k - 1)];
        auto record = g_.globalMatchResults.find(leagueMatchID(n, round, k));
        // Tests that the record exists before reading it, and the scores below rely on that. Until
        // the match is finished both scores are blank, which also clears those of the round shown
        // before.
        const bool finished = record != g_.globalMatchResults.end() && record->second.matchIsFinished;
        for (int side = 0; side < 2; ++side) {
            writeName(*row.name[side], shortNameOf(g_, ids[side]), kFixtureNameRoom);
            row.score[side]->setText(!finished   ? ""
                                     : side == 0 ? std::to_string(record->second.homeTeam90minScore)
                                                 : std::to_string(record->second.awayTeam90minScore));
            placeTeam(k, side, ids[side], side == 0 ? -kFixtureIconX : kFixtureIconX);
        }
    }
}

// --- manager table

LeagueManagerTable::LeagueManagerTable(const Globals& g, const ControlIcons& icons)
    : TeamRowsDisplay(g, teamTableSizes(g.globalNumberOfTeams), g.globalNumberOfTeams,
                      teamTableSizes(g.globalNumberOfTeams).line) {
    const float headY = sizes_.line;
    title_ = addText("MANAGER POINTS", kHeadingSize, g.Colour16, kLeft + 4, headY, 0);
    starsTitle_ = addText("Str", kHeadingSize, kWhite, kStarsX, headY);
    fitHeading(*title_, *starsTitle_);
    for (std::size_t c = 0; c < kColumns; ++c)
        columnTitles_[c] = addText(kManagerHeadings[c], kHeadingSize, c == Pts ? kWhite : g.Colour15,
                                   kManagerRight[c], headY, 1);
    buildFrames(1, {kFlagX, 0});
    const std::vector<int> teams = lineUpSlots(g, 1, g.globalNumberOfTeams);
    for (int i = 1; i <= rows(); ++i) {
        Row row;
        const float y = rowY(i);
        row.number = addText(std::to_string(i), kNumberSize, kNumberGreen, kNumberX, y, 0.5f, kSystemFont);
        row.name = addText("", kNameSize, kWhite, kNameX, y, 0);
        for (std::size_t c = 0; c < kColumns; ++c)
            row.values[c] = addText("", kCellSize, c == Pts ? kWhite : g.Colour15, kManagerRight[c], y, 1);
        cells_.push_back(row);
    }
    buildArrows();
    buildPieces(g, teams, icons, true);
    for (int i = 1; i <= rows(); ++i) writeRow(i, teams[static_cast<std::size_t>(i - 1)], false);
}

// Fills one row for both the constructor and `refresh`. Rows are reused by different teams, so
// each text is written every time, blank or a dash for an id without a record.
void LeagueManagerTable::writeRow(int i, int id, bool scored) {
    shown_[static_cast<std::size_t>(i - 1)] = id;
    Row& row = cells_[static_cast<std::size_t>(i - 1)];
    const teamRecord* t = findTeam(g_, id);
    writeName(*row.name, t ? t->shortName2 : "", nameRoom(sizes_));
    row.values[Aim]->setText(t ? std::to_string(t->aimedPosition) : "");
    row.values[Pts]->setText(t ? std::to_string(t->managerPoint) : "");
    if (scored && t) {
        row.values[Pos]->setText(std::to_string(t->position));
        const DifCell dif = managerDifCell(t->aimedPosition, t->position);
        row.values[Dif]->setText(dif.text);
        row.values[Dif]->color = dif.colour;
    } else {
        row.values[Pos]->setText(kEnDash);
        row.values[Dif]->setText(kEnDash);
        // The colour is reset because the same cell may have been green, red or yellow in a scored
        // refresh.
        row.values[Dif]->color = g_.Colour15;
    }
    placeTeam(i, 0, id, kIconX, kStarsX);
}

// `r.order` gives the rows and the arrow compares manager positions, while the Pos column written
// by `writeRow` shows the team's `position`, the one the league table's arrows use. The team in
// row 1 here can so have a 3 under Pos.
void LeagueManagerTable::refresh(const ManagerTableRefresh& r, bool scored) {
    for (int i = 1; i <= rows() && i <= static_cast<int>(r.order.size()); ++i) {
        const int id = r.order[static_cast<std::size_t>(i - 1)];
        writeRow(i, id, scored);
        const teamRecord* t = findTeam(g_, id);
        showArrow(i, r.showsArrows && t ? changeArrow(t->managerPosition, t->prevManagerPosition) : "");
    }
}

}  // namespace velmora

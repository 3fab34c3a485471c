/*
 * Shows the teams' manager points in a window of rows that scrolls when there are more teams than
 * lines. ManagerListScroll holds the state the slider shares: the offset, the percent and the
 * momentum count. While the slider is held, touches set the percent and step derives the offset
 * from it; otherwise momentum moves the offset and step derives the percent. ManagerPointsList
 * builds its rows once and afterwards shows, hides and moves them through showItems, which takes
 * the team order and a percent; its other refresh methods copy the current team records into the
 * rows.
 */
#include "tournament/cup_manager_list.h"

#include <algorithm>
#include <cmath>

#include "core/fit_text.h"
#include "core/team_lookup.h"
#include "tournament/cup_group_tables.h"
#include "tournament/cup_pools.h"
#include "tournament/panel_text.h"

namespace velmora {

namespace {

constexpr float kWidth = 288;
// A name starts at -124 and may run 68 units to -56, which ends it short of the flag at -42.
constexpr float kRankX = -134, kNameX = -124, kNameRoom = 68, kFlagX = -42, kStarsX = 4, kAimX = 52,
                kPointsX = 92, kIconX = 128;
constexpr float kFrameMargin = 1, kDotRadius = 3;
constexpr float kRankSize = 9, kNameSize = 13, kAimSize = 12, kHeadingSize = 12;
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kLightGreen{0.6f, 1, 0.6f, 1};
const engine::Color kDotGreen{0, 1, 0, 1};
const engine::Color kDotRed{0.9f, 0.1f, 0.1f, 1};
const engine::Color kTrack{1, 1, 1, 1};
const engine::Color kTrackHighlight{0, 0.8f, 0, 1};
const engine::Color kKnob{0, 0.4f, 0.1f, 1};

}  // namespace

// Eight teams have a set of their own; any other number shares the second one.
ManagerListSize managerListSize(int teams) {
    if (teams == 8) return {17, 16, 11, 8};
    return {14, 14, 9, 16};
}

// Turns a drag distance into a signed number of steps, five per unit, rounded to the nearest. The
// sign flips, so a drag of -2 gives 10, and step then moves the offset by 9/5 + 8/5 + ... + 0, 9
// units in all. Here held is the clamped distance, not the flag of the same name.
int ManagerListScroll::momentumOf(float dy) {
    const float held = std::clamp(dy, -kMaxChange, kMaxChange);
    return static_cast<int>(std::floor(-held * 5 + 0.5f));
}

// Zeroing the count halts a list that is still coasting, and the offset stays where it was.
void ManagerListScroll::press(float y) {
    lastY = y;
    count = 0;
}

// The count is replaced, not added to, so the last move before the release decides how far the
// list coasts. A move with no earlier position only records its own.
void ManagerListScroll::move(float y) {
    if (lastY) count = momentumOf(y - *lastY);
    lastY = y;
}

// The count is kept, which lets the list coast on. Clearing lastY stops a later move from being
// measured against this touch.
void ManagerListScroll::release() {
    held = false;
    lastY.reset();
}

// 300 units of offset stand for 100 percent: 0 gives 0, and -100 gives ceil(-33.3) = -33, so 33.
int ManagerListScroll::percentOfOffset() const {
    return -static_cast<int>(std::ceil(offset / 3));
}

// Advances the list by one tick and tells whether it has to be laid out again. While held it
// returns true even if the percent has not changed.
bool ManagerListScroll::step() {
    if (held) {
        stop();
        // The slider's percent is the source here: 50 gives an offset of -150. Returning before
        // percentOfOffset runs keeps rounding from altering the percent the finger chose.
        offset = std::clamp(-std::ceil(300.0 * percent / 100), kBottom, 0.0);
        return true;
    }
    bool moved = false;
    if (count > 0) {
        // The count drops before it is used, so each step is 0.2 shorter than the last and the
        // final one moves nothing. At the end of the list the offset stays at kBottom while the
        // count runs out.
        count -= 1;
        offset = std::max(kBottom, offset - count / 5.0);
        moved = true;
    } else if (count < 0) {
        count += 1;
        // The count is negative here, so subtracting it moves the offset up toward 0: from -3 it
        // becomes -2 and adds 0.4.
        offset = std::min(0.0, offset - count / 5.0);
        moved = true;
    }
    percent = percentOfOffset();
    return moved;
}

// The slider keeps a reference to the scroll state and writes to it on touches, so that state must
// outlive the slider.
ListSlider::ListSlider(ManagerListScroll& scroll) : scroll_(scroll) {
    track_ = insert(std::make_shared<engine::Rect>(kTrackWidth, sliderHeight));
    track_->setFillColor(kTrack);
    track_->myName = "managerListSlider";
    track_->addTouchListener([this](const engine::TouchEvent& e) { return onTouch(e); });
    knob_ = insert(std::make_shared<engine::Rect>(kKnobWidth, smallSliderHeight));
    knob_->setFillColor(kKnob);
    knob_->y = -sliderHeight / 2 + smallSliderHeight / 2;
}

// Clamps the touch to the knob's travel, then stores it as a percent rounded up: the top gives 0,
// and a touch just below it already gives 1. The offset is left for the next step to update.
void ListSlider::moveSmallSlider(float contentY) {
    const float distance = std::clamp(contentY - slidePosTop(), 0.0f, slidePosBottom() - slidePosTop());
    knob_->y = -sliderHeight / 2 + smallSliderHeight / 2 + distance;
    scroll_.percent = static_cast<int>(std::ceil(distance / (sliderHeight - smallSliderHeight) * 100));
}

// The opposite direction to moveSmallSlider: the knob is placed from the offset and the percent is
// not written. An offset of -150 gives q = -50, which puts the knob about halfway down.
void ListSlider::followOffset() {
    const int q = static_cast<int>(std::ceil(scroll_.offset / 3));
    const float knobY =
        slidePosTop() - std::ceil(static_cast<float>(q) / 100 * (sliderHeight - smallSliderHeight));
    // slidePosTop includes the slider's own position, so y is taken off to get a place local to
    // the slider.
    knob_->y = knobY - y;
}

void ListSlider::highlightSlider() {
    track_->setFillColor(kTrackHighlight);
}

void ListSlider::removeHighlightSlider() {
    track_->setFillColor(kTrack);
}

bool ListSlider::onTouch(const engine::TouchEvent& e) {
    switch (e.phase) {
        case engine::TouchPhase::Began:
            e.setFocus(track_.get());
            scroll_.held = true;
            moveSmallSlider(e.y);
            highlightSlider();
            break;
        case engine::TouchPhase::Moved:
            scroll_.held = true;
            moveSmallSlider(e.y);
            highlightSlider();
            break;
        case engine::TouchPhase::Ended:
        // A cancelled touch has to end like a finished one; if held stayed true, step would go on
        // setting the offset from the percent and momentum would never run.
        case engine::TouchPhase::Cancelled:
            e.setFocus(nullptr);
            scroll_.held = false;
            removeHighlightSlider();
            break;
    }
    return true;
}

// One row is made for every team, including those outside the window. A slot missing from
// globalTeamArray becomes team 0 and its row is filled from whatever teamOrBlank returns.
ManagerPointsList::ManagerPointsList(const Globals& g)
    : g_(g), size_(managerListSize(g.globalNumberOfTeams)) {
    panel_ = insert(createTablePanel(g, size_.window, size_.pitch, kWidth));
    const float headingY = panel_->rowY(0);
    auto title = addPanelText(*this, g.myFont2, kHeadingSize, g.Colour16, kRankX - 2, 0, 0);
    title->setText("MANAGER POINTS");
    const std::pair<const char*, float> columns[] = {{"Str", kStarsX}, {"Aim", kAimX}, {"Pts", kPointsX}};
    for (const auto& [text, x] : columns) {
        auto t =
            addPanelText(*this, g.myFont2, kHeadingSize, std::string(text) == "Aim" ? g.Colour15 : kWhite, x);
        t->setText(text);
        t->y = headingY;
    }
    title->y = headingY;
    // The heading starts at -136 and has to end 30 units before the Str column at 4, which leaves
    // 110.
    fitText(*title, kStarsX - 30 - (kRankX - 2), FitBy::Narrowing);

    const float starsH = size_.pitch * 0.6f;
    for (int i = 1; i <= g.globalNumberOfTeams; ++i) {
        Row row;
        auto slot = g.globalTeamArray.find(i);
        row.team = slot == g.globalTeamArray.end() ? 0 : slot->second;
        const teamRecord& team = teamOrBlank(g, row.team);
        row.group = insert(std::make_shared<engine::Group>());
        row.group->myName = "managerRow_" + std::to_string(row.team);
        row.rank = addPanelText(*row.group, kSystemFont, kRankSize, kLightGreen, kRankX);
        row.rank->setText(std::to_string(i));
        row.name = addPanelText(*row.group, g.myFont2, kNameSize, kWhite, kNameX, 0, 0);
        row.name->setText(team.shortName2);
        fitText(*row.name, kNameRoom, FitBy::Narrowing);
        const float fw = flagWidth(row.team, size_.flagWidth, size_.flagHeight);
        row.frame = row.group->insert(
            std::make_shared<engine::Rect>(fw + 2 * kFrameMargin, size_.flagHeight + 2 * kFrameMargin));
        row.frame->setFillColor(kWhite);
        row.frame->x = kFlagX;
        row.flag = row.group->insert(std::make_shared<engine::Image>(team.flag, fw, size_.flagHeight));
        row.flag->x = kFlagX;
        // The clamp keeps the file name within level_stars_1 to level_stars_6, so a level of 0
        // shows one star image rather than asking for a file numbered 0.
        row.stars = row.group->insert(std::make_shared<engine::Image>(
            "level_stars_" + std::to_string(std::clamp(team.level, 1, 6)) + ".png", starsH * 6, starsH));
        row.stars->x = kStarsX;
        row.aim = addPanelText(*row.group, g.myFont2, kAimSize, g.Colour15, kAimX);
        row.aim->setText(std::to_string(team.aimedPosition));
        row.greenDot = row.group->insert(std::make_shared<engine::Circle>(kDotRadius));
        row.greenDot->setFillColor(kDotGreen);
        row.redDot = row.group->insert(std::make_shared<engine::Circle>(kDotRadius));
        row.redDot->setFillColor(kDotRed);
        row.greenDot->x = row.redDot->x = kAimX;
        // The aim text and both dots share one place, so no more than one of them may be visible;
        // setAim keeps to that later.
        row.greenDot->isVisible = row.redDot->isVisible = false;
        row.points = addPanelText(*row.group, g.myFont2, kAimSize, kWhite, kPointsX);
        row.points->setText(std::to_string(team.managerPoint));
        row.cpu = row.group->insert(std::make_shared<engine::Image>("___cpu.png", kIconWidth, kIconHeight));
        row.player =
            row.group->insert(std::make_shared<engine::Image>("___player.png", kIconWidth, kIconHeight));
        row.cpu->x = row.player->x = kIconX;
        rows_.push_back(std::move(row));
    }
    refreshCPUPlayerIcons();
    std::vector<int> lineUp;
    for (const Row& row : rows_) lineUp.push_back(row.team);
    // The row groups have not been given a height yet, so this first layout spreads them over the
    // panel and hides those beyond the window.
    showItems(lineUp, 0);
}

// Lays out the part of the order that the window covers; the order lists team IDs from first place
// down. If all teams fit, the percent is ignored. With a start of 5, the first line shows order[4]
// with rank 5. A team listed twice ends up only at its later position, since it has a single row
// to move.
void ManagerPointsList::showItems(const std::vector<int>& order, int percent) {
    const int start = g_.globalNumberOfTeams > size_.window ? ManagerListScroll::windowStart(percent) : 1;
    for (Row& row : rows_) row.group->isVisible = false;
    for (int k = 1; k <= size_.window; ++k) {
        const int position = start + k - 1;
        if (position > static_cast<int>(order.size())) break;
        const int row = rowOfTeam(order[static_cast<std::size_t>(position - 1)]);
        // An ID without a row leaves its line empty; the teams after it keep their own lines and
        // ranks.
        if (row == 0) continue;
        Row& r = rows_[static_cast<std::size_t>(row - 1)];
        r.group->isVisible = true;
        r.group->y = panel_->rowY(k);
        r.rank->setText(std::to_string(position));
    }
}

// Exactly one of the three marks shows for "green", "darkgreen" or "red"; any other look hides
// them all. The text is stored even when a dot covers it.
void ManagerPointsList::setAim(Row& row, const std::string& text, const std::string& look) {
    row.aim->setText(text);
    row.aim->isVisible = look == "green";
    row.greenDot->isVisible = look == "darkgreen";
    row.redDot->isVisible = look == "red";
}

// A negative aim, or a team with no record, gets the red dot and an aim of 0 the dark green one. A
// positive aim shows the text passed in as next, not the team's own number.
void ManagerPointsList::refreshAims(const std::string&, const std::string& next) {
    for (Row& row : rows_) {
        const teamRecord* team = findTeam(g_, row.team);
        const int aim = team ? team->aimedPosition : -1;
        if (aim < 0) {
            setAim(row, row.aim->text(), "red");
        } else if (aim == 0) {
            setAim(row, row.aim->text(), "darkgreen");
        } else {
            setAim(row, next, "green");
        }
    }
}

// Puts each team's own aimed position back as text and removes any dot, whatever refreshAims had
// set. Rows without a record stay as they are.
void ManagerPointsList::setUpBaseAimsForGroupTeams() {
    for (Row& row : rows_) {
        const teamRecord* team = findTeam(g_, row.team);
        if (!team) continue;
        setAim(row, std::to_string(team->aimedPosition), "green");
        row.points->setText(std::to_string(team->managerPoint));
    }
}

void ManagerPointsList::refreshManagerPoints() {
    for (Row& row : rows_) {
        if (const teamRecord* team = findTeam(g_, row.team))
            row.points->setText(std::to_string(team->managerPoint));
    }
}

void ManagerPointsList::refreshCPUPlayerIcons() {
    for (Row& row : rows_) {
        const teamRecord* team = findTeam(g_, row.team);
        // A team with no record counts as a computer team, so each row still shows exactly one
        // icon.
        const bool computer = !team || team->computer;
        row.cpu->isVisible = computer;
        row.player->isVisible = !computer;
    }
}

// Gives the 1-based row in the order the rows were built, which showItems never changes, or 0 if
// the team has none.
int ManagerPointsList::rowOfTeam(int teamID) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].team == teamID) return static_cast<int>(i) + 1;
    return 0;
}

bool ManagerPointsList::rowShown(int row) const {
    return rows_[static_cast<std::size_t>(row - 1)].group->isVisible;
}

// Read back from the text, so a row outside the window reports the last position it was given.
int ManagerPointsList::rankShown(int row) const {
    return std::stoi(rows_[static_cast<std::size_t>(row - 1)].rank->text());
}

int ManagerPointsList::windowRowOf(int row) const {
    return static_cast<int>(std::lround(rows_[static_cast<std::size_t>(row - 1)].group->y / size_.pitch)) - 1;
}

std::string ManagerPointsList::aimLook(int row) const {
    const Row& r = rows_[static_cast<std::size_t>(row - 1)];
    // The dots are tested first because the aim text keeps its old value while a dot is shown.
    if (r.redDot->isVisible) return "red";
    if (r.greenDot->isVisible) return "darkgreen";
    return r.aim->text();
}

const engine::DisplayObject& ManagerPointsList::aimShown(int row) const {
    const Row& r = rows_[static_cast<std::size_t>(row - 1)];
    if (r.redDot->isVisible) return *r.redDot;
    if (r.greenDot->isVisible) return *r.greenDot;
    return *r.aim;
}

const engine::Image& ManagerPointsList::iconShown(int row) const {
    const Row& r = rows_[static_cast<std::size_t>(row - 1)];
    return r.cpu->isVisible ? *r.cpu : *r.player;
}

std::string ManagerPointsList::pointsText(int row) const {
    return rows_[static_cast<std::size_t>(row - 1)].points->text();
}

bool ManagerPointsList::computerIconShown(int row) const {
    return rows_[static_cast<std::size_t>(row - 1)].cpu->isVisible;
}

engine::Image& ManagerPointsList::flag(int row) {
    return *rows_[static_cast<std::size_t>(row - 1)].flag;
}

engine::Rect& ManagerPointsList::flagFrame(int row) {
    return *rows_[static_cast<std::size_t>(row - 1)].frame;
}

}  // namespace velmora

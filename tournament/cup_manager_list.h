#pragma once
// `managerPointsList`: "MANAGER POINTS", every cup team in the manager order with its rank,
// short name, flag, level stars, aim, points and control icon. An 8- or 16-team cup shows all
// its rows; a 32-team cup a window of 16 that a swipe anywhere on the screen (with momentum) or
// the side slider moves. Rows are built once and only re-laid.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/input/touch.h"
#include "tournament/striped_panel.h"

namespace velmora {

// Size of the list by team count: row pitch 17 and 16 by 11 flags for 8 teams, else 14 and
// 14 by 9; a window of 8 rows for 8 teams, else 16.
struct ManagerListSize {
    float pitch = 14, flagWidth = 14, flagHeight = 9;
    int window = 16;
};
ManagerListSize managerListSize(int teams);

// The scroll of the 32-team list: the offset (-300 bottom .. 0 top), the momentum count, the
// slider percent and whether the slider is held.
struct ManagerListScroll {
    static constexpr double kBottom = -300;
    static constexpr float kMaxChange = 20;

    double offset = 0;
    int count = 0;
    int percent = 0;
    bool held = false;
    std::optional<float> lastY;

    // The first rank the window shows at a percent: floor(percent × 16 / 100) + 1.
    static int windowStart(int percent) { return percent * 16 / 100 + 1; }
    // The momentum of a move by dy between two samples, held to ±20 units: -dy × 5, halves up.
    static int momentumOf(float dy);

    // A swipe's phases, for a touch that began outside the buttons and the slider.
    void press(float y);
    void move(float y);
    void release();
    // Any touch that begins on the screen stops a glide.
    void stop() {
        count = 0;
        lastY.reset();
    }
    // One frame of `scrollMomentumStep`: the glide (or the held slider's percent) into the
    // offset; true when the window must be re-laid.
    bool step();
    // The percent the offset stands for while the slider is not held: floor(-offset / 3).
    int percentOfOffset() const;
    // Back to the top, nothing held (each show of the screen).
    void reset() {
        offset = 0;
        count = 0;
        percent = 0;
        held = false;
        lastY.reset();
    }
};

// `createListSlider`: a white track 12 by 220 and a dark green knob 8 by 20, its knob between
// `slidePosTop` and `slidePosBottom`.
class ListSlider : public engine::Group {
public:
    static constexpr float kTrackWidth = 12, sliderHeight = 220, kKnobWidth = 8, smallSliderHeight = 20;

    explicit ListSlider(ManagerListScroll& scroll);
    float slidePosTop() const { return y - sliderHeight / 2 + 10; }
    float slidePosBottom() const { return y + sliderHeight / 2 - 10; }
    // The knob's centre follows a content y, held to the track; the percent follows the knob.
    void moveSmallSlider(float contentY);
    // The knob where the offset puts it (while the slider is not held).
    void followOffset();
    void highlightSlider();
    void removeHighlightSlider();
    engine::Rect& track() { return *track_; }
    engine::Rect& knob() { return *knob_; }

private:
    bool onTouch(const engine::TouchEvent& e);
    ManagerListScroll& scroll_;
    engine::RectRef track_, knob_;
};

class ManagerPointsList : public engine::Group {
public:
    // `createManagerPointsList`: one row per line-up slot, in line-up order, ranks 1..N.
    explicit ManagerPointsList(const Globals& g);

    // `showItems`: the window of `order` (best first) that the percent selects.
    void showItems(const std::vector<int>& order, int percent);
    // `refreshAims` of every row from the aims and the round's two labels.
    void refreshAims(const std::string& current, const std::string& next);
    // `setUpBaseAimsForGroupTeams`: each row's aim as its group place, and its points.
    void setUpBaseAimsForGroupTeams();
    void refreshManagerPoints();
    void refreshCPUPlayerIcons();

    const ManagerListSize& size() const { return size_; }
    TablePanel& panel() { return *panel_; }
    // For tests: the row of line-up slot i, and what a shown row holds.
    int rowOfTeam(int teamID) const;
    bool rowShown(int row) const;
    int rankShown(int row) const;
    // The window row (1..) a row stands in.
    int windowRowOf(int row) const;
    std::string aimLook(int row) const;  // "red", "darkgreen" or the text shown
    std::string pointsText(int row) const;
    bool computerIconShown(int row) const;
    engine::Image& flag(int row);
    engine::Rect& flagFrame(int row);
    // What a row draws, for layout checks: the aim is its text or the dot on show.
    engine::Text& rank(int row) { return *rows_[static_cast<std::size_t>(row - 1)].rank; }
    engine::Text& name(int row) { return *rows_[static_cast<std::size_t>(row - 1)].name; }
    engine::Image& stars(int row) { return *rows_[static_cast<std::size_t>(row - 1)].stars; }
    engine::Text& points(int row) { return *rows_[static_cast<std::size_t>(row - 1)].points; }
    const engine::DisplayObject& aimShown(int row) const;
    const engine::Image& iconShown(int row) const;

private:
    struct Row {
        int team = 0;
        engine::GroupRef group;
        engine::TextRef rank, name, aim, points;
        engine::RectRef frame;
        engine::ImageRef flag, stars, cpu, player;
        engine::CircleRef greenDot, redDot;
    };
    // `setNewAimTextAndColour`.
    void setAim(Row& row, const std::string& text, const std::string& look);

    const Globals& g_;
    ManagerListSize size_;
    std::shared_ptr<TablePanel> panel_;
    std::vector<Row> rows_;
};

}  // namespace velmora

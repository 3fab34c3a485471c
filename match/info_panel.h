#pragma once
// The match's panels in the info areas: each player's info panel (player 2's turned towards
// player 2), whose children other match code addresses by insert index, and the computer's
// panel shown in the top area against the computer. Both show the same match; only the
// time-wasting bar and the power play are their owner's own.

#include <functional>
#include <memory>

#include "core/game.h"
#include "core/press_button.h"
#include "core/timerblock.h"
#include "engine/display/container.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace velmora {

// Insert indices of the info panel's children that match code writes.
enum InfoPanelChild : int {
    kPanelHomeGoals = 7,
    kPanelAwayGoals = 8,
    kPanelFarStoppage = 12,
    kPanelFirstHomePenalty = 13,
    kPanelFirstAwayPenalty = 18,
    kPanelPenaltiesScored = 23,
    kPanelHomePenaltyGoals = 25,
    kPanelAwayPenaltyGoals = 26,
    kPanelHomeRedCount = 28,
    kPanelTimeWastingBar = 30,
    kPanelHomeYellow = 32,
    kPanelHomeRed = 33,
    kPanelPowerPlay = 35,
    kPanelClock = 37,
    kPanelAwayRedCount = 39,
    kPanelAwayYellow = 40,
    kPanelAwayRed = 41,
    kPanelStoppageBox = 42,
    kPanelStoppageText = 43,
    kPanelSound = 54,
    kPanelPause = 55,
    kPanelRushFill = 58,
    kPanelRushPercent = 61,
};

struct PanelTeams {
    const teamRecord& home;
    const teamRecord& away;
    bool awayClash;  // the away side wears colour 5 in the middle
};

// A container of the info area's size: touches elsewhere never walk its many LED cells.
class InfoPanel : public engine::Container {
public:
    // rotation 0 for player 1's panel at the bottom, 180 for player 2's at the top.
    InfoPanel(Game& game, const PanelTeams& teams, float rotation);

    std::function<void()> onSound, onPause;

    void setGoalRushFill(double fraction);
    void setTimer(int minutes, int seconds);
    void hideTimer();
    void showTimer();
    void resetValues();
    void showStoppageTime(int minutes);
    void hideStoppageTime();
    void showElementsBeforePenalties();
    void hideElementsAfterPenalties();
    // The shoot-out's rows: its ten squares, the caption and the two counts.
    void hidePenaltyRows();
    void setGoals(int home, int away);

    engine::Text& text(int index) const;
    TimerBlock& clock() const { return *clock_; }
    PressButton& soundButton() const { return *sound_; }
    PressButton& pauseButton() const { return *pause_; }

private:
    const Globals& g_;
    float panelWidth_;
    std::shared_ptr<TimerBlock> clock_;
    std::shared_ptr<PressButton> sound_, pause_;
    float soundX_ = 0;
};

class CpuPanel : public engine::Container {
public:
    CpuPanel(Game& game, const PanelTeams& teams, const std::string& challenge);
    void setTimer(int minutes, int seconds);
    void showStoppageTime(int minutes);
    void hideStoppageTime();
    void resetValues();
    TimerBlock& clock() const { return *clock_; }

private:
    std::shared_ptr<TimerBlock> clock_;
    engine::RoundedRectRef stoppageBox_;
    engine::TextRef stoppageText_;
};

}  // namespace velmora

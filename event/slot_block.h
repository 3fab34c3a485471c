#pragma once
// One slot of team selection's line-up: a select button while the slot is empty; once filled,
// the team's name, flag and level stars on a change button, its control toggle and, for a
// human team, its difficulty. 32 are built with the screen and reused for every event.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/game.h"
#include "core/press_button.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/widget/button.h"

namespace velmora {

struct SlotBlockHooks {
    // Every phase of a press on the select or change button (the row's tap or scroll).
    std::function<void(int slot, const engine::ButtonEvent&)> onRow;
    // Every phase of a press on the toggle or the difficulty button, for the list's scroll.
    std::function<void(const engine::ButtonEvent&)> onControlPhase;
};

class SlotBlock : public engine::Group {
public:
    SlotBlock(Game& game, int slot, SlotBlockHooks hooks);

    int slot() const { return slot_; }
    int teamId() const { return teamId_; }
    // "CPU" or "PLAYER": the toggle's state.
    const std::string& toggleState() const { return toggleState_; }

    // Shows the team on the change button with its control icon; leaves the toggle's state
    // and the difficulty button as they are.
    void changeToSelectedState(int teamId);
    // Back to the select button alone, the toggle at "CPU".
    void changeToNONSelectedState();
    void showPlayerDifficulty();
    void hidePlayerDifficulty();
    void shiftTextsDueToPlayerIcons();
    void shiftBACKTextsDueToPlayerIcons();

    engine::Button& selectButton() { return *select_; }
    engine::Button& changeButton() { return *change_; }
    PressButton& toggle() { return *toggle_; }
    PressButton& difficulty() { return *difficulty_; }
    engine::Text& name() { return *name_; }

private:
    void toggleReleased();
    void difficultyReleased();
    void setDifficultyLabel(const std::string& difficulty);
    void setIcon(bool computer);
    // What a filled slot shows.
    std::array<engine::DisplayObject*, 7> teamParts() const;
    void replaceImage(engine::ImageRef& image, const std::string& file, float w, float h);

    Game& game_;
    Globals& g_;
    int slot_;
    int teamId_ = 0;
    std::string toggleState_ = "CPU";
    SlotBlockHooks hooks_;
    engine::ButtonRef select_, change_;
    engine::RoundedRectRef humanFrame_;
    engine::RectRef humanWash_, flagFrame_;
    engine::ImageRef flag_, stars_, icon_;
    engine::TextRef name_;
    std::shared_ptr<PressButton> toggle_, difficulty_;
};

}  // namespace velmora

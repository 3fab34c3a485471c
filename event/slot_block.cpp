/*
 * Shows one row of the line-up as a stack of children built once and then hidden or shown as the
 * slot fills, empties or passes between computer and human. Filling looks the team up by id in
 * globalTeamsData, while emptying sets the id back to 0. The toggle and difficulty buttons write
 * to the shared globals, the first to the team's record and the second under the slot number.
 * Presses also go out through the hooks, so that the owner can scroll its list or open a picker.
 */
#include "event/slot_block.h"

#include "core/fit_text.h"
#include "event/lineup.h"

namespace velmora {

namespace {

// Distances are from the row's centre. The toggle spans 92 to 132 and the difficulty button 35 to
// 89, so they clear each other and stay inside the row's half width of 134.
constexpr float kRowWidth = 268, kRowHeight = 44, kRowRadius = 10;
constexpr float kNameAbove = 8, kNameSize = 16, kStarsBelow = 11;
constexpr float kStarsWidth = 84, kStarsHeight = 14;
constexpr float kFlagLeft = 106, kFlagWidth = 36, kFlagHeight = 24, kFrameMargin = 1;
constexpr float kToggleRight = 112, kToggleSize = 40, kIconWidth = 34, kIconHeight = 32;
constexpr float kDifficultyRight = 62, kDifficultyWidth = 54, kDifficultyHeight = 36, kDifficultySize = 12;
constexpr float kHumanShift = 25, kHumanStroke = 6, kWashAlpha = 0.2f;
// The team drawn with a 24 by 24 flag instead of 36 by 24. The slot preview keeps its own constant
// for the same id, so the two must change together.
constexpr int kSquareFlagTeam = 51;

const engine::Color kSelectFill{0.2f, 0.4f, 0.2f, 1};
const engine::Color kSelectPressed{0.4f, 0.6f, 0.4f, 1};
const engine::Color kHumanFill{0.1f, 0.2f, 0.1f, 1};

}  // namespace

SlotBlock::SlotBlock(Game& game, int slot, SlotBlockHooks hooks)
    : game_(game), g_(game.globals()), slot_(slot), hooks_(std::move(hooks)) {
    myName = "slot_" + std::to_string(slot);

    engine::ButtonOptions select;
    select.form = engine::ButtonOptions::Form::RoundedRect;
    select.width = kRowWidth;
    select.height = kRowHeight;
    select.cornerRadius = kRowRadius;
    select.fillDefault = kSelectFill;
    select.fillOver = kSelectPressed;
    select.strokeDefault = select.strokeOver = g_.Colour26;
    select.strokeWidth = 2;
    select.label = "SELECT TEAM #" + std::to_string(slot);
    select.font = g_.myFont2;
    select.fontSize = 14;
    select.onEvent = [this](const engine::ButtonEvent& e) {
        // Calling an empty std::function throws, so a hook that was left unset is skipped.
        if (hooks_.onRow) hooks_.onRow(slot_, e);
    };
    select_ = insert(engine::Button::create(select));

    // The copy takes the size and the onEvent handler along, so a press on either button reaches
    // onRow with the same slot number. The two are shown in turn, not together.
    engine::ButtonOptions change = select;
    change.label.clear();
    change.font.clear();
    change.fillDefault = g_.Colour20;
    change.fillOver = g_.Colour21;
    change.strokeDefault = change.strokeOver = g_.Colour25;
    change_ = insert(engine::Button::create(change));

    // Inserted after the change button and before the flag and name, so the human marking covers
    // the button but stays beneath the team's details.
    humanFrame_ = insert(std::make_shared<engine::RoundedRect>(kRowWidth, kRowHeight, kRowRadius));
    humanFrame_->setFillColor(kHumanFill);
    humanFrame_->setStrokeColor({1, 1, 1, 1});
    humanFrame_->strokeWidth = kHumanStroke;
    humanWash_ = insert(std::make_shared<engine::Rect>(kRowWidth, kRowHeight));
    humanWash_->setFillColor({1, 1, 1, kWashAlpha});

    flagFrame_ =
        insert(std::make_shared<engine::Rect>(kFlagWidth + 2 * kFrameMargin, kFlagHeight + 2 * kFrameMargin));
    flagFrame_->setFillColor({1, 1, 1, 1});
    flagFrame_->x = -kFlagLeft;
    flag_ = insert(std::make_shared<engine::Image>("flag_001.png", kFlagWidth, kFlagHeight));
    flag_->x = -kFlagLeft;

    name_ = insert(std::make_shared<engine::Text>("", g_.myFont2, kNameSize));
    name_->y = -kNameAbove;
    stars_ = insert(std::make_shared<engine::Image>("level_stars_1.png", kStarsWidth, kStarsHeight));
    stars_->y = kStarsBelow;

    PressButtonSpec toggle;
    toggle.defaultFile = "button_base_60x40_default.png";
    toggle.overFile = "button_base_60x40_over.png";
    toggle.width = toggle.height = kToggleSize;
    toggle.label = "CPU";
    toggle.form = PressForm::Flagged;
    toggle_ = insert(PressButton::create(game_, g_, toggle, [this] { toggleReleased(); }));
    toggle_->myName = imageButtonName(toggle.defaultFile);
    toggle_->x = kToggleRight;
    // The label still follows the state, but the icon inserted above the button is what shows it.
    toggle_->labelText()->isVisible = false;
    toggle_->onPhase = [this](const engine::ButtonEvent& e) {
        if (hooks_.onControlPhase) hooks_.onControlPhase(e);
    };
    icon_ = insert(std::make_shared<engine::Image>("___cpu.png", kIconWidth, kIconHeight));
    icon_->x = kToggleRight;

    PressButtonSpec difficulty = toggle;
    difficulty.width = kDifficultyWidth;
    difficulty.height = kDifficultyHeight;
    difficulty.label = kDifficulties[0];
    difficulty.labelSize = kDifficultySize;
    difficulty_ = insert(PressButton::create(game_, g_, difficulty, [this] { difficultyReleased(); }));
    difficulty_->myName = imageButtonName(difficulty.defaultFile);
    difficulty_->x = kDifficultyRight;
    // Shares the toggle's handler, so a drag begun on either control reaches the list.
    difficulty_->onPhase = toggle_->onPhase;

    changeToNONSelectedState();
}

void SlotBlock::replaceImage(engine::ImageRef& image, const std::string& file, float w, float h) {
    // Nothing is rebuilt when file and size already match, which spares work when the same team is
    // shown again.
    if (image->file() == file && image->width() == w && image->height() == h) return;
    // Children count from 1. The index is read before the old image goes, so the new one takes the
    // same depth: a new flag stays above its frame. Position and visibility are carried over;
    // other properties would have to be copied here too.
    int index = 0;
    for (int i = 1; i <= numChildren(); ++i)
        if (child(i) == image.get()) index = i;
    auto replacement = std::make_shared<engine::Image>(file, w, h);
    replacement->x = image->x;
    replacement->y = image->y;
    replacement->isVisible = image->isVisible;
    image->removeSelf();
    image = insert(replacement, index);
}

// Collected afresh at each call, because replaceImage() swaps the objects behind the flag, stars
// and icon and older raw pointers would go stale.
std::array<engine::DisplayObject*, 7> SlotBlock::teamParts() const {
    return {change_.get(), toggle_.get(),    icon_.get(), name_.get(),
            flag_.get(),   flagFrame_.get(), stars_.get()};
}

void SlotBlock::changeToSelectedState(int teamId) {
    teamId_ = teamId;
    const teamRecord* team = nullptr;
    // An id without a record leaves team null, and the row then shows no name, the level 1 stars
    // and the computer icon.
    if (auto it = g_.globalTeamsData.find(teamId); it != g_.globalTeamsData.end()) team = &it->second;
    const bool square = teamId == kSquareFlagTeam;
    const float flagWidth = square ? kFlagHeight : kFlagWidth;
    replaceImage(flag_, team ? team->flag : "", flagWidth, kFlagHeight);
    // The frame follows the flag: 38 by 26 for the usual flag, 26 by 26 for the square one.
    flagFrame_->setSize(flagWidth + 2 * kFrameMargin, kFlagHeight + 2 * kFrameMargin);
    replaceImage(stars_, "level_stars_" + std::to_string(team ? team->level : 1) + ".png", kStarsWidth,
                 kStarsHeight);
    name_->setText(team ? team->shortName2 : "");
    select_->isVisible = false;
    for (engine::DisplayObject* o : teamParts()) o->isVisible = true;
    setIcon(!team || team->computer);
}

void SlotBlock::changeToNONSelectedState() {
    hidePlayerDifficulty();
    toggleState_ = "CPU";
    toggle_->setLabel(toggleState_);
    for (engine::DisplayObject* o : teamParts()) o->isVisible = false;
    select_->isVisible = true;
    // An id of 0 makes toggleReleased() return early. The team's record and the slot's stored
    // difficulty are left alone.
    teamId_ = 0;
}

void SlotBlock::showPlayerDifficulty() {
    // Difficulty is stored per slot, not per team, so it survives a change of team. A slot without
    // an entry shows the first difficulty.
    auto it = g_.globalPlayerDifficulty.find(slot_);
    setDifficultyLabel(it == g_.globalPlayerDifficulty.end() ? kDifficulties[0] : it->second);
    difficulty_->isVisible = true;
    shiftTextsDueToPlayerIcons();
}

void SlotBlock::hidePlayerDifficulty() {
    difficulty_->isVisible = false;
    shiftBACKTextsDueToPlayerIcons();
}

void SlotBlock::shiftTextsDueToPlayerIcons() {
    humanFrame_->isVisible = humanWash_->isVisible = true;
    // Centred stars reach 42 to the right, past the difficulty button's left edge at 35. Shifted
    // by 25 they end at 17.
    name_->x = stars_->x = -kHumanShift;
}

void SlotBlock::shiftBACKTextsDueToPlayerIcons() {
    humanFrame_->isVisible = humanWash_->isVisible = false;
    name_->x = stars_->x = 0;
}

void SlotBlock::setIcon(bool computer) {
    replaceImage(icon_, computer ? "___cpu.png" : "___player.png", kIconWidth, kIconHeight);
}

void SlotBlock::toggleReleased() {
    auto team = g_.globalTeamsData.find(teamId_);
    if (teamId_ == 0 || team == g_.globalTeamsData.end()) return;
    if (toggleState_ == "CPU") {
        toggleState_ = "PLAYER";
        showPlayerDifficulty();
        // The flag sits in the team's shared record, so every reader of that team sees the change,
        // not just this slot.
        team->second.computer = false;
    } else {
        toggleState_ = "CPU";
        hidePlayerDifficulty();
        team->second.computer = true;
    }
    toggle_->setLabel(toggleState_);
    setIcon(team->second.computer);
}

void SlotBlock::setDifficultyLabel(const std::string& difficulty) {
    difficulty_->setLabel(difficulty);
    // Refitted at each change of text; the 54 wide button leaves 50 for the label, 2 free on
    // either side.
    fitText(*difficulty_->labelText(), kDifficultyWidth - 4, FitBy::Narrowing);
}

void SlotBlock::difficultyReleased() {
    // The label itself is the current state. The new value is stored as well, so that
    // showPlayerDifficulty() can bring it back.
    const std::string next = nextDifficulty(difficulty_->getLabel());
    setDifficultyLabel(next);
    g_.globalPlayerDifficulty[slot_] = next;
}

}  // namespace velmora

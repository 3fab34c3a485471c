// The scene `teamselection`: the line-up of the event set up before it, slot by slot, each
// team picked in `selectoneteam` or drawn at random, each slot played by the computer or a
// player at a difficulty. Its start button starts the friendly (or shows the simulated result
// of two computer teams), the league or the cup.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/chrome.h"
#include "core/coinblock.h"
#include "core/draw_source.h"
#include "core/fling_list.h"
#include "core/game.h"
#include "core/press_button.h"
#include "core/scene_registry.h"
#include "core/simulateCPUMatch.h"
#include "core/touch_blocker.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "event/event_settings.h"
#include "event/lineup.h"
#include "event/list_numbers.h"
#include "event/result_panel.h"
#include "event/side_slider.h"
#include "event/slot_block.h"

namespace velmora {

namespace {

using Numbers = SlotListNumbers;

// Eight headers are enough for the largest line-up, 32 slots in groups of four. `blocks_`,
// `presses_` and the slot loops rely on there being no more than 32 slots.
constexpr int kSlotBlocks = 32, kGroupHeaders = 8;
constexpr float kBoxWidth = 300, kBoxHeight = 250, kBoxRadius = 10, kBoxStroke = 3;
constexpr float kBoxBelowCoins = 20, kCoinsY = 53;
// The three layout bases here are for a screen without extra height. Taller screens add a third of
// the extra pixels to the box and the result panel, and two thirds to the button rows.
constexpr float kPanelBelowTop = 260;
constexpr float kHeaderWidth = 200, kHeaderHeight = 16, kHeaderSize = 12, kHeaderAlpha = 0.5f;
constexpr float kUpperRowY = 379, kLowerRowY = 437, kButtonSpacing = 100;
constexpr float kIconSize = 58, kStartWidth = 75, kStartHeight = 60;
constexpr float kDisabledAlpha = 0.2f;
constexpr double kPickerFadeMs = 400;

// The start button of each mode.
const char* startImage(EventMode mode) {
    switch (mode) {
        case EventMode::League:
            return "submenu_buttons_start league";
        case EventMode::Cup:
            return "submenu_buttons_start cup";
        case EventMode::Friendly:
            break;
    }
    return "submenu_buttons_play match";
}
// The order links modes to buttons: `starts_[i]` is the start button of `kModes[i]`, both when it
// is built and when `show` chooses which one to display.
constexpr std::array<EventMode, 3> kModes = {EventMode::Friendly, EventMode::League, EventMode::Cup};

class teamselection : public GameScene {
public:
    // The base class is constructed before `list_`, so `boxCentreY` can already read the globals
    // here. The methods defined below are called by name from overlays above this scene, so their
    // names must stay as the callers spell them.
    teamselection(engine::SceneEnv& env, Game& owner)
        : GameScene(env, owner), list_(0, SliderTrack{boxCentreY(), Numbers::kSliderHeight}) {
        defineMethod("refreshTeamList", [this](const engine::SceneParams& args) {
            // Arguments that are no object, or that lack an integer `teamID`, become 0, which
            // `refreshTeamList` treats as no pick.
            refreshTeamList(args.is_object() && args.contains("teamID") && args["teamID"].is_number_integer()
                                ? args["teamID"].get<int>()
                                : 0);
        });
        defineMethod("refreshTeamListAfterLoadTeams",
                     [this](const engine::SceneParams&) { refreshTeamListAfterLoadTeams(); });
        defineMethod("randomizeTeams", [this](const engine::SceneParams&) { randomize(); });
    }

    // Builds everything once for the largest line-up; `show` then adapts it to the event.
    // `resetScreen` comes last because it touches the result panel, the start buttons and the save
    // button, which must exist by then.
    void create(const engine::SceneParams&) override {
        ChromeOptions options;
        options.title = "TEAM SELECTION";
        chrome_ = buildChrome(*this, game, view(), options);

        auto box = view().insert(std::make_shared<engine::RoundedRect>(kBoxWidth, kBoxHeight, kBoxRadius));
        box->x = g.centreX;
        box->y = boxCentreY();
        box->setFillColor(g.Colour8);
        box->setStrokeColor(g.Colour25);
        box->strokeWidth = kBoxStroke;

        panel_ = view().insert(std::make_shared<ResultPanel>(g));
        panel_->x = g.centreX;
        panel_->y = kPanelBelowTop + g.global_extraVerticalPixels / 3;

        blocker_ = std::make_unique<TouchBlocker>(g, view());
        blocker_->passOn = [this](const engine::TouchEvent& e) { feedListTouch(list_, slider_.get(), e); };

        buildButtons();
        buildSlots();

        passThrough_ = insertTouchCatcher(g, view());
        // Feeds the list without claiming the touch, so the slots and buttons beneath still get
        // it.
        passThrough_->addTouchListener([this](const engine::TouchEvent& e) {
            if (listening_) feedListTouch(list_, slider_.get(), e);
            return false;
        });
        slider_ = view().insert(createSideSlider(list_, g.centreX + kBoxWidth / 2 - 14, 12));
        resetScreen();
    }

    // Sets the screen up for the current event each time it is about to appear, starting from an
    // empty line-up. The order counts: reset first, then the World Cup preset, then the slot count
    // and list, and the layout after those.
    void show(engine::Phase phase, const engine::SceneParams&) override {
        if (phase != engine::Phase::Will) return;
        blocker_->setActive(true);
        chrome_.title->start();
        tapLock_ = false;
        const EventMode mode = eventModeOf(g.globalChallengeType);
        for (std::size_t i = 0; i < starts_.size(); ++i) {
            const bool shown = kModes[i] == mode;
            starts_[i]->isVisible = shown;
            // The start buttons of the other modes are hidden and also moved off the screen. This
            // must come before `placeButtons`, which moves the visible one again for the World
            // Cup.
            starts_[i]->x = shown ? g.centreX : -1000;
        }
        resetScreen();
        // All 32 blocks are reused, so each is hidden and emptied first. A change from 16 slots to
        // 8 would otherwise leave blocks 9 to 16 on the screen, as `relayout` stops at the slot
        // count.
        for (auto& block : blocks_) {
            block->isVisible = false;
            block->changeToNONSelectedState();
        }
        // Has to follow the resets above: they empty the blocks and disable the start button,
        // which would undo the preset.
        if (isWorldCup(g)) presetWorldCupBlocks();
        // Capped at the number of blocks built, since the count is used to index `blocks_`.
        slots_ = std::min(g.globalNumberOfTeams, kSlotBlocks);
        // Groups need a cup with its group stage on and at least 8 teams, that is, two groups of
        // four. A cup of 4 is listed without headers even when the group stage is set.
        groups_ = mode == EventMode::Cup && g.globalGroupStage && slots_ >= 8;
        // The scroll limit depends on the number of slots and on whether headers take up room, so
        // the list is rebuilt with the old track. `slots_` and `groups_` must be set first.
        list_ = FlingList(Numbers::limit(slots_, groups_), list_.track());
        slider_->follow(list_);
        for (int k = 1; k <= slots_; ++k) blocks_[static_cast<std::size_t>(k - 1)]->isVisible = true;
        relayout();
        chrome_.silver->refreshCoinValues();
        chrome_.gold->refreshCoinValues();
        slider_->removeHighlightSlider();
        slider_->isVisible = Numbers::hasSlider(slots_);
        listening_ = true;
        frame_ = onFrame([this](double) { frameStep(); });
        placeButtons();
    }

    // Stops the touch feed and removes the frame callback, which holds a bare `this`. `show`
    // registers a new one next time.
    void hide(engine::Phase phase) override {
        if (phase != engine::Phase::Will) return;
        listening_ = false;
        blocker_->setActive(false);
        env().frames.remove(frame_);
    }

private:
    // 53 + 20 + 125 = 198 on a screen without extra height; with 90 extra pixels the centre moves
    // down by 30 to 228. The box, the slots and the slider's track all use this value, so they
    // move together.
    float boxCentreY() const {
        return kCoinsY + kBoxBelowCoins + kBoxHeight / 2 + g.global_extraVerticalPixels / 3;
    }
    float topLine() const { return boxCentreY() - Numbers::kTopLineAboveBoxCentre; }
    float lowerButtons() const { return 2 * g.global_extraVerticalPixels / 3; }

    // Builds a button from an image base name, which needs both a `.png` and an `_over.png` file.
    // Its phases also feed the list, so a drag that starts on a button still scrolls.
    std::shared_ptr<PressButton> addButton(const std::string& image, float w, float h,
                                           std::function<void()> action) {
        PressButtonSpec spec;
        spec.defaultFile = image + ".png";
        spec.overFile = image + "_over.png";
        spec.width = w;
        spec.height = h;
        spec.form = PressForm::Flagged;
        auto button = view().insert(PressButton::create(game, g, spec, std::move(action)));
        button->onPhase = [this](const engine::ButtonEvent& e) { feedListButton(list_, e); };
        return button;
    }

    void buildButtons() {
        // The tap does not draw teams itself. It opens the `warning` overlay with the type set
        // first, and the draw runs when `randomizeTeams` is called on this scene.
        randomize_ = addButton("submenu_buttons_random teams", kIconSize, kIconSize, [this] {
            g.global_WarningType = "randomize";
            game.openOverlay("warning", g.global_overlay_timer);
        });
        for (std::size_t i = 0; i < kModes.size(); ++i)
            starts_[i] = addButton(startImage(kModes[i]), kStartWidth, kStartHeight, [this] { start(); });
        loadTeams_ = addButton("submenu_buttons_load teamlist", kIconSize, kIconSize,
                               [this] { openSaveLoad("teamLoad"); });
        saveTeams_ = addButton("submenu_buttons_save teamlist", kIconSize, kIconSize,
                               [this] { openSaveLoad("teamSave"); });
        mainMenu_ = addButton("submenu_buttons_main menu", kIconSize, kIconSize,
                              [this] { game.changeScene("menu"); });
    }

    // Lays the buttons out for the current event. With the centre at 160, the usual upper row is
    // at 60, 160 and 260 and the lower one at 110 and 210. For the World Cup, start and main menu
    // share the upper row at 110 and 210.
    void placeButtons() {
        const float c = g.centreX, upper = kUpperRowY + lowerButtons(), lower = kLowerRowY + lowerButtons();
        for (auto& start : starts_) start->y = upper;
        const bool worldCup = isWorldCup(g);
        randomize_->isVisible = loadTeams_->isVisible = !worldCup;
        saveTeams_->isVisible = !worldCup;
        if (worldCup) {
            // Moves just the visible start button, so the other two stay where `show` put them,
            // off the screen.
            for (auto& start : starts_)
                if (start->isVisible) start->x = c - kButtonSpacing / 2;
            mainMenu_->x = c + kButtonSpacing / 2;
            mainMenu_->y = upper;
            return;
        }
        randomize_->x = c - kButtonSpacing;
        randomize_->y = upper;
        loadTeams_->x = c + kButtonSpacing;
        loadTeams_->y = upper;
        saveTeams_->x = c - kButtonSpacing / 2;
        saveTeams_->y = lower;
        mainMenu_->x = c + kButtonSpacing / 2;
        mainMenu_->y = lower;
    }

    void buildSlots() {
        // The rows stand in a window of the box's inside, placed from its centre; nothing of
        // them shows beyond it.
        slotsGroup_ = view().insert(
            std::make_shared<engine::Container>(kBoxWidth - 2 * kBoxStroke, kBoxHeight - 2 * kBoxStroke));
        slotsGroup_->x = g.centreX;
        slotsGroup_->y = boxCentreY();
        SlotBlockHooks hooks;
        hooks.onRow = [this](int slot, const engine::ButtonEvent& e) { onRow(slot, e); };
        hooks.onControlPhase = [this](const engine::ButtonEvent& e) { feedListButton(list_, e); };
        // Slots are numbered from 1 and `blocks_` from 0, so slot `k` is `blocks_[k - 1]`
        // throughout the class. Each block gets its own copy of the hooks and reports its slot
        // number through them.
        for (int k = 1; k <= kSlotBlocks; ++k)
            blocks_.push_back(slotsGroup_->insert(std::make_shared<SlotBlock>(game, k, hooks)));
        for (int group = 1; group <= kGroupHeaders; ++group) {
            auto header = slotsGroup_->insert(std::make_shared<engine::Group>());
            auto bar = header->insert(std::make_shared<engine::RoundedRect>(kHeaderWidth, kHeaderHeight, 4));
            bar->setFillColor({1, 1, 1, kHeaderAlpha});
            // The letter comes from the group number: group 1 gives 'A' + 0, GROUP A, and group 8
            // gives GROUP H.
            header->insert(std::make_shared<engine::Text>(
                std::string("GROUP ") + static_cast<char>('A' + group - 1), g.myFont2, kHeaderSize));
            header->isVisible = false;
            headers_.push_back(header);
        }
        // Held still over the rows while they move, it darkens them towards the window's top and
        // bottom edges. Multiplying by it looks as masking the rows would over the dark box, at a
        // fraction of the cost of masking them pixel by pixel on every frame of a fling.
        auto vignette = slotsGroup_->insert(std::make_shared<engine::Image>(
            "mask_for lists_v3_vignette.png", kBoxWidth - 2 * kBoxStroke, kBoxHeight - 2 * kBoxStroke));
        vignette->blendMode = engine::BlendMode::Multiply;
    }

    // Algorithm 1 of the line-up, with what it shows.
    void resetScreen() {
        resetLineUp(g);
        enableStart(false);
        panel_->isVisible = false;
    }

    // Switches the three start buttons and the save button together, so a team list can be saved
    // under the same condition as the event can be started.
    void enableStart(bool on) {
        for (auto& start : starts_) {
            start->isEnabled = on;
            start->alpha = on ? 1 : kDisabledAlpha;
        }
        saveTeams_->isEnabled = on;
        saveTeams_->alpha = on ? 1 : kDisabledAlpha;
    }

    // Fills the shared line-up first, then shows it: the blocks read their teams from
    // `globalTeamArray`, which is indexed from 1 like the slots. The start button is enabled at
    // once, with no pick needed.
    void presetWorldCupBlocks() {
        presetWorldCup(g);
        for (int k = 1; k <= static_cast<int>(kWorldCupPreset.size()); ++k)
            blocks_[static_cast<std::size_t>(k - 1)]->changeToSelectedState(g.globalTeamArray[k]);
        enableStart(true);
    }

    // Places the used slots and all headers from the list's offset. Blocks beyond `slots_` are not
    // touched and stay hidden as `show` left them.
    void relayout() {
        const float top = topLine();
        const double offset = list_.offset();
        const float x = Numbers::hasSlider(slots_) ? g.centreX - Numbers::kRowsLeftWithSlider : g.centreX;
        // The index window cannot be larger than the line-up, so a friendly's two slots give a
        // window of two at most.
        const int window = std::min(slots_, Numbers::kIndexWindowRows);
        for (int k = 1; k <= slots_; ++k) {
            SlotBlock& block = *blocks_[static_cast<std::size_t>(k - 1)];
            const double y = top + offset + Numbers::homeBelowTopLine(k, groups_);
            // The blocks belong to the window at the screen's centre, so `x` becomes 0, or a shift
            // to the left when the slider needs room.
            block.x = x - g.centreX;
            block.y = static_cast<float>(y) - boxCentreY();
            // With groups, a slot is shown by its position on the screen; without them, by its
            // number and the scroll offset.
            block.isVisible = groups_ ? inBandWindow(y, top, Numbers::kBandAbove, Numbers::kBandBelow)
                                      : inIndexWindow(k, offset, window);
        }
        for (int group = 1; group <= kGroupHeaders; ++group) {
            engine::Group& header = *headers_[static_cast<std::size_t>(group - 1)];
            const double y = top + offset + Numbers::headerBelowTopLine(group);
            header.x = x - g.centreX;
            header.y = static_cast<float>(y) - boxCentreY();
            // A header needs its whole group in the line-up: with 16 slots, groups 1 to 4 pass and
            // group 5 fails, as 20 exceeds 16. Without groups this hides all the headers,
            // including those left from an earlier event.
            header.isVisible = groups_ && 4 * group <= slots_ &&
                               inBandWindow(y, top, Numbers::kBandAbove, Numbers::kBandBelow);
        }
    }

    void frameStep() {
        if (list_.frameStep()) relayout();
        if (slider_->isVisible) slider_->placeKnob();
    }

    // Follows a press on one slot and feeds the list on the way, so the same gesture can open the
    // picker or scroll. The press state is kept per slot, at `slot - 1`.
    void onRow(int slot, const engine::ButtonEvent& e) {
        if (tapLock_) return;
        RowPress& press = presses_[static_cast<std::size_t>(slot - 1)];
        const bool friendly = eventModeOf(g.globalChallengeType) == EventMode::Friendly;
        switch (e.phase) {
            case engine::TouchPhase::Began:
                game.playClick();
                press.begin();
                list_.beginScrollSample(e.xStart, e.yStart);
                break;
            case engine::TouchPhase::Moved:
                press.move(e.yStart, e.y, friendly);
                list_.addScrollSample(e.x, e.y);
                break;
            case engine::TouchPhase::Ended:
                if (press.end()) {
                    // Blocks further slot presses while the picker opens and is up.
                    // `refreshTeamList` lifts it when the picker closes, after CANCEL too, so that
                    // call must come each time.
                    tapLock_ = true;
                    // Remembered here because the picker reports just a team ID; `refreshTeamList`
                    // needs the slot to put it in.
                    chosenSlot_ = slot;
                    game.openOverlay("selectoneteam", kPickerFadeMs);
                }
                break;
            case engine::TouchPhase::Cancelled:
                press.cancel();
                break;
        }
    }

    // Takes the picker's answer. An ID of 0, or no valid chosen slot, leaves the line-up as it
    // was, but the tap lock is released in either case.
    void refreshTeamList(int teamId) {
        if (teamId != 0 && chosenSlot_ >= 1 && chosenSlot_ <= slots_) {
            placePickedTeam(g, chosenSlot_, teamId);
            blocks_[static_cast<std::size_t>(chosenSlot_ - 1)]->changeToSelectedState(teamId);
            // Only ever enables: filling or replacing one slot cannot open a gap in a line-up that
            // was already full.
            if (lineUpFull(g)) enableStart(true);
        }
        tapLock_ = false;
    }

    // Draws the teams into the shared line-up first and then shows them slot by slot. A simulated
    // result from the earlier line-up is hidden, since it no longer belongs to these teams.
    void randomize() {
        randomizeTeams(g, drawsFrom(game.rng()));
        panel_->isVisible = false;
        enableStart(true);
        for (int k = 1; k <= slots_; ++k)
            blocks_[static_cast<std::size_t>(k - 1)]->changeToSelectedState(g.globalTeamArray[k]);
    }

    void refreshTeamListAfterLoadTeams() {
        panel_->isVisible = false;
        takeLoadedTeamList(g);
        for (int k = 1; k <= slots_; ++k) {
            SlotBlock& block = *blocks_[static_cast<std::size_t>(k - 1)];
            if (g.globalTeamArray[k] != 0) block.changeToSelectedState(g.globalTeamArray[k]);
        }
        // Passes the test's result on directly, so a loaded list with gaps also disables the start
        // and save buttons if they were enabled before.
        enableStart(lineUpFull(g));
    }

    void openSaveLoad(const char* type) {
        // The type must be set before the overlay opens, as it is not passed as an argument.
        g.global_DataSaveLoadType = type;
        game.openOverlay("data_save_load", g.global_overlay_timer);
    }

    // Refuses a line-up with empty slots, then sets the slot positions before any mode branches
    // off. A league, a cup and a friendly to be played leave this scene; a simulated friendly
    // stays on it and shows the result panel.
    void start() {
        if (!lineUpFull(g)) return;
        setSlotPositions(g);
        switch (eventModeOf(g.globalChallengeType)) {
            case EventMode::Friendly:
                if (startFriendly(g) == FriendlyStart::Play) {
                    game.changeScene("play");
                } else {
                    MatchResult result;
                    simulateHandedMatch(result, g, SimulatedParts::full, drawsFrom(game.rng()));
                    // Stored before the panel is shown, because `showSimulatedResult` is not
                    // handed the result.
                    storeMatchResult(g, result);
                    panel_->showSimulatedResult();
                }
                break;
            case EventMode::League:
                game.changeScene("league");
                break;
            case EventMode::Cup:
                game.changeScene("cup");
                break;
        }
    }

    Chrome chrome_;
    FlingList list_;
    std::unique_ptr<TouchBlocker> blocker_;
    std::shared_ptr<ResultPanel> panel_;
    engine::ContainerRef slotsGroup_;
    std::vector<std::shared_ptr<SlotBlock>> blocks_;
    std::vector<engine::GroupRef> headers_;
    // One press state per slot, at `slot - 1`, so presses on two slots at once do not disturb each
    // other.
    std::array<RowPress, kSlotBlocks> presses_;
    engine::RectRef passThrough_;
    std::shared_ptr<SideSlider> slider_;
    std::shared_ptr<PressButton> randomize_, loadTeams_, saveTeams_, mainMenu_;
    std::array<std::shared_ptr<PressButton>, 3> starts_;
    engine::FrameHandle frame_;
    int slots_ = 0;
    bool groups_ = false;
    bool tapLock_ = false;
    bool listening_ = false;
    int chosenSlot_ = 0;
};

static RegisterScene<teamselection> registered("teamselection");

}  // namespace

}  // namespace velmora

// The scene `leagueandcupsetup`: the settings of a friendly, a cup or a league before team
// selection. Four rows of choices for the mode in force, each remembered per mode for the run;
// on to team selection, back to the menu, or (cup and league) a saved event loaded from a slot.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/chrome.h"
#include "core/coinblock.h"
#include "core/game.h"
#include "core/press_button.h"
#include "core/scene_registry.h"
#include "core/touch_blocker.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "event/event_settings.h"

namespace velmora {

namespace {

// Builds the rows of all three modes once and afterwards only shows, hides and marks them. On each
// show the remembered record is copied into the event globals, the rows of the current mode appear
// and the chosen buttons are marked from those globals. A press goes through choose, which stores
// the value and marks the row again. The bottom buttons lead to team selection, the menu or the
// slot overlay, and the overlay can come back through two named methods that continue a loaded
// event. While such a continuation is under way, loading() mutes the buttons.
constexpr float kFirstRowY = 104, kRowPitch = 72;
constexpr float kPanelWidth = 296, kPanelHeight = 64, kPanelRadius = 8;
constexpr float kCaptionBarWidth = 200, kCaptionBarHeight = 16, kCaptionAboveRow = 20, kCaptionSize = 12;
constexpr float kChoicesBelowRow = 10, kChoiceHeight = 40;
// Both layouts span the same width: three narrow buttons reach 80 + 30 = 110 from the centre, and
// two wide ones 60 + 50 = 110.
constexpr float kNarrowChoice = 60, kWideChoice = 100;
constexpr float kNarrowSpacing = 80, kWideSpacing = 120;
constexpr float kHighlightMargin = 4;
constexpr float kOtherChoiceAlpha = 0.3f;
constexpr float kCrossBarLength = 40, kCrossBarWidth = 5;
constexpr float kBottomY = 412, kBottomSize = 72, kBottomSpacing = 100;

const engine::Color kPanelFill{0, 0, 0, 0.45f};
const engine::Color kCaptionBarFill{1, 1, 1, 0.18f};
const engine::Color kCrossYellow{1, 0.9f, 0, 1};

// One button with the two bars that form its cross. The bars stay hidden unless a world cup rules
// the choice out.
struct ChoiceView {
    SettingChoice choice;
    std::shared_ptr<PressButton> button;
    std::array<engine::RectRef, 2> cross;
};

// A row as built, with the modes it appears in. Rows of different modes can share a place, since
// those not in use are hidden.
struct RowView {
    SettingRow spec;
    int place = 1;  // 1 to 4 from the top
    std::vector<EventMode> modes;
    engine::TextRef caption;
    engine::RoundedRectRef highlight;
    std::vector<ChoiceView> choices;
};

class leagueandcupsetup : public GameScene {
public:
    leagueandcupsetup(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {
        // Called by name from the slot overlay as it closes. The flag is set before the scene
        // change, so loading() already blocks presses during the transition.
        defineMethod("startCupAfterLoadData", [this](const engine::SceneParams&) {
            g.global_continueCupWithLoadedData = true;
            game.changeScene("cup");
        });
        defineMethod("startLeagueAfterLoadData", [this](const engine::SceneParams&) {
            g.global_continueLeagueWithLoadedData = true;
            game.changeScene("league");
        });
    }

    void create(const engine::SceneParams&) override {
        ChromeOptions options;
        options.title = setupTitle(g);
        chrome_ = buildChrome(*this, game, view(), options);
        blocker_ = std::make_unique<TouchBlocker>(g, view());
        // Panels go in first because captions, highlights and buttons are drawn over them.
        buildPanels();
        buildRows();
        buildBottomButtons();
    }

    void show(engine::Phase phase, const engine::SceneParams&) override {
        if (phase != engine::Phase::Will) return;
        // Cleared on each show, or loading() would still be true after returning from a loaded
        // event and the buttons here would ignore presses.
        g.global_continueCupWithLoadedData = false;
        g.global_continueLeagueWithLoadedData = false;
        g.global_NationsSelectionVertPosition = 0;
        // Undoes the crosses of an earlier world cup, as the same buttons may now serve an
        // ordinary cup.
        for (RowView& row : rows_)
            for (ChoiceView& c : row.choices) {
                for (auto& bar : c.cross) bar->isVisible = false;
                c.button->isEnabled = true;
            }
        // The title was first set in create, but the challenge type may have changed by a later
        // show.
        chrome_.title->setTitle(setupTitle(g));
        chrome_.title->start();
        blocker_->setActive(true);
        placeBottomButtons();
        // Must run before markChosen, which reads the globals. A cup remembered with 16 teams
        // would otherwise show whatever count the last event left.
        mirrorModeSettings(g, g.globalMenuSettings);
        const EventMode mode = eventModeOf(g.globalChallengeType);
        for (RowView& row : rows_) {
            const bool used = std::find(row.modes.begin(), row.modes.end(), mode) != row.modes.end();
            showRow(row, used);
            if (used) markChosen(row);
        }
        chrome_.silver->refreshCoinValues();
        chrome_.gold->refreshCoinValues();
        // Comes after the row loop because it picks out the rows in use by their visible captions.
        if (isWorldCup(g)) crossForcedOutChoices();
    }

    void hide(engine::Phase phase) override {
        if (phase == engine::Phase::Will) blocker_->setActive(false);
    }

private:
    bool loading() const {
        return g.global_continueCupWithLoadedData || g.global_continueLeagueWithLoadedData;
    }

    // Takes a third of the extra screen height, while the bottom buttons take two thirds, which
    // spreads the space. With 30 extra, place 3 sits at 104 + 2 * 72 + 10 = 258.
    float rowY(int place) const {
        return kFirstRowY + kRowPitch * static_cast<float>(place - 1) + g.global_extraVerticalPixels / 3;
    }

    // Four panels serve all modes, since every mode has four rows in the same places.
    void buildPanels() {
        for (int place = 1; place <= 4; ++place) {
            auto panel =
                view().insert(std::make_shared<engine::RoundedRect>(kPanelWidth, kPanelHeight, kPanelRadius));
            panel->x = g.centreX;
            panel->y = rowY(place);
            panel->setFillColor(kPanelFill);
            panel->setStrokeColor(g.Colour25);
            panel->strokeWidth = 1;
            auto bar = view().insert(std::make_shared<engine::RoundedRect>(
                kCaptionBarWidth, kCaptionBarHeight, kCaptionBarHeight / 2));
            bar->x = panel->x;
            bar->y = rowY(place) - kCaptionAboveRow;
            bar->setFillColor(kCaptionBarFill);
        }
    }

    void buildRows() {
        // Rows 1 and 2 belong to one mode each; rows 3 and 4 are the same in every mode.
        const EventMode modes[] = {EventMode::Friendly, EventMode::Cup, EventMode::League};
        // Adds six rows, two for each mode, stacked in places 1 and 2. The two shared rows below
        // bring rows_ to eight.
        for (EventMode mode : modes) {
            const std::vector<SettingRow> specs = settingRows(mode);
            for (int place = 1; place <= 2; ++place) addRow(specs[place - 1], place, {mode});
        }
        // Any mode's list would do here, as extras and pitch are the same in all of them.
        // chooseSetting sorts out which record a press changes.
        const std::vector<SettingRow> shared = settingRows(EventMode::Friendly);
        for (int place = 3; place <= 4; ++place)
            addRow(shared[place - 1], place, {EventMode::Friendly, EventMode::Cup, EventMode::League});
    }

    void addRow(const SettingRow& spec, int place, std::vector<EventMode> modes) {
        // This reference holds until the next row is added, when the vector may move its elements.
        RowView& row = rows_.emplace_back();
        row.spec = spec;
        row.place = place;
        row.modes = std::move(modes);
        const float y = rowY(place);
        row.caption = view().insert(std::make_shared<engine::Text>(spec.caption, g.myFont2, kCaptionSize));
        row.caption->x = g.centreX;
        row.caption->y = y - kCaptionAboveRow;

        const bool narrow = spec.setting == Setting::Teams;
        const float w = narrow ? kNarrowChoice : kWideChoice;
        const float spacing = narrow ? kNarrowSpacing : kWideSpacing;
        // Inserted before the buttons so that it forms a rim behind the chosen one. Its y is fixed
        // here, while x is left to markChosen.
        row.highlight = view().insert(std::make_shared<engine::RoundedRect>(
            w + 2 * kHighlightMargin, kChoiceHeight + 2 * kHighlightMargin, 8));
        row.highlight->setFillColor(g.ColourHighlight);
        row.highlight->y = y + kChoicesBelowRow;

        const float n = static_cast<float>(spec.choices.size());
        for (std::size_t i = 0; i < spec.choices.size(); ++i) {
            ChoiceView& c = row.choices.emplace_back();
            c.choice = spec.choices[i];
            PressButtonSpec button;
            button.defaultFile = narrow ? "button_base_60x40_default.png" : "button_base_100x40_default.png";
            button.overFile = narrow ? "button_base_60x40_over.png" : "button_base_100x40_over.png";
            button.width = w;
            button.height = kChoiceHeight;
            button.label = c.choice.label;
            button.labelSize = g.globalButtonTextSize;
            // The press handler keeps an index, not the row reference, which would dangle once
            // rows_ grows.
            const std::size_t rowIndex = rows_.size() - 1;
            c.button = view().insert(PressButton::create(game, g, button, [this, rowIndex, i] {
                if (!loading()) choose(rows_[rowIndex], i);
            }));
            c.button->myName = imageButtonName(button.defaultFile);
            // Centres the choices around the middle: three team counts land at -80, 0 and 80, and
            // two wide choices at -60 and 60.
            c.button->x = g.centreX + (static_cast<float>(i) - (n - 1) / 2) * spacing;
            c.button->y = y + kChoicesBelowRow;
            // Two bars turned 45 degrees either way make an X. They are inserted after their
            // button so as to lie on top, and get their position when the choice is crossed out.
            for (int k = 0; k < 2; ++k) {
                auto bar = view().insert(std::make_shared<engine::Rect>(kCrossBarLength, kCrossBarWidth));
                bar->setFillColor(kCrossYellow);
                bar->rotation = k == 0 ? 45.0f : -45.0f;
                bar->isVisible = false;
                c.cross[static_cast<std::size_t>(k)] = bar;
            }
        }
    }

    void buildBottomButtons() {
        // Pairs each image with the field that receives the button and the method it runs, so one
        // loop can build all three.
        struct Spec {
            const char* image;
            std::shared_ptr<PressButton>* slot;
            void (leagueandcupsetup::*action)();
        };
        const Spec specs[] = {
            {"submenu_buttons_load game", &loadGame_, &leagueandcupsetup::loadGameReleased},
            {"submenu_buttons_team selection", &teamSelection_, &leagueandcupsetup::teamSelectionReleased},
            {"submenu_buttons_main menu", &mainMenu_, &leagueandcupsetup::mainMenuReleased},
        };
        for (const Spec& s : specs) {
            PressButtonSpec button;
            button.defaultFile = std::string(s.image) + ".png";
            button.overFile = std::string(s.image) + "_over.png";
            button.width = button.height = kBottomSize;
            // Copied out because s refers to the local table, which is gone by the time the button
            // is pressed.
            auto action = s.action;
            *s.slot = view().insert(PressButton::create(game, g, button, [this, action] {
                if (!loading()) (this->*action)();
            }));
            (*s.slot)->y = kBottomY + 2 * g.global_extraVerticalPixels / 3;
        }
    }

    // A friendly offers no saved games, so its two buttons sit 50 either side of the centre. Cups
    // and leagues show three, at -100, 0 and 100.
    void placeBottomButtons() {
        const float c = g.centreX;
        const bool friendly = eventModeOf(g.globalChallengeType) == EventMode::Friendly;
        loadGame_->isVisible = !friendly;
        loadGame_->x = c - kBottomSpacing;
        teamSelection_->x = friendly ? c - kBottomSpacing / 2 : c;
        mainMenu_->x = friendly ? c + kBottomSpacing / 2 : c + kBottomSpacing;
    }

    void showRow(RowView& row, bool shown) {
        row.caption->isVisible = shown;
        row.highlight->isVisible = shown;
        for (ChoiceView& c : row.choices) c.button->isVisible = shown;
    }

    // Chosen means equal to the event global, not the last button pressed. If no choice equals it,
    // all are dimmed and the highlight stays where it was.
    void markChosen(RowView& row) {
        const SettingValue value = currentSetting(g, row.spec.setting);
        for (ChoiceView& c : row.choices) {
            const bool chosen = c.choice.value == value;
            c.button->alpha = chosen ? 1.0f : kOtherChoiceAlpha;
            if (chosen) row.highlight->x = c.button->x;
        }
    }

    // Stores first and marks second, as markChosen reads the value back from the globals.
    void choose(RowView& row, std::size_t index) {
        chooseSetting(g, g.globalMenuSettings, row.spec.setting, row.choices[index].choice.value);
        markChosen(row);
    }

    void crossForcedOutChoices() {
        for (RowView& row : rows_) {
            // The cup and league team rows both offer 8 and 16, and isForcedOut does not look at a
            // row's modes. Skipping hidden rows keeps the crosses off the league's buttons.
            if (!row.caption->isVisible) continue;
            for (ChoiceView& c : row.choices) {
                if (!isForcedOut(g, row.spec.setting, c.choice.value)) continue;
                // Disabling is separate from the dimming in markChosen, which touches alpha alone.
                c.button->isEnabled = false;
                for (auto& bar : c.cross) {
                    bar->x = c.button->x;
                    bar->y = c.button->y;
                    bar->isVisible = true;
                }
            }
        }
    }

    void teamSelectionReleased() {
        // Entries count from 1. Those of the coming event are emptied, and any beyond the team
        // count are left as they are.
        for (int k = 1; k <= g.globalNumberOfTeams; ++k) g.globalTeamArray[k] = 0;
        // The page count is settled here, once the settings are final: a 16-team cup without
        // groups gives 4. A combination with no entry leaves the previous count in place.
        if (auto rounds = eventRounds(eventModeOf(g.globalChallengeType), g.globalNumberOfTeams,
                                      g.globalGroupStage, g.globalRoundRobin))
            g.globalNumberOfEventRounds = *rounds;
        game.changeScene("teamselection");
    }

    void mainMenuReleased() { game.changeScene("menu"); }

    void loadGameReleased() {
        // Set before the overlay opens, because its create reads the word to find the mode. World
        // cups use the cup word too; a friendly doesn't get here, as its load button is hidden.
        g.global_DataSaveLoadType =
            eventModeOf(g.globalChallengeType) == EventMode::League ? "leagueLoad" : "cupLoad";
        game.openOverlay("data_save_load", g.global_overlay_timer);
    }

    Chrome chrome_;
    std::unique_ptr<TouchBlocker> blocker_;
    // Filled in create and not resized later, so the row indices held by the press handlers stay
    // valid.
    std::vector<RowView> rows_;
    std::shared_ptr<PressButton> loadGame_, teamSelection_, mainMenu_;
};

// Makes the scene known under this name during static initialisation, before any scene change can
// ask for it.
static RegisterScene<leagueandcupsetup> registered("leagueandcupsetup");

}  // namespace

}  // namespace velmora

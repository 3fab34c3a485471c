// The overlay `data_save_load`: six numbered slots of team lists, cups, world cups or leagues,
// as the mode word `global_DataSaveLoadType` says. The player picks a slot, sees what it holds,
// and saves over it or loads it with the mode's action control, or cancels. The work is done
// while the overlay closes; a load then hands over to the scene beneath through its method.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/fit_text.h"
#include "core/game.h"
#include "core/palette.h"
#include "core/press_button.h"
#include "core/scene_registry.h"
#include "core/touch_blocker.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "event/save_load_modes.h"
#include "event/slot_window.h"

namespace velmora {

namespace {

// Runs one slot-picking session. create looks up the mode and fills contents_, and show resets the
// view with nothing picked. pick then records a slot in picked_, displays its cached contents and
// switches the action control on or off. act and cancel do no file work: they set closing_, which
// makes later presses do nothing, and ask the game to close the overlay. hide reads acted_ and
// picked_ to decide whether finishSaveLoad runs, so those two fields carry the player's decision
// from the press to the close.
constexpr int kSlots = 6;
constexpr float kPanelWidth = 304, kPanelHeight = 384, kPanelRadius = 10, kPanelBorder = 3;
constexpr float kBandWidth = 296, kBandHeight = 30, kBandEdge = 2, kBandBelowTop = 26;
constexpr float kHeadingSize = 20, kHeadingRoom = 286;
constexpr float kSelectBelowTop = 58, kSelectSize = 13;
constexpr float kOverwriteBelowTop = 76, kOverwriteSize = 11, kOverwriteRoom = 290;
// Three columns 98 apart with buttons 92 wide leave gaps of 6. The outer buttons reach 98 + 46 =
// 144 from the centre, inside the panel's half width of 152, so a wider pitch or button soon
// touches the border.
constexpr float kSlotRowsBelowTop = 110, kSlotRowPitch = 46, kSlotPitch = 98;
constexpr float kSlotWidth = 92, kSlotHeight = 38, kHighlightMargin = 5;
constexpr float kInfoBelowTop = 190;
constexpr float kWindowBelowTop = 246;
constexpr float kControlsBelowTop = 340, kControlSize = 72, kControlBeside = 52;
constexpr float kDisabledAlpha = 0.2f, kDimAlpha = 0.9f;

const engine::Color kBorderRed{0.55f, 0, 0, 1};
const engine::Color kHeadingRed{1, 0, 0, 1};
const engine::Color kOverwriteRed{1, 0.25f, 0.25f, 1};

class data_save_load : public GameScene {
public:
    data_save_load(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {}

    void create(const engine::SceneParams&) override {
        // mode_ stays empty for a word that names no mode. The overlay then opens with a blank
        // heading and no action control, and cancel is the control left to close it.
        mode_ = saveLoadMode(g.global_DataSaveLoadType);
        // Every slot is read and checked once per opening, so a pick shows at once.
        if (mode_)
            for (int s = 1; s <= kSlots; ++s)
                contents_[static_cast<std::size_t>(s - 1)] = slotContents(g, mode_->kind, s);

        // Later inserts draw over earlier ones, so the dimmed backdrop and panel have to be built
        // before the texts and buttons.
        buildBackdrop();
        blocker_ = std::make_unique<TouchBlocker>(g, view());
        buildTexts();
        buildSlots();
        info_ = view().insert(std::make_shared<InfoBlock>(g));
        info_->x = g.centreX;
        info_->y = panelTop() + kInfoBelowTop;
        window_ = view().insert(std::make_shared<SlotWindow>(g));
        window_->x = g.centreX;
        window_->y = panelTop() + kWindowBelowTop;
        buildControls();
    }

    void show(engine::Phase phase, const engine::SceneParams&) override {
        if (phase != engine::Phase::Will) return;
        blocker_->setActive(true);
        highlight_->isVisible = false;
        window_->isVisible = false;
        info_->hideInfoBlock();
        // Fitting follows setText because the room a line takes depends on its words. Both lines
        // were created empty in buildTexts.
        heading_->setText(mode_ ? mode_->heading : "");
        fitText(*heading_, kHeadingRoom, FitBy::Scaling);
        const bool save = mode_ && mode_->save;
        overwrite_->setText(save ? kOverwriteLine : "");
        fitText(*overwrite_, kOverwriteRoom, FitBy::Scaling);
        overwrite_->isVisible = save;
        // Off until pick turns it on for a chosen slot. action_ is null when there is no mode.
        if (action_) enableAction(false);
    }

    void hide(engine::Phase phase) override {
        if (phase != engine::Phase::Will) return;
        for (auto* o :
             std::initializer_list<engine::DisplayObject*>{heading_.get(), select_.get(), overwrite_.get(),
                                                           controls_.get(), window_.get(), info_.get()})
            o->isVisible = false;
        // Released ahead of the early return below, so that a cancelled overlay also gives touches
        // back.
        blocker_->setActive(false);
        // Only the action control does the mode's work: a close for any other reason (a scene
        // change beneath, another overlay) leaves every file and global as it was.
        if (!acted_ || !mode_ || picked_ == 0) return;
        // The guard above leaves picked_ between 1 and 6 here, and mode_ holding a value.
        const SaveLoadOutcome outcome = finishSaveLoad(g, game.storage(), *mode_, picked_);
        // The callback is the name of a method on the scene beneath, of the kind leagueandcupsetup
        // registers with defineMethod. An empty name means there is nothing to hand over.
        if (!outcome.callback.empty() && parent()) parent()->call(outcome.callback);
        if (!outcome.warning.empty()) {
            // Opened once this overlay is gone, over the screen the player saved from.
            g.global_WarningType = outcome.warning;
            // The warning type is stored first so that it is already in place when the warning
            // overlay is created.
            game.openOverlay("warning", g.global_overlay_timer);
        }
    }

private:
    // Centres on the space between header and footer, not on the whole screen. With height 480,
    // header 60 and footer 40, the space runs from 60 to 440, the centre is 250 and panelTop gives
    // 250 - 192 = 58.
    float panelCentreY() const {
        const float top = g.global_headerPixelSize, bottom = g.height - g.global_footerPixelSize;
        return (top + bottom) / 2;
    }
    float panelTop() const { return panelCentreY() - kPanelHeight / 2; }

    void buildBackdrop() {
        // The title strip, the coin blocks and the footer of the screen beneath stay visible.
        const float top = g.global_headerPixelSize;
        const float bandHeight = g.height - g.global_headerPixelSize - g.global_footerPixelSize;
        auto dim = view().insert(std::make_shared<engine::Rect>(g.width, bandHeight));
        dim->x = g.centreX;
        dim->y = top + bandHeight / 2;
        dim->setFillColor(g.Colour1);
        dim->alpha = kDimAlpha;

        auto panel =
            view().insert(std::make_shared<engine::RoundedRect>(kPanelWidth, kPanelHeight, kPanelRadius));
        panel->x = g.centreX;
        panel->y = panelCentreY();
        panel->setFillColor(g.Colour8);
        panel->setStrokeColor(kBorderRed);
        panel->strokeWidth = kPanelBorder;

        auto band = view().insert(std::make_shared<engine::Group>());
        auto black = band->insert(std::make_shared<engine::Rect>(kBandWidth, kBandHeight));
        black->setFillColor(kBlack);
        for (float side : {-1.0f, 1.0f}) {
            auto edge = band->insert(std::make_shared<engine::Rect>(kBandWidth, kBandEdge));
            // Gives y = -16 and 16 from the band's centre, so the 2 high white lines sit directly
            // outside the 30 high black bar.
            edge->y = side * (kBandHeight + kBandEdge) / 2;
            edge->setFillColor(kWhite);
        }
        band->x = g.centreX;
        band->y = panelTop() + kBandBelowTop;
    }

    // Places a centred line at a distance below the panel's top edge and returns it, so that
    // callers can keep it for later changes.
    engine::TextRef line(const std::string& text, float size, engine::Color colour, float belowTop) {
        auto t = view().insert(std::make_shared<engine::Text>(text, g.myFont2, size, colour));
        t->x = g.centreX;
        t->y = panelTop() + belowTop;
        t->align = engine::TextAlign::Center;
        return t;
    }

    void buildTexts() {
        heading_ = line("", kHeadingSize, kHeadingRed, kBandBelowTop);
        select_ = line("SELECT A SLOT BELOW", kSelectSize, g.Colour12, kSelectBelowTop);
        overwrite_ = line("", kOverwriteSize, kOverwriteRed, kOverwriteBelowTop);
    }

    void buildSlots() {
        // Inserted ahead of the buttons so that it shows as a rim of 5 around the picked one
        // instead of covering it.
        highlight_ = view().insert(std::make_shared<engine::RoundedRect>(
            kSlotWidth + 2 * kHighlightMargin, kSlotHeight + 2 * kHighlightMargin, 8));
        highlight_->setFillColor(g.Colour4);
        highlight_->setStrokeColor(g.ColourHighlight);
        highlight_->strokeWidth = 3;
        for (int s = 1; s <= kSlots; ++s) {
            PressButtonSpec spec;
            spec.defaultFile = "button_base_100x40_default.png";
            spec.overFile = "button_base_100x40_over.png";
            spec.width = kSlotWidth;
            spec.height = kSlotHeight;
            spec.label = "SLOT #" + std::to_string(s);
            spec.labelSize = g.globalButtonTextSize - 2;
            // s is captured by value, since the loop variable has moved on by the time a button is
            // pressed.
            auto button = view().insert(PressButton::create(game, g, spec, [this, s] { pick(s); }));
            // Columns come from the remainder and rows from the quotient. Slot 5 gives 4 % 3 - 1 =
            // 0 and 4 / 3 = 1, the middle of the second row; slot 4 gives -1 and 1, the left of
            // that row.
            button->x = g.centreX + static_cast<float>((s - 1) % 3 - 1) * kSlotPitch;
            button->y = panelTop() + kSlotRowsBelowTop + static_cast<float>((s - 1) / 3) * kSlotRowPitch;
            slots_[static_cast<std::size_t>(s - 1)] = button;
        }
    }

    void buildControls() {
        controls_ = view().insert(std::make_shared<engine::Group>());
        const float y = panelTop() + kControlsBelowTop;
        cancel_ = addControl("submenu_buttons_cancel", g.centreX + kControlBeside, y, [this] { cancel(); });
        if (mode_) action_ = addControl(mode_->actionImage, g.centreX - kControlBeside, y, [this] { act(); });
    }

    // The image name is a stem: both the resting and the pressed picture are derived from it, so
    // each control needs a matching "_over" file.
    std::shared_ptr<PressButton> addControl(const std::string& image, float x, float y,
                                            std::function<void()> f) {
        PressButtonSpec spec;
        spec.defaultFile = image + ".png";
        spec.overFile = image + "_over.png";
        spec.width = spec.height = kControlSize;
        auto button = controls_->insert(PressButton::create(game, g, spec, std::move(f)));
        button->myName = image;
        button->x = x;
        button->y = y;
        return button;
    }

    void enableAction(bool enabled) {
        action_->isEnabled = enabled;
        action_->alpha = enabled ? 1.0f : kDisabledAlpha;
    }

    void pick(int slot) {
        // Once closing has begun the pick is frozen, because hide still has to read picked_.
        if (closing_) return;
        const auto& button = slots_[static_cast<std::size_t>(slot - 1)];
        highlight_->x = button->x;
        highlight_->y = button->y;
        highlight_->isVisible = true;
        window_->showWindow();
        picked_ = slot;
        // Clears what the previous pick drew before the new slot is filled in, or teams of two
        // slots could mix.
        window_->hideAllElements();
        const SlotContents& contents = contents_[static_cast<std::size_t>(slot - 1)];
        // Team lists have no info line, so the info block is left hidden as show set it.
        const bool events = mode_ && mode_->kind != SlotKind::teamList;
        if (!contents.usable) {
            window_->showEmptySlot();
            // Without this the line of the slot picked before would stay above an empty one.
            if (events) info_->hideInfoBlock();
        } else {
            window_->refreshCountryElements(contents.teams, contents.teamCount);
            if (events) info_->refreshInfoBlock(contents.infoLine);
        }
        // action_ is built only when mode_ holds a value, so this test covers the dereference too.
        // It is asked again on each pick, as slots differ in whether they are usable.
        if (action_) enableAction(actionEnabled(*mode_, contents.usable));
    }

    void cancel() {
        if (closing_) return;
        closing_ = true;
        // Replaces the mode word, so a cancel can be told from a finished save or load. acted_
        // stays false, which makes hide stop before any work.
        g.global_DataSaveLoadType = kSaveLoadCancelled;
        game.closeOverlay(g.global_overlay_timer);
    }

    void act() {
        // Needs a picked slot even if the control were enabled without one, since 0 is no slot.
        if (closing_ || picked_ == 0) return;
        closing_ = acted_ = true;
        game.closeOverlay(g.global_overlay_timer);
    }

    std::optional<SaveLoadMode> mode_;
    std::array<SlotContents, kSlots> contents_;
    std::unique_ptr<TouchBlocker> blocker_;
    engine::TextRef heading_, select_, overwrite_;
    engine::RoundedRectRef highlight_;
    std::array<std::shared_ptr<PressButton>, kSlots> slots_;
    std::shared_ptr<InfoBlock> info_;
    std::shared_ptr<SlotWindow> window_;
    engine::GroupRef controls_;
    std::shared_ptr<PressButton> cancel_, action_;
    // 0 means nothing picked; otherwise a slot number from 1 to 6, one more than its index in
    // contents_ and slots_.
    int picked_ = 0;
    bool closing_ = false, acted_ = false;
};

// Registers the scene during static initialisation. The name must match the one passed to
// openOverlay.
static RegisterScene<data_save_load> registered("data_save_load");

}  // namespace

}  // namespace velmora

// The overlay `selectoneteam`: the team for one slot of the line-up, picked from every team the
// mode offers in a fling-scrolled list that reopens where it was left. Teams already in the
// line-up and guest teams still locked are greyed out. Closing hands the picked ID, or 0 after
// CANCEL, to `refreshTeamList` of team selection beneath.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/fling_list.h"
#include "core/game.h"
#include "core/press_button.h"
#include "core/scene_registry.h"
#include "core/touch_blocker.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/widget/button.h"
#include "event/lineup.h"
#include "event/list_numbers.h"
#include "event/picker_order.h"
#include "event/side_slider.h"

namespace velmora {

namespace {

using Numbers = PickerListNumbers;

// The box is placed by its centre, 75 + 376 / 2 = 263, so it runs from 75 to 451. Changing its top
// or height moves the rows, the CANCEL button, the slider and the headers with it, since they are
// all placed from that centre.
constexpr float kBoxWidth = 300, kBoxHeight = 376, kBoxTop = 75, kBoxRadius = 10, kBoxStroke = 3;
// The backdrop is measured from both ends of the screen: with a height of 480 it is 480 - 58 - 14
// = 408 high and centred at 262, so it covers 58 to 466.
constexpr float kBackdropTop = 58, kBackdropAboveBottom = 14, kBackdropAlpha = 0.7f;
constexpr float kRowWidth = 268, kRowHeight = 44, kRowRadius = 10;
constexpr float kNameAbove = 8, kNameSize = 16, kStarsBelow = 11, kStarsWidth = 84, kStarsHeight = 14;
constexpr float kFlagLeft = 100, kFlagWidth = 36, kFlagHeight = 24, kFrameMargin = 1;
constexpr float kShortNameRight = 104, kShortNameSize = 11;
// Measured from the row's centre. A padlock spans 104 to 132 of a half-width of 134, which puts
// the left one over the flag's place and the right one over the short name's. That is why a locked
// row hides its team parts.
constexpr float kPadlockInside = 118, kPadlockSize = 28;
constexpr float kLockedAlpha = 0.5f, kTakenAlpha = 0.3f;
constexpr float kHeaderWidth = 240, kHeaderHeight = 16, kHeaderSize = 12, kHeaderAlpha = 0.5f;
constexpr float kCancelWidth = 120, kCancelHeight = 34, kCancelAboveBoxBottom = 24, kCancelSize = 16;
// The team ID whose flag is drawn square, 24 by 24 instead of 36 by 24.
constexpr int kSquareFlagTeam = 51;
// The list's vignette is drawn for a whole 480-unit screen, whose centre lies this far above
// the box's.
constexpr float kVignetteAboveBoxCentre = kBoxTop + kBoxHeight / 2 - 240;

const engine::Color kRowFill{0.2f, 0.4f, 0.2f, 1};
const engine::Color kRowPressed{0.4f, 0.6f, 0.4f, 1};
const engine::Color kShortNameGrey{0.7f, 0.7f, 0.7f, 1};

// One team of the list: a rounded button with the team's flag, name, stars and short name,
// and two padlocks for a guest team still locked.
class PickerRow : public engine::Group {
public:
    // Builds the parts for both states at once, with the padlocks hidden. `teamIsLocked`,
    // `teamIsUnlocked` and `teamIsTaken` then just switch visibility, label and alpha, so
    // scrolling creates no display objects.
    PickerRow(const Globals& g, const PickerEntry& entry,
              std::function<void(const engine::ButtonEvent&)> onEvent)
        : entry_(entry) {
        const teamRecord* team = nullptr;
        // An ID missing from the team table leaves `team` null. Each use below tests for that,
        // with level 1 standing in for the stars, so such a row is still built.
        if (auto it = g.globalTeamsData.find(entry.teamId); it != g.globalTeamsData.end()) team = &it->second;
        myName = "pickerRow_" + std::to_string(entry.teamId);

        engine::ButtonOptions o;
        o.form = engine::ButtonOptions::Form::RoundedRect;
        o.width = kRowWidth;
        o.height = kRowHeight;
        o.cornerRadius = kRowRadius;
        o.fillDefault = kRowFill;
        o.fillOver = kRowPressed;
        o.strokeDefault = o.strokeOver = g.Colour26;
        o.strokeWidth = 2;
        o.font = g.myFont2;
        o.fontSize = kNameSize;
        o.onEvent = std::move(onEvent);
        button_ = insert(engine::Button::create(o));

        // The frame follows the flag's width with one unit to spare on each side: 38 by 26 for the
        // usual flag, 26 by 26 for the square one.
        const float flagWidth = entry.teamId == kSquareFlagTeam ? kFlagHeight : kFlagWidth;
        frame_ = insert(
            std::make_shared<engine::Rect>(flagWidth + 2 * kFrameMargin, kFlagHeight + 2 * kFrameMargin));
        frame_->setFillColor({1, 1, 1, 1});
        frame_->x = -kFlagLeft;
        flag_ = insert(std::make_shared<engine::Image>(team ? team->flag : "", flagWidth, kFlagHeight));
        flag_->x = -kFlagLeft;
        name_ = insert(std::make_shared<engine::Text>(team ? team->name : "", g.myFont2, kNameSize));
        name_->y = -kNameAbove;
        stars_ = insert(std::make_shared<engine::Image>(
            "level_stars_" + std::to_string(team ? team->level : 1) + ".png", kStarsWidth, kStarsHeight));
        stars_->y = kStarsBelow;
        shortName_ = insert(std::make_shared<engine::Text>("[ " + (team ? team->shortName : "") + " ]",
                                                           g.myFont2, kShortNameSize, kShortNameGrey));
        shortName_->x = kShortNameRight;
        for (int side = 0; side < 2; ++side) {
            auto lock =
                insert(std::make_shared<engine::Image>("locked_grey.png", kPadlockSize, kPadlockSize));
            lock->x = side == 0 ? -kPadlockInside : kPadlockInside;
            lock->isVisible = false;
            padlocks_[side] = lock;
        }
    }

    const PickerEntry& entry() const { return entry_; }
    engine::Button& button() { return *button_; }

    // Swaps the team's parts for the padlocks and the label, and disables the button.
    // `teamIsUnlocked` must undo each of these changes, because the same row may be locked at one
    // layout and unlocked at the next.
    void teamIsLocked() {
        setTeamShown(false);
        button_->isEnabled = false;
        button_->setLabel("GUEST TEAM LOCKED");
        for (auto& lock : padlocks_) lock->isVisible = true;
        alpha = kLockedAlpha;
    }
    void teamIsUnlocked() {
        setTeamShown(true);
        button_->isEnabled = true;
        button_->setLabel("");
        for (auto& lock : padlocks_) lock->isVisible = false;
        alpha = 1;
    }
    // Changes alpha and the enabled flag and nothing else, so it has to come after `teamIsLocked`
    // or `teamIsUnlocked`, which both set the same two. A row both locked and taken keeps its
    // padlocks and ends at 0.3, not 0.5.
    void teamIsTaken() {
        alpha = kTakenAlpha;
        button_->isEnabled = false;
    }

    // The state of the press now on this row, kept from Began to Ended so that `onRow` can tell a
    // tap from a scroll.
    RowPress press;

private:
    // Covers the parts that describe the team. The padlocks are left out because they are shown
    // exactly when these are hidden.
    void setTeamShown(bool shown) {
        const std::array<engine::DisplayObject*, 5> parts = {flag_.get(), frame_.get(), name_.get(),
                                                             stars_.get(), shortName_.get()};
        for (engine::DisplayObject* o : parts) o->isVisible = shown;
    }

    PickerEntry entry_;
    engine::ButtonRef button_;
    engine::RectRef frame_;
    engine::ImageRef flag_, stars_;
    engine::TextRef name_, shortName_;
    engine::ImageRef padlocks_[2];
};

class selectoneteam : public GameScene {
public:
    // The list starts with a limit of 0, as the teams are not counted yet; it is built here for
    // its track, which `create` carries over into the real list. `boxCentreY` uses constants
    // alone, so it may be called this early.
    selectoneteam(engine::SceneEnv& env, Game& owner)
        : GameScene(env, owner),
          list_(0, SliderTrack{boxCentreY() - Numbers::kSliderAboveBoxCentre, Numbers::kSliderHeight}) {}

    void create(const engine::SceneParams&) override {
        const std::vector<PickerEntry> order =
            pickerDisplayOrder(g, g.global_worldCup, g.globalNumberOfAvailableTeams);
        const int rows = static_cast<int>(order.size());
        // Assigned in place, so `list_` keeps its address; the slider created further down is
        // handed this same object. The limit depends on the number of rows and on the World Cup
        // mode, and the last argument is the scroll position saved by the previous opening.
        list_ = FlingList(Numbers::limit(g.global_worldCup, rows, lastWorldCupGuestShown(g)), list_.track(),
                          g.global_NationsSelectionVertPosition);

        auto backdrop = view().insert(
            std::make_shared<engine::Rect>(g.width, g.height - kBackdropTop - kBackdropAboveBottom));
        backdrop->x = g.centreX;
        backdrop->y = (kBackdropTop + g.height - kBackdropAboveBottom) / 2;
        backdrop->setFillColor(g.Colour1);
        backdrop->alpha = kBackdropAlpha;
        auto box = view().insert(std::make_shared<engine::RoundedRect>(kBoxWidth, kBoxHeight, kBoxRadius));
        box->x = g.centreX;
        box->y = boxCentreY();
        box->setFillColor(g.Colour8);
        box->setStrokeColor(g.Colour25);
        box->strokeWidth = kBoxStroke;

        blocker_ = std::make_unique<TouchBlocker>(g, view());
        // `slider_` is still null at this point. The lambda reads the member when a touch arrives,
        // not now, so it finds the slider made later in `create`.
        blocker_->passOn = [this](const engine::TouchEvent& e) { feedListTouch(list_, slider_.get(), e); };

        // The rows stand in a window of the box's inside, placed from its centre; nothing of
        // them shows beyond it.
        rowsGroup_ = view().insert(
            std::make_shared<engine::Container>(kBoxWidth - 2 * kBoxStroke, kBoxHeight - 2 * kBoxStroke));
        rowsGroup_->x = g.centreX;
        rowsGroup_->y = boxCentreY();
        for (std::size_t i = 0; i < order.size(); ++i) {
            // The callback captures the index because the row is not in `rows_` yet. Capturing the
            // row's own shared pointer instead would make its button keep it alive for good.
            // `rows_` must therefore keep its order once built.
            auto row = std::make_shared<PickerRow>(
                g, order[i], [this, i](const engine::ButtonEvent& e) { onRow(rows_[i], e); });
            rows_.push_back(rowsGroup_->insert(row));
        }
        // Held still over the rows while they move (drawn for a whole 320 by 480 screen), it darkens
        // them towards the window's top and bottom. Multiplying by it looks as masking the rows
        // would over the dark box, at a fraction of the cost of masking them pixel by pixel on
        // every frame of a fling.
        auto vignette = rowsGroup_->insert(
            std::make_shared<engine::Image>("mask_for lists_v4_vignette_320x480_teams.png", 320.0f, 480.0f));
        // The window is centred at 263 and the picture has to be centred at 240, so it is moved up
        // by 263 - 240 = 23.
        vignette->y = -kVignetteAboveBoxCentre;
        vignette->blendMode = engine::BlendMode::Multiply;

        PressButtonSpec cancel;
        cancel.defaultFile = "button_base_100x40_default.png";
        cancel.overFile = "button_base_100x40_over.png";
        cancel.width = kCancelWidth;
        cancel.height = kCancelHeight;
        cancel.label = "CANCEL";
        cancel.labelSize = kCancelSize;
        cancel.form = PressForm::Flagged;
        auto cancelButton = view().insert(PressButton::create(game, g, cancel, [this] { close(0); }));
        cancelButton->myName = imageButtonName(cancel.defaultFile);
        cancelButton->x = g.centreX;
        cancelButton->y = boxCentreY() + kBoxHeight / 2 - kCancelAboveBoxBottom;
        // Lets a drag that begins on CANCEL scroll the list as well.
        cancelButton->onPhase = [this](const engine::ButtonEvent& e) { feedListButton(list_, e); };

        passThrough_ = insertTouchCatcher(g, view());
        // Returning false leaves the touch unclaimed, so the rows and CANCEL beneath still receive
        // it. `listening_` stops the feed before `show` and once `hide` has begun.
        passThrough_->addTouchListener([this](const engine::TouchEvent& e) {
            if (listening_) feedListTouch(list_, slider_.get(), e);
            return false;
        });

        // Inserted after the pass-through rectangle, so it lies above it and gets its touches
        // first. With a width of 12 and its centre 136 from the box's, it spans 130 to 142, inside
        // the edge at 150.
        slider_ = view().insert(
            createSideSlider(list_, g.centreX + kBoxWidth / 2 - 14, 12,
                             g.global_worldCup ? Numbers::kBandShareWorldCup : Numbers::kBandShare));
        // The order matters: `relayout` pairs the first title with row 1 and the second with the
        // first row after the main pool. A further title would need its own entry in
        // `firstOfPart`.
        for (const char* title : {"EUROPEAN TEAMS", "GUEST TEAMS"}) {
            auto header = view().insert(std::make_shared<engine::Group>());
            auto bar = header->insert(std::make_shared<engine::RoundedRect>(kHeaderWidth, kHeaderHeight, 4));
            bar->setFillColor({1, 1, 1, kHeaderAlpha});
            header->insert(std::make_shared<engine::Text>(title, g.myFont2, kHeaderSize));
            header->x = g.centreX - Numbers::kRowsLeft;
            headers_.push_back(header);
        }
    }

    // Acts before the overlay appears, so the rows are laid out at the saved offset by the time
    // they are seen. The frame callback registered here runs until `hide` removes it.
    void show(engine::Phase phase, const engine::SceneParams&) override {
        if (phase != engine::Phase::Will) return;
        tapLock_ = false;
        list_.setOffset(g.global_NationsSelectionVertPosition);
        relayout();
        blocker_->setActive(true);
        listening_ = true;
        frame_ = onFrame([this](double) {
            if (list_.frameStep()) relayout();
            slider_->placeKnob();
            // Saved on each frame and not on closing, so the position is kept however the overlay
            // ends.
            g.global_NationsSelectionVertPosition = list_.offset();
        });
    }

    // The test of `listening_` makes this run once per show: a second call would remove the frame
    // callback again and report the choice to the parent twice.
    void hide(engine::Phase phase) override {
        if (phase != engine::Phase::Will || !listening_) return;
        listening_ = false;
        blocker_->setActive(false);
        env().frames.remove(frame_);
        // The parent is told even when nothing was picked, with ID 0. Team selection relies on
        // that call to accept taps on its slots again.
        if (parent()) parent()->call("refreshTeamList", {{"teamID", chosen_}});
    }

private:
    float boxCentreY() const { return kBoxTop + kBoxHeight / 2; }
    float topLine() const { return boxCentreY() - Numbers::kTopLineAboveBoxCentre; }

    // Recomputes position and state for all rows from the list's offset. It runs at each show and
    // on the frames where the list reports a change, so a row's look is derived afresh and no
    // earlier state needs to be remembered.
    void relayout() {
        const double top = topLine();
        const double offset = list_.offset();
        auto shown = [&](double y) { return inBandWindow(y, top, Numbers::kBandAbove, Numbers::kBandBelow); };
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            PickerRow& row = *rows_[i];
            const PickerEntry& entry = row.entry();
            // Clears what an earlier layout may have disabled; the calls below disable the button
            // again where the team is locked or taken.
            row.button().isEnabled = true;
            row.x = -Numbers::kRowsLeft;
            // `rows_` counts from 0 and the row homes from 1, so index 0 asks for the home of row
            // 1.
            const double y = top + offset + Numbers::homeBelowTopLine(static_cast<int>(i) + 1);
            // The rows are children of the window, whose origin is the box's centre, so the screen
            // position is made relative to it. The headers below belong to the view and take `y`
            // unchanged.
            row.y = static_cast<float>(y) - boxCentreY();
            row.isVisible = false;
            if (shown(y) && !entry.hidden) {
                row.isVisible = true;
                if (entry.guest && entry.locked) {
                    row.teamIsLocked();
                } else {
                    row.teamIsUnlocked();
                }
                if (isTaken(g, entry.teamId)) row.teamIsTaken();
            }
        }
        const double firstOfPart[] = {Numbers::homeBelowTopLine(1),
                                      Numbers::homeBelowTopLine(Numbers::kMainPoolRows + 1)};
        for (std::size_t h = 0; h < headers_.size(); ++h) {
            const double y = top + offset + firstOfPart[h] - Numbers::kHeaderAbovePart;
            headers_[h]->y = static_cast<float>(y);
            headers_[h]->isVisible = shown(y);
        }
    }

    // Handles one row's press from start to end, feeding the same movements to the row's press
    // state and to the list. The press state decides at the end whether it was a pick; the samples
    // make the list scroll.
    void onRow(const std::shared_ptr<PickerRow>& row, const engine::ButtonEvent& e) {
        if (tapLock_) return;
        switch (e.phase) {
            case engine::TouchPhase::Began:
                game.playClick();
                row->press.begin();
                list_.beginScrollSample(e.xStart, e.yStart);
                break;
            case engine::TouchPhase::Moved:
                row->press.move(e.yStart, e.y);
                list_.addScrollSample(e.x, e.y);
                break;
            case engine::TouchPhase::Ended:
                if (row->press.end()) {
                    // Set before anything else, so a second finger lifting during the closing fade
                    // cannot mark another team as taken.
                    tapLock_ = true;
                    chosen_ = row->entry().teamId;
                    // Marks the team in the shared line-up state before the overlay closes, so it
                    // counts as taken from this moment.
                    setTaken(g, chosen_, true);
                    close(chosen_);
                }
                break;
            case engine::TouchPhase::Cancelled:
                row->press.cancel();
                break;
        }
    }

    // The way out for both a pick and CANCEL. The first call wins: if team 7 is picked and CANCEL
    // is tapped during the fade, the second call returns early and 7 is still what `hide` reports.
    void close(int teamId) {
        if (closing_) return;
        closing_ = true;
        chosen_ = teamId;
        game.closeOverlay(g.global_overlay_timer);
    }

    FlingList list_;
    std::unique_ptr<TouchBlocker> blocker_;
    engine::ContainerRef rowsGroup_;
    std::vector<std::shared_ptr<PickerRow>> rows_;
    std::vector<engine::GroupRef> headers_;
    engine::RectRef passThrough_;
    std::shared_ptr<SideSlider> slider_;
    engine::FrameHandle frame_;
    bool tapLock_ = false;
    bool listening_ = false;
    bool closing_ = false;
    // The ID that `hide` reports; 0 means that no team was picked.
    int chosen_ = 0;
};

// Registers the scene during static initialisation. The name must match the one team selection
// passes to `openOverlay`.
static RegisterScene<selectoneteam> registered("selectoneteam");

}  // namespace

}  // namespace velmora

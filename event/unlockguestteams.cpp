// The scene `unlockguestteams`, titled "UNLOCK EXTRAS": the 18 guest teams in four sections that
// open one after another, each offered for gold once its section is open, and below them the
// coin exchange of gold for silver. Every purchase is confirmed in the `warning` overlay, which
// calls `newTeamUnlocked` or `newExtraUnlocked` back. No screen leads here.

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
#include "core/warning_texts.h"
#include "engine/audio/audio.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "event/list_numbers.h"
#include "event/side_slider.h"
#include "event/unlock_rows.h"
#include "event/unlock_rules.h"

namespace velmora {

namespace {

using Numbers = UnlockListNumbers;

constexpr const char* kUnlockJingle = "soundnew_points_ticker_bonus_score_reward_jingle_02_UNLOCK.mp3";
constexpr const char* kCoinsChime = "soundnew_chimes_magic_bell_ding_1_COINS.mp3";
// The border of 3 on each side leaves a window of 294 by 244 for the rows.
constexpr float kPanelWidth = 300, kPanelHeight = 250, kPanelRadius = 10, kPanelBorder = 3;
constexpr float kPanelBelowTop = 198;
constexpr float kMainMenuY = 400, kMainMenuSize = 72;
constexpr float kSliderInside = 14, kSliderWidth = 12;
// Four guest sections and the exchange make 5 headers.
constexpr int kHeaders = static_cast<int>(kGuestSections.size()) + 1;

// The rows are built once in create; afterwards layoutUnlockList moves, shows and restyles them
// from the offset of list_. A tap only stores its item in selectedUnlockItem_ and opens the
// overlay. The purchase itself runs later, when the overlay calls one of the two methods defined
// in the constructor.
class unlockguestteams : public GameScene {
public:
    // The initialiser of list_ can already call panelCentreY, which reads only a constant and g
    // from the base class, set up before this class's members.
    unlockguestteams(engine::SceneEnv& env, Game& owner)
        : GameScene(env, owner), list_(Numbers::kLimit, SliderTrack{panelCentreY(), Numbers::kSliderHeight}) {
        jingle_ = game.audio().loadSound(kUnlockJingle);
        chime_ = game.audio().loadSound(kCoinsChime);
        // These strings are the names the overlay calls, so changing one here alone breaks the
        // purchase without a compile error.
        defineMethod("newTeamUnlocked", [this](const engine::SceneParams&) { newTeamUnlocked(); });
        defineMethod("newExtraUnlocked", [this](const engine::SceneParams&) { newExtraUnlocked(); });
    }

    // The order of the inserts sets what lies on top: panel, rows, menu button, touch catcher and
    // last the slider.
    void create(const engine::SceneParams&) override {
        ChromeOptions options;
        options.title = "UNLOCK EXTRAS";
        chrome_ = buildChrome(*this, game, view(), options);

        auto panel =
            view().insert(std::make_shared<engine::RoundedRect>(kPanelWidth, kPanelHeight, kPanelRadius));
        panel->x = g.centreX;
        panel->y = panelCentreY();
        panel->setFillColor(g.Colour8);
        panel->setStrokeColor(g.Colour25);
        panel->strokeWidth = kPanelBorder;

        blocker_ = std::make_unique<TouchBlocker>(g, view());
        // slider_ is still null at this point; the lambda looks it up when a touch arrives, by
        // which time create has made it.
        blocker_->passOn = [this](const engine::TouchEvent& e) { feedListTouch(list_, slider_.get(), e); };

        buildRows();

        PressButtonSpec menu;
        menu.defaultFile = "submenu_buttons_main menu.png";
        menu.overFile = "submenu_buttons_main menu_over.png";
        menu.width = menu.height = kMainMenuSize;
        menu.form = PressForm::Flagged;
        mainMenu_ = view().insert(PressButton::create(game, g, menu, [this] { game.changeScene("menu"); }));
        mainMenu_->myName = "submenu_buttons_main menu";
        mainMenu_->x = g.centreX;
        // The button moves down by two thirds of the extra height and the panel by one third. With
        // 90 extra units the panel's centre goes from 198 to 228 and the button from 400 to 460,
        // so the gap between them grows by 30.
        mainMenu_->y = kMainMenuY + 2 * g.global_extraVerticalPixels / 3;
        // The button's phases go to the list as well, so the list also learns of touches that
        // start on the button.
        mainMenu_->onPhase = [this](const engine::ButtonEvent& e) { feedListButton(list_, e); };

        // Over the rows and buttons, below the slider: it sees the start of every touch there
        // and passes it on.
        passThrough_ = insertTouchCatcher(g, view());
        passThrough_->addTouchListener([this](const engine::TouchEvent& e) {
            feedListTouch(list_, slider_.get(), e);
            // False leaves the touch to the objects underneath; claiming it here would keep
            // presses from the rows and the menu button.
            return false;
        });
        slider_ =
            view().insert(createSideSlider(list_, g.centreX + kPanelWidth / 2 - kSliderInside, kSliderWidth));
    }

    // Each visit starts from a fresh list, while the rows and the slider are kept from create. The
    // list is reset before the layout, which reads its offset.
    void show(engine::Phase phase, const engine::SceneParams&) override {
        if (phase != engine::Phase::Will) return;
        blocker_->setActive(true);
        chrome_.title->start();
        // Drops the offset and any fling left from an earlier visit. The old track is read before
        // the assignment overwrites it.
        list_ = FlingList(Numbers::kLimit, list_.track());
        slider_->follow(list_);
        tapLock_ = false;
        layoutUnlockList();
        slider_->removeHighlightSlider();
        // Paired with the removal in hide; without that, the steps would go on after the screen is
        // left and a further visit would add a second one.
        frame_ = onFrame([this](double) { scrollFrameStep(); });
        refreshCoins();
    }

    void hide(engine::Phase phase) override {
        if (phase != engine::Phase::Will) return;
        blocker_->setActive(false);
        env().frames.remove(frame_);
    }

    // The listener holds a plain pointer to this scene, so it is removed before the scene goes
    // away.
    void destroy() override { passThrough_->clearTouchListeners(); }

private:
    float panelCentreY() const { return kPanelBelowTop + g.global_extraVerticalPixels / 3; }
    // In view coordinates, like the y values tested in layoutUnlockList; it moves with the panel
    // on taller screens.
    double topLine() const { return panelCentreY() - Numbers::kTopLineAboveBoxCentre; }

    // Rows get no position here; the layout call in show places them. The vignette has to be
    // inserted last so that it covers every row.
    void buildRows() {
        // The rows stand in a window of the panel's inside, placed from its centre; nothing of
        // them shows beyond it.
        rows_ = view().insert(std::make_shared<engine::Container>(kPanelWidth - 2 * kPanelBorder,
                                                                  kPanelHeight - 2 * kPanelBorder));
        rows_->x = g.centreX;
        rows_->y = panelCentreY();
        for (int s = 1; s <= kHeaders; ++s) {
            const bool exchange = s == kHeaders;
            // At s = 5 the index s - 1 would be past the four sections, but the conditional then
            // takes the exchange header and never evaluates it.
            auto header = rows_->insert(createSectionHeader(
                g, exchange ? kExchangeHeader : kGuestSections[static_cast<std::size_t>(s - 1)].header));
            header->rotation = g.blockRotation;
            headers_[static_cast<std::size_t>(s - 1)] = header;
        }
        for (int p = 1; p <= Numbers::kGuestRows; ++p) {
            // The handler copies p, so each row reports its own position long after the loop has
            // ended.
            auto row = rows_->insert(std::make_shared<GuestRow>(
                game, p, [this, p](const engine::ButtonEvent& e) { onRow(p, false, e); }));
            row->rotation = g.blockRotation;
            guestRows_[static_cast<std::size_t>(p - 1)] = row;
        }
        for (int k = 1; k <= Numbers::kExchangeRows; ++k) {
            auto row = rows_->insert(std::make_shared<ExchangeRow>(
                game, k, [this, k](const engine::ButtonEvent& e) { onRow(k, true, e); }));
            row->rotation = g.blockRotation;
            exchangeRows_[static_cast<std::size_t>(k - 1)] = row;
        }
        // Held still over the rows while they move, it darkens them towards the window's top and
        // bottom: over the dark panel that looks as masking them would, at a fraction of the
        // cost of masking them pixel by pixel on every frame of a fling.
        auto vignette = rows_->insert(
            std::make_shared<engine::Image>("mask_for lists_v3_vignette.png", kPanelWidth, kPanelHeight));
        vignette->blendMode = engine::BlendMode::Multiply;
    }

    // Rows at home y plus the offset; only those inside the window are shown and can be pressed.
    void layoutUnlockList() {
        const double top = topLine(), offset = list_.offset();
        // Works out y in view coordinates for the visibility test, then subtracts the panel's
        // centre because the container's children are placed from its middle. The result tells the
        // caller whether the row is in view.
        auto placeRow = [&](engine::DisplayObject& row, double belowTop) {
            const double y = top + offset + belowTop;
            row.x = -static_cast<float>(Numbers::kRowsLeft);
            row.y = static_cast<float>(y) - panelCentreY();
            row.isVisible = inBandWindow(y, top, Numbers::kBandAbove, Numbers::kBandBelow);
            return row.isVisible;
        };
        for (int s = 1; s <= kHeaders; ++s)
            placeRow(*headers_[static_cast<std::size_t>(s - 1)], Numbers::headerBelowTopLine(s));
        for (auto& row : guestRows_) {
            // A row out of view keeps its old look until a layout brings it into the window. A
            // change of state therefore shows only after another call of layoutUnlockList.
            if (placeRow(*row, Numbers::guestRowBelowTopLine(row->position())))
                row->showState(guestState(g, row->position()));
        }
        for (auto& row : exchangeRows_) {
            if (placeRow(*row, Numbers::exchangeRowBelowTopLine(row->offer()))) row->setBlockAsUnlocked();
        }
    }

    void scrollFrameStep() {
        // The rows are laid out again only when the list reports a change, while the knob is
        // placed on every frame.
        if (list_.frameStep()) layoutUnlockList();
        slider_->placeKnob();
    }

    // Handles guest rows and offers alike; item counts from 1 within its own kind, and each row
    // keeps its own press record. The same touch feeds both the press, which decides whether it
    // was a tap, and the list's scroll samples.
    void onRow(int item, bool exchange, const engine::ButtonEvent& e) {
        if (tapLock_) return;
        RowPress& press = exchange ? exchangePresses_[static_cast<std::size_t>(item - 1)]
                                   : guestPresses_[static_cast<std::size_t>(item - 1)];
        switch (e.phase) {
            case engine::TouchPhase::Began:
                game.playClick();
                press.begin();
                list_.beginScrollSample(e.xStart, e.yStart);
                break;
            case engine::TouchPhase::Moved:
                press.move(e.yStart, e.y);
                list_.addScrollSample(e.x, e.y);
                break;
            // press.end() stands first in the test so that it runs even when the finger lifts
            // outside the row; with the operands swapped, the press would not be ended in that
            // case.
            case engine::TouchPhase::Ended:
                // A press lifted off its row is a change of mind.
                if (press.end() && e.isWithinBounds) {
                    // The lock covers just this call: row events raised while the overlay is being
                    // opened are ignored, and the rows answer again once it returns.
                    tapLock_ = true;
                    exchange ? offerPressed(item) : guestPressed(item);
                    tapLock_ = false;
                }
                break;
            case engine::TouchPhase::Cancelled:
                press.cancel();
                break;
        }
    }

    // Gold equal to the price is enough. This check only chooses which warning opens;
    // unlockGuestTeam tests state and gold again before anything is paid.
    void guestPressed(int position) {
        selectedUnlockItem_ = position;
        if (g.global_GoldCoins >= guestPrice(g, position)) {
            g.global_unlockTeamID = guestTeamId(g, position);
            // find leaves the team table as it is when the id is missing, where operator[] would
            // add an entry; the name is then empty.
            const auto team = g.globalTeamsData.find(g.global_unlockTeamID);
            g.global_unlockTeamName =
                team == g.globalTeamsData.end() ? std::string() : team->second.shortName2;
            openWarning("unlockteam_enoughmoney");
        } else {
            openWarning("unlockteam_notenoughmoney");
        }
    }

    void offerPressed(int offer) {
        selectedUnlockItem_ = offer;
        g.global_coinExchangeSelectedID = offer;
        const auto& gold = g.global_coinExchangeGoldValues;
        // The size is tested before the index is used. An offer beyond the list counts as too
        // expensive; offers start at 1, so offer - 1 does not go below 0.
        const bool enough = offer <= static_cast<int>(gold.size()) &&
                            g.global_GoldCoins >= gold[static_cast<std::size_t>(offer - 1)];
        openWarning(enough ? "unlockextra_enoughmoney" : "unlockextra_notenoughmoney");
    }

    void openWarning(const char* type) {
        // Set before the overlay opens, so the type is in place when the overlay starts.
        g.global_WarningType = type;
        game.openOverlay("warning", g.global_overlay_timer);
    }

    // Paid for only once the new guest state and the coins are stored; a failed write changes
    // nothing, and the player is told so. The coin file is written by the purchase, so the
    // blocks only redraw.
    void newTeamUnlocked() {
        const UnlockResult result = unlockGuestTeam(g, game.storage(), game.rng(), selectedUnlockItem_);
        // Only a failed write is reported. A position no longer offered or a lack of gold ends at
        // the next line without sound or message.
        if (result == UnlockResult::NotStored) openWarning(kUnlockTeamNotSavedWarning);
        if (result != UnlockResult::Unlocked) return;
        game.audio().play(jingle_);
        showStoredCoins();
        // One unlock can change many rows: the fourth team turns positions 5 to 12 from not
        // offered to offered.
        layoutUnlockList();
    }

    void newExtraUnlocked() {
        // Uses the same stored item as newTeamUnlocked, read here as an offer number.
        const ExchangeResult result =
            exchangeGoldAndStore(g, game.storage(), game.rng(), selectedUnlockItem_);
        if (result == ExchangeResult::NotStored) openWarning(kUnlockExtraNotSavedWarning);
        if (result != ExchangeResult::Exchanged) return;
        game.audio().play(chime_);
        showStoredCoins();
        layoutUnlockList();
    }

    // Used when the screen appears, where the blocks' refresh also clamps and writes the counts;
    // after a purchase showStoredCoins redraws them instead.
    void refreshCoins() {
        chrome_.silver->refreshCoinValues();
        chrome_.gold->refreshCoinValues();
    }

    void showStoredCoins() {
        chrome_.silver->showCoinValues();
        chrome_.gold->showCoinValues();
    }

    Chrome chrome_;
    FlingList list_;
    engine::Sound jingle_, chime_;
    std::unique_ptr<TouchBlocker> blocker_;
    engine::ContainerRef rows_;
    std::array<std::shared_ptr<engine::Group>, kHeaders> headers_;
    std::array<std::shared_ptr<GuestRow>, Numbers::kGuestRows> guestRows_;
    std::array<std::shared_ptr<ExchangeRow>, Numbers::kExchangeRows> exchangeRows_;
    std::array<RowPress, Numbers::kGuestRows> guestPresses_;
    std::array<RowPress, Numbers::kExchangeRows> exchangePresses_;
    std::shared_ptr<PressButton> mainMenu_;
    engine::RectRef passThrough_;
    std::shared_ptr<SideSlider> slider_;
    engine::FrameHandle frame_;
    bool tapLock_ = false;
    // Holds a guest position or an offer, whichever was tapped last; the callback that runs
    // decides how it is read. The starting 0 matches neither, so both purchase rules refuse it.
    int selectedUnlockItem_ = 0;
};

static RegisterScene<unlockguestteams> registered("unlockguestteams");

}  // namespace

}  // namespace velmora

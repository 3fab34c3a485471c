// The scene `menu`: the hub every mode starts from and every event returns to. Five entries
// on a swiped carousel with a glide, a quick slider strip, the coin line, and for an eligible
// player the games-service status block with its sign-in button. Each showing clears the
// state of the last event and discards the scenes that must be rebuilt for the next one.

#include <array>
#include <memory>
#include <string>

#include "app/menu_rules.h"
#include "core/chrome.h"
#include "core/coin_file.h"
#include "core/coinblock.h"
#include "core/game.h"
#include "core/gpgs_prefs.h"
#include "core/gpgsinfoblock.h"
#include "core/palette.h"
#include "core/press_button.h"
#include "core/scene_registry.h"
#include "core/touch_blocker.h"
#include "engine/audio/audio.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/gameservice/game_service.h"
#include "engine/scene/scene_manager.h"

namespace velmora {

namespace {

// The array index gives the slider icon's place and k the place on the ring. They agree for the
// first four; the last has k = -1, which on a ring of five is the same place as 4.
struct MenuEntry {
    int k;                  // place on the ring
    const char* image;      // without ".png"; "_over" and "_lr" variants share it
    const char* challenge;  // globalChallengeType it sets, or nullptr
    const char* leadsTo;
};

// In the slider's order, which is the carousel's from the friendly entry rightwards.
constexpr std::array<MenuEntry, 5> kEntries = {{
    {0, "main_menu_friendly match_v2", "friendly", "leagueandcupsetup"},
    {1, "main_menu_cup of nations_v2", "cup", "cuptype"},
    {2, "main_menu_league of nations_v3", "league", "leagueandcupsetup"},
    {3, "main_menu_improve skills_v2", nullptr, "improveskills"},
    {-1, "main_menu_about_v2", nullptr, "aboutthegame"},
}};

// Scenes that hold an event or a match; each must start afresh from the next visit.
constexpr std::array<const char*, 4> kDiscardedScenes = {"play", "playimproveskills", "league", "cup"};

constexpr float kEntrySize = 200;
constexpr double kEntryY = 195;
constexpr double kEntryYShare = 0.3;  // of global_extraVerticalPixels
constexpr float kEntryMoveCancel = 10;

constexpr float kSliderHeight = 58, kSliderOutline = 4;
constexpr float kSliderAboveBottom = 42, kIconsAboveBottom = 39, kCaptionAboveSlider = 22;
constexpr float kSliderIcon = 38, kCaptionSize = 7;
constexpr const char* kSliderCaption = "Q  U  I  C  K     M  E  N  U     S  L  I  D  E  R";

constexpr double kGamesServiceBelowEntries = 160;
constexpr float kSignInButtonRight = 53, kStatusLeftOfButton = 68;
constexpr float kSignInSize = 56, kSignInRingRadius = 30, kSignInRingOutline = 2;
constexpr double kStatusCheckMs = 2000;

std::string withSuffix(const std::string& base, const std::string& suffix) {
    return base + suffix + ".png";
}

// Touches on the carousel end up in swipe_, whose count the frame handler spends by moving
// global_MenuPosition, while the quick slider writes that position directly. placeEntries then
// turns the position into the x of every entry. The position lives in the globals, so the carousel
// stands where it was left when the menu is shown again.
class menu : public GameScene {
public:
    // Module load: an eligible player's client starts here once consent is given; without
    // consent the preference file records that the question is still open.
    explicit menu(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {
        if (g.global_isEligible) {
            if (g.gpgsData.consent) {
                startClient();
            } else {
                g.gpgsData.firstTime = true;
                saveGpgsData(g.gpgsData, game.storage());
            }
        }
        // Nothing in this class calls these two; they run only when asked for by name.
        defineMethod("googlePlayLogin", [this](const engine::SceneParams&) { googlePlayLogin(); });
        defineMethod("googlePlayConsent",
                     [this](const engine::SceneParams&) { game.changeScene("consent"); });
    }

    // The coin file is read before the coin displays are refreshed, and those exist only once the
    // chrome is built. What is inserted later lies higher, so the slider and the sign-in button
    // come after the swipe rectangle and get their touches before it.
    void create(const engine::SceneParams&) override {
        readCoinFile(g, game.storage());
        ChromeOptions options;
        options.title = "MAIN MENU";
        chrome_ = buildChrome(*this, game, view(), options);
        refreshCoins();

        blocker_ = std::make_unique<TouchBlocker>(g, view());
        blocker_->passOn = [this](const engine::TouchEvent& e) { feedSwipe(e.phase, e.x); };

        buildEntries();

        // Above the entries and the blocker: sees every press first and lets it pass on.
        swipeRect_ = insertTouchCatcher(g, view());
        swipeRect_->myName = "swipeRect";
        swipeRect_->addTouchListener([this](const engine::TouchEvent& e) {
            feedSwipe(e.phase, e.x);
            return false;
        });

        buildSlider();
        buildGamesService();
    }

    // Everything but the volume is done in the Will phase, so the entries stand in place and the
    // old event is gone before the menu is fully on screen.
    void show(engine::Phase phase, const engine::SceneParams&) override {
        if (phase == engine::Phase::Did) {
            game.audio().setMasterVolume(1);
            return;
        }
        placeEntries();
        if (chrome_.title) chrome_.title->start();
        blocker_->setActive(true);
        // An earlier handler is removed first; two of them would step the glide twice per frame.
        env().frames.remove(momentum_);
        momentum_ = onFrame([this](double) {
            if (swipe_.count == 0) return;
            stepMomentum(swipe_.count, g.global_MenuPosition);
            placeEntries();
        });
        g.global_worldCup = false;
        clearEventState();
        refreshCoins();
        // Discarded on arrival here, not when an event starts, so whichever entry is chosen next
        // finds none of them left over.
        for (const char* name : kDiscardedScenes) game.discardScene(name);
        if (g.global_isEligible) startStatusCheck();
    }

    // Stops what show started: the blocker, the glide and the status check. show sets up all three
    // again.
    void hide(engine::Phase phase) override {
        if (phase != engine::Phase::Will) return;
        blocker_->setActive(false);
        env().frames.remove(momentum_);
        env().timers.cancel(statusCheck_);
    }

private:
    void refreshCoins() {
        chrome_.silver->refreshCoinValues();
        chrome_.gold->refreshCoinValues();
    }

    // The carousel's row: lower on a taller screen by a share of the extra height.
    double entriesY() const { return kEntryY + kEntryYShare * g.global_extraVerticalPixels; }

    // Only y is set here. The x of each entry comes from placeEntries, which show calls before the
    // menu appears.
    void buildEntries() {
        const float y = static_cast<float>(entriesY());
        for (std::size_t i = 0; i < kEntries.size(); ++i) {
            const MenuEntry& entry = kEntries[i];
            PressButtonSpec spec;
            spec.defaultFile = withSuffix(entry.image, "");
            spec.overFile = withSuffix(entry.image, "_over");
            spec.width = spec.height = kEntrySize;
            spec.form = PressForm::Flagged;
            // The finger that presses an entry may also be swiping the carousel, hence a limit on
            // sideways movement.
            spec.cancelOnHorizontalMove = kEntryMoveCancel;
            // Holding a reference is sound because kEntries has static storage and outlives the
            // button.
            auto button = PressButton::create(game, g, spec, [this, &entry] { openEntry(entry); });
            button->onPhase = [this](const engine::ButtonEvent& e) {
                if (e.phase == engine::TouchPhase::Began) swipe_.start(e.xStart);
                if (e.phase == engine::TouchPhase::Moved) swipe_.sample(e.x);
            };
            button->y = y;
            entries_[i] = view().insert(button);
        }
    }

    // An entry without a challenge leaves globalChallengeType as it was. The globals are written
    // before the change so that the next scene finds them set.
    void openEntry(const MenuEntry& entry) {
        if (entry.challenge) g.globalChallengeType = entry.challenge;
        if (entry.k == 2) g.global_worldCup = false;
        game.changeScene(entry.leadsTo);
    }

    // The one place that writes an entry's x. Whatever changes global_MenuPosition has to call it,
    // or the picture lags behind the position. With centreX 160 and position 537.5, entry 0 stands
    // at 160 and entry 1 at 375.
    void placeEntries() {
        for (std::size_t i = 0; i < kEntries.size(); ++i)
            entries_[i]->x = static_cast<float>(carouselX(kEntries[i].k, g.global_MenuPosition, g.centreX));
    }

    // Other phases change nothing, so after the finger lifts the count of the last sample remains
    // for the glide to use up.
    void feedSwipe(engine::TouchPhase phase, float x) {
        if (phase == engine::TouchPhase::Began) swipe_.start(x);
        if (phase == engine::TouchPhase::Moved) swipe_.sample(x);
    }

    void buildSlider() {
        const float w = g.width, h = g.height;
        slider_ = view().insert(std::make_shared<engine::Rect>(w, kSliderHeight));
        slider_->x = g.centreX;
        slider_->y = h - kSliderAboveBottom;
        slider_->setFillColor({0, 0, 0, 0.7f});
        slider_->setStrokeColor(g.Colour3);
        slider_->strokeWidth = kSliderOutline;
        slider_->myName = "quickSlider";
        slider_->addTouchListener([this](const engine::TouchEvent& e) {
            if (e.phase != engine::TouchPhase::Began && e.phase != engine::TouchPhase::Moved) return false;
            // A glide still running would pull the carousel away from the place just touched.
            if (e.phase == engine::TouchPhase::Began) swipe_.count = 0;
            // At width 320 a touch at 160 gives 537.5 - 1075 x 0.4 = 107.5, which centres entry 2,
            // the one whose icon is there.
            g.global_MenuPosition = sliderPosition(e.x, g.width);
            placeEntries();
            return true;
        });

        for (std::size_t i = 0; i < kEntries.size(); ++i) {
            auto icon = view().insert(std::make_shared<engine::Image>(withSuffix(kEntries[i].image, "_lr"),
                                                                      kSliderIcon, kSliderIcon));
            // Icons stand at one sixth to five sixths of the width. sliderPosition counts in the
            // same sixths, so both must change together if an entry is added.
            icon->x = static_cast<float>(i + 1) * w / 6;
            icon->y = h - kIconsAboveBottom;
        }
        auto caption = view().insert(
            std::make_shared<engine::Text>(kSliderCaption, g.myFont2, kCaptionSize, g.Colour12));
        caption->x = g.centreX;
        caption->y = h - kSliderAboveBottom - kCaptionAboveSlider;
    }

    // The row follows the carousel: 195 + 160 = 355, plus 0.3 of the extra height. The button
    // stands 53 right of the centre and the status block 15 left of it.
    void buildGamesService() {
        const float y = static_cast<float>(entriesY() + kGamesServiceBelowEntries);
        const float buttonX = g.centreX + kSignInButtonRight;

        status_ = view().insert(createBlock(g));
        status_->x = buttonX - kStatusLeftOfButton;
        status_->y = y;

        // Inserted before the button so that it lies behind it. Its diameter of 60 leaves a rim of
        // 2 around the 56 wide button.
        ring_ = view().insert(std::make_shared<engine::Circle>(kSignInRingRadius));
        ring_->x = buttonX;
        ring_->y = y;
        ring_->setFillColor(kBlack);
        ring_->setStrokeColor(kGold);
        ring_->strokeWidth = kSignInRingOutline;

        PressButtonSpec spec;
        spec.defaultFile = "games_controller_white_sign_in_out_v2.png";
        spec.overFile = "games_controller_white_sign_in_out_v2_over.png";
        spec.width = spec.height = kSignInSize;
        spec.form = PressForm::Flagged;
        signIn_ = view().insert(PressButton::create(game, g, spec, [this] { signInReleased(); }));
        signIn_->x = buttonX;
        signIn_->y = y;

        // Eligibility cannot change once the menu exists, so this holds for the whole run.
        if (!g.global_isEligible) {
            // The casts give the braced list one element type, which the loop needs. The objects
            // are hidden rather than left out, so the members are set for every player.
            for (engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(status_.get()),
                                             static_cast<engine::DisplayObject*>(ring_.get()),
                                             static_cast<engine::DisplayObject*>(signIn_.get())}) {
                o->isVisible = false;
                o->isHitTestable = false;
            }
            signIn_->isEnabled = false;
        }
    }

    // The flag is global, so the client is initialised once per run however often the constructor,
    // the status check or the sign-in button asks.
    void startClient() {
        if (g.global_gpgsInitHasBeenDone) return;
        game.gameService().initialise();
        g.global_gpgsInitHasBeenDone = true;
    }

    // isConnected is asked only of a started client. With consent but no client, this call starts
    // it and still shows "loggedout"; a later check can show "loggedin" once the connection
    // stands.
    void refreshStatus() {
        const bool started = g.global_gpgsInitHasBeenDone;
        const bool connected = started && game.gameService().isConnected();
        const StatusRefresh refresh = statusRefresh(started, g.gpgsData.consent, connected);
        if (refresh.initialise) startClient();
        status_->changeStatus(refresh.state);
    }

    // Refreshes at once, so the block is right from the first moment, then every 2000 ms until
    // hide. The old timer is cancelled first so that showings do not stack timers.
    void startStatusCheck() {
        refreshStatus();
        env().timers.cancel(statusCheck_);
        statusCheck_ = timer(
            kStatusCheckMs, [this](const engine::TimerEvent&) { refreshStatus(); }, 0);
    }

    // Without consent the client is neither asked nor started. With consent but no client, the
    // release starts it and the overlay says so; otherwise the connection decides between the two
    // remaining warnings.
    void signInReleased() {
        const bool started = g.global_gpgsInitHasBeenDone;
        const bool consent = g.gpgsData.consent;
        const bool connected = started && consent && game.gameService().isConnected();
        const SignInChoice choice = signInChoice(started, consent, connected);
        if (choice.initialise) startClient();
        // Set before the overlay opens, since it tells which warning is meant.
        g.global_WarningType = choice.warningType;
        game.openOverlay("warning", g.global_overlay_timer);
    }

    void googlePlayLogin() {
        // The answer may come after the menu has been left: it touches only the globals and
        // the file, never this scene.
        Game* running = &game;
        game.gameService().signIn([running](const engine::SignInEvent& e) {
            // Started is no answer yet; saving its word would overwrite the stored preference
            // before the result is known.
            if (e.phase == engine::SignInPhase::Started) return;
            Globals& globals = running->globals();
            globals.gpgsData.userPref = e.phaseWord;
            saveGpgsData(globals.gpgsData, running->storage());
        });
    }

    // Runs at each showing, so the tables and round counters of an event do not survive a return
    // to the menu. Colours and level are left alone.
    void clearEventState() {
        for (auto& [id, team] : g.globalTeamsData) {
            // Only ids 1 to 83 are reset; other entries in the map keep their values.
            if (id < 1 || id > 83) continue;
            team.M = team.W = team.D = team.L = team.Gf = team.Ga = team.Gd = team.P = 0;
            team.managerPoint = team.managerPointPerformance = team.managerPointPosition = 0;
            team.position = team.managerPosition = team.prevPosition = team.prevManagerPosition = 0;
            team.aimedPosition = 0;
            // Every team goes back to the computer, including the one the player had.
            team.computer = true;
        }
        g.globalMatchesPlayedInTheRound = 0;
        g.globalMatchesPlayedInTheGroupArray = {};
        g.globalLeagueRound = 1;
        g.globalCupRound = 1;
    }

    Chrome chrome_;
    std::unique_ptr<TouchBlocker> blocker_;
    // Same index as kEntries; placeEntries relies on it.
    std::array<std::shared_ptr<PressButton>, kEntries.size()> entries_;
    engine::RectRef swipeRect_, slider_;
    std::shared_ptr<GpgsInfoBlock> status_;
    engine::CircleRef ring_;
    std::shared_ptr<PressButton> signIn_;
    CarouselSwipe swipe_;
    engine::FrameHandle momentum_;
    engine::TimerHandle statusCheck_;
};

static RegisterScene<menu> registered("menu");

}  // namespace

}  // namespace velmora

// The scene `improveskills`: the "IMPROVE SKILLS" screen, the door to the goalkeeper training.
// The goalkeeper card writes the training's hand-over and leads to its setup; the online
// high-scores card opens the games service's leaderboards once consent and connection allow.

#include <algorithm>
#include <memory>

#include "core/chrome.h"
#include "core/coinblock.h"
#include "core/game.h"
#include "core/scene_registry.h"
#include "core/touch_blocker.h"
#include "engine/gameservice/game_service.h"
#include "training/high_scores.h"
#include "training/image_button.h"

namespace velmora {

namespace {

constexpr float kCardWidth = 260, kCardHeight = 130, kCardStep = 135, kFirstCardY = 140;
constexpr float kMenuButtonWidth = 100, kMenuButtonHeight = 90, kMenuButtonY = 425;

class improveskills : public GameScene {
public:
    explicit improveskills(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {
        // Both methods are registered under a name, so they can be called without knowing this
        // class.
        defineMethod("googlePlayConsent", [this](const engine::SceneParams&) { googlePlayConsent(); });
        defineMethod("stopAnimationTimer", [this](const engine::SceneParams&) {
            // The title is checked because it can be null, for instance while create has not yet
            // filled the chrome.
            if (chrome_.title) chrome_.title->pause();
        });
    }

    void create(const engine::SceneParams&) override {
        ChromeOptions options;
        options.title = "IMPROVE SKILLS";
        chrome_ = buildChrome(*this, game, view(), options);
        blocker_ = std::make_unique<TouchBlocker>(g, view());

        const float upper = g.global_extraVerticalPixels / 3, lower = 2 * g.global_extraVerticalPixels / 3;
        auto menu = view().insert(imageButton(game, g, "submenu_buttons_main menu", kMenuButtonWidth,
                                              kMenuButtonHeight, PressForm::Plain,
                                              [this] { game.changeScene("menu"); }));
        menu->x = g.centreX;
        menu->y = kMenuButtonY + lower;

        auto keeper = view().insert(imageButton(game, g, "improve_skills_goalkeeper", kCardWidth, kCardHeight,
                                                PressForm::Plain, [this] { openSetup(); }));
        keeper->x = g.centreX;
        keeper->y = kFirstCardY + upper;

        auto online =
            view().insert(imageButton(game, g, "improve_skills_highscores", kCardWidth, kCardHeight,
                                      PressForm::Plain, [this] { training::openOnlineHighScores(game); }));
        online->x = g.centreX;
        online->y = kFirstCardY + kCardStep + upper;
        // The gates settle eligibility before the menu is first reached; it holds for the run.
        if (!g.global_isEligible) {
            training::setShown(*online, false);
            // Alone, the card takes the middle of the room between the chrome and the main-menu
            // button rather than leaving the other card's place empty beneath it.
            float chromeBottom = chrome_.coinBand->contentBounds().yMax;
            for (const auto* block : {chrome_.silver.get(), chrome_.gold.get()})
                if (block) chromeBottom = std::max(chromeBottom, block->contentBounds().yMax);
            keeper->y = (chromeBottom + menu->contentBounds().yMin) / 2;
        }
    }

    void show(engine::Phase phase, const engine::SceneParams&) override {
        // All the work belongs to the Will phase; doing it in the other phase as well would start
        // the title and refresh the coins twice.
        if (phase != engine::Phase::Will) return;
        blocker_->setActive(true);
        if (chrome_.title) chrome_.title->start();
        // Coin totals can change while another scene is up, so both blocks are read again at each
        // visit.
        chrome_.silver->refreshCoinValues();
        chrome_.gold->refreshCoinValues();
    }

    void hide(engine::Phase phase) override {
        // Undoes the activation made in show, as soon as the scene begins to leave.
        if (phase == engine::Phase::Will) blocker_->setActive(false);
    }

private:
    // Every visit writes the whole hand-over again, whatever the last event left.
    void openSetup() {
        // The setup scene compares this exact word and loads no keeper or scores for any other.
        g.globalChallengeType = "improveskillsGK";
        g.globalNumberOfTeams = 2;
        g.globalHomeTeam = 3;
        g.globalAwayTeam = 6;
        // The teams are held twice, as home and away and in slots 1 and 2 of the array, so both
        // places must agree. The setup scene later replaces the home team, 3, by the keeper team
        // of the chosen level.
        g.globalTeamArray[1] = 3;
        g.globalTeamArray[2] = 6;
        g.globalPlayerDifficulty[1] = "EASY";
        g.globalPlayerDifficulty[2] = "EASY";
        g.globalIsAgainstCPU = true;
        g.globalExtras = false;
        game.changeScene("improveskillssetup");
    }

    void googlePlayConsent() {
        // The menu, not this scene, is recorded as the previous screen.
        g.global_previousScreen = "menu";
        game.changeScene("consent");
    }

    Chrome chrome_;
    std::unique_ptr<TouchBlocker> blocker_;
};

// This static object registers the scene at start-up, under the name by which it is asked for.
static RegisterScene<improveskills> registered("improveskills");

}  // namespace

}  // namespace velmora

// The scene `cuptype`: the continental cup or the world cup. The choice sets the world-cup
// flag that the setup, the picker and the save overlay follow, and loads the six saved cups of
// that type, before the cup is set up.

#include "tournament/cuptype.h"

#include <memory>
#include <string>

#include "core/chrome.h"
#include "core/coinblock.h"
#include "core/game.h"
#include "core/press_button.h"
#include "core/scene_registry.h"
#include "core/slot_files.h"
#include "core/touch_blocker.h"

namespace velmora {

engine::Json readCupSlots(const engine::Storage& storage, bool worldCup) {
    return loadEventSlotImage(storage, cupKind(worldCup));
}

namespace {

constexpr float kCupButtonWidth = 260, kCupButtonHeight = 130;
constexpr float kContinentalY = 145, kWorldY = 290;
constexpr float kMainMenuWidth = 100, kMainMenuHeight = 90, kMainMenuY = 415;

class cuptype : public GameScene {
public:
    cuptype(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {
        // This is defined in the constructor, before create() has built the chrome, so a call can
        // come while there is no title yet; hence the null test.
        defineMethod("stopAnimationTimer", [this](const engine::SceneParams&) {
            if (chrome_.title) chrome_.title->pause();
        });
    }

    void create(const engine::SceneParams&) override {
        ChromeOptions options;
        options.title = "SELECT CUP TYPE";
        chrome_ = buildChrome(*this, game, view(), options);
        blocker_ = std::make_unique<TouchBlocker>(g, view());
        // Spare height is split in thirds. With 90 extra units the cup buttons move down 30 and
        // the menu button 60, so the gaps above, between and below them grow alike.
        const float upper = g.global_extraVerticalPixels / 3;
        const float lower = 2 * g.global_extraVerticalPixels / 3;
        addButton("submenu_buttons_main menu", kMainMenuWidth, kMainMenuHeight, kMainMenuY + lower,
                  [this] { game.changeScene("menu"); });
        addButton("cup type european_v1", kCupButtonWidth, kCupButtonHeight, kContinentalY + upper,
                  [this] { choose(false); });
        addButton("cup type world_v1", kCupButtonWidth, kCupButtonHeight, kWorldY + upper,
                  [this] { choose(true); });
    }

    void show(engine::Phase phase, const engine::SceneParams&) override {
        // The work is tied to one phase, so the title is started and the coin values are read
        // again once for each showing.
        if (phase != engine::Phase::Will) return;
        blocker_->setActive(true);
        chrome_.title->start();
        chrome_.silver->refreshCoinValues();
        chrome_.gold->refreshCoinValues();
    }

    void hide(engine::Phase phase) override {
        if (phase == engine::Phase::Will) blocker_->setActive(false);
    }

private:
    void addButton(const std::string& image, float w, float h, float y, std::function<void()> action) {
        PressButtonSpec spec;
        // The image argument is a base name without an ending; the picture for the pressed state
        // must follow the same name with _over added.
        spec.defaultFile = image + ".png";
        spec.overFile = image + "_over.png";
        spec.width = w;
        spec.height = h;
        auto button = view().insert(PressButton::create(game, g, spec, std::move(action)));
        button->x = g.centreX;
        button->y = y;
    }

    void choose(bool worldCup) {
        // The flag and the slots are set before the scene change, so the setup finds both in
        // place. Slots of either type go into global_SavedDataCupsArray while the world-cup array
        // is emptied, so the flag alone tells which type was loaded.
        g.global_worldCup = worldCup;
        g.global_SavedDataWorldCupsArray = engine::Json::array();
        g.global_SavedDataCupsArray = readCupSlots(game.storage(), worldCup);
        game.changeScene("leagueandcupsetup");
    }

    Chrome chrome_;
    std::unique_ptr<TouchBlocker> blocker_;
};

// The static object registers the scene before any change to it can be asked for; the name is the
// one that changeScene has to use.
static RegisterScene<cuptype> registered("cuptype");

}  // namespace

}  // namespace velmora

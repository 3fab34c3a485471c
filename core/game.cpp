#include "core/game.h"

#include "core/startup_data.h"
#include "engine/gameservice/game_service.h"

namespace velmora {

namespace {

engine::TransitionEffect effectOf(const std::string& word) {
    if (word == "crossFade") return engine::TransitionEffect::CrossFade;
    if (word == "fade") return engine::TransitionEffect::Fade;
    return engine::TransitionEffect::None;
}

}  // namespace

Game::Game(engine::Runtime& runtime) : runtime_(&runtime), globals_(runtime_->content()) {
    for (const auto& [name, factory] : GameSceneRegistry::global().factories()) defineScene(name, factory);
}

Game::~Game() {
    scenes().discardAll();
    runtime_->input().removeListener(backKey_);
    // The runtime's world outlives the game: its bodies, and listeners that know the game, go now.
    runtime_->physics().stop();
}

bool Game::start(std::string* error) {
    // The content area was fixed by the renderer from the window's shape; the globals took
    // their start values and the layout numbers from it when the Game was built.
    std::error_code ec;
    if (!std::filesystem::is_directory(assetDir(), ec)) {
        if (error) *error = "the asset folder " + assetDir().string() + " is missing";
        return false;
    }
    if (!loadTeamsTable(globals_, assetDir(), error)) return false;

    click_ = audio().loadSound(globals_.global_buttonClickStart);

    device().setFullScreen(true);
    device().setStatusBarHidden(true);

    // Channels 1 to 4 are reserved by the audio layer itself: crowd, warning, two buzzers.
    audio().setVolume(2, 0.3f);
    audio().setVolume(3, 0.7f);
    audio().setVolume(4, 0.7f);

    if (!runtime_->config().seed) reseedFromClock();

    // The back key only ever needs consuming on a phone; on the desktop it passes on.
    backKey_ = runtime_->input().addKeyListener([this](const engine::KeyEvent& key) {
        const bool phone = device().platformName() == "Android" || device().platformName() == "WinPhone";
        return phone && key.phase == engine::KeyPhase::Up && key.keyName == engine::kBackKey;
    });

    const auto& t = globals_.transitionOptions;
    scenes().setTransition({effectOf(t.effect), static_cast<double>(t.time)});

    saveLoad_ = loadSaveFiles(globals_, storage());
    audio().preload(GameSceneRegistry::global().sounds());
    changeScene("about");
    return true;
}

void Game::changeScene(const std::string& name, engine::SceneParams params) {
    scenes().changeScene(name, std::move(params));
}

void Game::closeOverlay(double fadeMs) {
    scenes().closeOverlay(fadeMs);
}

void Game::discardScene(const std::string& name) {
    scenes().discardScene(name);
}

void Game::defineScene(const std::string& name, GameSceneFactory factory) {
    scenes().define(
        name, [this, factory = std::move(factory)](engine::SceneEnv& env) { return factory(env, *this); });
}

void Game::openOverlay(const std::string& name, double fadeMs, engine::SceneParams params) {
    engine::OverlayOptions options;
    options.isModal = true;
    options.timeMs = fadeMs;
    options.params = std::move(params);
    scenes().openOverlay(name, std::move(options));
}

void Game::playClick() {
    audio().play(click_);
}

void Game::reseedFromClock() {
    rng().seed(static_cast<std::uint64_t>(device().epochSeconds()));
}

GameScene::GameScene(engine::SceneEnv& env, Game& game) : engine::Scene(env), game(game), g(game.globals()) {}

}  // namespace velmora

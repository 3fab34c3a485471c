#pragma once
// The running game: the engine runtime, the shared globals and the physics world, plus the
// few helpers every screen uses (scene changes with the shared transition, the click sound).
// Tests build a fresh Game per test, so no state leaks between them.

#include <memory>
#include <string>

#include "core/globals.h"
#include "core/save_loader.h"
#include "core/scene_registry.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/runtime.h"

namespace velmora {

class Game {
public:
    // Declare the runtime first and the Game after it: the Game discards every scene (each
    // destroy step still sees every service) and unhooks itself before the runtime goes.
    explicit Game(engine::Runtime& runtime);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Start-up, once per run: the team table, full screen, channels, seed, the back key, the
    // save files (read, and the defaults of missing ones written), then the title screen.
    // False, with a one-line reason naming the file, when the asset folder or the team table
    // is missing or unreadable; nothing is opened then.
    bool start(std::string* error = nullptr);
    // What the save loader found and wrote at start-up.
    const SaveLoadResult& saveLoad() const { return saveLoad_; }

    engine::Runtime& runtime() { return *runtime_; }
    engine::SceneManager& scenes() { return runtime_->scenes(); }
    engine::Storage& storage() { return runtime_->storage(); }
    engine::Device& device() { return runtime_->device(); }
    engine::Random& rng() { return runtime_->device().rng(); }
    engine::Audio& audio() { return runtime_->audio(); }
    engine::GameService& gameService() { return runtime_->gameService(); }
    engine::PhysicsWorld& physics() { return runtime_->physics(); }
    const std::filesystem::path& assetDir() const { return runtime_->renderer().assetDir(); }
    Globals& globals() { return globals_; }

    // Every scene change passes the one set of transition options.
    void changeScene(const std::string& name, engine::SceneParams params = engine::SceneParams::object());
    void openOverlay(const std::string& name, double fadeMs,
                     engine::SceneParams params = engine::SceneParams::object());
    void closeOverlay(double fadeMs = 0);
    // The scene is destroyed and forgotten; its next entry builds it from the globals of then.
    void discardScene(const std::string& name);
    // A scene for this game only (tests' stand-ins); it takes precedence over the registry.
    void defineScene(const std::string& name, GameSceneFactory factory);
    // The shared click, played when a press begins on any button.
    void playClick();
    // Reseeds the one generator with the current time in whole seconds.
    void reseedFromClock();

private:
    engine::Runtime* runtime_;
    Globals globals_;
    engine::Sound click_;
    engine::ListenerHandle backKey_;
    SaveLoadResult saveLoad_;
};

// What every scene of the game is built with: the engine's scene plus the Game and its globals.
class GameScene : public engine::Scene {
public:
    GameScene(engine::SceneEnv& env, Game& game);

protected:
    Game& game;
    Globals& g;
};

}  // namespace velmora

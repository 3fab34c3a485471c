#pragma once
// The running game: the engine runtime, the shared globals and the physics world, plus the
// few helpers every screen uses (scene changes with the shared transition, the click sound).
// Tests build a fresh Game per test, so no state leaks between them.

#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/runtime.h"

namespace velmora {

class Game {
public:
    // The runtime must outlive every scene; the Game itself may outlive the runtime.
    explicit Game(engine::Runtime& runtime);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Start-up: globals and start-up data, channels, seed, key listener, then the title screen.
    void start();

    engine::Runtime& runtime() { return *runtime_; }
    engine::SceneManager& scenes() { return runtime_->scenes(); }
    engine::Storage& storage() { return runtime_->storage(); }
    engine::Device& device() { return runtime_->device(); }
    engine::Random& rng() { return runtime_->device().rng(); }
    engine::Audio& audio() { return runtime_->audio(); }
    engine::GameService& gameService() { return runtime_->gameService(); }
    engine::PhysicsWorld& physics() { return *physics_; }
    const std::filesystem::path& assetDir() const { return runtime_->renderer().assetDir(); }
    Globals& globals() { return globals_; }

    // Every scene change passes the one set of transition options.
    void gotoScene(const std::string& name, engine::SceneParams params = engine::SceneParams::object());
    void showOverlay(const std::string& name, double fadeMs,
                     engine::SceneParams params = engine::SceneParams::object());
    // The shared click, played when a press begins on any button.
    void playClick();
    // Reseeds the one generator with the current time in whole seconds.
    void reseedFromClock();

private:
    void registerPlaceholders();

    engine::Runtime* runtime_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    Globals globals_;
    engine::Sound click_;
};

// What every scene of the game is built with: the engine's scene plus the Game and its globals.
class GameScene : public engine::Scene {
public:
    explicit GameScene(engine::SceneEnv& env);

protected:
    Game& game;
    Globals& g;
};

}  // namespace velmora

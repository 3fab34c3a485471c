#pragma once
// The game's scenes register themselves by name next to their class:
//   static RegisterScene<menu> registered("menu");
// Each is built with the Game it belongs to; no central list of scenes exists anywhere.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace velmora {

class Game;

using GameSceneFactory = std::function<std::unique_ptr<engine::Scene>(engine::SceneEnv&, Game&)>;

class GameSceneRegistry {
public:
    static GameSceneRegistry& global();
    // A later registration of the same name replaces the earlier one.
    void add(const std::string& name, GameSceneFactory factory) { factories_[name] = std::move(factory); }
    const std::map<std::string, GameSceneFactory>& factories() const { return factories_; }
    std::vector<std::string> names() const;
    // Sound files a scene plays, decoded ahead when the game starts so that building the scene
    // decodes none of them.
    void addSounds(const std::vector<std::string>& files) {
        sounds_.insert(sounds_.end(), files.begin(), files.end());
    }
    const std::vector<std::string>& sounds() const { return sounds_; }

private:
    std::map<std::string, GameSceneFactory> factories_;
    std::vector<std::string> sounds_;
};

template <class T>
struct RegisterScene {
    explicit RegisterScene(const char* name, const std::vector<std::string>& sounds = {}) {
        GameSceneRegistry::global().add(
            name, [](engine::SceneEnv& env, Game& game) { return std::make_unique<T>(env, game); });
        GameSceneRegistry::global().addSounds(sounds);
    }
};

}  // namespace velmora

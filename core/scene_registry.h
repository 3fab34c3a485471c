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

private:
    std::map<std::string, GameSceneFactory> factories_;
};

template <class T>
struct RegisterScene {
    explicit RegisterScene(const char* name) {
        GameSceneRegistry::global().add(
            name, [](engine::SceneEnv& env, Game& game) { return std::make_unique<T>(env, game); });
    }
};

}  // namespace velmora

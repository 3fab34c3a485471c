#pragma once
// Scenes register themselves by name next to their class, with a static registrar:
//   static engine::RegisterScene<MenuScene> registered("menu");
// No central list of scenes exists anywhere.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

using SceneFactory = std::function<std::unique_ptr<Scene>(SceneEnv&)>;

class SceneRegistry {
public:
    static SceneRegistry& global();
    // A later registration of the same name replaces the earlier one.
    void add(const std::string& name, SceneFactory factory) { factories_[name] = std::move(factory); }
    const SceneFactory* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, SceneFactory> factories_;
};

template <class T>
struct RegisterScene {
    explicit RegisterScene(const char* name) {
        SceneRegistry::global().add(name, [](SceneEnv& env) { return std::make_unique<T>(env); });
    }
};

}  // namespace engine

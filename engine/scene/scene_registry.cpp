#include "engine/scene/scene_registry.h"

namespace engine {

SceneRegistry& SceneRegistry::global() {
    // Built on first use, so registrars in any translation unit may run before main.
    static SceneRegistry registry;
    return registry;
}

const SceneFactory* SceneRegistry::find(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : factories_) out.push_back(name);
    return out;
}

}  // namespace engine

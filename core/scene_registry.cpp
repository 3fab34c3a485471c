#include "core/scene_registry.h"

namespace velmora {

GameSceneRegistry& GameSceneRegistry::global() {
    // Built on first use, so registrars in any translation unit may run before main.
    static GameSceneRegistry registry;
    return registry;
}

std::vector<std::string> GameSceneRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : factories_) out.push_back(name);
    return out;
}

}  // namespace velmora

#pragma once
// Particle emitters that go with a scene and advance with its frames; a burst that has
// finished leaves the tree.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/particles/emitter.h"
#include "engine/scene/scene.h"

namespace velmora::training {

class SceneEmitters {
public:
    explicit SceneEmitters(engine::Scene& scene);
    SceneEmitters(const SceneEmitters&) = delete;
    SceneEmitters& operator=(const SceneEmitters&) = delete;

    // Inserted into `into` at `index` (1-based; 0 on top) and advanced from the next frame.
    engine::EmitterRef add(engine::EmitterDefinition definition, engine::Group& into, int index = 0,
                           std::uint64_t seed = 1);
    // Stops emitting and removes it with its particles.
    void drop(const engine::EmitterRef& emitter);
    std::size_t size() const { return emitters_.size(); }

private:
    void sweep();
    engine::Scene& scene_;
    std::vector<std::weak_ptr<engine::Emitter>> emitters_;
};

// An emitter definition from the asset folder, by its path within it; nothing (and a log
// line) when the file is missing or not a definition.
std::optional<engine::EmitterDefinition> loadEmitterDefinition(const std::filesystem::path& assetDir,
                                                               const std::string& file);

}  // namespace velmora::training

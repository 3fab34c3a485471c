/*
 * Starts emitters through the scene and keeps only weak references to them, which a sweep on each
 * scene frame thins out as emitters die or finish.
 */
#include "training/scene_emitters.h"

#include "engine/core/log.h"

namespace velmora::training {

SceneEmitters::SceneEmitters(engine::Scene& scene) : scene_(scene) {
    // The callback holds a raw this, so this object must stay in place while the scene runs
    // frames.
    scene.onFrame([this](double) { sweep(); });
}

engine::EmitterRef SceneEmitters::add(engine::EmitterDefinition definition, engine::Group& into, int index,
                                      std::uint64_t seed) {
    engine::EmitterRef emitter = scene_.addEmitter(std::move(definition), &into, seed);
    // Index 0 leaves the emitter where addEmitter put it.
    if (index > 0) into.insertObject(emitter, index);
    emitters_.push_back(emitter);
    return emitter;
}

// The list entry stays until a later sweep, so size() can still count a dropped emitter.
void SceneEmitters::drop(const engine::EmitterRef& emitter) {
    if (!emitter) return;
    emitter->stop();
    emitter->removeSelf();
}

void SceneEmitters::sweep() {
    std::erase_if(emitters_, [](const std::weak_ptr<engine::Emitter>& weak) {
        auto e = weak.lock();
        if (!e || e->isDead()) return true;
        if (!e->isFinished()) return false;
        e->removeSelf();
        return true;
    });
}

std::optional<engine::EmitterDefinition> loadEmitterDefinition(const std::filesystem::path& assetDir,
                                                               const std::string& file) {
    auto definition = engine::EmitterDefinition::fromFile(assetDir / file);
    if (!definition)
        engine::log(engine::LogLevel::Error, "particles: ", file, " is missing or not a definition");
    return definition;
}

}  // namespace velmora::training

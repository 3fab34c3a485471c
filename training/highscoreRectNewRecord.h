#pragma once
// The record panel: the large plate that congratulates the player when a run's score enters
// the top three of its level, framed by particles in the rank's colour.

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/particles/emitter.h"
#include "training/scene_emitters.h"

namespace velmora::highscoreRectNewRecord {

class RecordPanel : public engine::Group {
public:
    RecordPanel(engine::Scene& scene, const Globals& g, std::filesystem::path assetDir, int rank);
    void setText(const std::string& text);
    const std::string& text() const { return value_->text(); }
    // Four emitters, one along each side, behind the panel's other parts. The emitters of an
    // earlier call stop and go, so records in one visit never pile them up.
    void displayEmitterAround();
    int rank() const { return rank_; }
    const std::array<engine::EmitterRef, 4>& emitters() const { return emitters_; }

    // The particle definition of each rank, in the asset folder.
    static std::string definitionFile(int rank);

private:
    int rank_;
    std::filesystem::path assetDir_;
    training::SceneEmitters emitterSet_;
    engine::TextRef value_;
    std::array<engine::EmitterRef, 4> emitters_;  // top, bottom, left, right
};

// Centred on its own position; the value is empty until set.
std::shared_ptr<RecordPanel> createBlock(engine::Scene& scene, const Globals& g,
                                         const std::filesystem::path& assetDir, int rank);

}  // namespace velmora::highscoreRectNewRecord

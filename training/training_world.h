#pragma once
// The training's pitch: the match's pitch shown in the bottom zone with its one goal, between
// the two black info areas, built by the match's pitch builders with the training's values.
// Around it the training adds the keeper-area guide lines, the two shields of the walled
// stages and the two teleports of the hardest ones. Every body is made through the scene's
// SceneBodies, so the world goes with the scene.

#include <array>
#include <memory>

#include "core/globals.h"
#include "core/pitch.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "training/scene_bodies.h"
#include "training/training_rules.h"

namespace velmora::training {

// The groups the world is built into, from the bottom up; each sits at the content origin.
struct WorldLayers {
    engine::Group& pitch;      // surface, markings, guide lines
    engine::Group& teleports;  // under the sticks and balls
    engine::Group& goal;       // goal and walls, over the sticks and balls
    engine::Group& infoAreas;  // the two black bands
    engine::Group& shields;
};

struct Teleport {
    engine::ImageRef image;
    bool isActive = false;
};

class TrainingWorld {
public:
    TrainingWorld(const Globals& g, SceneBodies& bodies, bool grass);
    void build(const WorldLayers& layers);

    bool grass() const { return grass_; }
    float goalWidth() const { return goalWidth_; }
    float goalDepth() const { return goalDepth_; }
    // The goal line, 116 (grass) or 110 (plastic) above the bottom edge.
    float goalLineY() const;
    // The miss line of the goal sensor and the out-of-pitch sensors: 88 above the bottom edge.
    float sensorY() const;
    float shieldY() const;

    void hideShields();
    void showShield1();
    void showShield2();
    bool shieldsShown() const;
    engine::RoundedRect& shield(int i) { return *shields_[static_cast<std::size_t>(i - 1)]; }

    void hideTeleports();
    // Teleports 1 and 2 at their drawn spots around the shields' height, shown and active.
    void placeTwoTeleports(const TeleportSpots& spots);
    Teleport& teleport(int i) { return teleports_[static_cast<std::size_t>(i - 1)]; }

    Pitch& pitch() { return *pitch_; }
    engine::Rect& goalSensor() { return *pitch_->outdoor.sensor; }
    engine::Rect& outOfPitchSensor(int side) { return *pitch_->outdoor.lineSensors[side == 1 ? 0 : 1]; }
    engine::Rect& topWall() { return *pitch_->topWall; }
    engine::Rect& post(int side) { return *pitch_->outdoor.posts[side == 1 ? 0 : 1]; }
    engine::GroupRef guideLines;

private:
    // The pieces of the match's pitch the training has no use for wait where no ball goes.
    void parkUnused();
    void buildGuideLines(engine::Group& parent);
    void buildShields(engine::Group& parent);
    void buildTeleports(engine::Group& parent);
    void buildInfoAreas(engine::Group& parent);

    const Globals& g_;
    SceneBodies& bodies_;
    bool grass_;
    float goalWidth_, goalDepth_;
    std::array<engine::RoundedRectRef, 2> shields_;
    std::array<engine::PhysicsBodyRef, 2> shieldBodies_;
    std::array<Teleport, 2> teleports_;
    std::unique_ptr<Pitch> pitch_;
    engine::GroupRef limitLines_;
};

}  // namespace velmora::training

/*
 * Builds the training pitch once and then switches its shields and teleports on and off for each
 * stage. build() has the pitch's own builder make the field, moves away the pieces not wanted
 * here, then adds guide lines, teleports, black bands and shields, the last two kinds of stage
 * object starting hidden. It has to run before the show, hide and place methods, which use the
 * objects it stores without checking them. The height getters read just the globals and the goal
 * depth, so they work earlier.
 */
#include "training/training_world.h"

#include <cmath>

#include "core/palette.h"

namespace velmora::training {

namespace {

constexpr float kInfoArea = 80;
// The match's sensors sit one ball diameter (28 on grass, 22 on plastic at the ball size the
// training keeps) behind the goal line, which puts them 88 above the bottom edge on both.
constexpr float kSensorAboveBottom = 88;
constexpr float kTopWallY = kInfoArea - 3;
constexpr float kBottomWallBelow = 500;  // out of every ball's reach
// A y above the top edge, since y grows downwards; parked pieces keep their x.
constexpr float kParked = -500;
constexpr float kShieldShare = 0.7f, kShieldThickness = 12, kShieldRadius = 2, kShieldBeside = 150;
constexpr float kShieldAboveBottom = 240;
constexpr float kTeleportSize = 32;
constexpr float kTeleportAlpha = 0.8f;
// Measured from the bottom edge, the two lines come out at 143 + 22 = 165 and 143 - 22 = 121.
constexpr float kGuideCentreAboveBottom = 143, kGuideGap = 44;
constexpr engine::Color kDashGreen{0, 0.4f, 0, 1};

// x and y are the rectangle's centre, which is why callers pass half heights for bands that touch
// an edge.
engine::RectRef line(engine::Group& parent, float w, float h, float x, float y, engine::Color colour) {
    auto rect = parent.insert(std::make_shared<engine::Rect>(w, h));
    rect->x = x;
    rect->y = y;
    rect->setFillColor(colour);
    return rect;
}

}  // namespace

// Both references are kept, so the globals and the scene's bodies must outlive this world.
TrainingWorld::TrainingWorld(const Globals& g, SceneBodies& bodies, bool grass)
    : g_(g),
      bodies_(bodies),
      grass_(grass),
      goalWidth_(grass ? 220.0f : 200.0f),
      goalDepth_(grass ? 36.0f : 30.0f) {}

float TrainingWorld::goalLineY() const {
    return g_.height - kInfoArea - goalDepth_;
}

float TrainingWorld::sensorY() const {
    return g_.height - kSensorAboveBottom;
}

float TrainingWorld::shieldY() const {
    return g_.height - kShieldAboveBottom;
}

void TrainingWorld::build(const WorldLayers& layers) {
    PitchSpec spec;
    spec.width = g_.width;
    spec.height = g_.height;
    spec.grass = grass_;
    spec.goalWidth = goalWidth_;
    spec.goalDepth = goalDepth_;
    spec.wallColour = g_.Colour9;
    // Both callbacks capture this, so they are valid only while the world stays at the same
    // address.
    BodyMaker maker{
        [this](const engine::DisplayRef& o, const engine::BodyDef& d) { return bodies_.add(o, d); },
        [this](const engine::PhysicsBodyRef& b) { bodies_.remove(b); }};
    pitch_ = std::make_unique<Pitch>(spec, maker);
    limitLines_ = layers.goal.insert(std::make_shared<engine::Group>());
    limitLines_->isVisible = false;
    // Gives back the ball diameter behind the sensor constant: 116 - 88 = 28 on grass, 110 - 88 =
    // 22 on plastic.
    const float diameter = sensorY() - goalLineY();
    pitch_->build({layers.pitch, layers.pitch, *limitLines_, layers.goal}, goalWidth_, goalWidth_, diameter);
    pitch_->placeWalls(goalWidth_, goalWidth_);
    pitch_->placeGoals(kPlayer1Zone, goalWidth_, goalWidth_, diameter);
    pitch_->showZone(kPlayer1Zone);
    // Comes after the placing calls so that the positions it writes are the final ones.
    parkUnused();

    buildGuideLines(layers.pitch);
    buildTeleports(layers.teleports);
    buildInfoAreas(layers.infoAreas);
    buildShields(layers.shields);
    hideShields();
    hideTeleports();
}

void TrainingWorld::parkUnused() {
    // The sticks' limit lines: the training keeps its keeper in a band of its own, and the
    // balls, in another collision group than the match's ball, would meet them.
    for (const auto& l : pitch_->limitLines) l->y = kParked;
    // Plastic's top goal: the training has one goal.
    GoalSet& top = pitch_->indoor;
    for (auto& r : top.posts) r->y = kParked;
    for (auto& r : top.sideRects) r->y = kParked;
    top.lineBar->y = top.backBar->y = top.sensor->y = kParked;
    top.net->y = kParked;
    top.net->isVisible = false;
    for (auto& r : top.posts) r->isVisible = false;
    // The miss line and the walls as on grass: plastic's corner walls cover the out-of-pitch
    // sensors, so a wide shot comes back off them.
    for (auto& r : pitch_->outdoor.lineSensors) r->y = sensorY();
    // 77, so the wall's centre lies 3 inside the top black band, whose lower edge is at 80.
    pitch_->topWall->y = kTopWallY;
    pitch_->bottomWall->y = g_.height + kBottomWallBelow;
}

void TrainingWorld::buildGuideLines(engine::Group& parent) {
    guideLines = parent.insert(std::make_shared<engine::Group>());
    guideLines->alpha = 0.3f;
    // Rounded up so the row spans the full width: 330 / 8 = 41.25 gives 42 dashes, centred on the
    // pitch and running slightly past both sides.
    const int dashes = static_cast<int>(std::ceil(g_.width / 8));
    const float middle = g_.height - kGuideCentreAboveBottom;
    for (float y : {middle - kGuideGap / 2, middle + kGuideGap / 2})
        for (int i = 0; i < dashes; ++i)
            line(*guideLines, 4, 1, g_.centreX + (static_cast<float>(i) - (dashes - 1) / 2.0f) * 8, y,
                 kDashGreen);
}

// Length follows the goal: 154 on grass, 140 on plastic. The quarter turn stands it upright, so on
// grass a shield reaches from 317 to 163 above the bottom edge.
void TrainingWorld::buildShields(engine::Group& parent) {
    const float length = kShieldShare * goalWidth_;
    for (std::size_t i = 0; i < shields_.size(); ++i) {
        auto shield =
            parent.insert(std::make_shared<engine::RoundedRect>(length, kShieldThickness, kShieldRadius));
        shield->fill = engine::Paint::imageFill("shield_brick_image.png");
        shield->setStrokeColor({1, 1, 1, 0.7f});
        shield->strokeWidth = 1;
        shield->rotation = 90;
        shield->x = g_.centreX + (i == 0 ? -kShieldBeside : kShieldBeside);
        shield->y = shieldY();
        shield->myName = i == 0 ? "shield1" : "shield2";
        engine::BodyDef def;
        def.type = engine::BodyType::Static;
        engine::FixtureDef f = engine::FixtureDef::box(length, kShieldThickness);
        f.bounce = 1;
        def.fixtures.push_back(f);
        // Image and body share an index, and showing or hiding a shield must change both.
        shieldBodies_[i] = bodies_.add(shield, def);
        shields_[i] = shield;
    }
}

// Images only: no body is added, so teleports cause no physics contacts. Their place is set later
// by placeTwoTeleports.
void TrainingWorld::buildTeleports(engine::Group& parent) {
    for (auto& t : teleports_) {
        t.image =
            parent.insert(std::make_shared<engine::Image>("teleport_v2.png", kTeleportSize, kTeleportSize));
        t.image->myName = "teleport";
    }
}

void TrainingWorld::buildInfoAreas(engine::Group& parent) {
    line(parent, g_.width, kInfoArea, g_.centreX, kInfoArea / 2, kBlack);
    line(parent, g_.width, kInfoArea, g_.centreX, g_.height - kInfoArea / 2, kBlack);
}

// An inactive body takes no part in collisions, so balls pass where the shield stood. Like the
// show methods, this changes body state and must stay outside a physics step.
void TrainingWorld::hideShields() {
    for (std::size_t i = 0; i < shields_.size(); ++i) {
        shieldBodies_[i]->setActive(false);
        shields_[i]->isVisible = false;
    }
}

void TrainingWorld::showShield1() {
    shieldBodies_[0]->setActive(true);
    shields_[0]->isVisible = true;
    shields_[0]->alpha = 1;
}

void TrainingWorld::showShield2() {
    shieldBodies_[1]->setActive(true);
    shields_[1]->isVisible = true;
    shields_[1]->alpha = 1;
}

// True only when both shields are visible and solid; after showShield1 alone it is false.
bool TrainingWorld::shieldsShown() const {
    return shields_[0]->isVisible && shields_[1]->isVisible && shieldBodies_[0]->isActive() &&
           shieldBodies_[1]->isActive();
}

void TrainingWorld::hideTeleports() {
    for (auto& t : teleports_) {
        t.image->isVisible = false;
        t.isActive = false;
    }
}

// Offsets count from the pitch's centre line and the shields' middle height, with positive y
// downwards. With centreX 160 and height 480, an offset of (-60, 20) lands at (100, 260). A
// repeated call simply moves the pair.
void TrainingWorld::placeTwoTeleports(const TeleportSpots& spots) {
    const engine::Vec2 offsets[2] = {spots.first, spots.second};
    for (std::size_t i = 0; i < teleports_.size(); ++i) {
        Teleport& t = teleports_[i];
        t.image->x = g_.centreX + offsets[i].x;
        t.image->y = shieldY() + offsets[i].y;
        t.image->isVisible = true;
        t.image->alpha = kTeleportAlpha;
        t.isActive = true;
    }
}

}  // namespace velmora::training

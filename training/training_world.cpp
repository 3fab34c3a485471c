#include "training/training_world.h"

#include <cmath>

#include "core/palette.h"

namespace velmora::training {

namespace {

constexpr float kInfoArea = 80;
constexpr float kLine = 4;
// The match's sensors sit one ball diameter (28 on grass, 22 on plastic) behind the goal line,
// which puts them 88 above the bottom edge on both pitches.
constexpr float kSensorAboveBottom = 88;
constexpr float kSensorDepth = 2;
constexpr float kPostSize = 4;
constexpr float kWallThickness = 6, kSideWallWidth = 20;
constexpr float kTopWallY = kInfoArea - 3;
constexpr float kBottomWallBelow = 500;  // out of every ball's reach
constexpr float kShieldShare = 0.7f, kShieldThickness = 12, kShieldRadius = 2, kShieldBeside = 150;
constexpr float kShieldAboveBottom = 240;
constexpr float kTeleportSize = 32;
constexpr float kTeleportAlpha = 0.8f;
constexpr float kArcRadius = 137.25f;        // round(2 x 80 / 11) x 9.15
constexpr float kArcAboveBottom = 274.625f;  // its centre
constexpr float kBoxDepth = 80, kBoxInset = 40, kSpotAhead = 160, kAreaLineAhead = 240;
constexpr float kGuideCentreAboveBottom = 143, kGuideGap = 44;
constexpr engine::Color kPlastic{0.2f, 0.2f, 1, 1};
constexpr engine::Color kLightGrey{0.98f, 0.98f, 0.98f, 1};
constexpr engine::Color kDashGreen{0, 0.4f, 0, 1};

engine::FixtureDef wallFixture(float w, float h, bool sensor, float friction = 0.2f) {
    engine::FixtureDef f = engine::FixtureDef::box(w, h);
    f.bounce = 1;
    f.friction = friction;
    f.isSensor = sensor;
    return f;
}

engine::RectRef line(engine::Group& parent, float w, float h, float x, float y, engine::Color colour) {
    auto rect = parent.insert(std::make_shared<engine::Rect>(w, h));
    rect->x = x;
    rect->y = y;
    rect->setFillColor(colour);
    return rect;
}

}  // namespace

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
    buildSurface(layers.pitch);
    buildMarkings(layers.pitch);
    buildGuideLines(layers.pitch);
    buildTeleports(layers.teleports);
    buildGoal(layers.goal);
    buildWalls(layers.goal);
    buildInfoAreas(layers.infoAreas);
    buildShields(layers.shields);
    hideShields();
    hideTeleports();
}

engine::RectRef TrainingWorld::bodyRect(engine::Group& parent, float w, float h, float x, float y,
                                        const char* name, engine::FixtureDef fixture) {
    auto rect = parent.insert(std::make_shared<engine::Rect>(w, h));
    rect->x = x;
    rect->y = y;
    rect->myName = name;
    engine::BodyDef def;
    def.type = engine::BodyType::Static;
    def.fixtures.push_back(std::move(fixture));
    bodies_.add(rect, def);
    return rect;
}

void TrainingWorld::buildSurface(engine::Group& parent) {
    const float w = g_.width, h = g_.height;
    // The image is drawn lengthwise and turned upright to cover the pitch between the bars.
    auto grassImage =
        parent.insert(std::make_shared<engine::Image>("grass_own_v4_500x300.jpg", h - 2 * kInfoArea, w));
    grassImage->x = g_.centreX;
    grassImage->y = g_.centreY;
    grassImage->rotation = 90;
    if (!grass_) line(parent, w, h - 2 * kInfoArea, g_.centreX, g_.centreY, kPlastic);
}

void TrainingWorld::buildMarkings(engine::Group& parent) {
    const float w = g_.width, cx = g_.centreX, goalLine = goalLineY();
    bottomMarkings = parent.insert(std::make_shared<engine::Group>());
    engine::Group& m = *bottomMarkings;
    line(m, w, kLine, cx, goalLine, kWhite);
    auto box = m.insert(std::make_shared<engine::Rect>(w - kBoxInset, kBoxDepth));
    box->x = cx;
    box->y = goalLine - kBoxDepth / 2;
    box->fill = engine::Paint::none();
    box->setStrokeColor(kWhite);
    box->strokeWidth = kLine;
    auto spot = m.insert(std::make_shared<engine::Circle>(kLine));
    spot->x = cx;
    spot->y = goalLine - kSpotAhead;
    spot->setFillColor(kWhite);
    const float areaLine = goalLine - kAreaLineAhead;
    line(m, w, kLine, cx, areaLine, kWhite);
    // Only the cap of the circle beyond the penalty-area line shows, through a window ending there.
    auto window = m.insert(std::make_shared<engine::Container>(w, areaLine));
    window->x = cx;
    window->y = areaLine / 2;
    auto arc = window->insert(std::make_shared<engine::Circle>(kArcRadius));
    arc->y = (g_.height - kArcAboveBottom) - areaLine / 2;
    arc->fill = engine::Paint::none();
    arc->setStrokeColor(kWhite);
    arc->strokeWidth = kLine;
}

void TrainingWorld::buildGuideLines(engine::Group& parent) {
    guideLines = parent.insert(std::make_shared<engine::Group>());
    guideLines->alpha = 0.3f;
    const int dashes = static_cast<int>(std::ceil(g_.width / 8));
    const float middle = g_.height - kGuideCentreAboveBottom;
    for (float y : {middle - kGuideGap / 2, middle + kGuideGap / 2})
        for (int i = 0; i < dashes; ++i)
            line(*guideLines, 4, 1, g_.centreX + (static_cast<float>(i) - (dashes - 1) / 2.0f) * 8, y,
                 kDashGreen);
}

void TrainingWorld::buildGoal(engine::Group& parent) {
    const float cx = g_.centreX, h = g_.height, gw = goalWidth_, gd = goalDepth_;
    const float goalLine = goalLineY(), middle = h - kInfoArea - gd / 2;

    net = parent.insert(std::make_shared<engine::Container>(gw, gd));
    net->x = cx;
    net->y = middle;
    const int across = static_cast<int>(std::lround(gd / 5));
    for (int k = 1; k <= across; ++k) line(*net, gw, 1, 0, gd / 2 + 3 - 5.0f * k, kWhite)->alpha = 0.9f;
    const int down = static_cast<int>(std::lround(g_.width / 5));
    for (int i = 0; i < down; ++i)
        line(*net, 1, gd, (static_cast<float>(i) - (down - 1) / 2.0f) * 5, 0, kWhite)->alpha = 0.8f;

    sideLeft = bodyRect(parent, kPostSize, gd, cx - gw / 2, middle, "GoalPostLongRectLeft",
                        wallFixture(kPostSize, gd, false));
    sideRight = bodyRect(parent, kPostSize, gd, cx + gw / 2, middle, "GoalPostLongRectRight",
                         wallFixture(kPostSize, gd, false));
    postLeft = bodyRect(parent, kPostSize, kPostSize, cx - gw / 2, goalLine, "GoalPostLeft",
                        wallFixture(kPostSize, kPostSize, false));
    postRight = bodyRect(parent, kPostSize, kPostSize, cx + gw / 2, goalLine, "GoalPostRight",
                         wallFixture(kPostSize, kPostSize, false));
    for (const auto& r : {sideLeft, sideRight, postLeft, postRight}) r->setFillColor(kLightGrey);

    frontBar = line(parent, gw + kPostSize, kLine, cx, goalLine, kLightGrey);
    frontBar->fill =
        engine::Paint::gradient(kLightGrey, {0.8f, 0.8f, 0.8f, 1}, engine::GradientDirection::Up);

    // The physics engine's default material: no bounce off the back of the net.
    backBar = bodyRect(parent, gw, kSensorDepth, cx, h - kInfoArea, "GoalPostBack",
                       engine::FixtureDef::box(gw, kSensorDepth));
    backBar->setFillColor({1, 1, 1, 0.7f});

    auto sensor = [](float w) {
        engine::FixtureDef f = engine::FixtureDef::box(w, kSensorDepth);
        f.isSensor = true;
        return f;
    };
    const float side = (g_.width - gw) / 2, y = sensorY();
    goalSensor = bodyRect(parent, gw, kSensorDepth, cx, y, "goalSensor", sensor(gw));
    outOfPitchSensorLeft =
        bodyRect(parent, side, kSensorDepth, side / 2, y, "outOfPitchSensorLeft", sensor(side));
    outOfPitchSensorRight =
        bodyRect(parent, side, kSensorDepth, g_.width - side / 2, y, "outOfPitchSensorRight", sensor(side));
    for (const auto& r : {goalSensor, outOfPitchSensorLeft, outOfPitchSensorRight}) r->isVisible = false;
}

void TrainingWorld::buildWalls(engine::Group& parent) {
    const float w = g_.width, h = g_.height, cx = g_.centreX, gd = goalDepth_, gw = goalWidth_;
    topWall =
        bodyRect(parent, w, kWallThickness, cx, kTopWallY, "top wall", wallFixture(w, kWallThickness, true));
    bottomWall = bodyRect(parent, w, kWallThickness, cx, h + kBottomWallBelow, "bottom wall",
                          wallFixture(w, kWallThickness, true));
    topWall->isVisible = bottomWall->isVisible = false;

    if (grass_) {
        // Just outside the screen's edges.
        leftWall = bodyRect(parent, kSideWallWidth, h, -kSideWallWidth / 2, g_.centreY, "left wall",
                            wallFixture(kSideWallWidth, h, false, 0));
        rightWall = bodyRect(parent, kSideWallWidth, h, w + kSideWallWidth / 2, g_.centreY, "right wall",
                             wallFixture(kSideWallWidth, h, false, 0));
        leftWall->isVisible = rightWall->isVisible = false;
        return;
    }
    // Indoors the boards show a 4-unit strip at each edge, between the two goal areas.
    const float boards = h - 2 * kInfoArea - 2 * gd;
    leftWall = bodyRect(parent, kSideWallWidth, boards, -6, g_.centreY, "left wall",
                        wallFixture(kSideWallWidth, boards, false, 0));
    rightWall = bodyRect(parent, kSideWallWidth, boards, w + 6, g_.centreY, "right wall",
                         wallFixture(kSideWallWidth, boards, false, 0));
    leftWall->setFillColor(g_.Colour9);
    rightWall->setFillColor(g_.Colour9);
    // Corner blocks from each edge to the line of the posts; the bottom pair covers the
    // out-of-pitch sensors, so a shot wide of the goal comes back off them.
    const float reach = w / 4 - (w - gw) / 2;
    const struct {
        const char* name;
        float x, y;
    } corners[] = {{"indoor top wall left", -reach, kInfoArea + gd / 2},
                   {"indoor top wall right", w + reach, kInfoArea + gd / 2},
                   {"indoor bottom wall left", -reach, h - kInfoArea - gd / 2},
                   {"indoor bottom wall right", w + reach, h - kInfoArea - gd / 2}};
    for (const auto& c : corners)
        bodyRect(parent, w / 2, gd + 4, c.x, c.y, c.name, wallFixture(w / 2, gd + 4, false, 0))
            ->setFillColor(g_.Colour9);
}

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
        def.fixtures.push_back(wallFixture(length, kShieldThickness, false));
        shieldBodies_[i] = bodies_.add(shield, def);
        shields_[i] = shield;
    }
}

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

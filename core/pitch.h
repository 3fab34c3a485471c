#pragma once
// The pitch of a match as the player sees it and as the physics world feels it: surface and
// zone markings, walls and zone-change sensors, the two goal sets with their sensors, the limit
// lines that keep each stick in its band, and the ball. Built once from the values given (the
// training builds its own from other values), then laid out again for each zone, goal width
// and ball size. Every body is made through the caller's BodyMaker, so the bodies belong to
// whoever owns the maker.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/pitch_zones.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/physics/physics_body.h"

namespace velmora {

struct BodyMaker {
    std::function<engine::PhysicsBodyRef(const engine::DisplayRef&, const engine::BodyDef&)> add;
    std::function<void(const engine::PhysicsBodyRef&)> remove;
};

struct PitchSpec {
    float width = 320, height = 480;  // content size
    bool grass = true;
    float goalWidth = 220;  // the normal width, for the nets' first build
    float goalDepth = 36;
    float infoAreaHeight = 80;
    float distanceUnit = 80;
    float lineThickness = 4;
    float goalPostThickness = 4;
    float wallBounce = 1;
    engine::Color wallColour{0.5f, 0.5f, 0.5f, 1};
    float cx() const { return width / 2; }
    float cy() const { return height / 2; }
};

// The groups the pitch is built into, from the bottom up; each sits at the content origin.
struct PitchLayers {
    engine::Group& surface;
    engine::Group& markings;
    engine::Group& limitLines;
    engine::Group& goals;
};

// One goal set: the outdoor one serves both grass goals and plastic's bottom goal, the indoor
// one plastic's top goal.
struct GoalSet {
    bool indoor = false;
    std::shared_ptr<engine::Container> net;
    float netWidth = 0;
    std::array<engine::RectRef, 2> posts, sideRects;
    engine::RectRef lineBar, backBar, sensor;
    std::array<engine::RectRef, 2> lineSensors;  // outdoor only
    engine::PhysicsBodyRef postBodies[2], sideBodies[2], backBody, sensorBody, lineSensorBodies[2];
};

class Pitch {
public:
    Pitch(const PitchSpec& spec, BodyMaker maker);

    // The whole build, in drawing order within each layer; the walls and goals take the goal
    // widths and the ball diameter of the first layout.
    void build(const PitchLayers& layers, float goalWidthP1, float goalWidthP2, float ballDiameter);

    // Layout, by zone code.
    void showZone(int zone);
    void placeGoals(int zone, float goalWidthP1, float goalWidthP2, float ballDiameter);
    // The limit lines where the match's rules put them for a zone.
    void placeLimitLines(const LimitLines& lines);
    void placeWalls(float goalWidthP1, float goalWidthP2);

    // Both goal sensors; a sensor remade by placeGoals keeps the state.
    void setGoalSensorsActive(bool active);
    bool goalSensorsActive() const { return sensorsActive_; }

    const PitchSpec& spec() const { return spec_; }
    float limitLineY(const std::string& name) const;
    // The inner edges of the side walls, for the side-wall nudge.
    float leftWallInner() const;
    float rightWallInner() const;

    engine::ImageRef grassImage;
    engine::RectRef plasticRect;
    engine::GroupRef top, centre, bottom;       // zone markings
    std::array<engine::RectRef, 4> limitLines;  // p1 up, p1 down, p2 up, p2 down
    engine::RectRef topWall, bottomWall, leftWall, rightWall;
    std::array<engine::RectRef, 4> cornerWalls;  // top left, top right, bottom left, bottom right
    GoalSet outdoor, indoor;

private:
    engine::RectRef addBodyRect(engine::Group& parent, float w, float h, const std::string& name,
                                const engine::FixtureDef& fixture, engine::PhysicsBodyRef* body);
    void drawEndMarkings(engine::Group& group, bool bottomEnd);
    void buildGoalSet(engine::Group& parent, GoalSet& set, bool indoorSet, float g);
    void layOutGoal(GoalSet& set, bool atBottom, float g, float ballDiameter, bool lineSensors);
    void parkGoal(GoalSet& set, float y);
    void resizeNet(GoalSet& set, float g);
    // Remakes the body of a rect whose size follows the goal width, at its new size.
    void remake(const engine::RectRef& rect, engine::PhysicsBodyRef& body, const engine::FixtureDef& fixture);

    PitchSpec spec_;
    BodyMaker maker_;
    engine::PhysicsBodyRef limitBodies_[4];
    engine::PhysicsBodyRef wallBodies_[4];  // top, bottom, left, right
    engine::PhysicsBodyRef cornerBodies_[4];
    bool sensorsActive_ = true;
};

// The ball, drawn 2r wide, its body rebuilt at once when its radius changes: the velocity is
// kept and the collision listener moves to the new body.
class Ball {
public:
    Ball(engine::Group& parent, BodyMaker maker, float radius, float linearDamping,
         engine::CollisionListener listener);
    engine::ImageRef image;
    engine::PhysicsBodyRef body;
    float radius() const { return radius_; }
    void setRadius(float radius);
    void setLinearDamping(float damping);
    void place(float x, float y);
    engine::Vec2 velocity() const;

private:
    void makeBody(engine::Vec2 velocity);
    BodyMaker maker_;
    float radius_;
    float damping_;
    engine::CollisionListener listener_;
};

// Ball radius by size (1 small, 2 normal, 3 big) and pitch.
float ballRadius(int ballSize, bool grass);

}  // namespace velmora

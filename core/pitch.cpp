/*
 * Builds the pitch and the ball and keeps their physics bodies in step with what is drawn. build()
 * creates the parts and has to run first; placeGoals(), showZone() and placeLimitLines() then
 * move, show or park them for the zone in view. Bodies whose size follows the goal width or the
 * ball radius are removed and made anew, with their settings remembered in the objects so that
 * they outlive the old body.
 */
#include "core/pitch.h"

#include <cmath>

#include "engine/physics/body_def.h"

namespace velmora {

namespace {

constexpr engine::Color kLineWhite{1, 1, 1, 1};
constexpr engine::Color kPostGrey{0.98f, 0.98f, 0.98f, 1};
constexpr engine::Color kBarGrey{0.8f, 0.8f, 0.8f, 1};
constexpr engine::Color kPlasticBlue{0.2f, 0.2f, 1, 1};
// Parts that a zone does not use wait out of sight, where the ball never goes.
constexpr float kParked = -500;

engine::RectRef whiteRect(engine::Group& parent, float w, float h, float x, float y) {
    auto r = parent.insert(std::make_shared<engine::Rect>(w, h));
    r->x = x, r->y = y;
    r->setFillColor(kLineWhite);
    return r;
}

engine::FixtureDef solid(float w, float h, float bounce, float friction = 0.2f) {
    engine::FixtureDef f = engine::FixtureDef::box(w, h);
    f.bounce = bounce;
    f.friction = friction;
    return f;
}

engine::FixtureDef sensorBox(float w, float h) {
    engine::FixtureDef f = engine::FixtureDef::box(w, h);
    f.isSensor = true;
    return f;
}

engine::BodyDef staticBody(const engine::FixtureDef& f, bool active = true) {
    engine::BodyDef def;
    def.type = engine::BodyType::Static;
    def.fixtures.push_back(f);
    def.isActive = active;
    return def;
}

}  // namespace

// Sizes outside 1 to 3 are clamped first. Grass then gives 11, 14 or 17 and plastic 8, 11 or 14,
// so size 2 on plastic equals size 1 on grass.
float ballRadius(int ballSize, bool grass) {
    const int size = ballSize < 1 ? 1 : (ballSize > 3 ? 3 : ballSize);
    return static_cast<float>((grass ? 11 : 8) + 3 * (size - 1));
}

Pitch::Pitch(const PitchSpec& spec, BodyMaker maker) : spec_(spec), maker_(std::move(maker)) {}

// The rectangle starts at the parked height and stays there until a placing method moves it. A
// body is made just when the caller passes a slot for it; with null the part is drawn but stops
// nothing.
engine::RectRef Pitch::addBodyRect(engine::Group& parent, float w, float h, const std::string& name,
                                   const engine::FixtureDef& fixture, engine::PhysicsBodyRef* body) {
    auto r = parent.insert(std::make_shared<engine::Rect>(w, h));
    r->myName = name;
    r->y = kParked;
    if (body) *body = maker_.add(r, staticBody(fixture));
    return r;
}

void Pitch::build(const PitchLayers& layers, float goalWidthP1, float goalWidthP2, float ballDiameter) {
    const float W = spec_.width, H = spec_.height, cx = spec_.cx(), cy = spec_.cy();
    const float band = spec_.infoAreaHeight;

    // The grass image is turned a quarter and sized to cover the pitch between the info areas.
    grassImage =
        layers.surface.insert(std::make_shared<engine::Image>("grass_own_v4_500x300.jpg", H - 2 * band, W));
    grassImage->x = cx, grassImage->y = cy;
    // The turn swaps the sides, which is why the image above is given the pitch's length as its
    // width.
    grassImage->rotation = 90;
    plasticRect = layers.surface.insert(std::make_shared<engine::Rect>(W, H - 2 * band));
    plasticRect->x = cx, plasticRect->y = cy;
    plasticRect->setFillColor(kPlasticBlue);
    // The blue sheet covers the same area as the grass image and is inserted after it, so its
    // visibility alone decides which surface is seen.
    plasticRect->isVisible = !spec_.grass;

    top = layers.markings.insert(std::make_shared<engine::Group>());
    drawEndMarkings(*top, false);
    centre = layers.markings.insert(std::make_shared<engine::Group>());
    {
        const float lw = spec_.grass ? 4.0f : 3.0f;
        whiteRect(*centre, W, lw, cx, cy);
        auto circle = centre->insert(std::make_shared<engine::Circle>(W * (spec_.grass ? 0.33f : 0.16f)));
        circle->x = cx, circle->y = cy;
        circle->fill = engine::Paint::none();
        circle->setStrokeColor(kLineWhite);
        circle->strokeWidth = lw;
        auto spot = centre->insert(std::make_shared<engine::Circle>(lw + 1));
        spot->x = cx, spot->y = cy;
        spot->setFillColor(kLineWhite);
    }
    bottom = layers.markings.insert(std::make_shared<engine::Group>());
    drawEndMarkings(*bottom, true);

    static const char* kLimitNames[4] = {"p1LimitLineUp", "p1LimitLineDown", "p2LimitLineUp",
                                         "p2LimitLineDown"};
    for (int i = 0; i < 4; ++i) {
        engine::FixtureDef f = solid(W, 4, spec_.wallBounce);
        f.groupIndex = -2;  // the ball passes, the sticks stop
        limitLines[i] = addBodyRect(layers.limitLines, W, 4, kLimitNames[i], f, &limitBodies_[i]);
        limitLines[i]->x = cx;
        limitLines[i]->isVisible = false;
    }

    // Walls: the zone-change sensors along the top and bottom edges of the view, the side
    // walls just outside the screen (4 units inside it on plastic), the corner walls beside
    // plastic's goals.
    topWall = addBodyRect(layers.goals, W, 6, "top wall", sensorBox(W, 6), &wallBodies_[0]);
    bottomWall = addBodyRect(layers.goals, W, 6, "bottom wall", sensorBox(W, 6), &wallBodies_[1]);
    topWall->isVisible = bottomWall->isVisible = false;
    topWall->x = bottomWall->x = cx;
    const float sideHeight = spec_.grass ? H : H - 2 * band - 2 * spec_.goalDepth;
    leftWall =
        addBodyRect(layers.goals, 20, sideHeight, "left wall", solid(20, sideHeight, 1, 0), &wallBodies_[2]);
    rightWall =
        addBodyRect(layers.goals, 20, sideHeight, "right wall", solid(20, sideHeight, 1, 0), &wallBodies_[3]);
    for (auto& wall : {leftWall, rightWall}) {
        wall->setFillColor(spec_.wallColour);
        wall->isVisible = !spec_.grass;
        wall->y = cy;
    }
    static const char* kCornerNames[4] = {"indoor top wall left", "indoor top wall right",
                                          "indoor bottom wall left", "indoor bottom wall right"};
    // The 4 extra units let a corner wall, centred on the goal's depth, reach 2 units past the
    // goal line. There it overlaps the end of the side wall, so no gap opens between them.
    const float cornerH = spec_.goalDepth + 4;
    for (int i = 0; i < 4; ++i) {
        // On grass the corner walls get no body and stay hidden and parked; they exist so that
        // placeWalls() can set their positions without testing for null.
        cornerWalls[i] = addBodyRect(layers.goals, W / 2, cornerH, kCornerNames[i],
                                     solid(W / 2, cornerH, 1, 0), spec_.grass ? nullptr : &cornerBodies_[i]);
        cornerWalls[i]->setFillColor(spec_.wallColour);
        cornerWalls[i]->isVisible = !spec_.grass;
    }

    // On plastic the outdoor set is the bottom goal and the indoor set the top one. On grass the
    // outdoor set serves whichever end is in view and the indoor set stays parked.
    buildGoalSet(layers.goals, outdoor, false, goalWidthP1);
    buildGoalSet(layers.goals, indoor, true, goalWidthP2);
    // The walls go first: placeWalls() puts both edge sensors in view, and placeGoals() then parks
    // the ones that the surface or the zone does not use.
    placeWalls(goalWidthP1, goalWidthP2);
    placeGoals(kCentreZone, goalWidthP1, goalWidthP2, ballDiameter);
}

void Pitch::drawEndMarkings(engine::Group& group, bool bottomEnd) {
    const float W = spec_.width, H = spec_.height, cx = spec_.cx();
    const float gd = spec_.goalDepth, du = spec_.distanceUnit, t = spec_.lineThickness;
    const float edge = spec_.infoAreaHeight;
    // Distances from the pitch's top edge; the bottom end is the mirror image.
    auto at = [&](float d) { return bottomEnd ? H - edge - d : edge + d; };

    whiteRect(group, W, t, cx, at(gd));
    auto spot = group.insert(std::make_shared<engine::Circle>(t));
    spot->x = cx, spot->y = at(gd + 2 * du);
    spot->setFillColor(kLineWhite);
    auto area = group.insert(std::make_shared<engine::Rect>(W - du / 2, du));
    area->x = cx, area->y = at(gd + du / 2);
    area->fill = engine::Paint::none();
    area->setStrokeColor(kLineWhite);
    area->strokeWidth = t;
    whiteRect(group, W, t, cx, at(gd + 3 * du));

    // The arc in front of the penalty area, seen through a strip as wide as the pitch.
    const float R = std::round(2 * du / 11) * 9.15f;
    const float c = R - du + t;
    // The arc's outermost point lies at 3 du + 1.5 c and the strip ends t beyond it, which leaves
    // room for the line's thickness. With du 33 and t 3, R is 54.9 and c 24.9: the arc reaches
    // 136.35 and the strip runs from 114.45 to 139.35.
    const float arcCentre = 3 * du + 1.5f * c - R, stripMiddle = 3 * du + c + t;
    auto strip = group.insert(std::make_shared<engine::Container>(W, c));
    strip->x = cx, strip->y = at(stripMiddle);
    auto arc = strip->insert(std::make_shared<engine::Circle>(R));
    // The circle is placed from the strip's centre and must shift towards the goal: up at the top
    // end, down at the bottom, hence the changed sign.
    arc->y = bottomEnd ? stripMiddle - arcCentre : arcCentre - stripMiddle;
    arc->fill = engine::Paint::none();
    arc->setStrokeColor(kLineWhite);
    arc->strokeWidth = t;
}

void Pitch::buildGoalSet(engine::Group& parent, GoalSet& set, bool indoorSet, float g) {
    set.indoor = indoorSet;
    const float gd = spec_.goalDepth, pt = spec_.goalPostThickness;
    set.net = parent.insert(std::make_shared<engine::Container>(g, gd));
    resizeNet(set, g);
    for (int side = 0; side < 2; ++side) {
        const char* postName = side == 0 ? "GoalPostLeft" : "GoalPostRight";
        // Indoor posts are drawn without a name or a body; the side rectangles below have bodies
        // in both sets.
        set.posts[side] = addBodyRect(parent, pt, pt, indoorSet ? "" : postName, solid(pt, pt, 1),
                                      indoorSet ? nullptr : &set.postBodies[side]);
        set.posts[side]->setFillColor(kPostGrey);
        const char* rectName =
            indoorSet ? (side == 0 ? "indoorGoalPostLongRectLeft" : "indoorGoalPostLongRectRight")
                      : (side == 0 ? "GoalPostLongRectLeft" : "GoalPostLongRectRight");
        set.sideRects[side] = addBodyRect(parent, pt, gd, rectName, solid(pt, gd, 1), &set.sideBodies[side]);
        set.sideRects[side]->setFillColor(kPostGrey);
    }
    set.lineBar = parent.insert(std::make_shared<engine::Rect>(g + 4, 4));
    set.lineBar->y = kParked;
    set.backBar = parent.insert(std::make_shared<engine::Rect>(g, pt / 2));
    set.backBar->myName = indoorSet ? "indoor goal post back" : "GoalPostBack";
    set.backBar->setFillColor({1, 1, 1, 0.7f});
    set.backBar->y = kParked;
    set.sensor = parent.insert(std::make_shared<engine::Rect>(g, pt / 2));
    set.sensor->myName = indoorSet ? "indoor goal sensor" : "goalSensor";
    set.sensor->isVisible = false;
    set.sensor->y = kParked;
    // The indoor set keeps null line sensors, which is why parkGoal() tests them and layOutGoal()
    // leaves them out for that set.
    if (!indoorSet) {
        for (int side = 0; side < 2; ++side) {
            set.lineSensors[side] =
                parent.insert(std::make_shared<engine::Rect>((spec_.width - g) / 2, pt / 2));
            set.lineSensors[side]->myName = side == 0 ? "outOfPitchSensorLeft" : "outOfPitchSensorRight";
            set.lineSensors[side]->isVisible = false;
            set.lineSensors[side]->y = kParked;
        }
    }
    remake(set.backBar, set.backBody, engine::FixtureDef::box(g, pt / 2));
    remake(set.sensor, set.sensorBody, sensorBox(g, pt / 2));
    if (!indoorSet)
        for (int side = 0; side < 2; ++side)
            remake(set.lineSensors[side], set.lineSensorBodies[side],
                   sensorBox((spec_.width - g) / 2, pt / 2));
}

void Pitch::resizeNet(GoalSet& set, float g) {
    // layOutGoal() calls this at each placement, so an unchanged net is kept. The child count
    // makes sure that a new, still empty net is filled whatever width it has on record.
    if (set.netWidth == g && set.net->numChildren() > 0) return;
    while (set.net->numChildren() > 0) set.net->child(1)->removeSelf();
    const float gd = spec_.goalDepth;
    set.net->setSize(g, gd);
    set.netWidth = g;
    // Children are placed from the net's centre; its back is at -gd/2 before any turn.
    const int rows = static_cast<int>(std::round(gd / 5));
    // A goal 60 wide and 30 deep gets 6 rows, at y 13 down to -12, and 11 lines across them, at x
    // -25 to 25.
    for (int i = 0; i < rows; ++i) {
        auto line = set.net->insert(std::make_shared<engine::Rect>(g, 1));
        line->y = gd / 2 - 2 - 5.0f * static_cast<float>(i);
        line->setFillColor({1, 1, 1, 0.9f});
    }
    for (float x = -g / 2 + 5; x < g / 2; x += 5) {
        auto line = set.net->insert(std::make_shared<engine::Rect>(1, gd));
        line->x = x;
        line->setFillColor({1, 1, 1, 0.8f});
    }
}

// A body keeps the shape it was made with, so a resized rectangle needs a new one. Callers size
// the rectangle first; the old body is removed before the new one is added, so that the rectangle
// does not end up with two.
void Pitch::remake(const engine::RectRef& rect, engine::PhysicsBodyRef& body,
                   const engine::FixtureDef& fixture) {
    if (body) maker_.remove(body);
    // Goal sensors are recognised by name, so these names must match those set in buildGoalSet().
    // A sensor remade while goals are switched off then stays off instead of coming back active.
    const bool isGoalSensor = rect->myName == "goalSensor" || rect->myName == "indoor goal sensor";
    body = maker_.add(rect, staticBody(fixture, isGoalSensor ? sensorsActive_ : true));
}

void Pitch::setGoalSensorsActive(bool active) {
    // Remembered for the bodies that remake() makes later; the loop switches those that exist now.
    // The sensors beside the goal are not affected.
    sensorsActive_ = active;
    for (GoalSet* set : {&outdoor, &indoor})
        if (set->sensorBody) set->sensorBody->setActive(active);
}

// Moves the set by y alone and keeps its parts and bodies, so layOutGoal() can bring it back. That
// call also shows the net again.
void Pitch::parkGoal(GoalSet& set, float y) {
    for (auto& r : set.posts) r->y = y;
    for (auto& r : set.sideRects) r->y = y;
    set.lineBar->y = set.backBar->y = set.sensor->y = y;
    for (auto& r : set.lineSensors)
        if (r) r->y = y;
    set.net->y = y;
    set.net->isVisible = false;
}

void Pitch::layOutGoal(GoalSet& set, bool atBottom, float g, float d, bool lineSensors) {
    const float W = spec_.width, H = spec_.height, cx = spec_.cx();
    const float band = spec_.infoAreaHeight, gd = spec_.goalDepth, pt = spec_.goalPostThickness;
    // Everything is measured from the goal line, so one path serves both ends. With H 480, band 40
    // and depth 30, the bottom line is at 410, the side rectangles at 425 and the back bar at 440;
    // at the top they are at 70, 55 and 40.
    const float line = atBottom ? H - band - gd : band + gd;
    const float inward = atBottom ? 1.0f : -1.0f;  // from the goal line into the goal
    const float xs[2] = {(W - g) / 2, (W + g) / 2};
    for (int side = 0; side < 2; ++side) {
        set.posts[side]->x = xs[side];
        set.posts[side]->y = line;
        set.sideRects[side]->x = xs[side];
        set.sideRects[side]->y = line + inward * gd / 2;
    }
    resizeNet(set, g);
    set.net->x = cx;
    set.net->y = line + inward * gd / 2;
    set.net->rotation = atBottom ? 0 : 180;
    set.net->isVisible = true;
    set.lineBar->setSize(g + 4, 4);
    set.lineBar->x = cx, set.lineBar->y = line;
    // Grey 0.98 on the goal's side, 0.8 on the pitch's.
    set.lineBar->fill = engine::Paint::gradient(
        kBarGrey, kPostGrey, atBottom ? engine::GradientDirection::Down : engine::GradientDirection::Up);
    set.backBar->setSize(g, pt / 2);
    set.backBar->x = cx, set.backBar->y = atBottom ? H - band : band;
    remake(set.backBar, set.backBody, engine::FixtureDef::box(g, pt / 2));
    // One ball diameter behind the line: the ball counts once it is almost wholly over.
    set.sensor->setSize(g, pt / 2);
    set.sensor->x = cx, set.sensor->y = line + inward * d;
    remake(set.sensor, set.sensorBody, sensorBox(g, pt / 2));
    if (!set.indoor) {
        // Each strip fills the space between a screen side and a post: with W 320 and g 100 it is
        // 110 wide, centred at 55 and 265.
        const float sw = (W - g) / 2;
        for (int side = 0; side < 2; ++side) {
            set.lineSensors[side]->setSize(sw, pt / 2);
            set.lineSensors[side]->x = side == 0 ? sw / 2 : W - sw / 2;
            set.lineSensors[side]->y = lineSensors ? line + inward * d : kParked;
            remake(set.lineSensors[side], set.lineSensorBodies[side], sensorBox(sw, pt / 2));
        }
    }
}

// A grass zone shows one end at most, so a single goal is laid out, and an edge sensor stands
// where the ball can leave for another zone. At the end with the goal, the goal and its line
// sensors take that place.
void Pitch::placeGoals(int zone, float goalWidthP1, float goalWidthP2, float ballDiameter) {
    const float H = spec_.height, band = spec_.infoAreaHeight;
    // The sensors are 6 high, so the offset of 3 puts their inner edge exactly on the border of
    // the info area.
    const float topWallY = band - 3, bottomWallY = H - band + 3;
    const bool shootOutBottom = zone == kShootOutAtBottom, shootOutTop = zone == kShootOutAtTop;
    if (!spec_.grass) {
        // Nothing but the goals lets the ball off a plastic pitch.
        layOutGoal(outdoor, true, goalWidthP1, ballDiameter, false);
        layOutGoal(indoor, false, goalWidthP2, ballDiameter, false);
        for (auto& r : indoor.posts) r->isVisible = true;
        topWall->y = bottomWall->y = kParked;
    } else {
        parkGoal(indoor, kParked);
        if (zone == kPlayer1Zone || shootOutBottom) {
            layOutGoal(outdoor, true, goalWidthP1, ballDiameter, true);
            topWall->y = topWallY;
            // Subtracting the negative parking value moves the sensor 500 below the pitch: with H
            // 480 it lands at 980.
            bottomWall->y = H - kParked;
        } else if (zone == kPlayer2Zone || shootOutTop) {
            layOutGoal(outdoor, false, goalWidthP2, ballDiameter, true);
            topWall->y = kParked;
            bottomWall->y = bottomWallY;
        } else {
            // Every other zone value is treated as the centre, with no goal and a sensor at both
            // edges.
            parkGoal(outdoor, kParked);
            topWall->y = topWallY;
            bottomWall->y = bottomWallY;
        }
    }
}

// On plastic the corner walls depend on the goal widths and placeGoals() does not move them, so a
// new width needs both calls, this one first because it resets the edge sensors.
void Pitch::placeWalls(float goalWidthP1, float goalWidthP2) {
    const float W = spec_.width, H = spec_.height, band = spec_.infoAreaHeight, gd = spec_.goalDepth;
    topWall->y = band - 3;
    bottomWall->y = H - band + 3;
    leftWall->x = spec_.grass ? -10 : -6;
    rightWall->x = spec_.grass ? W + 10 : W + 6;
    // Pair 0 is the top end, where player 2's goal stands, so that width comes first.
    const float gs[2] = {goalWidthP2, goalWidthP1};
    const float ys[2] = {band + gd / 2, H - band - gd / 2};
    for (int pair = 0; pair < 2; ++pair) {
        const float g = gs[pair];
        auto& left = cornerWalls[2 * pair];
        auto& right = cornerWalls[2 * pair + 1];
        // A corner wall is half the pitch wide and its inner edge meets the post's centre. With W
        // 320 and g 100 the left one is centred at 30 and spans -50 to 110, the right one at 290
        // and spans 210 to 370.
        left->x = (W - g) / 2 - W / 4;
        right->x = W - (W - g) / 2 + W / 4;
        left->y = right->y = spec_.grass ? kParked : ys[pair];
    }
}

// Switches the markings alone; goals and sensors follow from placeGoals(). The indoor shoot-outs
// keep the centre markings, and a zone that matches none of the tests hides all three groups.
void Pitch::showZone(int zone) {
    const bool centreShown =
        zone == kCentreZone || zone == kIndoorShootOutAtBottom || zone == kIndoorShootOutAtTop;
    centre->isVisible = centreShown;
    bottom->isVisible = zone == kPlayer1Zone || zone == kShootOutAtBottom;
    top->isVisible = zone == kPlayer2Zone || zone == kShootOutAtTop;
}

void Pitch::placeLimitLines(const LimitLines& l) {
    // The order must match the name list in build(), since limitLineY() finds the lines by those
    // names.
    const float ys[4] = {l.p1Up, l.p1Down, l.p2Up, l.p2Down};
    for (int i = 0; i < 4; ++i) limitLines[i]->y = ys[i];
}

// An unknown name gives 0, the same as a line lying at the top edge.
float Pitch::limitLineY(const std::string& name) const {
    for (const auto& line : limitLines)
        if (line->myName == name) return line->y;
    return 0;
}

// A wall's x is its centre, so half its width is added to reach the face the ball meets: 0 on
// grass, 4 on plastic.
float Pitch::leftWallInner() const {
    return leftWall->x + leftWall->width() / 2;
}

// With W 320 this gives 320 on grass and 316 on plastic.
float Pitch::rightWallInner() const {
    return rightWall->x - rightWall->width() / 2;
}

Ball::Ball(engine::Group& parent, BodyMaker maker, float radius, float linearDamping,
           engine::CollisionListener listener)
    : maker_(std::move(maker)), radius_(radius), damping_(linearDamping), listener_(std::move(listener)) {
    image = parent.insert(
        std::make_shared<engine::Image>("football_own_v5_fin_60x60.png", 2 * radius, 2 * radius));
    image->myName = "ball";
    makeBody({0, 0});
}

// Overwrites the body reference, so an earlier body has to be removed before the call, as
// setRadius() does.
void Ball::makeBody(engine::Vec2 velocity) {
    engine::FixtureDef f = engine::FixtureDef::circle(radius_);
    f.density = 0.1f;
    f.friction = 0.4f;
    f.bounce = 0.8f;
    // Fixtures that share a negative group index do not collide with each other. The limit lines
    // use the same -2, which lets the ball through; change both together.
    f.groupIndex = -2;
    engine::BodyDef def;
    def.type = engine::BodyType::Dynamic;
    def.fixtures.push_back(f);
    // A bullet is checked along its whole path, so a fast ball does not skip through another
    // moving body between two steps.
    def.isBullet = true;
    // A sensor made anew or switched on over a sleeping ball would never report it.
    def.allowSleep = false;
    def.angularDamping = 0.7f;
    def.linearDamping = damping_;
    body = maker_.add(image, def);
    // Listeners belong to one body. The ball keeps its own copy to attach again here, or contact
    // reports would end with the first change of size.
    if (listener_) body->addCollisionListener(listener_);
    body->setLinearVelocity(velocity.x, velocity.y);
}

void Ball::setRadius(float radius) {
    if (radius == radius_ && body) return;
    // Read before the old body goes, so the ball rolls on at the same speed after the change. Its
    // spin is not carried over.
    const engine::Vec2 v = velocity();
    radius_ = radius;
    image->setSize(2 * radius, 2 * radius);
    if (body) {
        body->clearCollisionListeners();
        maker_.remove(body);
    }
    makeBody(v);
}

void Ball::setLinearDamping(float damping) {
    // Stored as well as applied, so that a body made later by setRadius() starts with the same
    // damping.
    damping_ = damping;
    if (body) body->setLinearDamping(damping);
}

// Image and body are both moved, so they agree at once. The velocity is left alone: a rolling ball
// rolls on from the new spot.
void Ball::place(float x, float y) {
    image->x = x, image->y = y;
    if (body) body->setPosition(x, y);
}

engine::Vec2 Ball::velocity() const {
    return body ? body->getLinearVelocity() : engine::Vec2{};
}

}  // namespace velmora

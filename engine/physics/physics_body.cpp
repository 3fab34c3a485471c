/*
 * Ties a display object to a Box2D body, converting between content units and metres and between
 * degrees and radians at the border. Creation places the body where the object appears on screen;
 * after that, syncFromDisplay() carries outside moves of the object into the body, and
 * writeToDisplay() carries simulated motion back. Both record the placement they agreed on, which
 * tells an outside move from the body's own. Setters pass through change(), which applies them at
 * once or queues them on the world, and after destroy() they do nothing.
 */
#include "engine/physics/physics_body.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/display/display_object.h"
#include "engine/physics/physics_world_state.h"

namespace engine {

namespace {

b2BodyType toBox2d(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

b2Vec2 metres(float x, float y) {
    return b2Vec2(toMetres(x), toMetres(y));
}

b2Vec2 metres(Vec2 p) {
    return metres(p.x, p.y);
}

// The display object's groups, from its parent's coordinates into content coordinates.
Affine groupsTransform(const DisplayObject& display) {
    // An object without a parent gets the identity, so its own x and y already are content
    // coordinates.
    return display.parent() ? display.parent()->contentTransform() : Affine{};
}

// The groups' turn on screen, degrees.
float turnOf(const Affine& t) {
    // The exact test gives a plain 0 for unturned groups; otherwise the angle is that of the
    // transformed x axis, so a = 0, b = 1 gives 90.
    return (t.a == 1 && t.b == 0) ? 0.0f : std::atan2(t.b, t.a) * kDegreesPerRadian;
}

// Fixtures are sized in content units, so a body's groups may move and turn it but not scale it.
const char* unfitGroups(const Affine& t) {
    // Compares squared lengths, which allows for rounding in turned groups: a scale of 1.0004
    // passes, 1.001 does not.
    auto isUnit = [](float x, float y) { return std::fabs(x * x + y * y - 1) < 1e-3f; };
    if (!isUnit(t.a, t.b) || !isUnit(t.c, t.d)) return "its groups are scaled; bodies need groups at scale 1";
    // Mirroring keeps both axes at length 1, so only the sign of the determinant shows it: a = -1,
    // d = 1 gives -1.
    if (t.a * t.d - t.b * t.c < 0) return "its groups are mirrored";
    return nullptr;
}

// Twice the signed area of a polygon, in square metres.
float doubleArea(const std::vector<b2Vec2>& points) {
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const b2Vec2& p = points[i];
        // The modulo pairs the last corner with the first to close the outline. A square of one
        // metre sums to 2 or -2, depending on the direction of its corners.
        const b2Vec2& q = points[(i + 1) % points.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return sum;
}

// Builds the fixture's shape, or explains why it cannot: the solver would otherwise turn a
// degenerate polygon into a one-metre box, or overrun its vertex array.
const char* buildShape(const FixtureDef& f, b2PolygonShape& polygon, b2CircleShape& circle,
                       const b2Shape*& shape) {
    // On success shape points at the caller's polygon or circle, so those must live until the
    // fixture has been created.
    switch (f.shape) {
        case FixtureDef::Shape::Circle:
            // Written as a negated comparison so that NaN is refused as well as zero and negative
            // radii.
            if (!(f.radius > 0)) return "circle without a radius";
            circle.m_radius = toMetres(f.radius);
            circle.m_p = metres(f.offset.x, f.offset.y);
            shape = &circle;
            return nullptr;
        case FixtureDef::Shape::Box:
            if (!(f.width > 0 && f.height > 0)) return "box without a size";
            // SetAsBox takes half extents: at 30 units to the metre, a width of 60 is 2 metres and
            // is passed as 1.
            polygon.SetAsBox(toMetres(f.width) / 2, toMetres(f.height) / 2, metres(f.offset.x, f.offset.y),
                             f.angle / kDegreesPerRadian);
            shape = &polygon;
            return nullptr;
        case FixtureDef::Shape::Polygon: {
            if (f.vertices.size() < 3 || f.vertices.size() > b2_maxPolygonVertices)
                return "polygon needs 3 to 8 corners";
            std::vector<b2Vec2> points;
            for (const Vec2& v : f.vertices) points.push_back(metres(v.x, v.y));
            // The absolute value accepts corners listed in either direction; corners on one line
            // have no area and are refused.
            if (!(std::fabs(doubleArea(points)) > 4 * b2_linearSlop * b2_linearSlop))
                return "polygon without area";
            polygon.Set(points.data(), static_cast<int32>(points.size()));
            shape = &polygon;
            return nullptr;
        }
    }
    return "unknown shape";
}

}  // namespace

// Only stores the settings; the Box2D body comes from create(). hasDisplay_ is kept apart because
// an expired weak pointer looks the same as one that was never set.
PhysicsBody::PhysicsBody(Key, PhysicsWorldState* world, std::shared_ptr<DisplayObject> display, BodyDef def,
                         Owner owner)
    : world_(world),
      display_(display),
      hasDisplay_(display != nullptr),
      def_(std::move(def)),
      owner_(owner) {}

PhysicsBody::~PhysicsBody() = default;

// Runs op at once when the body exists, unless op is structural and the world is deferring;
// otherwise op is queued. Box2D refuses changes such as SetTransform in the middle of a step,
// hence the structural flag. Since the setters update def_ inside op, their getters return the old
// value until a queued op has run.
template <class Op>
void PhysicsBody::change(Op op, bool structural) {
    if (removed_) return;
    if (body_ && !(structural && world_->deferring)) {
        op(*this);
        return;
    }
    // The weak pointer keeps the queue from prolonging the body's life, and the checks are
    // repeated because the body may be destroyed before the queue runs.
    world_->queued.push_back([self = weak_from_this(), op]() {
        if (auto body = self.lock(); body && body->body_ && !body->removed_) op(*body);
    });
}

// Records the placement on which display and body agree; syncFromDisplay() treats any later
// difference as an outside move.
void PhysicsBody::remember(const DisplayObject& display, const Affine& parent) {
    shownX_ = display.x;
    shownY_ = display.y;
    shownRotation_ = display.rotation;
    shownParent_ = parent;
}

bool PhysicsBody::create() {
    auto display = display_.lock();
    b2BodyDef bd;
    bd.type = toBox2d(def_.type);
    if (display) {
        const Affine parent = groupsTransform(*display);
        // Checked before CreateBody, so a refusal leaves body_ null and nothing to undo.
        if (const char* fault = unfitGroups(parent)) {
            log(LogLevel::Error, "physics: no body for \"", display->myName, "\": ", fault);
            return false;
        }
        bd.position = metres(parent.apply({display->x, display->y}));
        // Turns add up because the groups are neither scaled nor mirrored: groups at 30 and an
        // object at 15 give a body at 45 degrees.
        bd.angle = (turnOf(parent) + display->rotation) / kDegreesPerRadian;
        remember(*display, parent);
    }
    bd.allowSleep = def_.allowSleep;
    bd.bullet = def_.isBullet;
    bd.fixedRotation = def_.isFixedRotation;
    bd.enabled = def_.isActive;
    bd.linearDamping = def_.linearDamping;
    bd.angularDamping = def_.angularDamping;
    // Contact callbacks turn this address back into the object, so it must stay valid for as long
    // as the Box2D body exists.
    bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->world->CreateBody(&bd);

    for (std::size_t i = 0; i < def_.fixtures.size(); ++i) {
        const FixtureDef& f = def_.fixtures[i];
        // These may be locals of the loop because CreateFixture copies the shape.
        b2PolygonShape polygon;
        b2CircleShape circle;
        const b2Shape* shape = nullptr;
        if (const char* fault = buildShape(f, polygon, circle, shape)) {
            log(LogLevel::Error, "physics: fixture ", i, " of \"", name(), "\" skipped: ", fault);
            // The empty slot keeps fixtures_ in step with def_.fixtures: if fixture 0 is skipped,
            // the next one is still index 1 here and in collision events.
            fixtures_.push_back(nullptr);
            continue;
        }
        b2FixtureDef fd;
        fd.shape = shape;
        fd.density = f.density;
        fd.friction = f.friction;
        fd.restitution = f.bounce;
        fd.restitutionThreshold = kRestitutionThresholdMetres;
        fd.isSensor = f.isSensor;
        fd.filter.groupIndex = f.groupIndex;
        fd.userData.pointer = i;
        fixtures_.push_back(body_->CreateFixture(&fd));
    }
    return true;
}

void PhysicsBody::destroy() {
    // Box2D may call EndContact from DestroyBody, and that report reads this body's velocity, so
    // body_ is cleared only afterwards.
    if (body_) world_->world->DestroyBody(body_);
    body_ = nullptr;
    fixtures_.clear();
    removed_ = true;
    removing_ = false;
    // A listener that holds its own body would otherwise keep it for ever.
    clearCollisionListeners();
}

bool PhysicsBody::displayGone() const {
    // A body made without a display object never counts as having lost it.
    if (!hasDisplay_) return false;
    auto display = display_.lock();
    return !display || display->isDead();
}

void PhysicsBody::syncFromDisplay() {
    auto display = display_.lock();
    if (!body_ || !display) return;
    const Affine parent = groupsTransform(*display);
    // Exact comparison works because the remembered values were copied from the display itself.
    // Returning early also matters: setting the transform on every call would keep waking a
    // resting body.
    if (display->x == shownX_ && display->y == shownY_ && display->rotation == shownRotation_ &&
        parent == shownParent_)
        return;
    body_->SetTransform(metres(parent.apply({display->x, display->y})),
                        (turnOf(parent) + display->rotation) / kDegreesPerRadian);
    // SetTransform does not wake a sleeping body, which would otherwise hang where it was put.
    body_->SetAwake(true);
    remember(*display, parent);
}

void PhysicsBody::writeToDisplay() {
    auto display = display_.lock();
    // Static and disabled bodies are not moved by the simulation, so their display objects keep
    // their own values.
    if (!body_ || !display || body_->GetType() == b2_staticBody || !body_->IsEnabled()) return;
    const Affine parent = groupsTransform(*display);
    const b2Vec2& p = body_->GetPosition();
    const Vec2 local = parent.inverse().apply({toUnits(p.x), toUnits(p.y)});
    display->x = local.x;
    display->y = local.y;
    // Reverses the sum made in create(): a body at 45 degrees under groups turned by 30 gives a
    // rotation of 15.
    display->rotation = body_->GetAngle() * kDegreesPerRadian - turnOf(parent);
    // Without this the next syncFromDisplay() would take the body's own motion for an outside move
    // and set it again.
    remember(*display, parent);
}

// Empty when there is no display object or it has been released.
std::string PhysicsBody::name() const {
    auto display = display_.lock();
    return display ? display->myName : std::string();
}

// Read from def_, so it also answers before create() and after destroy().
BodyType PhysicsBody::bodyType() const {
    return def_.type;
}

void PhysicsBody::setBodyType(BodyType type) {
    change(
        [type](PhysicsBody& b) {
            b.def_.type = type;
            b.body_->SetType(toBox2d(type));
            b.body_->SetAwake(true);
        },
        true);
}

bool PhysicsBody::isActive() const {
    return def_.isActive;
}

// While disabled the body is skipped by writeToDisplay(), so the display object can be moved
// freely and syncFromDisplay() still passes its place on.
void PhysicsBody::setActive(bool active) {
    change(
        [active](PhysicsBody& b) {
            b.def_.isActive = active;
            b.body_->SetEnabled(active);
        },
        true);
}

bool PhysicsBody::isBullet() const {
    return def_.isBullet;
}

// Not structural, so on an existing body it takes effect at once, even while the world is
// deferring.
void PhysicsBody::setBullet(bool bullet) {
    change(
        [bullet](PhysicsBody& b) {
            b.def_.isBullet = bullet;
            b.body_->SetBullet(bullet);
        },
        false);
}

bool PhysicsBody::isFixedRotation() const {
    return def_.isFixedRotation;
}

void PhysicsBody::setFixedRotation(bool fixed) {
    change(
        [fixed](PhysicsBody& b) {
            b.def_.isFixedRotation = fixed;
            b.body_->SetFixedRotation(fixed);
        },
        true);
}

bool PhysicsBody::isAwake() const {
    return body_ && body_->IsAwake();
}

float PhysicsBody::linearDamping() const {
    return def_.linearDamping;
}

void PhysicsBody::setLinearDamping(float damping) {
    change(
        [damping](PhysicsBody& b) {
            b.def_.linearDamping = damping;
            b.body_->SetLinearDamping(damping);
        },
        false);
}

float PhysicsBody::angularDamping() const {
    return def_.angularDamping;
}

void PhysicsBody::setAngularDamping(float damping) {
    change(
        [damping](PhysicsBody& b) {
            b.def_.angularDamping = damping;
            b.body_->SetAngularDamping(damping);
        },
        false);
}

// Gives zero before create() and after destroy().
Vec2 PhysicsBody::getLinearVelocity() const {
    if (!body_) return {};
    const b2Vec2& v = body_->GetLinearVelocity();
    return {toUnits(v.x), toUnits(v.y)};
}

void PhysicsBody::setLinearVelocity(float vx, float vy) {
    change([vx, vy](PhysicsBody& b) { b.body_->SetLinearVelocity(metres(vx, vy)); }, false);
}

float PhysicsBody::getAngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kDegreesPerRadian : 0.0f;
}

void PhysicsBody::setAngularVelocity(float degreesPerSecond) {
    change([degreesPerSecond](
               PhysicsBody& b) { b.body_->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian); },
           false);
}

// The force is in Box2D's own units and is not converted: 10 on a body of mass 2 accelerates it by
// 5 metres, or 150 content units, per second squared. The true wakes a sleeping body.
void PhysicsBody::applyForce(float fx, float fy) {
    change([fx, fy](PhysicsBody& b) { b.body_->ApplyForceToCenter(b2Vec2(fx, fy), true); }, false);
}

// The point is in content coordinates, not relative to the body; a force off the centre of mass
// also turns it.
void PhysicsBody::applyForce(float fx, float fy, float atX, float atY) {
    change([=](PhysicsBody& b) { b.body_->ApplyForce(b2Vec2(fx, fy), metres(atX, atY), true); }, false);
}

// Changes the velocity at once by impulse over mass: 4 on a mass of 2 adds 2 metres, or 60 content
// units, per second.
void PhysicsBody::applyLinearImpulse(float ix, float iy) {
    change([ix, iy](PhysicsBody& b) { b.body_->ApplyLinearImpulseToCenter(b2Vec2(ix, iy), true); }, false);
}

void PhysicsBody::applyLinearImpulse(float ix, float iy, float atX, float atY) {
    change([=](PhysicsBody& b) { b.body_->ApplyLinearImpulse(b2Vec2(ix, iy), metres(atX, atY), true); },
           false);
}

Vec2 PhysicsBody::position() const {
    if (body_) return {toUnits(body_->GetPosition().x), toUnits(body_->GetPosition().y)};
    auto display = display_.lock();
    // Without a body, the place is computed from the display object just as create() would.
    return display ? groupsTransform(*display).apply({display->x, display->y}) : Vec2{};
}

// Takes content coordinates, whatever groups the display object sits in.
void PhysicsBody::setPosition(float x, float y) {
    change(
        [x, y](PhysicsBody& b) {
            b.body_->SetTransform(metres(x, y), b.body_->GetAngle());
            b.body_->SetAwake(true);
            // The display is moved in the same step because writeToDisplay() skips static bodies,
            // and remember() keeps syncFromDisplay() from applying the move a second time.
            if (auto display = b.display_.lock()) {
                const Affine parent = groupsTransform(*display);
                const Vec2 local = parent.inverse().apply({x, y});
                display->x = local.x;
                display->y = local.y;
                b.remember(*display, parent);
            }
        },
        true);
}

float PhysicsBody::angle() const {
    if (body_) return body_->GetAngle() * kDegreesPerRadian;
    auto display = display_.lock();
    return display ? turnOf(groupsTransform(*display)) + display->rotation : 0.0f;
}

// The angle is the turn on screen: with groups at 30, asking for 90 sets the display's rotation to
// 60.
void PhysicsBody::setAngle(float degrees) {
    change(
        [degrees](PhysicsBody& b) {
            b.body_->SetTransform(b.body_->GetPosition(), degrees / kDegreesPerRadian);
            b.body_->SetAwake(true);
            if (auto display = b.display_.lock()) {
                const Affine parent = groupsTransform(*display);
                display->rotation = degrees - turnOf(parent);
                b.remember(*display, parent);
            }
        },
        true);
}

// Zero without a Box2D body, and also for static and kinematic ones, which have no mass in Box2D.
float PhysicsBody::mass() const {
    return body_ ? body_->GetMass() : 0.0f;
}

bool PhysicsBody::isSensor(int fixtureIndex) const {
    if (fixtureIndex < 0 || fixtureIndex >= fixtureCount()) return false;
    return def_.fixtures[fixtureIndex].isSensor;
}

void PhysicsBody::setSensor(int fixtureIndex, bool sensor) {
    if (fixtureIndex < 0 || fixtureIndex >= fixtureCount()) return;
    change(
        [fixtureIndex, sensor](PhysicsBody& b) {
            b.def_.fixtures[fixtureIndex].isSensor = sensor;
            // A fixture skipped by create() has a null slot, so only its definition changes.
            if (b2Fixture* f = b.fixtures_[fixtureIndex]) f->SetSensor(sensor);
        },
        true);
}

}  // namespace engine

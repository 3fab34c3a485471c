#pragma once
// Handle to one body of a PhysicsWorld, attached to a display object that it moves.
// Content units and degrees throughout; forces and impulses are in the solver's own units
// (kg·m/s² and kg·m/s, one metre being 30 content units). A handle outlives its body safely:
// once removed, setters do nothing and getters return rest values.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/display/transform.h"
#include "engine/physics/body_def.h"
#include "engine/physics/collision_event.h"
#include "engine/time/owner.h"

class b2Body;
class b2Fixture;

namespace engine {

class DisplayObject;
struct PhysicsWorldState;

class PhysicsBody : public std::enable_shared_from_this<PhysicsBody> {
public:
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    bool isRemoved() const { return removed_; }
    std::shared_ptr<DisplayObject> displayObject() const { return display_.lock(); }
    // The display object's myName, or empty once it is gone.
    std::string name() const;

    BodyType bodyType() const;
    void setBodyType(BodyType type);
    bool isActive() const;
    void setActive(bool active);
    bool isBullet() const;
    void setBullet(bool bullet);
    bool isFixedRotation() const;
    void setFixedRotation(bool fixed);
    bool isAwake() const;

    float linearDamping() const;
    void setLinearDamping(float damping);
    float angularDamping() const;
    void setAngularDamping(float damping);

    // Content units per second.
    Vec2 getLinearVelocity() const;
    void setLinearVelocity(float vx, float vy);
    // Degrees per second, clockwise on screen.
    float getAngularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // A force acts for the next step only; an impulse changes the velocity at once.
    void applyForce(float fx, float fy);
    void applyForce(float fx, float fy, float atX, float atY);  // at a content point
    void applyLinearImpulse(float ix, float iy);
    void applyLinearImpulse(float ix, float iy, float atX, float atY);

    // The body's origin in content coordinates; setting it moves the display object too (in
    // its own group's coordinates).
    Vec2 position() const;
    void setPosition(float x, float y);
    float angle() const;  // degrees on screen, the groups' turns included
    void setAngle(float degrees);
    float mass() const;  // kg

    int fixtureCount() const { return static_cast<int>(def_.fixtures.size()); }
    bool isSensor(int fixtureIndex) const;
    void setSensor(int fixtureIndex, bool sensor);

    // Listeners get the body's own events. They go when the body is removed, so one may
    // capture the body itself.
    void addCollisionListener(CollisionListener listener) { listeners_.push_back(std::move(listener)); }
    void addPreCollisionListener(PreCollisionListener listener) {
        preListeners_.push_back(std::move(listener));
    }
    void clearCollisionListeners() {
        listeners_.clear();
        preListeners_.clear();
    }

private:
    friend class PhysicsWorld;
    friend class ContactReport;
    friend struct PhysicsWorldState;
    struct Key {};

public:
    // Made only by PhysicsWorld::addBody.
    PhysicsBody(Key, PhysicsWorldState* world, std::shared_ptr<DisplayObject> display, BodyDef def,
                Owner owner);

private:
    // Runs op now, or after the step when the world is inside a step or the body is not made yet.
    template <class Op>
    void change(Op op, bool structural);
    // False when the display object's groups cannot carry a body (the reason is logged).
    bool create();
    void destroy();
    void syncFromDisplay();
    void writeToDisplay();
    bool displayGone() const;
    // Notes the display object's transform as last written or read.
    void remember(const DisplayObject& display, const Affine& parent);

    PhysicsWorldState* world_;
    std::weak_ptr<DisplayObject> display_;
    bool hasDisplay_;
    BodyDef def_;
    Owner owner_;
    b2Body* body_ = nullptr;
    std::vector<b2Fixture*> fixtures_;  // by def index; nullptr for a fixture that was malformed
    bool removed_ = false;
    bool removing_ = false;  // removal asked for, done at the step's end
    // Last transform written to the display object (its local x, y and rotation, and its
    // groups' transform into content coordinates), so a move made on the display is noticed.
    float shownX_ = 0, shownY_ = 0, shownRotation_ = 0;
    Affine shownParent_;
    std::vector<CollisionListener> listeners_;
    std::vector<PreCollisionListener> preListeners_;
};

using PhysicsBodyRef = std::shared_ptr<PhysicsBody>;

}  // namespace engine

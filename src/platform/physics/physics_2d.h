#pragma once
// The scene's 2D physics: one PhysicsWorld per engine world, stepped once per physics tick after
// every component's fixedUpdate. Rigid bodies follow their objects: a body moved by code (or by
// a moving parent) is carried to its object's place before the step, and every moving body
// writes its place back to its object after it.

#include <vector>

#include "platform/physics/physics_world.h"
#include "platform/system.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class Physics2D : public System {
  public:
    PhysicsWorld& bodies() { return physics_; }
    Vec2 gravity() const { return physics_.gravity(); }
    void setGravity(Vec2 g) { physics_.setGravity(g); }

    // The running world's physics (created on first use).
    static Physics2D& get();

    // Brings every body up to date with its colliders and its object's place (done before each
    // step, and by a body's own calls so code sees the current state).
    void sync();

    void fixedStep(World& world, float dt) override;

    // Component use.
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void markDirty() { dirty_ = true; }

  private:
    void rebuildShapes();
    // Destroys the static body a collider without a rigid body had of its own.
    void dropOwnStaticBody(Collider2D& collider);
    void carryBodiesToObjects(float dt);
    void writeBackToObjects();

    PhysicsWorld physics_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    bool dirty_ = false;
};

}  // namespace engine

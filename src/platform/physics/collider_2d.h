#pragma once
// Collision shapes on scene objects. A collider belongs to the nearest rigid body on its object
// or above it; with none, it is a static body of its own. Sizes are in the object's local units
// (its scale applies).

#include <vector>

#include "platform/affine.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/body.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
  public:
    Vec2 offset;
    float density = 1;
    float friction = 0.4f;
    float bounciness = 0;
    bool isTrigger = false;

    // The body this collider shapes (its rigid body's, or its own static one).
    Rigidbody2D* attachedRigidbody() const;

    // Physics use: adds this collider's shape to a body, mapped by toBody (collider local to body
    // local coordinates).
    virtual void addShapeTo(PhysicsWorld& physics, BodyId body, const Affine2& toBody) const = 0;

  protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class Physics2D;
    BodyId ownStaticBody_;
};

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;
    void addShapeTo(PhysicsWorld& physics, BodyId body, const Affine2& toBody) const override;
};

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};
    void addShapeTo(PhysicsWorld& physics, BodyId body, const Affine2& toBody) const override;
};

// A convex polygon of 3 to 8 points.
class PolygonCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points;
    void addShapeTo(PhysicsWorld& physics, BodyId body, const Affine2& toBody) const override;
};

// An open line of segments; solid from both sides for two points, from the right of its
// direction for longer lines (list walls clockwise to keep things inside).
class EdgeCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points;
    void addShapeTo(PhysicsWorld& physics, BodyId body, const Affine2& toBody) const override;
};

}  // namespace engine

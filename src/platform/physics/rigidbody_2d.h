#pragma once
// A rigid body on a scene object: its colliders (on the object and its children) give it shape
// and, from their density, mass. It follows the object and moves it.

#include "platform/component.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"

namespace engine {

enum class ForceMode { Force, Impulse };

class Rigidbody2D : public Component {
  public:
    BodyType bodyType = BodyType::Dynamic;
    // A mass above 0 replaces the one the colliders' density gives.
    float mass = 0;
    float gravityScale = 1;
    float drag = 0;  // linear damping
    float angularDrag = 0.05f;
    bool fixedRotation = false;
    bool bullet = false;

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    // The mass the body has now (from its colliders or `mass`).
    float currentMass() const;
    Vec2 worldCenterOfMass() const;

    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(float torque);
    // Applies changed tuning fields (drag, gravity scale, type) to the body.
    void applySettings();

    // The part of the body below a liquid surface (point on it and upward normal).
    PhysicsWorld::Submerged submerged(Vec2 surfacePoint, Vec2 surfaceNormal) const;

    BodyId id() const { return id_; }

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class Physics2D;
    PhysicsWorld& physics() const;
    BodyId id_;
    Vec2 lastPosition_;
    float lastAngle_ = 0;  // degrees
};

}  // namespace engine

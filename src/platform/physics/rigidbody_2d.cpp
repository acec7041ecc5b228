/*
 * Ties a component's lifetime to one body in the shared PhysicsWorld and forwards calls to it
 * through id_. awake() creates the body disabled and registers the component with Physics2D,
 * onEnable() and onDisable() switch it in and out of the simulation, and onDestroy() ends both.
 * Angles are degrees on this side and radians in the world. Queries and pushes that depend on mass
 * or shapes call Physics2D::sync() first.
 */
#include "platform/physics/rigidbody_2d.h"

#include "platform/physics/physics_2d.h"
#include "platform/scene_object.h"

namespace engine {

PhysicsWorld& Rigidbody2D::physics() const {
    return Physics2D::get().bodies();
}

void Rigidbody2D::awake() {
    BodySettings s;
    s.type = bodyType;
    s.position = object().position().xy();
    s.angle = object().rotation() * kDegToRad;
    s.linearDamping = drag;
    s.angularDamping = angularDrag;
    s.gravityScale = gravityScale;
    s.fixedRotation = fixedRotation;
    s.bullet = bullet;
    id_ = physics().createBody(s);
    // The starting pose is kept in the object's units: a rotation of 90 is stored as 90 here,
    // while the body received about 1.571.
    lastPosition_ = s.position;
    lastAngle_ = object().rotation();
    // Keeps the body out of collisions and stepping until onEnable() runs.
    physics().setEnabled(id_, false);
    Physics2D::get().add(*this);
}

void Rigidbody2D::onEnable() {
    physics().setEnabled(id_, true);
    Physics2D::get().markDirty();
}

void Rigidbody2D::onDisable() {
    physics().setEnabled(id_, false);
}

void Rigidbody2D::onDestroy() {
    // Unregisters while id_ still names a live body; destroying it first would leave Physics2D
    // holding a component with a stale handle.
    Physics2D::get().remove(*this);
    physics().destroyBody(id_);
}

// fixedRotation and bullet are not passed on here; awake() hands them over at creation.
void Rigidbody2D::applySettings() {
    physics().setType(id_, bodyType);
    physics().setLinearDamping(id_, drag);
    physics().setAngularDamping(id_, angularDrag);
    physics().setGravityScale(id_, gravityScale);
    Physics2D::get().markDirty();
}

Vec2 Rigidbody2D::velocity() const {
    return physics().linearVelocity(id_);
}
void Rigidbody2D::setVelocity(Vec2 v) {
    physics().setLinearVelocity(id_, v);
}
float Rigidbody2D::angularVelocity() const {
    return physics().angularVelocity(id_) * kRadToDeg;
}
void Rigidbody2D::setAngularVelocity(float dps) {
    physics().setAngularVelocity(id_, dps * kDegToRad);
}

float Rigidbody2D::currentMass() const {
    Physics2D::get().sync();
    return physics().mass(id_);
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    Physics2D::get().sync();
    return physics().worldCenter(id_);
}

// An impulse of 10 on a mass of 2 changes velocity by 5 at once, whereas a force lasts one step
// and must be added again to persist.
void Rigidbody2D::addForce(Vec2 force, ForceMode mode) {
    Physics2D::get().sync();
    if (mode == ForceMode::Impulse)
        physics().applyLinearImpulseToCenter(id_, force);
    else
        physics().applyForceToCenter(id_, force);
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 point, ForceMode mode) {
    Physics2D::get().sync();
    if (mode == ForceMode::Impulse)
        physics().applyLinearImpulse(id_, force, point);
    else
        physics().applyForce(id_, force, point);
}

void Rigidbody2D::addTorque(float torque) {
    physics().applyTorque(id_, torque);
}

// circleBelowSurface() takes the dot product with surfaceNormal as a distance, so the normal needs
// unit length: at length 2, a circle of radius 1 centred 0.5 below the surface would count as
// fully submerged.
PhysicsWorld::Submerged Rigidbody2D::submerged(Vec2 surfacePoint, Vec2 surfaceNormal) const {
    Physics2D::get().sync();
    return physics().submerged(id_, surfacePoint, surfaceNormal);
}

}  // namespace engine

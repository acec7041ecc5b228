/*
 * Keeps scene objects and physics bodies in step. Components register here and mark the shapes
 * dirty; the next sync rebuilds them all. A fixed step then pushes object placements into the
 * bodies, advances the simulation, and copies the results back. The last placement written back is
 * remembered per body, which is how a later move made by code is told from one made by physics.
 */
#include "platform/physics/physics_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene_object.h"
#include "platform/world.h"

namespace engine {
namespace {

// Body-local placement of an object: the body's origin at its object, turned with it, unscaled.
Affine2 bodyFrame(const SceneObject& o) {
    // Scale is left out because bodies have none; it stays in the collider's mapping and so
    // reaches the shape sizes.
    return Affine2::trs(o.position().xy(), o.rotation(), {1, 1});
}

}  // namespace

Physics2D& Physics2D::get() {
    return World::current().service<Physics2D>();
}

void Physics2D::add(Rigidbody2D& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
    dirty_ = true;
}

void Physics2D::remove(Rigidbody2D& body) {
    std::erase(bodies_, &body);
    dirty_ = true;
}

void Physics2D::add(Collider2D& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end())
        colliders_.push_back(&collider);
    dirty_ = true;
}

void Physics2D::dropOwnStaticBody(Collider2D& collider) {
    if (!collider.ownStaticBody_.valid()) return;
    physics_.destroyBody(collider.ownStaticBody_);
    // Resetting the handle lets rebuildShapes see that a new static body is needed if the collider
    // loses its rigid body again.
    collider.ownStaticBody_ = {};
}

void Physics2D::remove(Collider2D& collider) {
    dropOwnStaticBody(collider);
    std::erase(colliders_, &collider);
    dirty_ = true;
}

void Physics2D::rebuildShapes() {
    dirty_ = false;
    // Bodies are emptied before any collider is visited, since several colliders may add to the
    // same body.
    for (Rigidbody2D* rb : bodies_) physics_.clearShapes(rb->id_);
    for (Collider2D* c : colliders_) {
        Rigidbody2D* rb = c->attachedRigidbody();
        // A rigid body that is about to be destroyed no longer counts, so its colliders fall
        // through to static bodies of their own.
        if (rb && rb->id_.valid() && !rb->destroyPending()) {
            dropOwnStaticBody(*c);
            // Collider space to world, then world to body space. With an unrotated, unscaled body
            // at (2, 0) and collider at (3, 0), the shape lands at (1, 0) on the body.
            Affine2 toBody = bodyFrame(rb->object()).inverse() * c->object().localToWorld();
            c->addShapeTo(physics_, rb->id_, toBody);
            continue;
        }
        if (!c->ownStaticBody_.valid()) {
            BodySettings s;
            s.type = BodyType::Static;
            s.position = c->object().position().xy();
            s.angle = c->object().rotation() * kDegToRad;
            c->ownStaticBody_ = physics_.createBody(s);
        } else {
            physics_.clearShapes(c->ownStaticBody_);
            physics_.setTransform(c->ownStaticBody_, c->object().position().xy(),
                                  c->object().rotation() * kDegToRad);
        }
        Affine2 toBody = bodyFrame(c->object()).inverse() * c->object().localToWorld();
        c->addShapeTo(physics_, c->ownStaticBody_, toBody);
    }
    // Explicit masses come last because adding shapes makes Box2D recompute mass from density. A
    // mass of 0 or less keeps the density result.
    for (Rigidbody2D* rb : bodies_)
        if (rb->mass > 0) physics_.setMass(rb->id_, rb->mass);
}

void Physics2D::sync() {
    if (dirty_) rebuildShapes();
}

void Physics2D::carryBodiesToObjects(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->isActiveAndEnabled()) continue;
        Vec2 target = rb->object().position().xy();
        float targetAngle = rb->object().rotation();
        // Exact comparison works because both sides were read from the object itself.
        bool moved = target != rb->lastPosition_ || targetAngle != rb->lastAngle_;
        if (rb->bodyType == BodyType::Kinematic) {
            // Kinematic bodies reach their object's place by velocity over the tick, so what they
            // push is pushed smoothly (a glass wall turning with the drink).
            Vec2 from = physics_.position(rb->id_);
            float fromAngle = physics_.angle(rb->id_) * kRadToDeg;
            // Set even when the object has not moved, so that the body stops. A move of 0.1 in a
            // tick of 0.02 gives a speed of 5.
            physics_.setLinearVelocity(rb->id_, (target - from) / dt);
            physics_.setAngularVelocity(rb->id_,
                                        deltaAngle(fromAngle, targetAngle) * kDegToRad / dt);
        } else if (moved) {
            physics_.setTransform(rb->id_, target, targetAngle * kDegToRad);
            physics_.setAwake(rb->id_, true);
        }
    }
}

void Physics2D::writeBackToObjects() {
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->isActiveAndEnabled() || rb->bodyType == BodyType::Static) continue;
        SceneObject& o = rb->object();
        // A kinematic body's object stays where code put it; the body only follows.
        if (rb->bodyType == BodyType::Dynamic) {
            o.setPosition({physics_.position(rb->id_), o.position().z});
            o.setRotation(physics_.angle(rb->id_) * kRadToDeg);
        }
        // Read back from the object after the setters, so physics' own motion is not taken for a
        // move by code on the next tick.
        rb->lastPosition_ = o.position().xy();
        rb->lastAngle_ = o.rotation();
    }
}

void Physics2D::fixedStep(World&, float dt) {
    sync();
    carryBodiesToObjects(dt);
    physics_.step(dt);
    writeBackToObjects();
}

}  // namespace engine

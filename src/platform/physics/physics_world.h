#pragma once
// The 2D rigid-body world: bodies, their collision shapes, and the fixed-step simulation.
// Handles to destroyed bodies go stale: every call on one does nothing and returns a default.
// Bad arguments (non-finite numbers, degenerate shapes) are logged and ignored.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/math.h"
#include "platform/physics/body.h"
#include "platform/physics/shapes.h"
#include "platform/physics/submerged_area.h"

namespace engine {

class PhysicsWorld {
  public:
    using Submerged = SubmergedArea;

    explicit PhysicsWorld(Vec2 gravity = {0, -9.81f});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Adds a body with no shapes yet; a dynamic body gets its mass from the shapes added later.
    BodyId createBody(const BodySettings& settings);
    // Removes the body and its shapes; the handle (and every copy of it) goes stale.
    void destroyBody(BodyId id);
    // True while the body behind the handle exists.
    bool isValid(BodyId id) const;
    // Number of live bodies.
    std::size_t bodyCount() const;

    // Shapes are in the body's local frame and recompute a dynamic body's mass.
    // Adds a solid circle.
    void addCircle(BodyId id, Vec2 center, float radius, const ShapeSettings& settings = {});
    // Adds a rectangle with the given half sizes, centred and turned (radians) in the body frame.
    void addBox(BodyId id, Vec2 halfExtents, Vec2 center = {}, float angle = 0,
                const ShapeSettings& settings = {});
    // Adds a convex polygon of 3 to 8 points, either winding.
    void addPolygon(BodyId id, std::span<const Vec2> points, const ShapeSettings& settings = {});
    // Adds a two-sided line segment (massless: use it on static or kinematic bodies).
    void addEdge(BodyId id, Vec2 a, Vec2 b, const ShapeSettings& settings = {});
    // Adds a connected run of segments, closed when `loop`. Chains are one-sided: they stop
    // things coming from the right of the direction of travel, so a container's walls go
    // clockwise (for an open vessel: top of the right wall, floor, top of the left wall).
    void addChain(BodyId id, std::span<const Vec2> points, bool loop,
                  const ShapeSettings& settings = {});
    // Removes every shape of the body.
    void clearShapes(BodyId id);

    // Advances the simulation by dt seconds (8 velocity and 3 position iterations).
    void step(float dt);
    // Changes gravity (the phone's tilt) and wakes every dynamic body so resting ones respond.
    void setGravity(Vec2 gravity);
    Vec2 gravity() const;

    // Body origin in world coordinates.
    Vec2 position(BodyId id) const;
    // Body rotation in radians.
    float angle(BodyId id) const;
    // Teleports the body (no velocity change) and wakes it.
    void setTransform(BodyId id, Vec2 position, float angle);
    // Centre of mass in world coordinates.
    Vec2 worldCenter(BodyId id) const;
    Vec2 linearVelocity(BodyId id) const;
    void setLinearVelocity(BodyId id, Vec2 velocity);
    float angularVelocity(BodyId id) const;
    void setAngularVelocity(BodyId id, float radiansPerSecond);

    // Mass of a dynamic body (0 for static and kinematic ones).
    float mass(BodyId id) const;
    // Overrides a dynamic body's mass, keeping its centre of mass and scaling its inertia to
    // match. Adding or clearing shapes afterwards recomputes the mass from density again.
    void setMass(BodyId id, float mass);

    // Force at a world point for the next step (applied again each step to keep it on).
    void applyForce(BodyId id, Vec2 force, Vec2 worldPoint);
    // Force at the centre of mass for the next step.
    void applyForceToCenter(BodyId id, Vec2 force);
    // Immediate velocity change of impulse / mass, plus spin from the lever arm.
    void applyLinearImpulse(BodyId id, Vec2 impulse, Vec2 worldPoint);
    // Immediate velocity change of impulse / mass.
    void applyLinearImpulseToCenter(BodyId id, Vec2 impulse);
    // Torque for the next step.
    void applyTorque(BodyId id, float torque);

    // Changes the kind of body; a body made dynamic takes its mass from its shapes.
    void setType(BodyId id, BodyType type);
    BodyType type(BodyId id) const;
    // Wakes a sleeping body or puts it to sleep (it sleeps on its own when at rest).
    void setAwake(BodyId id, bool awake);
    bool isAwake(BodyId id) const;
    // A disabled body keeps its state but takes no part in the simulation or collisions.
    void setEnabled(BodyId id, bool enabled);
    bool isEnabled(BodyId id) const;
    void setLinearDamping(BodyId id, float damping);
    void setAngularDamping(BodyId id, float damping);
    void setGravityScale(BodyId id, float scale);

    // The part of the body's solid shapes below a straight liquid surface through
    // `surfacePoint` with upward normal `surfaceNormal`, in world coordinates. Circles and
    // polygons count exactly; edges, chains and sensors have no area. When nothing is
    // submerged the centroid is the body's centre of mass.
    Submerged submerged(BodyId id, Vec2 surfacePoint, Vec2 surfaceNormal) const;

    // World bounds of the body's shapes (a body without shapes gives its origin).
    Aabb aabb(BodyId id) const;

    // An opaque value the engine stores per body to map it back to its own objects.
    void setUserData(BodyId id, std::uint64_t value);
    std::uint64_t userData(BodyId id) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

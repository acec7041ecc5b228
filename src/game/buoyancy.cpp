#include "game/buoyancy.h"

#include <algorithm>

#include "game/drink.h"
#include "platform/clock.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/world.h"

namespace brimmora {

void Buoyancy::start() {
    body_ = object().getComponent<engine::Rigidbody2D>();
    drink_ = world().findFirst<Drink>();
}

void Buoyancy::fixedUpdate() {
    submergedFraction_ = 0;
    engine::Rigidbody2D* body = body_.get();
    if (!body || body->bodyType != engine::BodyType::Dynamic) return;
    if (!drink_) drink_ = world().findFirst<Drink>();
    const Drink* drink = drink_.get();
    if (!drink || !drink->holdsLiquid()) return;

    const engine::Vec2 center = body->worldCenterOfMass();
    // Past the rim the body has left the liquid, whatever the level says.
    if (!drink->insideVessel(center)) return;
    const engine::PhysicsWorld::Submerged below =
        body->submerged({center.x, drink->surfaceLevel()}, {0, 1});
    if (below.area <= 0 || below.totalArea <= 0) return;
    submergedFraction_ = below.area / below.totalArea;

    const float mass = body->currentMass();
    const engine::Vec2 gravity = engine::Physics2D::get().gravity() * body->gravityScale;
    body->addForceAtPosition(gravity * (-mass * buoyancy * submergedFraction_), below.centroid);

    engine::Vec2 flow;
    if (drink->bandwidth > 0) {
        const float speed = outflowSpeed * (drink->bandwidth * 0.8f + 0.2f);
        flow = (drink->outflowPoint() - center).normalized() * speed;
    }
    // While the glass fills, the liquid column rises: still at the bottom, at the surface's
    // speed at the top, so what floats in it is carried up with it.
    if (const float rise = drink->surfaceSpeed(); rise > 0) {
        const float depth = drink->surfaceLevel() - drink->bottomLevel();
        if (depth > 0)
            flow.y += rise * std::clamp((center.y - drink->bottomLevel()) / depth, 0.0f, 1.0f);
    }
    // A body half under the surface already meets the full drag, which keeps it from bobbing
    // out of the liquid. The drag of one tick never more than stops the body relative to the flow.
    const engine::Vec2 relative = body->velocity() - flow;
    const float dt = engine::Time::fixedDeltaTime();
    const float wetted = std::min(1.0f, 2.0f * submergedFraction_);
    float damping = (liquidDrag + liquidQuadraticDrag * relative.length()) * wetted;
    if (dt > 0) damping = std::min(damping, 1.0f / dt);
    body->addForceAtPosition(relative * (-mass * damping), below.centroid);
    body->setAngularVelocity(body->angularVelocity() *
                             (1.0f - std::min(1.0f, liquidAngularDrag * wetted * dt)));
}

}  // namespace brimmora

/*
 * Turns collider components into shapes on physics bodies. Enabling, disabling and destroying only
 * register or unregister the collider with Physics2D, which later calls addShapeTo with the target
 * body and a mapping into its space.
 */
#include "platform/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene_object.h"

namespace engine {
namespace {

ShapeSettings shapeOf(const Collider2D& c) {
    // Brings component values into range here, so a negative density or friction becomes 0 and a
    // bounciness of 1.5 becomes 1.
    return {std::max(c.density, 0.0f), std::max(c.friction, 0.0f),
            std::clamp(c.bounciness, 0.0f, 1.0f), c.isTrigger};
}

// How much the mapping stretches lengths, for radii: the larger axis scale.
float radiusScale(const Affine2& m) {
    // With axis scales 2 and 3 the radius grows by 3: the shape stays a circle and does not become
    // an ellipse.
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

}  // namespace

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (auto* rb = o->getComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

void Collider2D::onEnable() {
    Physics2D::get().add(*this);
}
void Collider2D::onDisable() {
    Physics2D::get().remove(*this);
}
void Collider2D::onDestroy() {
    // Removal may already have happened in onDisable; a second one finds no static body and no
    // list entry.
    Physics2D::get().remove(*this);
}

void CircleCollider2D::addShapeTo(PhysicsWorld& physics, BodyId body, const Affine2& toBody) const {
    physics.addCircle(body, toBody.apply(offset), radius * radiusScale(toBody), shapeOf(*this));
}

void BoxCollider2D::addShapeTo(PhysicsWorld& physics, BodyId body, const Affine2& toBody) const {
    Vec2 h = size * 0.5f;
    Vec2 corners[4] = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
                       offset + Vec2{-h.x, h.y}};
    // Mapping the corners, not the size, keeps any rotation or skew between collider and body.
    for (Vec2& c : corners) c = toBody.apply(c);
    physics.addPolygon(body, corners, shapeOf(*this));
}

void PolygonCollider2D::addShapeTo(PhysicsWorld& physics, BodyId body,
                                   const Affine2& toBody) const {
    std::vector<Vec2> mapped;
    for (Vec2 p : points) mapped.push_back(toBody.apply(p + offset));
    physics.addPolygon(body, mapped, shapeOf(*this));
}

void EdgeCollider2D::addShapeTo(PhysicsWorld& physics, BodyId body, const Affine2& toBody) const {
    std::vector<Vec2> mapped;
    for (Vec2 p : points) mapped.push_back(toBody.apply(p + offset));
    // Two points make a two-sided edge, more make a one-sided open chain, and fewer add no shape
    // at all.
    if (mapped.size() == 2)
        physics.addEdge(body, mapped[0], mapped[1], shapeOf(*this));
    else if (mapped.size() > 2)
        physics.addChain(body, mapped, false, shapeOf(*this));
}

}  // namespace engine

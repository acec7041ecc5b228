/*
 * Assembles a floating thing on the given object from one ThingKind record: picture, dynamic body,
 * a collider matching the shape, the Thing that pays, and the buoyancy. Each component is added
 * first and then filled through the returned reference. Friction, angular drag and sorting order
 * are constants shared by all kinds.
 */
#include "game/thing_builder.h"

#include <algorithm>

#include "game/buoyancy.h"
#include "game/thing.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene_object.h"

namespace brimmora {
namespace {

constexpr float kThingFriction = 0.2f;
constexpr float kAngularDrag = 0.5f;

}  // namespace

void buildFloatingThing(engine::SceneObject& root, const ThingKind& kind) {
    auto& sprite = root.addComponent<engine::SpriteRenderer>();
    sprite.sprite = engine::makeSprite(kind.sprite, kind.size);
    sprite.sortingOrder = kThingSortingOrder;

    auto& body = root.addComponent<engine::Rigidbody2D>();
    body.bodyType = engine::BodyType::Dynamic;
    body.mass = kind.mass;
    body.angularDrag = kAngularDrag;

    if (kind.shape == ThingShape::Circle) {
        auto& circle = root.addComponent<engine::CircleCollider2D>();
        // Half the shorter side keeps the circle within the picture's rectangle: a size of 0.8 by
        // 0.6 gives a radius of 0.3.
        circle.radius = std::min(kind.size.x, kind.size.y) * 0.5f;
        circle.friction = kThingFriction;
    } else {
        auto& box = root.addComponent<engine::BoxCollider2D>();
        box.size = kind.size;
        box.friction = kThingFriction;
    }

    auto& thing = root.addComponent<Thing>();
    thing.DestroyColor = kind.destroyColor;
    thing.dgScaleFactor = kind.dgScaleFactor;
    thing.isTubule = kind.isTubule;
    // Seconds the glass may stand empty before Thing::update drops the value to 0.
    thing.time = kind.emptyGrace;

    auto& floats = root.addComponent<Buoyancy>();
    floats.buoyancy = kind.buoyancy;
    floats.liquidDrag = kind.liquidDrag;
}

}  // namespace brimmora

/*
 * Keeps three box colliders on child objects around a rectangle. Each fit computes the placements
 * and asks for the boxes, which are created on first use, so later calls move and resize the same
 * boxes instead of adding more.
 */
#include "game/vessel_walls.h"

#include "platform/physics/physics_2d.h"
#include "platform/world.h"

namespace brimmora {

engine::BoxCollider2D& VesselWalls::wall(engine::Handle<engine::BoxCollider2D>& slot,
                                         const char* name) {
    if (!slot) {
        engine::SceneObject& o = world().createObject(name, &object());
        slot = o.addComponent<engine::BoxCollider2D>();
    }
    return *slot;
}

void VesselWalls::fit(engine::Vec2 localMin, engine::Vec2 localMax) {
    const engine::Vec2 size = localMax - localMin;
    const float t = thickness;
    const float midY = (localMin.y + localMax.y) * 0.5f;

    struct Placement {
        engine::Handle<engine::BoxCollider2D>* slot;
        const char* name;
        engine::Vec2 center;
        engine::Vec2 size;
    };
    // Each side wall is centred half a thickness outside its edge, so its inner face lies on the
    // edge: with the left edge at -2 and thickness 1, the centre is -2.5 and the wall spans -3 to
    // -2. The floor is two thicknesses wider to reach under both side walls, and its top stands at
    // the bottom edge plus floorLift.
    const Placement placements[] = {
        {&floor_,
         "Floor",
         {(localMin.x + localMax.x) * 0.5f, localMin.y + floorLift - t * 0.5f},
         {size.x + 2 * t, t}},
        {&left_, "LeftWall", {localMin.x - t * 0.5f, midY}, {t, size.y}},
        {&right_, "RightWall", {localMax.x + t * 0.5f, midY}, {t, size.y}},
    };
    for (const Placement& p : placements) {
        engine::BoxCollider2D& box = wall(*p.slot, p.name);
        box.object().setLocalPosition({p.center, 0});
        box.object().setLocalRotation(0);
        box.size = p.size;
        box.friction = friction;
    }
    // Marked once, after all three boxes have their new position and size.
    engine::Physics2D::get().markDirty();
}

}  // namespace brimmora

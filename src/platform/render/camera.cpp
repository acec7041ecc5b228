/*
 * Converts points between world units and screen pixels, and finds the main camera. Both
 * directions read the screen size and view size on each call, so no cached value can go stale.
 * Each undoes the other's steps in reverse.
 */
#include "platform/render/camera.h"

#include "platform/world.h"

namespace engine {

float Camera::aspect() const {
    const DeviceInfo& d = world().device();
    // A zero height gives the portrait ratio instead of a division by zero.
    return d.screenHeight > 0
               ? static_cast<float>(d.screenWidth) / static_cast<float>(d.screenHeight)
               : 9.0f / 16.0f;
}

Affine2 Camera::worldToScreenMap() const {
    // The mapping is affine, so three points fix it: the origin's image is the shift, and the unit
    // axes' offsets from it are the columns.
    const Vec2 o = worldToScreen({0, 0}), x = worldToScreen({1, 0}), y = worldToScreen({0, 1});
    return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

Vec2 Camera::worldToScreen(Vec2 w) const {
    const DeviceInfo& d = world().device();
    Vec2 local = rotate(w - position(), -rotation());
    Vec2 view = viewSize();
    return {(local.x / view.x + 0.5f) * static_cast<float>(d.screenWidth),
            (local.y / view.y + 0.5f) * static_cast<float>(d.screenHeight)};
}

Vec2 Camera::screenToWorld(Vec2 s) const {
    const DeviceInfo& d = world().device();
    Vec2 view = viewSize();
    Vec2 local{(s.x / static_cast<float>(d.screenWidth) - 0.5f) * view.x,
               (s.y / static_cast<float>(d.screenHeight) - 0.5f) * view.y};
    return position() + rotate(local, rotation());
}

Camera* Camera::main() {
    World* w = World::currentOrNull();
    if (!w) return nullptr;
    for (Camera* c : w->findAll<Camera>())
        if (c->isMain && c->enabled()) return c;
    return w->findFirst<Camera>();
}

}  // namespace engine

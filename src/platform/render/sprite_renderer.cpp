/*
 * Boxes a sprite in world axes by transforming its four corners and taking their extremes.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const SceneObject& o = object();
    // Without a sprite the box has zero extents at the object's position.
    if (!sprite) return {o.position(), {}};
    Affine2 m = o.localToWorld();
    // Size (2, 4) with pivot (0.5, 0) gives local corners (-1, 0) to (1, 4).
    Vec2 lo{-sprite->pivot.x * sprite->size.x, -sprite->pivot.y * sprite->size.y};
    Vec2 hi = lo + sprite->size;
    Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (Vec2 corner : {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}}) {
        Vec2 p = m.apply(corner);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    Vec2 c = (mn + mx) * 0.5f, e = (mx - mn) * 0.5f;
    return {{c, o.position().z}, {e, 0}};
}

}  // namespace engine

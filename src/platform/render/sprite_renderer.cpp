/*
 * Turns a sprite into one textured quad for the draw data and into axis-aligned world bounds, both
 * from the same local rectangle, placed so that the pivot lies on the object's origin.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/render/camera.h"
#include "platform/render/draw_data.h"

namespace engine {

// Dereferences `sprite` unchecked, so hasDrawing() must hold first.
void SpriteRenderer::draw(DrawData& data, const Camera& camera, double) const {
    const Affine2 m = object().localToWorld();
    // A 2 x 1 sprite with pivot (0.5, 0) runs from (-1, 0) to (1, 1).
    const Vec2 lo{-sprite->pivot.x * sprite->size.x, -sprite->pivot.y * sprite->size.y};
    const Vec2 hi = lo + sprite->size;
    auto at = [&](Vec2 p) { return camera.worldToScreen(m.apply(p)); };
    std::array<Vec2, 4> uv = kWholePicture;
    // Flips exchange texture coordinates and leave the corners alone, so bounds() needs no flip
    // handling.
    if (flipX) std::swap(uv[0].x, uv[1].x), std::swap(uv[3].x, uv[2].x);
    if (flipY) std::swap(uv[0].y, uv[3].y), std::swap(uv[1].y, uv[2].y);
    data.image({sprite->name, {at(lo), at({hi.x, lo.y}), at(hi), at({lo.x, hi.y})}, uv, color});
}

Bounds SpriteRenderer::bounds() const {
    const SceneObject& o = object();
    if (!sprite) return {o.position(), {}};
    Affine2 m = o.localToWorld();
    Vec2 lo{-sprite->pivot.x * sprite->size.x, -sprite->pivot.y * sprite->size.y};
    Vec2 hi = lo + sprite->size;
    // Starts inside out, so the first corner replaces both extremes.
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

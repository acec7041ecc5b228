#pragma once
// A rippling liquid cut into convex pieces on the screen, so the plain convex fill draws a curved
// surface: a bulk below a straight cut and, above the cut, one column per stretch of the surface,
// each bounded by the surface's chord there. The cut and the columns' sides run along whole screen
// pixels, so the blended pieces meet without seams. The columns run across the screen's axis the
// surface is closer to, so a tilted surface is cut the same way as a level one.

#include <vector>

#include "platform/affine.h"
#include "platform/math.h"

namespace engine {

class LiquidRenderer;

struct SurfaceColumns {
    // Screen polygons (convex) covering the body: the bulk first, then the columns.
    std::vector<std::vector<Vec2>> body;
    // The surface on the screen at the columns' edges, in order across.
    std::vector<Vec2> curve;
    // The unit screen direction from the surface into the liquid (along one of the axes).
    Vec2 into;
};

// Columns at least this many across the screen's width (or height, for a surface standing up).
inline constexpr int kSurfaceColumns = 26;

// The pieces of a liquid with a surface, on `screen` (screen pixels) through `worldToScreen`;
// empty when the liquid has no surface.
SurfaceColumns surfaceColumns(const LiquidRenderer& liquid, const Affine2& worldToScreen,
                              Rect screen);

// The part of a convex polygon where `side(p) >= 0`, `side` being linear (affine) in p.
template <class Side>
std::vector<Vec2> clipConvex(const std::vector<Vec2>& convex, Side side) {
    std::vector<Vec2> out;
    const std::size_t n = convex.size();
    if (n < 3) return out;
    out.reserve(n + 2);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = convex[i], b = convex[(i + 1) % n];
        const float sa = side(a), sb = side(b);
        if (sa >= 0) out.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            const float t = sa / (sa - sb);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

}  // namespace engine

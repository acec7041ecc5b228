/*
 * Carries shapes through an affine transform into target pixels, then leaves clipping and blending
 * to the rasteriser.
 */
#include "platform/render/span_fill_shapes.h"

#include <cmath>

#include "platform/render/draw_data.h"

namespace engine {

void spanFill(const PixelTarget& target, const DrawFill& fill, const Affine2& m) {
    std::vector<Vec2> polygon;
    polygon.reserve(fill.polygon.size());
    for (Vec2 p : fill.polygon) polygon.push_back(m.apply(p));
    const DrawGradient& g = fill.paint;
    // Gradient ends take the same transform as the corners, so the colours move with the shape.
    fillConvex(target, polygon,
               g.isFlat()
                   ? LinearPaint::flat(g.fromColor)
                   : LinearPaint::between(m.apply(g.from), g.fromColor, m.apply(g.to), g.toColor));
}

void spanFill(const PixelTarget& target, const DrawDisc& disc, const Affine2& m) {
    // Root of the area scale: stretching by 2 and 8 gives 4, a round disc of equal area; fabs
    // allows mirroring.
    const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    fillDisc(target, m.apply(disc.center), disc.radius * scale, disc.color);
}

}  // namespace engine

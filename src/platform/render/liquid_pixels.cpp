#include "platform/render/liquid_pixels.h"

#include <algorithm>
#include <cmath>

#include "platform/render/liquid_geometry.h"
#include "platform/render/liquid_renderer.h"

namespace engine {

namespace {

// A band hanging below the surface line, fading from `top` to `bottom` colour.
void fillBand(const PixelTarget& t, const LiquidRenderer& l, const Affine2& m, float thickness,
              Color top, Color bottom) {
    std::vector<Vec2> band = surfaceBand(l, thickness);
    if (band.empty()) return;
    const Vec2 surface = m.apply(band[3]), below = m.apply(band[0]);
    for (Vec2& p : band) p = m.apply(p);
    fillConvex(t, band, LinearPaint::between(surface, top, below, bottom));
}

// The pour stream and the drops in flight.
void fillMotion(const PixelTarget& t, const LiquidRenderer& l, const Affine2& m) {
    for (LiquidPiece& piece : liquidMotionPieces(l)) {
        for (Vec2& p : piece.polygon) p = m.apply(p);
        fillConvex(t, piece.polygon, LinearPaint::flat(piece.color));
    }
}

}  // namespace

void drawLiquidPixels(const PixelTarget& t, const LiquidRenderer& l, const Affine2& m, double time,
                      const BubblePicture& bubblePicture) {
    // The last drops still fly after the glass has run dry.
    if (l.polygon.size() < 3) return fillMotion(t, l, m);
    const float ppu = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    // The body: bodyColor along its highest point, deepColor along its lowest.
    std::vector<Vec2> body;
    body.reserve(l.polygon.size());
    for (Vec2 p : l.polygon) body.push_back(m.apply(p));
    const float top = l.topY(), bottom = l.bottomY();
    const Vec2 x0 = l.polygon[0];
    fillConvex(t, body,
               top > bottom ? LinearPaint::between(m.apply({x0.x, top}), l.bodyColor,
                                                   m.apply({x0.x, bottom}), l.deepColor)
                            : LinearPaint::flat(l.bodyColor));

    if (l.bubbles) {
        for (const LiquidBubble& b : liquidBubbles(l, time)) {
            Color tint = l.bubbleColor;
            tint.a *= b.alpha;
            const Vec2 c = m.apply(b.center);
            const float r = b.radius * ppu;
            const ImagePixels picture = bubblePicture ? bubblePicture(2 * r) : ImagePixels{};
            // Upright on the screen, as the bubble picture is drawn.
            if (!picture.pixels ||
                !fillImage(t,
                           {Vec2{c.x - r, c.y + r}, Vec2{c.x + r, c.y + r}, Vec2{c.x + r, c.y - r},
                            Vec2{c.x - r, c.y - r}},
                           {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}, picture, tint))
                fillDisc(t, c, r, tint);
        }
    }
    const SurfaceLook look = surfaceLook(l);
    for (const SurfaceBandLook& band : look.foam)
        fillBand(t, l, m, band.thickness, band.top, band.bottom);
    for (const FoamBlob& blob : look.blobs)
        fillDisc(t, m.apply(blob.center), blob.radius * ppu, look.blobColor);
    for (const SurfaceBandLook& band : look.line)
        fillBand(t, l, m, band.thickness, band.top, band.bottom);
    fillMotion(t, l, m);
}

}  // namespace engine

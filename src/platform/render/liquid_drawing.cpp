#include "platform/render/liquid_drawing.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/draw_data.h"
#include "platform/render/liquid_geometry.h"
#include "platform/render/liquid_renderer.h"

namespace engine {

namespace {

// A band hanging below the surface line, fading from `top` to `bottom` colour.
void fillBand(DrawData& data, const LiquidRenderer& l, const Affine2& m, float thickness, Color top,
              Color bottom) {
    std::vector<Vec2> band = surfaceBand(l, thickness);
    if (band.empty()) return;
    const Vec2 surface = m.apply(band[3]), below = m.apply(band[0]);
    for (Vec2& p : band) p = m.apply(p);
    data.fill(std::move(band), DrawGradient{surface, below, top, bottom});
}

// The pour stream and the drops in flight.
void fillMotion(DrawData& data, const LiquidRenderer& l, const Affine2& m) {
    for (LiquidPiece& piece : liquidMotionPieces(l)) {
        for (Vec2& p : piece.polygon) p = m.apply(p);
        data.fill(std::move(piece.polygon), piece.color);
    }
}

}  // namespace

void drawLiquid(DrawData& data, const LiquidRenderer& l, const Affine2& m, double time) {
    // The last drops still fly after the glass has run dry.
    if (l.polygon.size() < 3) return fillMotion(data, l, m);
    const float ppu = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    // The body: bodyColor along its highest point, deepColor along its lowest.
    std::vector<Vec2> body;
    body.reserve(l.polygon.size());
    for (Vec2 p : l.polygon) body.push_back(m.apply(p));
    const float top = l.topY(), bottom = l.bottomY();
    const Vec2 x0 = l.polygon[0];
    data.fill(std::move(body), top > bottom
                                   ? DrawGradient{m.apply({x0.x, top}), m.apply({x0.x, bottom}),
                                                  l.bodyColor, l.deepColor}
                                   : DrawGradient::flat(l.bodyColor));

    if (l.bubbles) {
        for (const LiquidBubble& b : liquidBubbles(l, time)) {
            Color tint = l.bubbleColor;
            tint.a *= b.alpha;
            const Vec2 c = m.apply(b.center);
            const float r = b.radius * ppu;
            // Upright on the screen, as the bubble picture is drawn.
            data.image({"bubble", cornersOf({c.x - r, c.y - r, 2 * r, 2 * r}), kWholePicture, tint,
                        DrawImage::Missing::TintedDisc});
        }
    }
    const SurfaceLook look = surfaceLook(l);
    for (const SurfaceBandLook& band : look.foam)
        fillBand(data, l, m, band.thickness, band.top, band.bottom);
    for (const FoamBlob& blob : look.blobs)
        data.disc(m.apply(blob.center), blob.radius * ppu, look.blobColor);
    for (const SurfaceBandLook& band : look.line)
        fillBand(data, l, m, band.thickness, band.top, band.bottom);
    fillMotion(data, l, m);
}

void LiquidRenderer::draw(DrawData& data, const Camera& camera, double time) const {
    drawLiquid(data, *this, camera.worldToScreenMap(), time);
}

}  // namespace engine

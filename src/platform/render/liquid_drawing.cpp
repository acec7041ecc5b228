#include "platform/render/liquid_drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/draw_data.h"
#include "platform/render/liquid_columns.h"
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

// A band hanging below a curved surface, one quad a column (their sides on whole pixels, so the
// blended quads meet without seams), fading from `top` to `bottom` colour. Each quad's gradient
// runs square to its own stretch of surface, scaled so that a point's colour depends only on how
// far it hangs below the surface: neighbouring quads then agree along their shared side, and a
// steep surface shows no steps.
void fillCurvedBand(DrawData& data, const SurfaceColumns& columns, float pixels, Color top,
                    Color bottom) {
    const Vec2 hang = columns.into * pixels;
    for (std::size_t k = 0; k + 1 < columns.curve.size(); ++k) {
        const Vec2 a = columns.curve[k], b = columns.curve[k + 1];
        const Vec2 along = b - a;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        if (length <= 0) continue;
        Vec2 normal{-along.y / length, along.x / length};
        float depth = normal.x * hang.x + normal.y * hang.y;
        if (depth < 0) normal = normal * -1.0f, depth = -depth;
        const DrawGradient paint = depth > 1e-3f ? DrawGradient{a, a + normal * depth, top, bottom}
                                                 : DrawGradient{a, a + hang, top, bottom};
        data.fill({a, b, b + hang, a + hang}, paint);
    }
}

// Bubbles bursting where they reach the surface: a fading flash and a few specks thrown up.
void fillPops(DrawData& data, const LiquidRenderer& l, const Affine2& m, double time, float ppu) {
    const Vec2 up{m.c, m.d};
    const float len = std::sqrt(up.x * up.x + up.y * up.y);
    const Vec2 u = len > 0 ? up * (1 / len) : Vec2{0, 1}, side{u.y, -u.x};
    for (const BubblePop& pop : liquidBubblePops(l, time)) {
        const Vec2 c = m.apply(pop.center);
        const float r = pop.radius * ppu, fade = 1 - pop.phase;
        Color flash = l.deepColor;
        flash.a = 0.35f * fade;
        data.disc(c, r * (1 + pop.phase), flash);
        // Drops of the drink itself, in its deep colour, so they show against the glass above.
        Color speck = l.deepColor;
        speck.a = 0.9f * fade;
        const float reach = r * (1.2f + 4.0f * pop.phase);
        for (float s : {-1.0f, 0.0f, 1.0f}) {
            const Vec2 at = c + u * (reach * (s == 0 ? 1.2f : 0.8f)) + side * (s * reach * 0.8f);
            data.disc(at, std::max(1.0f, r * 0.6f * fade), speck);
        }
    }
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
    const float top = l.topY(), bottom = l.bottomY();
    const Vec2 x0 = l.polygon[0];
    const DrawGradient paint =
        top > bottom
            ? DrawGradient{m.apply({x0.x, top}), m.apply({x0.x, bottom}), l.bodyColor, l.deepColor}
            : DrawGradient::flat(l.bodyColor);
    // A rippling surface is drawn curved, in columns; a still one is the polygon's straight top.
    float ripple = 0;
    for (float h : l.ripple) ripple = std::max(ripple, std::fabs(h));
    // Ripples under half a pixel high are not worth the pieces.
    const SurfaceColumns columns =
        ripple * ppu < 0.5f ? SurfaceColumns{} : surfaceColumns(l, m, data.screen());
    if (!columns.body.empty()) {
        for (const std::vector<Vec2>& piece : columns.body) data.fill(piece, paint);
    } else {
        std::vector<Vec2> body;
        body.reserve(l.polygon.size());
        for (Vec2 p : l.polygon) body.push_back(m.apply(p));
        data.fill(std::move(body), paint);
    }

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
    if (l.bubbles) fillPops(data, l, m, time, ppu);
    const SurfaceLook look = surfaceLook(l);
    const bool curved = columns.curve.size() >= 2;
    auto band = [&](const SurfaceBandLook& b) {
        if (curved)
            fillCurvedBand(data, columns, b.thickness * ppu, b.top, b.bottom);
        else
            fillBand(data, l, m, b.thickness, b.top, b.bottom);
    };
    for (const SurfaceBandLook& b : look.foam) band(b);
    for (const FoamBlob& blob : look.blobs) {
        const Vec2 at{blob.center.x, blob.center.y + l.rippleAt(blob.center.x)};
        data.disc(m.apply(at), blob.radius * ppu, look.blobColor);
    }
    for (const SurfaceBandLook& b : look.line) band(b);
    fillMotion(data, l, m);
}

void LiquidRenderer::draw(DrawData& data, const Camera& camera, double time) const {
    drawLiquid(data, *this, camera.worldToScreenMap(), time);
}

}  // namespace engine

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

}  // namespace

void drawLiquidPixels(const PixelTarget& t, const LiquidRenderer& l, const Affine2& m,
                      double time, const BubblePicture& bubblePicture) {
    if (l.polygon.size() < 3) return;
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
                !fillImage(t, {Vec2{c.x - r, c.y + r}, Vec2{c.x + r, c.y + r}, Vec2{c.x + r, c.y - r},
                               Vec2{c.x - r, c.y - r}},
                           {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}, picture, tint))
                fillDisc(t, c, r, tint);
        }
    }
    if (!l.hasSurface) return;
    if (l.foam && l.foamHeight > 0) {
        Color under = l.foamColor;
        under.a *= 0.75f;
        fillBand(t, l, m, l.foamHeight, l.foamColor, under);
        // A bubbly lower edge: a row of overlapping round blobs.
        Vec2 a = l.surfaceStart, b = l.surfaceEnd;
        int blobs = std::clamp(static_cast<int>(distance(a, b) / 0.16f), 2, 200);
        for (int i = 0; i <= blobs; ++i) {
            float s = static_cast<float>(i) / static_cast<float>(blobs);
            float wiggle = 0.35f + 0.25f * std::sin(static_cast<float>(i) * 2.7f);
            Vec2 p{lerp(a.x, b.x, s), lerp(a.y, b.y, s) - l.foamHeight};
            fillDisc(t, m.apply(p), l.foamHeight * wiggle * ppu * 0.5f, under);
        }
    }
    // The surface: a bright line with a soft glow below it.
    Color glow = l.surfaceColor;
    glow.a *= 0.35f;
    Color none = l.surfaceColor;
    none.a = 0;
    fillBand(t, l, m, l.surfaceWidth * 3.5f, glow, none);
    fillBand(t, l, m, l.surfaceWidth, l.surfaceColor, l.surfaceColor);
}

}  // namespace engine

#include "platform/render/liquid_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/liquid_renderer.h"

namespace engine {

namespace {

// A well-mixed hash of an index to [0, 1).
float unitHash(std::uint32_t i, std::uint32_t salt) {
    std::uint32_t h = i * 0x9E3779B1u ^ salt * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The top 24 bits fit a float exactly, so the largest result stays just under 1; a full 32-bit
    // value could round up to 1.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

// All triangles share corner 0, which works only for a convex shape. Five corners give (0,1,2),
// (0,2,3), (0,3,4); fewer than three give none.
std::vector<int> fanTriangles(std::size_t n) {
    std::vector<int> indices;
    if (n < 3) return indices;
    indices.reserve((n - 2) * 3);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    return indices;
}

std::vector<Vec2> surfaceBand(const LiquidRenderer& liquid, float thickness) {
    if (!liquid.hasSurface || thickness <= 0) return {};
    Vec2 a = liquid.surfaceStart, b = liquid.surfaceEnd;
    Vec2 down = rotate((b - a).normalized(), -90) * thickness;
    if (down.y > 0) down = down * -1.0f;
    // Callers rely on this order: fillBand takes corner 3 as a point on the surface and corner 0
    // as the one below it to aim its gradient.
    return {a + down, b + down, b, a};
}

SurfaceLook surfaceLook(const LiquidRenderer& l) {
    SurfaceLook look;
    if (!l.hasSurface) return look;
    if (l.foam && l.foamHeight > 0) {
        Color under = l.foamColor;
        under.a *= 0.75f;
        look.foam.push_back({l.foamHeight, l.foamColor, under});
        // A bubbly lower edge: a row of overlapping round blobs.
        const Vec2 a = l.surfaceStart, b = l.surfaceEnd;
        // A surface 1 unit long gives 6 steps and, as both ends get a blob, 7 blobs. The lower
        // limit also keeps the division for t away from zero.
        const int blobs = std::clamp(static_cast<int>(distance(a, b) / 0.16f), 2, 200);
        for (int i = 0; i <= blobs; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(blobs);
            // This runs from 0.1 to 0.6, so radii vary between 0.05 and 0.3 of the foam height,
            // the same for a given index in every frame.
            const float wiggle = 0.35f + 0.25f * std::sin(static_cast<float>(i) * 2.7f);
            look.blobs.push_back({{lerp(a.x, b.x, t), lerp(a.y, b.y, t) - l.foamHeight},
                                  l.foamHeight * wiggle * 0.5f});
        }
        look.blobColor = under;
    }
    // The surface: a bright line with a soft glow below it.
    Color glow = l.surfaceColor, none = l.surfaceColor;
    glow.a *= 0.35f;
    none.a = 0;
    look.line.push_back({l.surfaceWidth * 3.5f, glow, none});
    look.line.push_back({l.surfaceWidth, l.surfaceColor, l.surfaceColor});
    return look;
}

namespace {

Color mixed(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// A round drop as a convex polygon of `sides` corners.
std::vector<Vec2> roundPolygon(Vec2 center, float radius, int sides) {
    std::vector<Vec2> p;
    p.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        p.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
    }
    return p;
}

// Quads along a path, `halfWidth(t)` to each side at the fraction t of the way; each reaches a
// little into the next so a blended fill leaves no seam between them.
void ribbon(const std::vector<Vec2>& path, float width0, float width1, float offset, Color color,
            std::vector<LiquidPiece>& out) {
    const std::size_t n = path.size();
    if (n < 2) return;
    // The left-hand unit normal at a point, taken from the direction between its two neighbours so
    // that adjoining quads agree at a bend. An end point uses its one segment; coinciding
    // neighbours give zero, which pinches the ribbon to a point.
    auto side = [&](std::size_t i) {
        const Vec2 d = path[std::min(i + 1, n - 1)] - path[i == 0 ? 0 : i - 1];
        const float len = d.length();
        return len > 1e-6f ? Vec2{-d.y / len, d.x / len} : Vec2{0, 0};
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        const float w0 = lerp(width0, width1, t0) / 2, w1 = lerp(width0, width1, t1) / 2;
        const Vec2 s0 = side(i), s1 = side(i + 1);
        Vec2 a = path[i], b = path[i + 1];
        const Vec2 along = b - a;
        const float len = along.length();
        if (len < 1e-6f) continue;
        b = b + along * (std::min(0.02f, len * 0.5f) / len);
        // The offset counts in half widths of this ribbon: the streak's -1.1 moves its centre 1.1
        // of its own half widths to the right of the path.
        const Vec2 o0 = s0 * (w0 * offset), o1 = s1 * (w1 * offset);
        out.push_back(
            {{a + o0 - s0 * w0, b + o1 - s1 * w1, b + o1 + s1 * w1, a + o0 + s0 * w0}, color});
    }
}

}  // namespace

std::vector<LiquidPiece> liquidMotionPieces(const LiquidRenderer& l) {
    std::vector<LiquidPiece> pieces;
    const Color body{l.bodyColor.r, l.bodyColor.g, l.bodyColor.b, 1};
    Color glint = l.surfaceColor;
    glint.a = 0.75f;
    if (l.stream.size() >= 2) {
        // Lighter than the body it runs through; thin where it gathers in the liquid, full
        // where it leaves over the rim.
        Color jet = mixed(body, l.surfaceColor, 0.45f);
        jet.a = 1;
        ribbon(l.stream, l.streamWidth * 0.12f, l.streamWidth, 0, jet, pieces);
        ribbon(l.stream, l.streamWidth * 0.04f, l.streamWidth * 0.3f, -1.1f, glint, pieces);
    }
    for (const LiquidRenderer::Drop& d : l.drops) {
        if (!(d.radius > 0)) continue;
        pieces.push_back({roundPolygon(d.center, d.radius, 12), body});
        // The glint's centre lies about 0.42 radii out and its own radius is 0.38, so it ends near
        // 0.8, within the drop.
        pieces.push_back(
            {roundPolygon(d.center + Vec2{-0.3f, 0.3f} * d.radius, d.radius * 0.38f, 8), glint});
    }
    return pieces;
}

// Checks on which side of each edge the point lies; inside, the sides agree. A point on an edge
// and a repeated corner both give zero and are skipped, so the border counts as inside.
bool insideConvex(const std::vector<Vec2>& p, Vec2 q) {
    if (p.size() < 3) return false;
    int sign = 0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n];
        float cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
        int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        if (s == 0) continue;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return true;
}

namespace {

// How far above the surface a bubble's burst lasts (world units).
constexpr float kPopReach = 0.3f;

// Every bubble's path at a time, before it is kept or burst: `visit(centre, radius, top, bottom)`.
template <class Visit>
void eachBubble(const LiquidRenderer& liquid, double time, Visit visit) {
    if (!liquid.bubbles || liquid.polygon.size() < 3 || !(liquid.bubbleDensity > 0)) return;
    float minX = 1e30f, maxX = -1e30f;
    for (Vec2 v : liquid.polygon) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
    }
    float bottom = liquid.bottomY(), top = liquid.topY();
    float height = top - bottom, width = maxX - minX;
    if (height <= 0.01f || width <= 0.01f) return;
    // They rise a little past the highest surface, to burst there too.
    const float travelHeight = height + kPopReach;
    // Bubbles are laid out over the bounding box so their number does not jump as the level moves.
    int count = std::clamp(static_cast<int>(width * height * liquid.bubbleDensity), 0, 400);
    for (int i = 0; i < count; ++i) {
        auto u = static_cast<std::uint32_t>(i);
        float speed = 0.35f + 0.6f * unitHash(u, 1);
        float radius = 0.025f + 0.05f * unitHash(u, 2);
        float phase = unitHash(u, 3);
        double travel = std::fmod(time * speed / travelHeight + phase, 1.0);
        float y = bottom + static_cast<float>(travel) * travelHeight;
        float wobble = 0.04f * std::sin(static_cast<float>(time) * (2.0f + 3.0f * unitHash(u, 4)) +
                                        6.2831853f * unitHash(u, 5));
        visit(Vec2{minX + width * unitHash(u, 6) + wobble, y}, radius, top, bottom);
    }
}

}  // namespace

std::vector<LiquidBubble> liquidBubbles(const LiquidRenderer& liquid, double time) {
    std::vector<LiquidBubble> bubbles;
    eachBubble(liquid, time, [&](Vec2 c, float radius, float top, float bottom) {
        if (!insideConvex(liquid.polygon, c)) return;
        // Fade in at the bottom and out just under the surface.
        float fromTop = top - c.y, fromBottom = c.y - bottom;
        float alpha = clamp01(fromBottom / 0.3f) * clamp01(fromTop / 0.25f);
        if (alpha <= 0.02f) return;
        bubbles.push_back({c, radius, alpha});
    });
    return bubbles;
}

std::vector<BubblePop> liquidBubblePops(const LiquidRenderer& liquid, double time) {
    std::vector<BubblePop> pops;
    if (!liquid.hasSurface) return pops;
    const float left = std::min(liquid.surfaceStart.x, liquid.surfaceEnd.x);
    const float right = std::max(liquid.surfaceStart.x, liquid.surfaceEnd.x);
    eachBubble(liquid, time, [&](Vec2 c, float radius, float, float) {
        if (c.x <= left || c.x >= right) return;
        const float surface = liquid.surfaceAt(c.x);
        const float above = c.y - surface;
        if (above < 0 || above >= kPopReach) return;
        pops.push_back({{c.x, surface}, radius, above / kPopReach});
    });
    return pops;
}

}  // namespace engine

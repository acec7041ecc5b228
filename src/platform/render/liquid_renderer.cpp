/*
 * Cuts a convex vessel polygon at a waterline to get the liquid's body, and answers height and
 * area questions about the result. A fill first makes a level cut, then replaces it with a leaning
 * one if a slope is set and that cut succeeds. The surface queries read the ends stored by the
 * last fill, so slope changes show only after another fill, while ripples are added at query time
 * and never alter the body.
 */
#include "platform/render/liquid_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<Vec2> clipBelow(const std::vector<Vec2>& convex, float level) {
    std::vector<Vec2> out;
    const std::size_t n = convex.size();
    if (n < 3) return out;
    out.reserve(n + 2);
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a = convex[i], b = convex[(i + 1) % n];
        bool aIn = a.y <= level, bIn = b.y <= level;
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            // The ends lie on opposite sides of the level, so the divisor cannot be zero. From (0,
            // 0) to (2, 4) at level 1, t is 0.25 and the cut lands at x = 0.5.
            float t = (level - a.y) / (b.y - a.y);
            out.push_back({a.x + (b.x - a.x) * t, level});
        }
    }
    // A vessel merely touching the level leaves one or two points, which count as empty.
    if (out.size() < 3) out.clear();
    return out;
}

std::vector<Vec2> clipBelowLine(const std::vector<Vec2>& convex, Vec2 through, float slope) {
    std::vector<Vec2> out;
    const std::size_t n = convex.size();
    if (n < 3) return out;
    out.reserve(n + 2);
    // Height above the line: negative below it.
    auto above = [&](Vec2 p) { return p.y - through.y - slope * (p.x - through.x); };
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a = convex[i], b = convex[(i + 1) % n];
        const float da = above(a), db = above(b);
        bool aIn = da <= 0, bIn = db <= 0;
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            // Signed heights give the fraction directly: -1 and 3 give -1 / -4 = 0.25.
            float t = da / (da - db);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

// Sums signed cross products around the outline; the absolute value makes winding irrelevant.
float polygonArea(const std::vector<Vec2>& p) {
    float twice = 0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

void LiquidRenderer::fillBelowLevel(const std::vector<Vec2>& vesselCorners, float level) {
    vessel_ = vesselCorners;
    polygon = clipBelow(vesselCorners, level);
    hasSurface = false;
    if (polygon.empty()) return;
    // The free surface is where the clip ran: the leftmost and rightmost points at the level.
    float left = 1e30f, right = -1e30f;
    for (Vec2 p : polygon) {
        if (std::fabs(p.y - level) > 1e-4f) continue;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    float vesselTop = -1e30f;
    for (Vec2 c : vesselCorners) vesselTop = std::max(vesselTop, c.y);
    // A level at or above the rim, or a cut with no width, keeps the body but has no free surface.
    if (!(right > left && level < vesselTop)) return;
    surfaceStart = {left, level};
    surfaceEnd = {right, level};
    hasSurface = true;
    if (surfaceSlope == 0) return;
    // A leaning surface: the vessel cut along the line through the middle of the level one.
    const Vec2 middle{(left + right) / 2, level};
    std::vector<Vec2> leaning = clipBelowLine(vesselCorners, middle, surfaceSlope);
    // Returning here or below keeps the level body and surface already stored.
    if (leaning.size() < 3) return;
    auto above = [&](Vec2 p) { return p.y - level - surfaceSlope * (p.x - middle.x); };
    float lo = 1e30f, hi = -1e30f;
    for (Vec2 p : leaning) {
        if (std::fabs(above(p)) > 1e-4f) continue;
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
    }
    if (!(hi > lo)) return;
    polygon = std::move(leaning);
    // With slope 0.5, level 2 and ends at x = 0 and 2, the heights become 1.5 and 2.5.
    surfaceStart = {lo, level + surfaceSlope * (lo - middle.x)};
    surfaceEnd = {hi, level + surfaceSlope * (hi - middle.x)};
}

void LiquidRenderer::clear() {
    polygon.clear();
    hasSurface = false;
    vessel_.clear();
}

float LiquidRenderer::rippleAt(float x) const {
    if (ripple.empty() || !(rippleSpacing > 0)) return 0;
    const float u = (x - rippleStartX) / rippleSpacing;
    if (!(u > 0)) return ripple.front();
    const auto last = static_cast<float>(ripple.size() - 1);
    // Stopping at the last sample keeps ripple[i + 1] in range below.
    if (u >= last) return ripple.back();
    const auto i = static_cast<std::size_t>(u);
    const float f = u - static_cast<float>(i);
    return ripple[i] + (ripple[i + 1] - ripple[i]) * f;
}

float LiquidRenderer::surfaceAt(float x) const {
    const Vec2 a = surfaceStart, b = surfaceEnd;
    // The lean comes from the stored ends, not surfaceSlope, so it matches the current body.
    const float lean = b.x != a.x ? (b.y - a.y) / (b.x - a.x) : 0;
    return a.y + lean * (x - a.x) + rippleAt(x);
}

float LiquidRenderer::area() const {
    return polygonArea(polygon);
}

float LiquidRenderer::bottomY() const {
    if (polygon.empty()) return 0;
    float y = polygon[0].y;
    for (Vec2 p : polygon) y = std::min(y, p.y);
    return y;
}

float LiquidRenderer::topY() const {
    if (polygon.empty()) return 0;
    float y = polygon[0].y;
    for (Vec2 p : polygon) y = std::max(y, p.y);
    return y;
}

}  // namespace engine

#include "platform/render/liquid_columns.h"

#include <algorithm>
#include <cmath>

#include "platform/render/liquid_renderer.h"

namespace engine {

namespace {

Vec2 linear(const Affine2& m, Vec2 v) {
    return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y};
}

// Drops the edges where the curve runs straight (every edge between two kept ones lies within a
// third of a pixel of the chord between them): the same picture from fewer pieces.
std::vector<Vec2> mergeStraightRuns(const std::vector<Vec2>& curve) {
    constexpr float kTolerance = 0.3f;
    if (curve.size() <= 2) return curve;
    std::vector<Vec2> kept{curve.front()};
    std::size_t from = 0;
    for (std::size_t to = 2; to < curve.size(); ++to) {
        const Vec2 a = curve[from], b = curve[to];
        const float rise = (b.y - a.y) / (b.x - a.x);
        bool straight = true;
        for (std::size_t k = from + 1; k < to && straight; ++k)
            straight = std::fabs(curve[k].y - (a.y + rise * (curve[k].x - a.x))) <= kTolerance;
        if (!straight) {
            kept.push_back(curve[to - 1]);
            from = to - 1;
        }
    }
    kept.push_back(curve.back());
    return kept;
}

}  // namespace

SurfaceColumns surfaceColumns(const LiquidRenderer& l, const Affine2& m, Rect screen) {
    SurfaceColumns out;
    if (!l.hasSurface || l.vessel().size() < 3) return out;
    const Vec2 s0 = l.surfaceStart, s1 = l.surfaceEnd;
    const float lean = s1.x != s0.x ? (s1.y - s0.y) / (s1.x - s0.x) : 0;
    // Work in (a, b): a across the columns, b along them.
    const Vec2 line = linear(m, {1, lean});
    const bool alongX = std::fabs(line.x) >= std::fabs(line.y);
    auto ab = [alongX](Vec2 p) { return alongX ? p : Vec2{p.y, p.x}; };
    const Vec2 da = ab(line), up = ab(linear(m, {0, 1}));
    if (std::fabs(da.x) < 1e-6f) return out;
    const float toward = up.y > 0 ? -1.0f : 1.0f;  // the liquid's side in b

    std::vector<Vec2> vessel;
    float lo = 1e30f, hi = -1e30f;
    for (Vec2 c : l.vessel()) {
        vessel.push_back(ab(m.apply(c)));
        lo = std::min(lo, vessel.back().x);
        hi = std::max(hi, vessel.back().x);
    }
    const float screen0 = alongX ? screen.x : screen.y;
    const float screen1 = screen0 + (alongX ? screen.width : screen.height);
    const float a0 = std::floor(std::max(lo, screen0 - 1));
    const float a1 = std::ceil(std::min(hi, screen1 + 1));
    if (!(a1 > a0)) return out;
    const float step = std::max(2.0f, std::round((screen1 - screen0) / kSurfaceColumns));

    // The surface where each column edge crosses it: on the leaning line, moved by the ripple
    // along the world's up and back onto the edge along the line.
    const Vec2 origin = ab(m.apply(s0));
    std::vector<Vec2> curve;
    for (float a = a0;; a = std::min(a + step, a1)) {
        const float t = (a - origin.x) / da.x;
        const Vec2 onLine = origin + da * t;
        const float x = s0.x + t;
        const Vec2 lift = up * l.rippleAt(x);
        const float back = -lift.x / da.x;
        curve.push_back({a, onLine.y + lift.y + back * da.y});
        if (a >= a1) break;
    }
    curve = mergeStraightRuns(curve);
    float cut = toward < 0 ? 1e30f : -1e30f;
    for (Vec2 c : curve) cut = toward < 0 ? std::min(cut, c.y) : std::max(cut, c.y);
    cut = toward < 0 ? std::floor(cut) : std::ceil(cut);

    auto beyondCut = [&](Vec2 p) { return toward * (p.y - cut); };
    if (auto bulk = clipConvex(vessel, beyondCut); !bulk.empty()) out.body.push_back(bulk);
    for (std::size_t k = 0; k + 1 < curve.size(); ++k) {
        const Vec2 c0 = curve[k], c1 = curve[k + 1];
        std::vector<Vec2> column = clipConvex(vessel, [&](Vec2 p) { return p.x - c0.x; });
        column = clipConvex(column, [&](Vec2 p) { return c1.x - p.x; });
        column = clipConvex(column, [&](Vec2 p) { return -beyondCut(p); });
        const float rise = (c1.y - c0.y) / (c1.x - c0.x);
        column =
            clipConvex(column, [&](Vec2 p) { return toward * (p.y - c0.y - rise * (p.x - c0.x)); });
        if (!column.empty()) out.body.push_back(std::move(column));
    }
    for (auto& piece : out.body)
        for (Vec2& p : piece) p = ab(p);
    for (Vec2& c : curve) c = ab(c);
    out.curve = std::move(curve);
    out.into = ab({0, toward});
    return out;
}

}  // namespace engine

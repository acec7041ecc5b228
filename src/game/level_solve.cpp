/*
 * Finds the level by inverting, zone by zone, how area grows with height.
 */
#include "game/level_solve.h"

#include <algorithm>
#include <cmath>

namespace brimmora {

float liquidHeight(const std::array<engine::Vec3, 4>& p, float space, float maxSpace) {
    const engine::Vec3 p0 = p[0], p1 = p[1], p2 = p[2];
    const float a = std::fabs(p1.y - p0.y);
    const float d = std::fabs(p2.y - p0.y) - a;
    if (a + d <= 0) return 0;
    // q lies on the edge from P0 to P2 at P1's height, so w is the band's width.
    const engine::Vec3 q = p0 + (p2 - p0) * (a / (a + d));
    const float w = std::fabs(p1.x - q.x);
    const float t = a * w * 0.5f;
    space = std::clamp(space, 0.0f, std::max(maxSpace, 0.0f));

    // With a = 1, d = 2, w = 2, the triangle holds t = 1 and the band 4; space 3 gives 1 + 2 * 2 /
    // 4 = 2.
    if (space < t) return a * std::sqrt(space / t);
    if (space < t + d * w) return a + d * (space - t) / (d * w);
    // Top triangle. An upright vessel has none (t = 0): full means the top edge.
    if (t <= 0) return 2 * a + d;
    return 2 * a + d - a * std::sqrt(std::max(maxSpace - space, 0.0f) / t);
}

float rimCoverage(float yW, float yR, float yL) {
    if (yW > yR && yW > yL) return 1;
    // Here yR < yW <= yL, so the divisor is positive.
    if (yW > yR) return (yW - yR) / (yL - yR);
    if (yW > yL) return (yW - yL) / (yR - yL);
    return 0;
}

}  // namespace brimmora

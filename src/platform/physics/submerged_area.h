#pragma once
// How much of a shape lies below a straight liquid surface: the area and centroid that a
// buoyancy force needs. The surface is a line through `surfacePoint`; `surfaceNormal` is its
// unit normal pointing up, out of the liquid. Everything is in world coordinates.

#include <span>

#include "platform/math.h"

namespace engine {

struct SubmergedArea {
    float area = 0;       // area below the surface
    Vec2 centroid{};      // centroid of that area (meaningless when area is 0)
    float totalArea = 0;  // area of the whole shape, above and below
};

// Part of a circle below the surface (exact circular-segment formula).
SubmergedArea circleBelowSurface(Vec2 center, float radius, Vec2 surfacePoint, Vec2 surfaceNormal);

// Part of a convex polygon (either winding) below the surface, by clipping it with the liquid
// half-plane. Fewer than three points give nothing.
SubmergedArea polygonBelowSurface(std::span<const Vec2> points, Vec2 surfacePoint,
                                  Vec2 surfaceNormal);

// Adds a part to a running total, weighting centroids by area.
void accumulate(SubmergedArea& total, const SubmergedArea& part);

}  // namespace engine

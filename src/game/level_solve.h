#pragma once
// The closed-form level of a liquid in a turned rectangle, and how much of the rim it covers.
//
// The vessel is given by its four corners ordered from the lowest up: the lowest corner P0, its
// lower neighbour P1, its higher neighbour P2 and the opposite corner P3. Seen from the side, the
// rectangle is a bottom triangle (P0 up to P1's height), a middle band of constant width (up to
// P2's height) and a top triangle of the same area as the bottom one.

#include <array>

#include "platform/math.h"

namespace brimmora {

// The height above P0 at which the part of the vessel below a level line has area `space`.
// `space` is clamped to 0..maxSpace; a vessel of zero size gives 0.
float liquidHeight(const std::array<engine::Vec3, 4>& pointSeq, float space, float maxSpace);

// The fraction (0..1) of the rim from the corner at yR to the corner at yL that lies strictly
// below a surface at yW.
float rimCoverage(float yW, float yR, float yL);

}  // namespace brimmora

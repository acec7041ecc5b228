#pragma once
// Drawing-independent geometry of a liquid: the band of its surface line and foam, and where its
// bubbles are at a given time. Bubbles are a pure function of the liquid and the time, so a
// replay draws the same picture every run.

#include <vector>

#include "platform/math.h"

namespace engine {

class LiquidRenderer;

struct LiquidBubble {
    Vec2 center;
    float radius = 0;
    float alpha = 1;
};

// Index triples of a fan over a convex polygon.
std::vector<int> fanTriangles(std::size_t vertexCount);
// The quad (4 corners, counter-clockwise) of a band of the given thickness hanging below the
// surface line; empty when the liquid has no surface.
std::vector<Vec2> surfaceBand(const LiquidRenderer& liquid, float thickness);
// What lies along the surface, drawn in this order over the body and its bubbles: the foam band
// and the round blobs of its bubbly lower edge (world units) when the liquid has foam, then the
// soft glow and the bright line. Each band hangs below the surface line (see surfaceBand),
// fading from its top colour to its bottom one. Nothing without a surface.
struct SurfaceBandLook {
    float thickness = 0;
    Color top, bottom;
};
struct FoamBlob {
    Vec2 center;
    float radius = 0;
};
struct SurfaceLook {
    std::vector<SurfaceBandLook> foam;
    std::vector<FoamBlob> blobs;
    Color blobColor;
    std::vector<SurfaceBandLook> line;
};
SurfaceLook surfaceLook(const LiquidRenderer& liquid);
// A flat-coloured convex piece of what moves over the liquid (world coordinates).
struct LiquidPiece {
    std::vector<Vec2> polygon;
    Color color;
};
// The pour stream and the drops in flight, drawn in this order over the surface: the stream as
// overlapping quads along its path, widening from its start, with a bright streak down it; each
// drop as a round polygon with a glint. Nothing when the liquid has no stream and no drops.
std::vector<LiquidPiece> liquidMotionPieces(const LiquidRenderer& liquid);
// The bubbles inside the body at game time `time` (seconds).
std::vector<LiquidBubble> liquidBubbles(const LiquidRenderer& liquid, double time);
// A bubble bursting at the surface: where, its size, and how far the burst has gone (0 to 1).
struct BubblePop {
    Vec2 center;
    float radius = 0;
    float phase = 0;
};
// The bubbles of liquidBubbles that have just risen through the surface at game time `time`.
std::vector<BubblePop> liquidBubblePops(const LiquidRenderer& liquid, double time);
// Whether a point lies inside a convex polygon of either winding.
bool insideConvex(const std::vector<Vec2>& polygon, Vec2 p);

}  // namespace engine

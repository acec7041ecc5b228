#pragma once
// A liquid drawn with the span fill straight into a picture's pixels: the body with its depth
// gradient, the bubbles, the foam and the surface line with its glow, in the same layers, colours
// and places as the renderer draws them, but with smooth shading and anti-aliased edges. A
// software renderer spends most of a frame in a full-screen liquid; this fills it row by row.

#include <functional>

#include "platform/affine.h"
#include "platform/render/span_fill.h"

namespace engine {

class LiquidRenderer;

// The picture of a bubble drawn about `pixelWidth` pixels wide; no pixels: none.
using BubblePicture = std::function<ImagePixels(float pixelWidth)>;

// Draws the liquid as it stands at game time `time` (seconds); `worldToPixels` maps world
// points to the picture's pixels (a turn, a uniform scale and the flip to y down). Bubbles show
// `bubblePicture` where it has one, else a plain disc.
void drawLiquidPixels(const PixelTarget& target, const LiquidRenderer& liquid,
                      const Affine2& worldToPixels, double time,
                      const BubblePicture& bubblePicture = {});

}  // namespace engine

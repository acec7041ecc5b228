#pragma once
// The span fill's drawing of the plain shapes of the drawing commands (draw_data.h): fills and
// discs, mapped from screen points to a picture's pixels.

#include "platform/affine.h"
#include "platform/render/span_fill.h"

namespace engine {

struct DrawFill;
struct DrawDisc;

// `screenToPixels` maps screen points to the target's pixels (a uniform scale and the flip to y
// down, maybe a shift).
void spanFill(const PixelTarget& target, const DrawFill& fill, const Affine2& screenToPixels);
void spanFill(const PixelTarget& target, const DrawDisc& disc, const Affine2& screenToPixels);

}  // namespace engine

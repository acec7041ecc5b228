#pragma once
// A liquid as drawing commands: the body with its depth gradient, the bubbles, the foam and the
// surface line with its glow, then the pour stream and the drops in flight, in that order.

#include "platform/affine.h"

namespace engine {

class DrawData;
class LiquidRenderer;

// The liquid as it stands at game time `time` (seconds); `worldToScreen` maps world points to
// screen pixels (a turn, a uniform scale and a shift). Bubbles show the "bubble" picture.
void drawLiquid(DrawData& data, const LiquidRenderer& liquid, const Affine2& worldToScreen,
                double time);

}  // namespace engine

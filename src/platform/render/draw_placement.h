#pragma once
// One drawing placed inside part of another: a picture made of a frame (a shared drink) keeps the
// frame's commands and only moves and scales them, so it is drawn by the same code at its own
// size.
//   DrawData card = drawFrame(world, keep);
//   placeDrawing(picture, card, {60, 200, 960, 1000});

#include "platform/math.h"

namespace engine {

class DrawData;

// Adds `part`'s commands to `into`, scaled alike in both directions so `part`'s screen fits
// `target` whole and centred; nothing is drawn outside `target`. A clear becomes an opaque
// fill of the placed screen.
void placeDrawing(DrawData& into, const DrawData& part, Rect target);

}  // namespace engine

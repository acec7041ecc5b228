#pragma once
// What the stand-in native support shows above everything else, as drawing commands laid out on
// the screen's overlay space (overlay_canvas.h) (a toast near the bottom, an alert card with its
// button), and the alert's hold on the pointer.

#include "platform/math.h"

namespace engine {

class DrawData;
class StandInNative;
class World;

// The world's stand-in native support, or nullptr when it has another kind or none.
StandInNative* standInNativeOf(World& world);
// The toast on screen and the alert, if any.
void drawStandInNative(DrawData& data, const StandInNative& native);
// A pointer press or release at a point of a screen of `screenSize` pixels; true when the open
// alert took it (the game must not see it). A release on its button, or beside a cancelable
// alert, dismisses it.
bool standInNativePointer(StandInNative& native, Vec2 screen, bool down,
                          Vec2 screenSize = {1080, 1920});

}  // namespace engine

#pragma once
// Draws what the stand-in native support shows (toasts near the bottom of the screen, an alert
// card with its button) above everything else, and lets the alert take the pointer.

#include "platform/math.h"

namespace engine {

struct SdlDraw;
class StandInNative;
class World;

// The world's stand-in native support, or nullptr when it has another kind or none.
StandInNative* sdlStandInNative(World& world);
// Draws the toast on screen and the alert, if any (reference-screen pixels).
void sdlDrawNative(SdlDraw& draw, const StandInNative& native);
// A pointer press or release at a point of a screen of `screenSize` pixels; true when the open
// alert took it (the game must not see it). A release on its button, or beside a cancelable
// alert, dismisses it.
bool sdlNativePointer(StandInNative& native, Vec2 screen, Vec2 screenSize, bool down);

}  // namespace engine

#pragma once
// What the stand-in host shows over the game, as drawing commands laid out on the screen's overlay
// space (overlay_canvas.h), and its buttons: a rewarded video is a short clip with a countdown and
// a close button, the privacy policy and the more-games page simple pages with a close button, a
// permission request a card with Deny and Allow buttons, an alert a message card for a moment.

#include "platform/math.h"

namespace engine {

class DrawData;
class StandInHost;

void drawStandInHost(DrawData& data, const StandInHost& host);
// A pointer press or release at a point of a screen of `screenSize` pixels; true when the host's
// overlay took it (the game must not see it). A release on a button presses it.
bool standInHostPointer(StandInHost& host, Vec2 screen, bool down, Vec2 screenSize = {1080, 1920});

}  // namespace engine

#pragma once
// What the stand-in host shows over the game, as drawing commands on the 1080 x 1920 screen, and
// its buttons: a rewarded video is a short clip with a countdown and a close button, the privacy
// policy and the more-games page simple pages with a close button, a permission request a card
// with Deny and Allow buttons, an alert a message card for a moment.

#include "platform/math.h"

namespace engine {

class DrawData;
class StandInHost;

void drawStandInHost(DrawData& data, const StandInHost& host);
// A pointer press or release at a screen point; true when the host's overlay took it (the game
// must not see it). A release on a button presses it.
bool standInHostPointer(StandInHost& host, Vec2 screen, bool down);

}  // namespace engine

#pragma once
// Where the pointer and the back key go while something shows over the game: the stand-in
// host's overlay (a video, a page, a permission card) takes them while it shows, then an open
// alert of the stand-in native support. Every backend routes its input through here first; what
// no overlay takes is the game's.

#include "platform/math.h"

namespace engine {

class World;

// Whether an overlay holds the pointer and the back key now.
bool overlayHoldsInput(World& world);
// A pointer press or release at a point of a screen of `screenSize` pixels (origin bottom left);
// true when an overlay took it (the game must not see it). A release on a button presses it.
bool overlayPointer(World& world, Vec2 screen, bool down, Vec2 screenSize);
// The back key; true when an overlay took it (closing what it shows, as its close button does).
bool overlayBack(World& world);

}  // namespace engine

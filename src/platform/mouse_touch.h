#pragma once
// The mouse as a phone's finger: the button and motion events that arrive between two frames
// become at most one touch a frame, with the phase of what happened in it. A press and release
// between the same two frames still make a whole tap: the release comes a frame later. Plain
// C++, no SDL.

#include <optional>

#include "platform/input.h"

namespace engine {

struct MouseTouch {
    bool held = false;
    bool pressed = false;         // a press since the last frame
    bool released = false;        // a release since the last frame
    bool releasePending = false;  // pressed and released since the last frame
    bool moved = false;
    Vec2 position;  // reference-screen pixels
    Vec2 lastReported;
};

void mouseTouchPress(MouseTouch& m, Vec2 screen);
void mouseTouchRelease(MouseTouch& m, Vec2 screen);
void mouseTouchMove(MouseTouch& m, Vec2 screen);
// The finger's touch for the frame (finger 0), or none while the button is up.
std::optional<Touch> mouseTouchFrame(MouseTouch& m);

}  // namespace engine

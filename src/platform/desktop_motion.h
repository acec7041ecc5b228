#pragma once
// The phone's motion on a desktop: the arrow keys (or the mouse wheel) tilt the phone smoothly,
// stopping at a limit that a held key (or a wheel turned on) passes after a moment; S or a quick
// back-and-forth of the mouse shakes it. The result is an accelerometer reading in g in the
// phone's axes (upright reads (0, -1, 0)), read by the game like a real sensor. Plain C++.

#include "platform/math.h"

namespace engine {

struct DesktopMotionSettings {
    float turnSpeed = 110;       // degrees per second while an arrow is held
    float softLimit = 60;        // where a tilt stops ...
    float holdPastLimit = 0.5f;  // ... until the key has been held there this long (seconds)
    float hardLimit = 175;
    float wheelStep = 8;              // degrees per wheel notch
    float wheelNotchesPastLimit = 3;  // notches turned on against the limit before it gives way
    float smoothing = 0.09f;          // seconds: how quickly the phone follows the target angle
    float shakeSeconds = 0.12f;       // how long a shake's spike lasts
    float shakeG = 3.0f;              // the spike's size, in g, across the screen's face
};

struct DesktopMotion {
    DesktopMotionSettings settings;
    // The phone's turn in degrees, counter-clockwise as seen by the player (left arrow: positive).
    float angle = 0;
    float target = 0;
    float heldAtLimit = 0;
    float wheelPushAtLimit = 0;  // wheel notches turned outward while at the limit
    float shakeLeft = 0;
    float shakePhase = 0;
    // Mouse shake detection: the last horizontal direction and the reversals in the window.
    int lastDirection = 0;
    int reversals = 0;
    float reversalWindow = 0;
};

// Advances the motion by dt with the arrow keys held (-1 right, +1 left, 0 none).
void desktopMotionStep(DesktopMotion& m, float dt, int arrowDirection);
// A wheel turn of the given notches (positive: left). It stops at the limit; turning on against
// it for a few notches more turns past it.
void desktopMotionWheel(DesktopMotion& m, float notches);
// Back to upright (smoothly).
void desktopMotionLevel(DesktopMotion& m);
void desktopMotionShake(DesktopMotion& m);
// Feeds mouse movement (reference pixels per second, horizontal); three fast reversals within
// half a second shake.
void desktopMotionMouse(DesktopMotion& m, float dt, float velocityX);
// The accelerometer reading for the current state.
Vec3 desktopMotionAcceleration(const DesktopMotion& m);
// The reading of a phone turned by `degrees` (no shake).
Vec3 accelerationForTilt(float degrees);

}  // namespace engine

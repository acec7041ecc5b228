#pragma once
// Following the device's tilt: the angle the drink should stand at for an accelerometer reading,
// and the critically damped step that turns it there without overshoot.

#include <limits>

#include "platform/math.h"

namespace brimmora {

// The drink's target rotation in degrees (-180..180) for a reading in the screen's axes
// (x right, y up; an upright phone reads (0, -1)). A reading leaning right gives a negative angle;
// a zero reading gives 0.
float tiltTarget(engine::Vec2 reading);

// One step of critically damped spring smoothing from `current` toward `target`, with the state
// `velocity` (units per second) carried between calls. Never passes the target.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

// The same for angles in degrees, taking the shorter way round the circle.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime);

}  // namespace brimmora

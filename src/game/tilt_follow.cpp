/*
 * Converts a tilt reading to a signed angle and eases a current value toward a target with a
 * spring step. The caller owns the velocity and must pass the same variable on each step, or the
 * motion loses its momentum.
 */
#include "game/tilt_follow.h"

#include <algorithm>
#include <cmath>

namespace brimmora {

float tiltTarget(engine::Vec2 reading) {
    const engine::Vec2 n = reading.normalized();
    // Without this return a zero reading would go through acos(0) and come out as 90 degrees.
    if (n.x == 0 && n.y == 0) return 0;
    // Unsigned angle between the screen's down direction (0, -1) and n.
    const float cosine = std::clamp(-n.y, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * engine::kRadToDeg;
    // acos gives 0 to 180 with no side, so x supplies it: (1, 0) gives 90 with sign -1, hence -90.
    const float sign = -n.x >= 0 ? 1.0f : -1.0f;
    return angle * sign;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // The lower bound keeps the division below finite when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), which stays between 0 and 1 for long steps too.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Arriving past the target would overshoot: stop on it.
    if ((originalTarget - current > 0) == (output > originalTarget)) {
        output = originalTarget;
        velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : 0;
    }
    return output;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime) {
    // The target is moved to its nearest equivalent: from 350 toward 10 the difference is 20, so
    // it becomes 370 and the result may run past 360.
    target = current + engine::deltaAngle(current, target);
    return smoothDamp(current, target, velocity, smoothTime, deltaTime);
}

}  // namespace brimmora

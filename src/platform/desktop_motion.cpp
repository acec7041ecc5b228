#include "platform/desktop_motion.h"

#include <algorithm>
#include <cmath>

namespace engine {

void desktopMotionStep(DesktopMotion& m, float dt, int dir) {
    const DesktopMotionSettings& s = m.settings;
    bool pushingAtLimit = false;
    if (dir != 0) {
        float next = m.target + static_cast<float>(dir) * s.turnSpeed * dt;
        bool outward = static_cast<float>(dir) * next > 0;
        pushingAtLimit =
            outward && std::fabs(next) > s.softLimit && std::fabs(m.target) <= s.softLimit;
        if (pushingAtLimit) {
            // Stop at the limit until the key has been held there a moment.
            m.heldAtLimit += dt;
            next = m.heldAtLimit >= s.holdPastLimit ? next : std::copysign(s.softLimit, next);
        }
        m.target = std::clamp(next, -s.hardLimit, s.hardLimit);
    }
    // Any frame not spent pushing at the limit starts the wait over.
    if (!pushingAtLimit) m.heldAtLimit = 0;
    // Exponential follow: frame-rate independent and without overshoot.
    float k = s.smoothing > 0 ? 1 - std::exp(-dt / s.smoothing) : 1;
    m.angle += (m.target - m.angle) * k;

    m.shakeLeft = std::max(0.0f, m.shakeLeft - dt);
    m.shakePhase += dt;
    m.reversalWindow = std::max(0.0f, m.reversalWindow - dt);
    if (m.reversalWindow <= 0) m.reversals = 0;
}

void desktopMotionWheel(DesktopMotion& m, float notches) {
    const DesktopMotionSettings& s = m.settings;
    const float limit = s.softLimit;
    float next = m.target + notches * s.wheelStep;
    // Turning on against the limit, like holding an arrow there, turns past it; the part of a
    // turn that only reached the limit does not count.
    const bool atLimit = std::fabs(std::fabs(m.target) - limit) < 1e-3f;
    if (atLimit && notches * m.target > 0)
        m.wheelPushAtLimit += std::fabs(notches);
    else
        m.wheelPushAtLimit = 0;
    const bool passes = m.wheelPushAtLimit >= s.wheelNotchesPastLimit;
    if (std::fabs(m.target) <= limit && !passes) next = std::clamp(next, -limit, limit);
    m.target = std::clamp(next, -s.hardLimit, s.hardLimit);
}

void desktopMotionLevel(DesktopMotion& m) {
    m.target = 0;
    m.wheelPushAtLimit = 0;
}

void desktopMotionShake(DesktopMotion& m) {
    m.shakeLeft = m.settings.shakeSeconds;
    m.shakePhase = 0;
}

void desktopMotionMouse(DesktopMotion& m, float dt, float velocityX) {
    (void)dt;
    constexpr float kFast = 2500;  // reference pixels per second
    if (std::fabs(velocityX) < kFast) return;
    int dir = velocityX > 0 ? 1 : -1;
    if (m.lastDirection != 0 && dir != m.lastDirection) {
        if (m.reversals == 0) m.reversalWindow = 0.5f;
        if (++m.reversals >= 3) {
            desktopMotionShake(m);
            m.reversals = 0;
        }
    }
    m.lastDirection = dir;
}

Vec3 accelerationForTilt(float degrees) {
    float r = degrees * kDegToRad;
    return {-std::sin(r), -std::cos(r), 0};
}

Vec3 desktopMotionAcceleration(const DesktopMotion& m) {
    Vec3 a = accelerationForTilt(m.angle);
    // The spike goes through the screen's face (z), so a shake does not jolt the tilt.
    if (m.shakeLeft > 0)
        a.z += m.settings.shakeG * (std::fmod(m.shakePhase, 0.05f) < 0.025f ? 1.0f : -1.0f);
    return a;
}

}  // namespace engine

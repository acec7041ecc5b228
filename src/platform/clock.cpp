/*
 * Advances game time once a frame and turns it into physics ticks. beginFrame caps the real frame
 * length, scales it and adds it to an accumulator; takeFixedSteps then drains that accumulator in
 * whole ticks and carries the rest over. The Time functions forward to the current world's clock.
 */
#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/world.h"

namespace engine {

void Clock::setFixedDeltaTime(float seconds) {
    // The negated comparison also refuses NaN. A tick of 0 would keep the loop in takeFixedSteps
    // from ending.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Log::warning("Clock: ignoring physics tick length " + std::to_string(seconds));
        return;
    }
    fixedDeltaTime_ = seconds;
}

void Clock::setTimeScale(float scale) {
    if (!(scale >= 0) || !std::isfinite(scale)) {
        Log::warning("Clock: ignoring time scale " + std::to_string(scale));
        return;
    }
    timeScale_ = scale;
}

void Clock::beginFrame(float realSeconds) {
    if (!(realSeconds >= 0) || !std::isfinite(realSeconds)) realSeconds = 0;
    ++frameCount_;
    unscaledDeltaTime_ = std::min(realSeconds, kMaxDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    // With 0.02 s ticks, a 0.05 s frame at scale 1 yields 2 steps and leaves 0.01 s for later
    // frames.
    fixedAccumulator_ += deltaTime_;
}

int Clock::takeFixedSteps() {
    // A small tolerance keeps a frame of exactly k ticks from losing one to rounding.
    const double tolerance = 1e-7;
    int steps = 0;
    while (fixedAccumulator_ + tolerance >= fixedDeltaTime_) {
        fixedAccumulator_ -= fixedDeltaTime_;
        ++steps;
    }
    // The tolerance can let the last tick overdraw slightly; that debt is dropped.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    return steps;
}

double Time::time() {
    return World::current().clock().time();
}
float Time::deltaTime() {
    return World::current().clock().deltaTime();
}
float Time::unscaledDeltaTime() {
    return World::current().clock().unscaledDeltaTime();
}
float Time::fixedDeltaTime() {
    return World::current().clock().fixedDeltaTime();
}
float Time::timeScale() {
    return World::current().clock().timeScale();
}
void Time::setTimeScale(float scale) {
    World::current().clock().setTimeScale(scale);
}
std::uint64_t Time::frameCount() {
    return World::current().clock().frameCount();
}

}  // namespace engine

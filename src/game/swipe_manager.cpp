/*
 * Turns the movement of one pointer into a direction shared through a static member, once per
 * update while watching is switched on. A press stores the start position, later updates measure
 * the offset from it, and an offset that is long enough and close enough to an axis sets the
 * direction. The mouse is consulted just when there are no touches.
 */
#include "game/swipe_manager.h"

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/static_reset.h"

namespace brimmora {

Swipe SwipeManager::swipeDirection = Swipe::None;

namespace {
engine::StaticReset resetSwipe([] { SwipeManager::swipeDirection = Swipe::None; });

// Limit on the unit vector's component across the swipe: below 0.5 means less than 30 degrees off
// the axis, since sin 30 is 0.5.
constexpr float kAxisTolerance = 0.5f;
}  // namespace

void SwipeManager::update() {
    if (isTouch)
        detectSwipe();
    else
        swipeDirection = Swipe::None;
}

void SwipeManager::detectSwipe() {
    engine::Vec2 movement;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch& t = engine::Input::touches().front();
        if (t.phase == engine::TouchPhase::Began) {
            firstPressPos = t.position;
            startTime = static_cast<float>(engine::Time::time());
        }
        // A touch that has just begun leaves here with its start recorded and the direction
        // untouched.
        if (t.phase != engine::TouchPhase::Moved) return;
        secondPressPos = t.position;
        movement = secondPressPos - firstPressPos;
    } else {
        if (engine::Input::mouseButtonDown(0)) {
            firstClickPos = engine::Input::mousePosition();
            startTime = static_cast<float>(engine::Time::time());
        } else {
            swipeDirection = Swipe::None;
        }
        if (!engine::Input::mouseButton(0)) return;
        secondClickPos = engine::Input::mousePosition();
        movement = secondClickPos - firstClickPos;
    }

    currentSwipe = movement;
    if (currentSwipe.length() < minSwipeLength) {
        swipeDirection = Swipe::None;
        return;
    }
    // The length is tested in pixels first because normalizing discards it. With the default
    // minimum of 5, an offset of (3, 10) is about 10.4 long and becomes about (0.29, 0.96): x is
    // within the tolerance and y is positive, so the result is Up.
    currentSwipe = currentSwipe.normalized();
    const float x = currentSwipe.x, y = currentSwipe.y;
    const bool acrossX = x > -kAxisTolerance && x < kAxisTolerance;
    const bool acrossY = y > -kAxisTolerance && y < kAxisTolerance;
    if (y > 0 && acrossX)
        swipeDirection = Swipe::Up;
    else if (y < 0 && acrossX)
        swipeDirection = Swipe::Down;
    else if (x < 0 && acrossY)
        swipeDirection = Swipe::Left;
    else if (x > 0 && acrossY)
        swipeDirection = Swipe::Right;
}

}  // namespace brimmora

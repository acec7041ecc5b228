/*
 * Keeps a frame's input and offers it to game code through static calls that read the current
 * world. Held state lasts until released, while down and up marks last until endFrame().
 */
#include "platform/input.h"

#include "platform/world.h"

namespace engine {

void InputState::setMouseButton(int button, bool pressed) {
    // A repeated report of the same state is ignored, so a held button does not count as pressed
    // again.
    if (!valid(button) || flag(held_, button) == pressed) return;
    const auto index = static_cast<std::size_t>(button);
    // A press and release within one frame set both marks and leave the button not held.
    held_[index] = pressed;
    (pressed ? down_ : up_)[index] = true;
}

void InputState::endFrame() {
    touches_.clear();
    keysDown_.clear();
    down_ = {};
    up_ = {};
}

const std::vector<Touch>& Input::touches() {
    return World::current().input().touches();
}
std::size_t Input::touchCount() {
    return World::current().input().touchCount();
}
bool Input::mouseButton(int button) {
    return World::current().input().mouseButton(button);
}
bool Input::mouseButtonDown(int button) {
    return World::current().input().mouseButtonDown(button);
}
bool Input::mouseButtonUp(int button) {
    return World::current().input().mouseButtonUp(button);
}
Vec2 Input::mousePosition() {
    return World::current().input().mousePosition();
}
bool Input::keyDown(Key key) {
    return World::current().input().keyDown(key);
}
Vec3 Input::acceleration() {
    return World::current().input().acceleration();
}

}  // namespace engine

/*
 * Events set flags on the MouseTouch, and the once-a-frame call turns them into one touch and
 * clears them.
 */
#include "platform/mouse_touch.h"

namespace engine {

void mouseTouchPress(MouseTouch& m, Vec2 screen) {
    m.position = screen;
    m.held = true;
    m.pressed = true;
}

void mouseTouchRelease(MouseTouch& m, Vec2 screen) {
    if (!m.held) return;
    m.position = screen;
    m.held = false;
    // The press has not been reported yet, so the coming frame gives Began and the one after it
    // Ended.
    if (m.pressed)
        m.releasePending = true;
    else
        m.released = true;
}

void mouseTouchMove(MouseTouch& m, Vec2 screen) {
    m.position = screen;
    if (m.held) m.moved = true;
}

std::optional<Touch> mouseTouchFrame(MouseTouch& m) {
    Touch t;
    t.fingerId = 0;
    t.position = m.position;
    t.deltaPosition = m.position - m.lastReported;
    // Began is tested first so that it precedes its own Ended; its delta is zero because the
    // pointer may have travelled while up.
    if (m.pressed) {
        t.phase = TouchPhase::Began;
        t.deltaPosition = {};
    } else if (m.released || m.releasePending) {
        t.phase = TouchPhase::Ended;
        m.releasePending = false;
    } else if (m.held) {
        t.phase = m.moved ? TouchPhase::Moved : TouchPhase::Stationary;
    } else {
        return std::nullopt;
    }
    m.lastReported = m.position;
    m.pressed = m.released = m.moved = false;
    return t;
}

}  // namespace engine

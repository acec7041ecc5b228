#pragma once
// What a pointer notification carries. Positions are screen pixels, origin bottom left.

#include "platform/math.h"

namespace engine {

struct PointerEventData {
    Vec2 position;
    // A touch's finger id; the left mouse button is pointer 0.
    int pointerId = 0;
    // Where the press began.
    Vec2 pressPosition;
    // Movement since the pointer's previous notification.
    Vec2 delta;
};

}  // namespace engine

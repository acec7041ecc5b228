#pragma once
// Fits the portrait reference screen into a window's drawable area, keeping its aspect with bars
// on the long sides, and maps between drawable pixels (origin top left, y down) and reference
// screen pixels (origin bottom left, y up).

#include "platform/math.h"

namespace engine {

struct Letterbox {
    Vec2 reference{1080, 1920};
    // The picture inside the drawable area, in drawable pixels (top-left origin).
    Rect viewport{0, 0, 1080, 1920};
    // Drawable pixels per reference pixel.
    float scale = 1;

    // The largest centred viewport of the reference aspect in a drawable of the given size.
    static Letterbox fit(int drawableWidth, int drawableHeight, Vec2 reference = {1080, 1920});

    // A drawable pixel to the reference screen; points on the bars clamp to its edge.
    Vec2 toReference(Vec2 drawable) const;
    // A reference screen point to drawable pixels.
    Vec2 toDrawable(Vec2 screen) const {
        return {viewport.x + screen.x * scale, viewport.y + (reference.y - screen.y) * scale};
    }
};

}  // namespace engine

#pragma once
// The UI in drawing order, shared by every renderer backend and by the pointer routing: each
// active-and-enabled graphic under an enabled canvas, back to front. Canvases go by sorting order
// (ties keep hierarchy order); within a canvas, hierarchy order: later siblings and children draw
// on top of earlier ones. Lay the UI out (layoutUI) before collecting.

#include <vector>

#include "platform/math.h"

namespace engine {

class Canvas;
class Graphic;
class World;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    // Where it is drawn, in canvas pixels (RectTransform::displayRect); toScreen for pixels.
    Rect rect;
    // The clip of the rect masks above it, when `clipped`.
    Rect clip;
    bool clipped = false;

    // Whether a canvas point falls on the drawn (and unclipped) part.
    bool contains(Vec2 canvasPoint) const {
        return rect.contains(canvasPoint) && (!clipped || clip.contains(canvasPoint));
    }
};

std::vector<UiDrawItem> collectUiDrawList(const World& world);

// The intersection of two rectangles (empty, with zero size, when they do not meet).
Rect intersect(const Rect& a, const Rect& b);

}  // namespace engine

#pragma once
// The root of a UI: lays its elements out on a reference screen of 1080 x 1920 pixels, scaled to
// the real screen by the scale factor. By default the canvas expands: the whole reference screen
// fits inside it at any aspect, and the canvas grows along the screen's longer side, so elements
// anchored to an edge follow that edge and centred ones stay whole. Canvases with a higher
// sorting order are on top.

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class Canvas : public Component {
  public:
    Vec2 referenceResolution{1080, 1920};
    // The scale that keeps the reference screen whole inside the screen (the smaller of the
    // width and height ratios). When false, matchWidthOrHeight blends the two.
    bool expand = true;
    // 0 matches the width, 1 the height, in between a blend in log space.
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    // Drawn behind the scene: after the cameras clear the screen and before any sprite (a live
    // camera picture behind the world). Give it the lowest sorting order as well, so the pointer
    // meets it last.
    bool behindScene = false;

    // Lays the canvas's elements out inside the device's safe area, clear of notches and home
    // bars; when false the canvas spans the whole screen.
    bool keepInSafeArea = true;

    // Screen pixels per canvas pixel.
    float scaleFactor() const;
    // The canvas's own rectangle in canvas pixels: the screen divided by the scale factor, less
    // the safe-area insets when the canvas keeps to them.
    Rect rect() const;
    // Canvas pixels to screen pixels and back.
    Vec2 toScreen(Vec2 canvas) const { return canvas * scaleFactor(); }
    Vec2 fromScreen(Vec2 screen) const { return screen / scaleFactor(); }

    // The canvas an object belongs to (the nearest one above it), or nullptr.
    static Canvas* of(const SceneObject& object);
};

}  // namespace engine

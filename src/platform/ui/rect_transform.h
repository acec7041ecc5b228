#pragma once
// Layout of a UI element inside its parent's rectangle: anchors (fractions of the parent), a pivot,
// a position of the pivot relative to the anchors, and a size relative to the anchors. Units are
// canvas pixels (the reference screen is 1080 x 1920; origin bottom left).

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    // Size minus the anchors' span: with both anchors equal it is the size itself.
    Vec2 sizeDelta{100, 100};

    // Convenience: fixed size at an anchor point.
    void place(Vec2 anchor, Vec2 position, Vec2 size) {
        anchorMin = anchorMax = anchor;
        anchoredPosition = position;
        sizeDelta = size;
    }
    // Convenience: stretch over the parent with margins (left, bottom, right, top).
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        pivot = {0.5f, 0.5f};
        anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
        sizeDelta = {-(left + right), -(bottom + top)};
    }

    // The rectangle in canvas pixels.
    Rect rect() const;
    // The parent's rectangle (the canvas's for a top element).
    Rect parentRect() const;
    Vec2 size() const {
        Rect r = rect();
        return {r.width, r.height};
    }
    void setSize(Vec2 size);

    // Where the pivot lies, in canvas pixels; setting it moves anchoredPosition.
    Vec2 pivotPosition() const;
    void setPivotPosition(Vec2 position);

    // The rectangle as drawn and hit by the pointer: rect() scaled by the object's local scale
    // about its pivot, then by each UI ancestor's scale about that ancestor's pivot (a panel
    // scaled up from nothing). Rotation does not apply to the UI.
    Rect displayRect() const;
};

}  // namespace engine

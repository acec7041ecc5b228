#pragma once
// A scroll view: dragging a pointer pressed on it (once past the event system's drag threshold)
// moves its content rectangle, on the axes allowed, kept within the content's bounds: the content
// never leaves a gap inside the viewport (content smaller than the viewport stays aligned by its
// pivot: a list pivoted at its top stays at the top). A tap that
// stays under the threshold still clicks a button inside. On release the content glides on and
// slows down (inertia), still within bounds.

#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/ui/drag_handler.h"

namespace engine {

class RectTransform;

class ScrollRect : public DragHandler {
  public:
    Handle<RectTransform> content;
    // The visible area; none: the scroll view's own rectangle.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    // The share of the glide speed left after one second.
    float decelerationRate = 0.135f;
    // Raised with normalizedPosition whenever the content moves.
    Event<Vec2> onValueChanged;

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge; per axis, 0 when the
    // content is no longer than the viewport.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);

    bool dragging() const { return dragging_; }
    // Glide speed, canvas pixels per second.
    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = {}; }

    void onBeginDrag(const PointerEventData& data) override;
    void onDrag(const PointerEventData& data) override;
    void onEndDrag(const PointerEventData& data) override;

  protected:
    void update() override;
    void onDisable() override;

  private:
    Rect viewRect() const;
    // Moves the content by a canvas-pixel offset on the allowed axes, then keeps it in bounds;
    // returns the correction the bounds made.
    Vec2 moveContent(Vec2 offset);
    // The offset that brings the content back within bounds.
    Vec2 boundsOffset() const;
    float canvasScale() const;

    bool dragging_ = false;
    int dragPointer_ = 0;
    Vec2 dragStartPointer_;  // canvas pixels
    Vec2 dragStartContent_;
    Vec2 previousContent_;
    Vec2 velocity_;
};

}  // namespace engine

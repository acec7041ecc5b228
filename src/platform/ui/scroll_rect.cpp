/*
 * Moves a content rectangle under a view by drag, by glide or from code, with each move going
 * through moveContent, which applies the offset, pulls the content back within bounds and raises
 * onValueChanged on a net change. A drag places the content relative to where pointer and content
 * were at its start, while update measures the travel per frame to build velocity_. After release,
 * update spends that velocity with decay, or just re-applies the bounds when nothing glides.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace engine {

namespace {

// The offset along one axis that closes a gap between content and view; content shorter than
// the view counts as grown to the view's length about its pivot.
float axisBoundsOffset(float contentMin, float contentSize, float viewMin, float viewSize,
                       float pivot) {
    // Content from 150 to 250 in a view from 0 to 300 with pivot 1 counts as -50 to 250; the
    // offset of 50 then puts its real top at 300, the view's top.
    if (contentSize < viewSize) {
        contentMin -= (viewSize - contentSize) * pivot;
        contentSize = viewSize;
    }
    // The slack keeps float rounding from counting as a gap, which would stop a glide and raise
    // needless change events.
    const float epsilon = 1e-3f;
    if (contentMin > viewMin + epsilon) return viewMin - contentMin;
    if (contentMin + contentSize < viewMin + viewSize - epsilon)
        return viewMin + viewSize - (contentMin + contentSize);
    return 0;
}

float axisNormalized(float contentMin, float contentSize, float viewMin, float viewSize) {
    const float hidden = contentSize - viewSize;
    // Content 1000 long starting 150 before a view of 400 gives 150 / 600 = 0.25.
    return hidden > 0 ? (viewMin - contentMin) / hidden : 0;
}

}  // namespace

float ScrollRect::canvasScale() const {
    const Canvas* canvas = Canvas::of(object());
    return canvas ? canvas->scaleFactor() : 1;
}

Rect ScrollRect::viewRect() const {
    if (viewport) return viewport->rect();
    if (auto* own = object().getComponent<RectTransform>()) return own->rect();
    return {};
}

Vec2 ScrollRect::boundsOffset() const {
    if (!content) return {};
    const Rect c = content->rect(), v = viewRect();
    return {horizontal ? axisBoundsOffset(c.x, c.width, v.x, v.width, content->pivot.x) : 0,
            vertical ? axisBoundsOffset(c.y, c.height, v.y, v.height, content->pivot.y) : 0};
}

Vec2 ScrollRect::moveContent(Vec2 offset) {
    if (!content) return {};
    const Vec2 before = content->anchoredPosition;
    content->anchoredPosition = before + Vec2{horizontal ? offset.x : 0, vertical ? offset.y : 0};
    // Must follow the assignment above, since boundsOffset measures the content where it now lies.
    const Vec2 correction = boundsOffset();
    content->anchoredPosition = content->anchoredPosition + correction;
    // Compared after the correction, so pushing against an edge raises nothing.
    if (!(content->anchoredPosition == before)) onValueChanged.raise(normalizedPosition());
    return correction;
}

Vec2 ScrollRect::normalizedPosition() const {
    if (!content) return {};
    const Rect c = content->rect(), v = viewRect();
    return {axisNormalized(c.x, c.width, v.x, v.width),
            axisNormalized(c.y, c.height, v.y, v.height)};
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Rect c = content->rect(), v = viewRect();
    Vec2 offset;
    // The inverse of axisNormalized: 0.25 with 600 hidden puts the content's start 150 before the
    // view's. An axis that fits the view keeps a zero offset.
    if (c.width > v.width) offset.x = v.x - clamp01(position.x) * (c.width - v.width) - c.x;
    if (c.height > v.height) offset.y = v.y - clamp01(position.y) * (c.height - v.height) - c.y;
    velocity_ = {};
    moveContent(offset);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
    setNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::setVerticalNormalizedPosition(float y) {
    setNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::onBeginDrag(const PointerEventData& data) {
    // A second pointer cannot take over a running drag.
    if (dragging_ || !content) return;
    dragging_ = true;
    dragPointer_ = data.pointerId;
    dragStartPointer_ = data.position / canvasScale();
    dragStartContent_ = previousContent_ = content->anchoredPosition;
    velocity_ = {};
}

void ScrollRect::onDrag(const PointerEventData& data) {
    if (!dragging_ || data.pointerId != dragPointer_ || !content) return;
    // Measured from the drag's start rather than summed from deltas, so a pointer that overshot an
    // edge must come back before the content follows again.
    const Vec2 target = dragStartContent_ + (data.position / canvasScale() - dragStartPointer_);
    moveContent(target - content->anchoredPosition);
}

void ScrollRect::onEndDrag(const PointerEventData& data) {
    // velocity_ is kept here for the glide in update.
    if (data.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::update() {
    if (!content) return;
    // The UI moves on real time, so a paused game still scrolls.
    const float dt = world().clock().unscaledDeltaTime();
    if (dragging_) {
        if (dt > 0) {
            const Vec2 frameVelocity = (content->anchoredPosition - previousContent_) / dt;
            // Smooths jitter: a frame of 0.02 s moves the speed a fifth of the way to the newest
            // sample, one of 0.1 s or more takes it whole.
            const float blend = std::fmin(1.0f, dt * 10);
            velocity_ = velocity_ + (frameVelocity - velocity_) * blend;
        }
        previousContent_ = content->anchoredPosition;
        return;
    }
    if (inertia && dt > 0 && velocity_.sqrLength() > 0) {
        // The power makes the decay independent of frame rate: at a rate of 0.25, half a second
        // leaves half the speed, however many frames it took.
        velocity_ = velocity_ * std::pow(clamp01(decelerationRate), dt);
        if (velocity_.sqrLength() < 1) velocity_ = {};
        const Vec2 correction = moveContent(velocity_ * dt);
        // Only the axis that met its bound stops; the other glides on.
        if (correction.x != 0) velocity_.x = 0;
        if (correction.y != 0) velocity_.y = 0;
    } else {
        velocity_ = {};
        // Content resized or moved by code is brought back within bounds.
        moveContent({});
    }
}

}  // namespace engine

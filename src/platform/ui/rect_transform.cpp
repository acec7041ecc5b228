/*
 * Resolves anchors, pivot and offsets into canvas rectangles by climbing the parents: rect asks
 * parentRect, which asks the parent's rect in turn until a canvas supplies one. Results are
 * recomputed per call, so a moved ancestor shows at once. The setters work back from the wanted
 * result to the stored fields.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene_object.h"
#include "platform/ui/canvas.h"

namespace engine {

Rect RectTransform::parentRect() const {
    const SceneObject* parent = object().parent();
    if (parent) {
        if (auto* rt = parent->getComponent<RectTransform>()) return rt->rect();
        if (auto* canvas = parent->getComponent<Canvas>()) return canvas->rect();
    }
    if (auto* canvas = object().getComponent<Canvas>()) return canvas->rect();
    if (auto* canvas = Canvas::of(object())) return canvas->rect();
    return {0, 0, 1080, 1920};
}

Rect RectTransform::rect() const {
    // A root canvas takes the canvas rectangle as it is; its own anchors and sizeDelta play no
    // part.
    if (object().getComponent<Canvas>() && !object().parent()) return parentRect();
    Rect p = parentRect();
    Vec2 aMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vec2 aMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    Vec2 size = (aMax - aMin) + sizeDelta;
    // Anchors 0 to 1 in a parent 200 wide with sizeDelta -20 and a centred pivot give size 180,
    // reference 100 and a left edge at 10.
    Vec2 anchorRef{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    Vec2 pivotPos = anchorRef + anchoredPosition;
    return {pivotPos.x - size.x * pivot.x, pivotPos.y - size.y * pivot.y, size.x, size.y};
}

void RectTransform::setSize(Vec2 size) {
    Rect p = parentRect();
    Vec2 span{(anchorMax.x - anchorMin.x) * p.width, (anchorMax.y - anchorMin.y) * p.height};
    sizeDelta = size - span;
}

Vec2 RectTransform::pivotPosition() const {
    Rect r = rect();
    return {r.x + r.width * pivot.x, r.y + r.height * pivot.y};
}

void RectTransform::setPivotPosition(Vec2 position) {
    anchoredPosition = anchoredPosition + (position - pivotPosition());
}

Rect RectTransform::displayRect() const {
    Rect r = rect();
    for (const SceneObject* o = &object(); o; o = o->parent()) {
        if (o->getComponent<Canvas>()) break;  // the canvas's own scale is the scale factor's
        const auto* rt = o->getComponent<RectTransform>();
        if (!rt) continue;
        Vec3 s = o->localScale();
        if (s.x == 1 && s.y == 1) continue;
        // Pivots come from the unscaled layout, which is right because scales apply from the
        // innermost object outwards. With the pivot at 100, a left edge at 60 scaled by 0.5 lands
        // at 80.
        Vec2 p = rt->pivotPosition();
        r = {p.x + (r.x - p.x) * s.x, p.y + (r.y - p.y) * s.y, r.width * s.x, r.height * s.y};
    }
    // A mirrored scale still covers the same area.
    if (r.width < 0) r = {r.x + r.width, r.y, -r.width, r.height};
    if (r.height < 0) r = {r.x, r.y + r.height, r.width, -r.height};
    return r;
}

}  // namespace engine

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
    if (object().getComponent<Canvas>() && !object().parent()) return parentRect();
    Rect p = parentRect();
    Vec2 aMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vec2 aMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    Vec2 size = (aMax - aMin) + sizeDelta;
    Vec2 anchorRef{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    Vec2 pivotPos = anchorRef + anchoredPosition;
    return {pivotPos.x - size.x * pivot.x, pivotPos.y - size.y * pivot.y, size.x, size.y};
}

void RectTransform::setSize(Vec2 size) {
    Rect p = parentRect();
    Vec2 span{(anchorMax.x - anchorMin.x) * p.width, (anchorMax.y - anchorMin.y) * p.height};
    sizeDelta = size - span;
}

}  // namespace engine

#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/world.h"

namespace engine {

float Canvas::scaleFactor() const {
    const DeviceInfo& d = world().device();
    float w = static_cast<float>(d.screenWidth) / referenceResolution.x;
    float h = static_cast<float>(d.screenHeight) / referenceResolution.y;
    if (!(w > 0) || !(h > 0)) return 1;
    float t = clamp01(matchWidthOrHeight);
    return std::exp2(std::log2(w) * (1 - t) + std::log2(h) * t);
}

Rect Canvas::rect() const {
    const DeviceInfo& d = world().device();
    float s = scaleFactor();
    return {0, 0, static_cast<float>(d.screenWidth) / s, static_cast<float>(d.screenHeight) / s};
}

Canvas* Canvas::of(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace engine

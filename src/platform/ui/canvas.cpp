/*
 * Works out the canvas's scale and rectangle from the device's current screen on each call,
 * storing nothing.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/world.h"

namespace engine {

float Canvas::scaleFactor() const {
    const DeviceInfo& d = world().device();
    float w = static_cast<float>(d.screenWidth) / referenceResolution.x;
    float h = static_cast<float>(d.screenHeight) / referenceResolution.y;
    // Negated so that NaN also falls back to 1, along with a screen side of zero.
    if (!(w > 0) || !(h > 0)) return 1;
    if (expand) return std::min(w, h);
    float t = clamp01(matchWidthOrHeight);
    // Ratios of 2 and 0.5 at t = 0.5 give 1, where a plain average would give 1.25.
    return std::exp2(std::log2(w) * (1 - t) + std::log2(h) * t);
}

Rect Canvas::rect() const {
    const DeviceInfo& d = world().device();
    float s = scaleFactor();
    Rect r{0, 0, static_cast<float>(d.screenWidth) / s, static_cast<float>(d.screenHeight) / s};
    if (!keepInSafeArea) return r;
    // Insets that would leave less than half the screen are not believed.
    const DeviceInfo::Insets& in = d.safeInsets;
    // Insets are in screen pixels, so they are divided by the scale; negative ones count as 0.
    const float l = std::max(in.left, 0.0f) / s, b = std::max(in.bottom, 0.0f) / s;
    const float rt = std::max(in.right, 0.0f) / s, t = std::max(in.top, 0.0f) / s;
    if (!(l + rt < r.width / 2) || !(b + t < r.height / 2)) return r;
    return {l, b, r.width - l - rt, r.height - b - t};
}

Canvas* Canvas::of(const SceneObject& object) {
    // The search starts at the object itself, so a canvas's own object finds that canvas.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace engine

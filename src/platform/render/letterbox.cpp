/*
 * Fits a reference screen into a drawable area with one scale for both axes, and maps drawable
 * pixels back.
 */
#include "platform/render/letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::fit(int drawableWidth, int drawableHeight, Vec2 ref) {
    Letterbox box;
    box.reference = ref;
    float w = static_cast<float>(std::max(drawableWidth, 1));
    float h = static_cast<float>(std::max(drawableHeight, 1));
    // The smaller ratio fits both sides: 1920 x 1080 for a 1080 x 1920 reference gives 0.5625, a
    // viewport 607.5 wide starting at x 656.25.
    box.scale = std::min(w / ref.x, h / ref.y);
    float vw = ref.x * box.scale, vh = ref.y * box.scale;
    box.viewport = {(w - vw) / 2, (h - vh) / 2, vw, vh};
    return box;
}

Vec2 Letterbox::toReference(Vec2 d) const {
    float x = (d.x - viewport.x) / scale;
    float y = reference.y - (d.y - viewport.y) / scale;
    return {std::clamp(x, 0.0f, reference.x), std::clamp(y, 0.0f, reference.y)};
}

}  // namespace engine

/*
 * Works out screen shape, density and first window size from display or page measurements, falling
 * back to defaults on unusable ones.
 */
#include "platform/render/window_screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 deviceScreen(const DeviceInfo& device) {
    return {static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)};
}

void describeWindowScreen(DeviceInfo& device, const Letterbox& box, float displayDpi,
                          float pixelRatio) {
    // An inch is displayDpi points, pixelRatio drawable pixels each, `scale` of which make one
    // screen pixel.
    const float dpi = displayDpi * pixelRatio / box.scale;
    // At 96 dpi, ratio 2 and scale 0.5 this gives 384; a zero scale or a NaN leaves the old
    // density.
    if (std::isfinite(dpi) && dpi > 0) device.dpi = dpi;
}

WindowSize initialWindowSize(Vec2 screen, int height, int usableWidth, int usableHeight) {
    const float aspect = screen.y > 0 && screen.x > 0 ? screen.x / screen.y : 9.0f / 16.0f;
    float h = height > 0 ? static_cast<float>(height)
                         : std::clamp(static_cast<float>(usableHeight) * 0.85f, 480.0f, 1920.0f);
    // Only a default height is narrowed to the usable width; a requested one is kept.
    if (height <= 0 && usableWidth > 0)
        h = std::min(h, static_cast<float>(usableWidth) * 0.9f / aspect);
    const int wh = std::max(1, static_cast<int>(std::lround(h)));
    return {std::max(1, static_cast<int>(std::lround(h * aspect))), wh};
}

Vec2 screenOfPage(float width, float height) {
    // The negated tests also catch NaN.
    if (!(width >= 1) || !(height >= 1)) return {1080, 1920};
    const float aspect = width / height;
    // A 1920 x 1080 page becomes 810 x 1080; a 400 x 1100 one becomes 400 x 978.
    if (aspect > kWidestAspect) width = height * kWidestAspect;
    if (aspect < kTallestAspect) height = width / kTallestAspect;
    return {std::max(1.0f, std::round(width)), std::max(1.0f, std::round(height))};
}

}  // namespace engine

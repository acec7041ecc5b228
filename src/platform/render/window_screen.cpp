#include "platform/render/window_screen.h"

#include <cmath>

namespace engine {

void describeWindowScreen(DeviceInfo& device, const Letterbox& box, float displayDpi,
                          float pixelRatio) {
    device.screenWidth = static_cast<int>(std::lround(box.reference.x));
    device.screenHeight = static_cast<int>(std::lround(box.reference.y));
    // An inch is displayDpi points, pixelRatio drawable pixels each, `scale` of which make one
    // reference pixel.
    const float dpi = displayDpi * pixelRatio / box.scale;
    if (std::isfinite(dpi) && dpi > 0) device.dpi = dpi;
}

}  // namespace engine

#pragma once
// The phone a desktop window stands for. The window shows the portrait reference screen
// letterboxed, so the game's screen is that reference screen whatever the window's shape: its
// UI, cameras and pointer positions all work in reference pixels, and only the letterbox knows
// the window's drawable pixels. The density is that of a reference pixel as the player sees it.

#include "platform/device_info.h"
#include "platform/render/letterbox.h"

namespace engine {

// Sets the device's screen to the letterbox's reference screen and its density to reference
// pixels per inch, given the display's dots per inch of window points (none or bad: the density
// is left as it is) and the drawable pixels per window point.
void describeWindowScreen(DeviceInfo& device, const Letterbox& box, float displayDpi,
                          float pixelRatio);

}  // namespace engine

#pragma once
// The phone a desktop window or a browser page stands for. The device's screen is set before
// the window opens (by default the 1080 x 1920 reference, or any portrait shape); the window
// starts in that shape and shows the screen letterboxed when resized to another, so the game's
// UI, cameras and pointer positions all work in the device's screen pixels, and only the
// letterbox knows the window's drawable pixels. The density is that of a screen pixel as the
// player sees it.

#include "platform/device_info.h"
#include "platform/math.h"
#include "platform/render/letterbox.h"

namespace engine {

// The portrait shapes the game draws at without bars, as width over height: 9:22 to 3:4.
inline constexpr float kTallestAspect = 9.0f / 22.0f, kWidestAspect = 3.0f / 4.0f;

// The device's screen in pixels.
Vec2 deviceScreen(const DeviceInfo& device);

// Sets the device's density to screen pixels per inch, given the display's dots per inch of
// window points (none or bad: the density is left as it is) and the drawable pixels per window
// point; the screen's size stays as the device has it.
void describeWindowScreen(DeviceInfo& device, const Letterbox& box, float displayDpi,
                          float pixelRatio);

// The window's first size in points for a screen: `height` points tall (0: about 85 % of the
// usable desktop), the screen's shape, made smaller where it would not fit the usable desktop.
struct WindowSize {
    int width, height;
};
WindowSize initialWindowSize(Vec2 screen, int height, int usableWidth, int usableHeight);

// The screen of a page `width` x `height` pixels: the page itself when its shape is a portrait one
// the game draws at, else the nearest such shape inside it (a landscape page shows a 3:4 picture,
// a sliver a 9:22 one). Never smaller than one pixel.
Vec2 screenOfPage(float width, float height);

}  // namespace engine

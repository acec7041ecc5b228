#pragma once
// The host of the browser page: the desktop's stand-in publisher drawn on the canvas, except that
// the camera permission is the browser's own prompt (asking for a camera stream asks the player;
// web_page.js). The answer reaches the game in the frame after the browser gives it. Without a
// camera the answer is yes and the game finds no device, as on a machine without one.

#include "platform/web/layer.h"

#include "platform/sdl/desktop_host.h"

namespace engine {

class WebHost : public DesktopHost {
  public:
    using DesktopHost::DesktopHost;

    void requestPermission(const std::string& permission) override;
    void update(float unscaledSeconds) override;

  private:
    std::string asking_;  // the permission the browser is asking for ("" when none)
};

}  // namespace engine

#pragma once
// The desktop host activity: the stand-in publisher shown in the window (what it shows and its
// buttons: platform/host/stand_in_host_overlay.h), with the channel settings from a file.

#include "platform/sdl/layer.h"

#include <filesystem>

#include "platform/host/stand_in_host.h"
#include "platform/math.h"

namespace engine {

class DesktopHost : public StandInHost {
  public:
    explicit DesktopHost(std::filesystem::path channelFile);

    // A pointer press or release at a point of a screen of `screenSize` pixels; true when the
    // host's overlay took it (the game must not see it). A release on a button presses it.
    bool pointer(Vec2 screen, bool down, Vec2 screenSize = {1080, 1920});
};

}  // namespace engine

#include "platform/sdl/desktop_host.h"

#include "platform/host/stand_in_host_overlay.h"

namespace engine {

DesktopHost::DesktopHost(std::filesystem::path channelFile)
    : StandInHost(StandInHostSettings{.channelFile = std::move(channelFile)}) {}

bool DesktopHost::pointer(Vec2 screen, bool down, Vec2 screenSize) {
    return standInHostPointer(*this, screen, down, screenSize);
}

}  // namespace engine

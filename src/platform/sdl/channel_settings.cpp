#include "platform/sdl/channel_settings.h"

#include <cstdlib>

namespace engine {

std::filesystem::path channelSettingsPath() {
    // A relative setting is ignored, as the XDG base directory rules say.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME");
        xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "brimmora" / "channel.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "brimmora" / "channel.json";
    return {};
}

}  // namespace engine

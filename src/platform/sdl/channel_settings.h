#pragma once
// Where a desktop build keeps its channel information: $XDG_CONFIG_HOME/brimmora/channel.json,
// else ~/.config/brimmora/channel.json. The file's format is read by
// platform/host/channel_settings_text.h.

#include "platform/sdl/layer.h"

#include <filesystem>

namespace engine {

// Where the file is looked for (empty when neither XDG_CONFIG_HOME nor HOME is set).
std::filesystem::path channelSettingsPath();

}  // namespace engine

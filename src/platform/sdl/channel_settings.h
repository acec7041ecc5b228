#pragma once
// The channel information of a desktop build: a JSON file in the user's configuration folder
// ($XDG_CONFIG_HOME/brimmora/channel.json, else ~/.config/brimmora/channel.json). Only the known
// keys with the right JSON types are taken; anything else is logged and replaced by the default.
// Plain C++, no SDL.

#include <filesystem>
#include <string>

namespace engine {

// Where the file is looked for (empty when neither XDG_CONFIG_HOME nor HOME is set).
std::filesystem::path channelSettingsPath();
// The channel information as the JSON object the host sends: every key present. An absent file
// gives the defaults; a malformed one a log line and the defaults.
std::string channelSettingsJson(const std::filesystem::path& file);
// The same from the text of a file.
std::string channelSettingsFromText(const std::string& text);
// The defaults: no channel, no mail, every publisher button off, no platform.
std::string defaultChannelSettingsJson();

}  // namespace engine

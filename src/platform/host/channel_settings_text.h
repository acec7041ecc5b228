#pragma once
// The channel information of a build without a publisher, read from a JSON settings file. Only
// the known keys with the right JSON types are taken; anything else is logged and replaced by the
// default, so the game always receives a well-formed object.

#include <filesystem>
#include <string>

namespace engine {

// The channel information as the JSON object a host sends, every key present. An absent file
// gives the defaults; an unreadable or malformed one a log line and the defaults.
std::string channelSettingsJson(const std::filesystem::path& file);
// The same from the text of a file.
std::string channelSettingsFromText(const std::string& text);
// The defaults: no channel, no mail, every publisher button off, no platform.
std::string defaultChannelSettingsJson();

}  // namespace engine

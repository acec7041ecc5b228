#include "platform/sdl/channel_settings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"

namespace engine {

namespace {

using nlohmann::json;

json defaults() {
    return {{"channelName", "Null"}, {"mail", ""},          {"moreGames", false},
            {"ysclBtn", false},      {"showMail", false},   {"showAdIcon", false},
            {"showLogout", false},   {"platform", "Null"}};
}

constexpr std::size_t kMaxText = 256;

}  // namespace

std::filesystem::path channelSettingsPath() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "brimmora" / "channel.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "brimmora" / "channel.json";
    return {};
}

std::string defaultChannelSettingsJson() { return defaults().dump(); }

std::string channelSettingsFromText(const std::string& text) {
    json in = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (in.is_discarded() || !in.is_object()) {
        Log::warning("channel settings: not a JSON object; using the defaults");
        return defaultChannelSettingsJson();
    }
    json out = defaults();
    for (auto& [key, value] : in.items()) {
        if (!out.contains(key)) {
            Log::warning("channel settings: unknown key \"" + key + "\" ignored");
            continue;
        }
        bool wantText = out[key].is_string();
        if (wantText ? !value.is_string() : !value.is_boolean()) {
            Log::warning("channel settings: \"" + key + "\" must be " +
                         (wantText ? "a string" : "true or false") + "; using the default");
            continue;
        }
        if (wantText && value.get<std::string>().size() > kMaxText) {
            Log::warning("channel settings: \"" + key + "\" is too long; using the default");
            continue;
        }
        out[key] = value;
    }
    return out.dump();
}

std::string channelSettingsJson(const std::filesystem::path& file) {
    if (file.empty()) return defaultChannelSettingsJson();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return defaultChannelSettingsJson();
    if (std::filesystem::file_size(file, ec) > 64 * 1024) {
        Log::warning("channel settings: " + file.string() + " is too large; using the defaults");
        return defaultChannelSettingsJson();
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return channelSettingsFromText(text.str());
}

}  // namespace engine

/*
 * Builds the channel settings object by laying a file's values over a full set of defaults. The
 * file is checked for kind and size, read whole and parsed; then each entry is taken over on its
 * own if its key is known and its value fits. One bad entry therefore costs only that entry, while
 * text that is not a JSON object gives the defaults throughout.
 */
#include "platform/host/channel_settings_text.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/asset_reader.h"
#include "platform/log.h"

namespace engine {
namespace {

using nlohmann::json;

// Also serves as the schema: its keys are the accepted ones, and the type of each default is the
// type a file must give.
json defaults() {
    return {{"channelName", "Null"}, {"mail", ""},        {"moreGames", false},
            {"ysclBtn", false},      {"showMail", false}, {"showAdIcon", false},
            {"showLogout", false},   {"platform", "Null"}};
}

// A settings file is a few lines; anything bigger is not one.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
constexpr std::size_t kMaxText = 256;

}  // namespace

std::string defaultChannelSettingsJson() {
    return defaults().dump();
}

std::string channelSettingsFromText(const std::string& text) {
    // Depth is bounded by the file size limit, so the tree stays small.
    json in = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (in.is_discarded() || !in.is_object()) {
        Log::warning("channel settings: not a JSON object; using the defaults");
        return defaultChannelSettingsJson();
    }
    json out = defaults();
    for (auto& [key, value] : in.items()) {
        if (!out.contains(key)) {
            Log::warning("channel settings: unknown key \"" + key.substr(0, kMaxText) +
                         "\" ignored");
            continue;
        }
        bool wantText = out[key].is_string();
        // For example, "moreGames": 1 is refused because the default is a boolean and a number is
        // not converted; the default false stays in the output.
        if (wantText ? !value.is_string() : !value.is_boolean()) {
            Log::warning("channel settings: \"" + key + "\" must be " +
                         (wantText ? "a string" : "true or false") + "; using the default");
            continue;
        }
        // Must follow the type test, since get_ref throws when the value is not a string.
        if (wantText && value.get_ref<const std::string&>().size() > kMaxText) {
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
    // The error_code form does not throw. A missing path or a directory gives the defaults without
    // a log line.
    if (!std::filesystem::is_regular_file(file, ec)) return defaultChannelSettingsJson();
    auto size = std::filesystem::file_size(file, ec);
    // The size is tested before reading, so an oversized file is not loaded into memory.
    if (ec || size > kMaxFileBytes) {
        Log::warning("channel settings: " + file.string() +
                     " is too large or unreadable; using the defaults");
        return defaultChannelSettingsJson();
    }
    const std::optional<std::string> text = readWholeFile(file);
    if (!text) {
        Log::warning("channel settings: cannot open " + file.string() + "; using the defaults");
        return defaultChannelSettingsJson();
    }
    return channelSettingsFromText(*text);
}

}  // namespace engine

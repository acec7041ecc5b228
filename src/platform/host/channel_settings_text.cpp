#include "platform/host/channel_settings_text.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "platform/asset_reader.h"
#include "platform/log.h"
#include "platform/static_reset.h"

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

// The host reads the settings on every request; a problem with them is told once a run.
std::set<std::string>& warned() {
    static std::set<std::string> lines;
    return lines;
}
const StaticReset resetWarned([] { warned().clear(); });

void warnOnce(const std::string& line) {
    if (warned().insert(line).second) Log::warning(line);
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
    // The parser takes a NUL byte for the end of the text, so what follows one would go unseen.
    json in = text.find('\0') == std::string::npos
                  ? json::parse(text, nullptr, /*allow_exceptions=*/false)
                  : json(json::value_t::discarded);
    if (in.is_discarded() || !in.is_object()) {
        warnOnce("channel settings: not a JSON object; using the defaults");
        return defaultChannelSettingsJson();
    }
    json out = defaults();
    for (auto& [key, value] : in.items()) {
        if (!out.contains(key)) {
            warnOnce("channel settings: unknown key \"" + key.substr(0, kMaxText) + "\" ignored");
            continue;
        }
        bool wantText = out[key].is_string();
        if (wantText ? !value.is_string() : !value.is_boolean()) {
            warnOnce("channel settings: \"" + key + "\" must be " +
                     (wantText ? "a string" : "true or false") + "; using the default");
            continue;
        }
        if (wantText && value.get_ref<const std::string&>().size() > kMaxText) {
            warnOnce("channel settings: \"" + key + "\" is too long; using the default");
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
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) {
        warnOnce("channel settings: " + file.string() +
                 " is too large or unreadable; using the defaults");
        return defaultChannelSettingsJson();
    }
    const std::optional<std::string> text = readWholeFile(file);
    if (!text) {
        warnOnce("channel settings: cannot open " + file.string() + "; using the defaults");
        return defaultChannelSettingsJson();
    }
    return channelSettingsFromText(*text);
}

}  // namespace engine

/*
 * Converts channels and platforms to and from text, using one table of names and values for each
 * enumeration. Both directions search the same table, so a printed name reads back as the same
 * value. Values without a name are printed as decimal numbers, which the parser accepts as well.
 */
#include "bridge/channel_obj.h"

#include <array>
#include <charconv>
#include <utility>

namespace brimmora {
namespace {

// The count is written by hand and must grow with the rows. A count larger than the rows would
// leave entries with an empty name, and an empty text would then match one of them.
constexpr std::array<std::pair<std::string_view, Channel>, 18> kChannels = {{
    {"Null", Channel::Null},
    {"vivo", Channel::vivo},
    {"huawei", Channel::huawei},
    {"huawei_o", Channel::huawei_o},
    {"huawei_blank", Channel::huawei_blank},
    {"test", Channel::test},
    {"xiaomi", Channel::xiaomi},
    {"oppo", Channel::oppo},
    {"vivo_rpk", Channel::vivo_rpk},
    {"vivo_o_rpk", Channel::vivo_o_rpk},
    {"oppo_rpk", Channel::oppo_rpk},
    {"oppo_o_rpk", Channel::oppo_o_rpk},
    {"xiaomi_rpk", Channel::xiaomi_rpk},
    {"xiaomi_o_rpk", Channel::xiaomi_o_rpk},
    {"huawei_rpk", Channel::huawei_rpk},
    {"huawei_o_rpk", Channel::huawei_o_rpk},
    {"wx", Channel::wx},
    {"other", Channel::other},
}};

// Null is 6 here but 0 in Channel, so the text "0" gives Android for a platform and Null for a
// channel.
constexpr std::array<std::pair<std::string_view, Platform>, 7> kPlatforms = {{
    {"Android", Platform::Android},
    {"Ios", Platform::Ios},
    {"WebGL", Platform::WebGL},
    {"Rpk", Platform::Rpk},
    {"Ohter", Platform::Ohter},
    {"Pc", Platform::Pc},
    {"Null", Platform::Null},
}};

std::optional<int> parseDecimal(std::string_view text) {
    // One sign at most: from_chars takes a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-7" would pass as -7 once the plus is removed.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not a digit, so the end must be checked too:
    // "7a" fails on the end, 3000000000 on the error code.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class Enum, std::size_t N>
std::optional<Enum> parseEnum(const std::array<std::pair<std::string_view, Enum>, N>& names,
                              std::string_view text) {
    for (const auto& [name, value] : names)
        if (name == text) return value;
    // The number is not compared with the table: "99" gives a Channel holding 99, which toString
    // prints as "99" again. The cast is well defined because both enumerations have int as their
    // fixed underlying type.
    if (auto number = parseDecimal(text)) return static_cast<Enum>(*number);
    return std::nullopt;
}

template <class Enum, std::size_t N>
std::string nameOf(const std::array<std::pair<std::string_view, Enum>, N>& names, Enum value) {
    for (const auto& [name, v] : names)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<int>(value));
}

const char* boolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string toString(Channel channel) {
    return nameOf(kChannels, channel);
}
std::string toString(Platform platform) {
    return nameOf(kPlatforms, platform);
}

std::string toString(const ChannelObj& c) {
    return "ChannelObj { initChannel: " + toString(c.initChannel) + ", mail: \"" + c.mail +
           "\", moreGames: " + boolText(c.moreGames) + ", ysclBtn: " + boolText(c.ysclBtn) +
           ", showMail: " + boolText(c.showMail) + ", showAdIcon: " + boolText(c.showAdIcon) +
           ", showLogout: " + boolText(c.showLogout) + ", platform: " + toString(c.platform) + " }";
}

std::optional<Channel> parseChannel(std::string_view text) {
    return parseEnum(kChannels, text);
}
std::optional<Platform> parsePlatform(std::string_view text) {
    return parseEnum(kPlatforms, text);
}

}  // namespace brimmora

#pragma once
// The channel information the host sends: which distribution channel the build is for, which
// publisher elements to show and the support e-mail address.

#include <optional>
#include <string>
#include <string_view>

namespace brimmora {

enum class Channel : int {
    Null = 0,
    vivo = 1,
    huawei = 2,
    huawei_o = 3,
    huawei_blank = 4,
    test = 5,
    xiaomi = 6,
    oppo = 7,
    vivo_rpk = 8,
    vivo_o_rpk = 9,
    oppo_rpk = 10,
    oppo_o_rpk = 11,
    xiaomi_rpk = 12,
    xiaomi_o_rpk = 13,
    huawei_rpk = 14,
    huawei_o_rpk = 15,
    wx = 16,
    other = 17,
};

enum class Platform : int { Android = 0, Ios = 1, WebGL = 2, Rpk = 3, Ohter = 4, Pc = 5, Null = 6 };

struct ChannelObj {
    ChannelObj() = default;
    // Sets every property from the argument of the same name.
    ChannelObj(Channel initChannel_, Platform platform_, std::string mail_, bool moreGames_,
               bool ysclBtn_, bool showMail_, bool showAdIcon_, bool showLogout_)
        : initChannel(initChannel_),
          mail(std::move(mail_)),
          moreGames(moreGames_),
          ysclBtn(ysclBtn_),
          showMail(showMail_),
          showAdIcon(showAdIcon_),
          showLogout(showLogout_),
          platform(platform_) {}

    Channel initChannel = Channel::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;
    bool showAdIcon = false;
    bool showLogout = false;
    Platform platform = Platform::Null;

    bool operator==(const ChannelObj&) const = default;
};

// The name of a value ("oppo"); a value outside the enumeration gives its decimal number.
std::string toString(Channel channel);
std::string toString(Platform platform);
// One line for the log: every property by name.
std::string toString(const ChannelObj& channel);

// A text that is a name of the enumeration (exact letter case) or a decimal number (optionally
// signed, within int), or none.
std::optional<Channel> parseChannel(std::string_view text);
std::optional<Platform> parsePlatform(std::string_view text);

}  // namespace brimmora

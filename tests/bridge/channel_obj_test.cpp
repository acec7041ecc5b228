/*
 * Pins the text and number forms of the channel and platform enumerations, and the argument order
 * of ChannelObj. The tables are checked in both directions, since parsing reads what a host sends
 * and toString writes the names back.
 */
#include <gtest/gtest.h>

#include "bridge/channel_obj.h"

namespace {

using brimmora::Channel;
using brimmora::Platform;

TEST(ChannelObj, EveryChannelNameAndValue) {
    // The numbers matter as much as the names, because number text is parsed as a value: "7" means
    // oppo.
    const std::pair<const char*, int> names[] = {
        {"Null", 0},         {"vivo", 1},          {"huawei", 2},      {"huawei_o", 3},
        {"huawei_blank", 4}, {"test", 5},          {"xiaomi", 6},      {"oppo", 7},
        {"vivo_rpk", 8},     {"vivo_o_rpk", 9},    {"oppo_rpk", 10},   {"oppo_o_rpk", 11},
        {"xiaomi_rpk", 12},  {"xiaomi_o_rpk", 13}, {"huawei_rpk", 14}, {"huawei_o_rpk", 15},
        {"wx", 16},          {"other", 17},
    };
    for (const auto& [name, value] : names) {
        EXPECT_EQ(brimmora::parseChannel(name), static_cast<Channel>(value)) << name;
        EXPECT_EQ(brimmora::toString(static_cast<Channel>(value)), name);
    }
}

TEST(ChannelObj, EveryPlatformNameAndValue) {
    const std::pair<const char*, int> names[] = {
        {"Android", 0}, {"Ios", 1}, {"WebGL", 2}, {"Rpk", 3}, {"Ohter", 4}, {"Pc", 5}, {"Null", 6}};
    for (const auto& [name, value] : names) {
        EXPECT_EQ(brimmora::parsePlatform(name), static_cast<Platform>(value)) << name;
        EXPECT_EQ(brimmora::toString(static_cast<Platform>(value)), name);
    }
}

TEST(ChannelObj, NumbersAreValuesAndEverythingElseIsNoName) {
    // One leading sign is accepted, and a value needs no name: -3 parses, and 42 is written as
    // "42".
    EXPECT_EQ(brimmora::parseChannel("+7"), Channel::oppo);
    EXPECT_EQ(brimmora::parseChannel("-3"), static_cast<Channel>(-3));
    EXPECT_EQ(brimmora::toString(static_cast<Channel>(42)), "42");
    // Case and spaces count, and the whole text must be one number. 2147483648 is one more than a
    // 32-bit int can hold.
    for (const char* bad : {"", "OPPO", "Oppo", "oppo ", "7a", "++7", "+-7", "-+7", "+", "-", "0x7",
                            "1e1", "2147483648", "Other"})
        EXPECT_FALSE(brimmora::parseChannel(bad)) << bad;
    EXPECT_FALSE(brimmora::parsePlatform("android"));
}

TEST(ChannelObj, TheConstructorSetsEveryPropertyFromItsOwnArgument) {
    // The flags alternate, so swapping two neighbouring arguments would fail a check.
    brimmora::ChannelObj o(Channel::oppo, Platform::Ios, "m", true, false, true, false, true);
    EXPECT_EQ(o.initChannel, Channel::oppo);
    EXPECT_EQ(o.platform, Platform::Ios);
    EXPECT_EQ(o.mail, "m");
    EXPECT_TRUE(o.moreGames);
    EXPECT_FALSE(o.ysclBtn);
    EXPECT_TRUE(o.showMail);
    EXPECT_FALSE(o.showAdIcon);
    EXPECT_TRUE(o.showLogout);
}

}  // namespace

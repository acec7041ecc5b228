// Reading replay scripts: each event form, and every way a line can be wrong.
#include "platform/headless/replay_script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using engine::ReplayEvent;
using Kind = engine::ReplayEvent::Kind;

TEST(ReplayScript, ReadsEveryEventForm) {
    std::string error;
    auto accel = engine::parseReplayLine(R"({"t":0.5,"accel":[0.25,-1,0.5]})", 1, error);
    ASSERT_TRUE(accel) << error;
    EXPECT_EQ(accel->kind, Kind::Accel);
    EXPECT_DOUBLE_EQ(accel->t, 0.5);
    EXPECT_FLOAT_EQ(accel->accel.x, 0.25f);
    EXPECT_FLOAT_EQ(accel->accel.y, -1.0f);
    EXPECT_FLOAT_EQ(accel->accel.z, 0.5f);

    auto key = engine::parseReplayLine(R"({"t":1,"key":"Escape"})", 2, error);
    ASSERT_TRUE(key) << error;
    EXPECT_EQ(key->kind, Kind::Key);
    EXPECT_EQ(key->key, engine::Key::Escape);
    EXPECT_EQ(key->line, 2);

    auto refill = engine::parseReplayLine(R"({"t":1,"key":"F"})", 1, error);
    ASSERT_TRUE(refill) << error;
    EXPECT_EQ(refill->key, engine::Key::F);

    auto tap = engine::parseReplayLine(R"({"t":1,"tap":"BackButton"})", 1, error);
    ASSERT_TRUE(tap) << error;
    EXPECT_EQ(tap->kind, Kind::Tap);
    EXPECT_EQ(tap->name, "BackButton");
    EXPECT_EQ(tap->index, 0);
    auto second = engine::parseReplayLine(R"x({"t":2,"tap":"Ingredient_ice(Clone)","index":1})x",
                                          1, error);
    ASSERT_TRUE(second) << error;
    EXPECT_EQ(second->name, "Ingredient_ice(Clone)");
    EXPECT_EQ(second->index, 1);

    auto touch = engine::parseReplayLine(R"({"t":1,"touch":"moved","x":540,"y":960})", 1, error);
    ASSERT_TRUE(touch) << error;
    EXPECT_EQ(touch->kind, Kind::Touch);
    EXPECT_EQ(touch->phase, engine::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(touch->position.x, 540);
    EXPECT_FLOAT_EQ(touch->position.y, 960);

    auto host = engine::parseReplayLine(R"({"t":1,"host":"callMsg","arg":"ok"})", 1, error);
    ASSERT_TRUE(host) << error;
    EXPECT_EQ(host->kind, Kind::Host);
    EXPECT_EQ(host->name, "callMsg");
    EXPECT_EQ(host->arg, "ok");

    auto permission = engine::parseReplayLine(R"({"t":1,"permission":"deny"})", 1, error);
    ASSERT_TRUE(permission) << error;
    EXPECT_EQ(permission->kind, Kind::Permission);
    EXPECT_FALSE(permission->grant);
}

struct BadLine {
    const char* name;
    const char* line;
    const char* why;  // a part of the message
};

class ReplayBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(ReplayBadLine, IsRefusedWithItsLineNumber) {
    std::string error;
    EXPECT_FALSE(engine::parseReplayLine(GetParam().line, 7, error));
    EXPECT_EQ(error.rfind("line 7: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayBadLine,
    testing::Values(
        BadLine{"NotJson", R"({"t":1,"key":"F")", "not valid JSON"},
        BadLine{"NotAnObject", R"([1,2])", "not a JSON object"},
        BadLine{"NoTime", R"({"key":"F"})", "missing \"t\""},
        BadLine{"TimeAsText", R"({"t":"1","key":"F"})", "\"t\" must be a number"},
        BadLine{"NegativeTime", R"({"t":-1,"key":"F"})", "\"t\" must lie"},
        BadLine{"NoEvent", R"({"t":1})", "no event"},
        BadLine{"UnknownKey", R"({"t":1,"key":"Q"})", "unknown key"},
        BadLine{"ShakeKey", R"({"t":1,"key":"S"})", "a shake is an \"accel\" line"},
        BadLine{"ExtraMember", R"({"t":1,"key":"F","x":3})", "unexpected key \"x\""},
        BadLine{"AccelTooShort", R"({"t":1,"accel":[0,1]})", "[x, y, z]"},
        BadLine{"AccelNotNumbers", R"({"t":1,"accel":[0,"1",0]})", "must be a number"},
        BadLine{"AccelHuge", R"({"t":1,"accel":[0,1e9,0]})", "within"},
        BadLine{"EmptyTap", R"({"t":1,"tap":""})", "needs an object name"},
        BadLine{"TapIndexNegative", R"({"t":1,"tap":"A","index":-1})", "\"index\" must be"},
        BadLine{"TapIndexFraction", R"({"t":1,"tap":"A","index":1.5})", "\"index\" must be"},
        BadLine{"TapIndexText", R"({"t":1,"tap":"A","index":"1"})", "\"index\" must be"},
        BadLine{"IndexWithoutTap", R"({"t":1,"key":"F","index":1})", "unexpected key \"index\""},
        BadLine{"TouchPhase", R"({"t":1,"touch":"pressed","x":1,"y":1})", "unknown touch phase"},
        BadLine{"TouchWithoutY", R"({"t":1,"touch":"began","x":1})", "\"x\" and \"y\""},
        BadLine{"TouchOffScreen", R"({"t":1,"touch":"began","x":1081,"y":5})", "1080 x 1920"},
        BadLine{"UnknownHostCall", R"({"t":1,"host":"callQuit"})", "unknown host callback"},
        BadLine{"HostArgNumber", R"({"t":1,"host":"callMsg","arg":3})", "must be a string"},
        BadLine{"Permission", R"({"t":1,"permission":"maybe"})", "\"grant\" or \"deny\""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ReplayScript, KeepsTimeOrderAndFileOrderAndSkipsBlankLines) {
    std::istringstream in(
        "{\"t\":2,\"key\":\"F\"}\r\n"
        "\n"
        "   \n"
        "{\"t\":1,\"tap\":\"A\"}\n"
        "{\"t\":1,\"tap\":\"B\"}\n");
    std::string error;
    auto script = engine::parseReplay(in, error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->events.size(), 3u);
    EXPECT_EQ(script->events[0].name, "A");
    EXPECT_EQ(script->events[0].line, 4);
    EXPECT_EQ(script->events[1].name, "B");
    EXPECT_EQ(script->events[2].kind, Kind::Key);
    EXPECT_EQ(script->events[2].line, 1);
}

TEST(ReplayScript, OneBadLineRefusesTheWholeScriptNamingIt) {
    std::istringstream in(
        "{\"t\":0,\"key\":\"F\"}\n"
        "\n"
        "{\"t\":1,\"touch\":\"began\"}\n"
        "{\"t\":2,\"key\":\"F\"}\n");
    std::string error;
    EXPECT_FALSE(engine::parseReplay(in, error));
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
}

}  // namespace

// Reading replay scripts: each event form, and every way a line can be wrong.
#include "platform/replay/replay_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <istream>
#include <sstream>

namespace {

using engine::ReplayEvent;
using Kind = engine::ReplayEvent::Kind;

// The member beside "t" picks the event's kind, so each block feeds one form and then checks just
// the fields that form fills. ASSERT_TRUE ends the test on a refused line, before the result is
// dereferenced. The set-up forms (seed, stored, device, frames) are read in the next test.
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
    // The second argument is the caller's line number: it is carried into the event, not worked
    // out from the text.
    EXPECT_EQ(key->line, 2);

    auto refill = engine::parseReplayLine(R"({"t":1,"key":"F"})", 1, error);
    ASSERT_TRUE(refill) << error;
    EXPECT_EQ(refill->key, engine::Key::F);

    auto tap = engine::parseReplayLine(R"({"t":1,"tap":"BackButton"})", 1, error);
    ASSERT_TRUE(tap) << error;
    EXPECT_EQ(tap->kind, Kind::Tap);
    EXPECT_EQ(tap->name, "BackButton");
    // A tap without "index" means the first object of that name, so the default must be 0.
    EXPECT_EQ(tap->index, 0);
    // The raw string needs its x delimiter because the name ends in `)"`, which would close a
    // plain R"( literal early.
    auto second =
        engine::parseReplayLine(R"x({"t":2,"tap":"Ingredient_ice(Clone)","index":1})x", 1, error);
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

TEST(ReplayScript, ReadsTheLinesARecordedSessionBeginsWithAndFrameNumbers) {
    // Six lines, the device one spread over two literals. Their times never decrease (0, 0, 0,
    // 0.01, 0.03, 0.03), so sorting by time leaves events in file order and the indexes 1 and 2
    // below match the second and third lines.
    std::istringstream in(
        "{\"t\":0,\"seed\":99,\"scene\":\"Game\",\"drink\":3}\n"
        "{\"t\":0,\"stored\":{\"Scores\":\"12\",\"count\":-4}}\n"
        "{\"t\":0,\"device\":{\"language\":\"Russian\",\"width\":720,\"height\":1280,"
        "\"dpi\":320}}\n"
        "{\"t\":0.01,\"frames\":[0.01,0.02]}\n"
        "{\"t\":0.03,\"frames\":[0.0125]}\n"
        "{\"t\":0.03,\"frame\":3,\"touch\":\"stationary\",\"x\":5,\"y\":6,\"finger\":2}\n");
    std::string error;
    auto script = engine::parseReplay(in, error);
    ASSERT_TRUE(script) << error;
    const ReplayEvent* start = script->start();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->seed, 99u);
    EXPECT_EQ(start->scene, "Game");
    EXPECT_EQ(start->drink, 3);

    const ReplayEvent& stored = script->events[1];
    ASSERT_EQ(stored.kind, Kind::Stored);
    ASSERT_EQ(stored.stored.size(), 2u);
    EXPECT_EQ(stored.stored[0].key, "Scores");
    // The JSON type decides, not the look of the value: "12" in quotes stays text, while the bare
    // -4 becomes an integer.
    EXPECT_FALSE(stored.stored[0].isInteger);
    EXPECT_EQ(stored.stored[0].text, "12");
    EXPECT_TRUE(stored.stored[1].isInteger);
    EXPECT_EQ(stored.stored[1].integer, -4);

    const ReplayEvent& device = script->events[2];
    ASSERT_EQ(device.kind, Kind::Device);
    EXPECT_EQ(device.language, "Russian");
    EXPECT_EQ(device.width, 720);
    EXPECT_EQ(device.height, 1280);
    EXPECT_FLOAT_EQ(device.dpi, 320);

    // The lists of both "frames" lines are joined in order: two lengths from the first, one from
    // the second. Vector equality is exact, so every length must come back as the same float as
    // the literal here.
    EXPECT_EQ(script->frameSeconds(), (std::vector<float>{0.01f, 0.02f, 0.0125f}));
    // The touch shares t 0.03 with the second "frames" line and is last only because equal times
    // keep file order.
    const ReplayEvent& touch = script->events.back();
    EXPECT_EQ(touch.kind, Kind::Touch);
    EXPECT_EQ(touch.phase, engine::TouchPhase::Stationary);
    EXPECT_EQ(touch.finger, 2);
    EXPECT_EQ(touch.frame, 3u);
}

TEST(ReplayScript, WrittenEventsReadBackAsTheSame) {
    // The comparison is on text, so these lines must stand exactly as the writer puts them:
    // members in alphabetical order, times and touch coordinates with a decimal point (1.0, not
    // 1), counts such as "frame" and "index" without one. The key line for F has no "frame", which
    // also checks that an absent frame number is not written out. The accel and touch values have
    // exact binary forms, so holding them as floats does not alter their digits.
    const char* const lines[] = {
        R"({"accel":[0.25,-1.0,3.5],"frame":12,"t":0.2})",
        R"({"frame":3,"key":"Escape","t":0.05})",
        R"({"key":"F","t":1.0})",
        R"x({"index":2,"t":1.5,"tap":"Ingredient_lemon(Clone)"})x",
        R"({"finger":3,"t":2.0,"touch":"canceled","x":1080.0,"y":0.5})",
        R"({"arg":"{\"channelName\":\"7\"}","host":"callChannel","t":3.0})",
        R"({"permission":"grant","t":4.0})",
    };
    for (const char* line : lines) {
        std::string error;
        auto event = engine::parseReplayLine(line, 1, error);
        ASSERT_TRUE(event) << line << ": " << error;
        EXPECT_EQ(engine::formatReplayLine(*event), line);
    }
}

struct BadLine {
    // Becomes the suffix of the test's name, so it must be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    const char* line;
    const char* why;  // a part of the message
};

class ReplayBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(ReplayBadLine, IsRefusedWithItsLineNumber) {
    std::string error;
    EXPECT_FALSE(engine::parseReplayLine(GetParam().line, 7, error));
    // With a start position of 0, rfind can match only at the very beginning, so this is a "starts
    // with" check. The 7 is the number passed in above.
    EXPECT_EQ(error.rfind("line 7: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
}

// The JSON parser stops at a NUL byte: what follows one must not go unseen.
TEST(ReplayNulByte, MakesTheLineInvalidLikeAnyMalformedOne) {
    // The lengths are given because a string built from a bare literal would end at its first NUL.
    // In the first case the 17 bytes before the NUL are a complete, valid key event, so a parser
    // that stopped there would accept the line: 17 + 1 + 7 for "garbage" makes 25. In the second
    // the NUL falls between members: 7 + 1 + 10 makes 18.
    for (const std::string& line : {std::string("{\"t\":1,\"key\":\"F\"}\0garbage", 25),
                                    std::string("{\"t\":1,\0\"key\":\"F\"}", 18)}) {
        std::string error;
        EXPECT_FALSE(engine::parseReplayLine(line, 3, error));
        EXPECT_EQ(error, "line 3: not valid JSON");
    }
}

// A member that one form accepts is still refused on another: "x" belongs to a touch and "index"
// to a tap, so either on a key line is an unexpected key, as is "frame" on a seed line. One bad
// entry refuses a whole list: [0.01,0.5] fails for its 0.5, which is over 1/3. A new case needs a
// fragment of the message that tells its fault from the others.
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
        BadLine{"TouchOffScreen", R"({"t":1,"touch":"began","x":100001,"y":5})", "on the screen"},
        BadLine{"UnknownHostCall", R"({"t":1,"host":"callQuit"})", "unknown host callback"},
        BadLine{"HostArgNumber", R"({"t":1,"host":"callMsg","arg":3})", "must be a string"},
        BadLine{"Permission", R"({"t":1,"permission":"maybe"})", "\"grant\" or \"deny\""},
        BadLine{"FrameZero", R"({"t":1,"frame":0,"key":"F"})", "frame number from 1"},
        BadLine{"FrameOnASetUpLine", R"({"t":0,"frame":2,"seed":1})", "unexpected key \"frame\""},
        BadLine{"SeedNegative", R"({"t":0,"seed":-1})", "\"seed\" must be a whole number"},
        BadLine{"StoredFraction", R"({"t":0,"stored":{"Scores":1.5}})", "must be a whole number"},
        BadLine{"StoredNotObject", R"({"t":0,"stored":["Scores"]})", "keys and values"},
        BadLine{"DeviceWithoutDpi",
                R"({"t":0,"device":{"language":"English","width":1,"height":1}})", "\"dpi\""},
        BadLine{"FrameTooLong", R"({"t":0,"frames":[0.01,0.5]})", "between 0 and 1/3"},
        BadLine{"FramesEmpty", R"({"t":0,"frames":[]})", "list of frame lengths"},
        BadLine{"FingerTooHigh", R"({"t":1,"touch":"began","x":1,"y":1,"finger":10})",
                "\"finger\" must be a whole number"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ReplayScript, KeepsTimeOrderAndFileOrderAndSkipsBlankLines) {
    // The later event comes first, and its line ends in \r\n, which must not spoil the JSON. An
    // empty line and one of spaces follow.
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

// A stream of endless zeros on its second line, which fails after some megabytes as a disk would.
class EndlessZeros : public std::streambuf {
  public:
    // Bytes handed out so far, in whole blocks; the test reads it to see how far the parser went.
    std::size_t served = 0;

  protected:
    int_type underflow() override {
        // Past 64 MiB the stream fails, so a reader without a line limit ends instead of running
        // for ever.
        if (served > (64u << 20)) throw std::ios_base::failure("input/output error");
        static char block[4096] = {};
        // The block is reused, so the script line copied into the first one has to be wiped before
        // the second is served.
        std::fill(std::begin(block), std::end(block), '\0');
        if (served == 0) std::copy_n("{\"t\":0,\"key\":\"F\"}\n", 19, block);
        served += sizeof block;
        setg(block, block, block + sizeof block);
        // underflow returns the current character without consuming it. The conversion keeps a NUL
        // byte distinct from end of file.
        return traits_type::to_int_type(block[0]);
    }
};

TEST(ReplayScript, ReadingStopsAtALineLimitAndAtAFailedRead) {
    EndlessZeros zeros;
    std::istream endless(&zeros);
    std::string error;
    EXPECT_FALSE(engine::parseReplay(endless, error));
    EXPECT_EQ(error, "line 2: longer than 65536 bytes; reading stopped there");
    // Reaching the limit takes 18 + 65536 bytes, which is 17 blocks of 4096, or 69632 bytes. The
    // bound of 81920 leaves room for two more blocks of reading ahead.
    EXPECT_LT(zeros.served, 80u * 1024) << "read on past the limit";

    // Lines up to the limit are read whole; past it they are refused without being held.
    std::istringstream longLine("{\"t\":0,\"key\":\"F\"}\n{\"t\":1,\"tap\":\"" +
                                std::string(70000, 'x') + "\"}\n");
    // Unlike the zeros, this line does end and is well-formed JSON; its length alone, over 70000
    // bytes, refuses it.
    EXPECT_FALSE(engine::parseReplay(longLine, error));
    EXPECT_EQ(error.rfind("line 2: longer than", 0), 0u) << error;

    struct FailingRead : std::streambuf {
        int_type underflow() override { throw std::ios_base::failure("input/output error"); }
    } failing;
    std::istream broken(&failing);
    EXPECT_FALSE(engine::parseReplay(broken, error));
    // The check stops at the bracket, leaving the wording of the reason inside it open.
    EXPECT_EQ(error.rfind("line 1: cannot be read (", 0), 0u) << error;
}

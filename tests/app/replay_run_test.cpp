// Headless replays through the executable: the same script gives the same trace, the trace tells
// the play, and a bad script or command line stops the run with a message and a failing exit.
#ifdef BRIMMORA_EXE

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "app/brimmora_exe.h"
#include "game/drink_pages.h"

namespace {

using brimmora::testing::ExeResult;
using brimmora::testing::readFile;
using brimmora::testing::readTrace;
using brimmora::testing::runBrimmora;
using brimmora::testing::ScratchDir;
using nlohmann::json;
namespace fs = std::filesystem;

// These two must equal the "0.02" and "15" that SetUpTestSuite passes on the command line; the
// expected record count and times are worked out from them.
constexpr double kFrameDt = 0.02;
constexpr double kSeconds = 15;

// Fill, tip the glass 100 degrees until it is drunk empty, hold it upright, refill with F, go back.
constexpr const char* kPlay =
    "{\"t\":4,\"accel\":[-0.9848,0.1736,0]}\n"
    "{\"t\":8,\"accel\":[0,-1,0]}\n"
    "{\"t\":9,\"key\":\"F\"}\n"
    "{\"t\":10,\"touch\":\"began\",\"x\":540,\"y\":900}\n"
    "{\"t\":10.1,\"touch\":\"moved\",\"x\":560,\"y\":700}\n"
    "{\"t\":10.2,\"touch\":\"ended\",\"x\":560,\"y\":700}\n"
    "{\"t\":11,\"host\":\"callMsg\",\"arg\":\"ok\"}\n"
    "{\"t\":14,\"key\":\"Escape\"}\n";

// Runs the executable twice with one script and one seed for the whole suite, not once per test.
// The tests then only read the shared results, so none of them may change the records or the
// files.
class ReplayRun : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new ScratchDir("replay_run");
        const auto script = dir_->write("play.jsonl", kPlay);
        for (const char* trace : {"first.jsonl", "second.jsonl"}) {
            ExeResult r = runBrimmora(
                {"--headless", "--scene", "Game", "--seed", "7", "--frame-dt", "0.02", "--seconds",
                 "15", "--replay", script.string(), "--trace", (*dir_ / trace).string()},
                *dir_);
            ASSERT_EQ(r.exitCode, 0) << r.errors;
        }
        // Only the first trace is parsed. The second stays a file, to be compared with the first
        // byte for byte.
        trace_ = new std::vector<json>(readTrace(*dir_ / "first.jsonl"));
    }
    static void TearDownTestSuite() {
        delete trace_;
        delete dir_;
    }

    // The first record at or after game time t.
    static const json& at(double t) {
        // The small tolerance lets a frame count whose printed time falls a hair below t through
        // rounding; without it the search could land one frame late.
        for (const json& r : *trace_)
            if (r["t"].get<double>() >= t - 1e-6) return r;
        // A time past the end of the run gives the last record, so a run that stopped early shows
        // up as wrong values, not as a missing record.
        return trace_->back();
    }

    static ScratchDir* dir_;
    static std::vector<json>* trace_;
};

ScratchDir* ReplayRun::dir_ = nullptr;
std::vector<json>* ReplayRun::trace_ = nullptr;

// Compares raw text and not parsed records, so a difference in number formatting or in the order
// of fields fails as well. The check for an empty file keeps two empty traces from passing as
// equal.
TEST_F(ReplayRun, SameScriptGivesTheSameTraceTwice) {
    const std::string first = readFile(*dir_ / "first.jsonl");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, readFile(*dir_ / "second.jsonl"));
}

// 15 s at 0.02 s a frame is 750 frames, and the start frame makes 751 records. The 1e-9 taken off
// before rounding up keeps a quotient a hair above 750 from becoming 751.
TEST_F(ReplayRun, OneRecordAFrameFromTheStartAtTheFrameLength) {
    const std::vector<json>& trace = *trace_;
    // The start frame, then the frames that reach the run's length.
    ASSERT_EQ(trace.size(), 1 + static_cast<std::size_t>(std::ceil(kSeconds / kFrameDt - 1e-9)));
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const json& r = trace[i];
        // Frames count from 1 but time counts from 0, so record 50 is frame 51 at t = 1.0.
        ASSERT_EQ(r["frame"], i + 1);
        EXPECT_NEAR(r["t"].get<double>(), static_cast<double>(i) * kFrameDt, 1e-3) << r;
        EXPECT_TRUE(r["scene"].is_string()) << r;
        EXPECT_TRUE(r["coins"].is_number()) << r;
    }
    // What the scene's building logged belongs to the start frame.
    EXPECT_FALSE(trace.front().value("log", json::array()).empty()) << trace.front();
}

// Follows kPlay in order: filling before 4 s, tipped from 4 s, upright from 8 s, refilled at 9 s.
// Each sample time lies inside one of these phases, so moving an event in the script means moving
// the samples here too.
TEST_F(ReplayRun, TraceShowsTheDrinkFillPourPayAndRefill) {
    const json& filling = at(1);
    ASSERT_TRUE(filling.contains("drink")) << filling;
    for (const char* field : {"relativeSpace", "bandwidth", "isFilling", "isEmpty", "angle"})
        EXPECT_TRUE(filling["drink"].contains(field)) << field;
    EXPECT_TRUE(filling["drink"]["isFilling"].get<bool>());
    EXPECT_GT(filling["things"].get<int>(), 0);

    // The pour sound starts once as the glass begins to fill.
    int pours = 0;
    // Most frames need not carry a "played" list, so a missing one reads as empty. Each comparison
    // adds 0 or 1 to the count.
    for (const json& r : *trace_)
        if (r["t"].get<double>() < 4)
            for (const json& name : r.value("played", json::array())) pours += name == "pour_water";
    EXPECT_EQ(pours, 1);

    const json& full = at(3.9);
    EXPECT_NEAR(full["drink"]["relativeSpace"].get<double>(), 0.8, 0.02);
    const json& tipped = at(4.5);
    // The script's accel is (-sin a, -cos a) of the tilt a: for 100 degrees that is (-0.9848,
    // 0.1736), and for an upright glass (0, -1).
    EXPECT_NEAR(tipped["drink"]["angle"].get<double>(), 100, 1);
    EXPECT_GT(tipped["drink"]["bandwidth"].get<double>(), 0);
    EXPECT_LT(tipped["drink"]["relativeSpace"].get<double>(),
              full["drink"]["relativeSpace"].get<double>());

    // Coins grow when the glass is drunk empty, and each change is stored in its own frame.
    const json& empty = at(7.9);
    EXPECT_TRUE(empty["drink"]["isEmpty"].get<bool>());
    EXPECT_GT(empty["coins"].get<double>(), 0);
    // The count starts from 0, so a first record with any other balance would also have to show it
    // as stored.
    double coins = 0;
    for (const json& r : *trace_) {
        double now = r["coins"].get<double>();
        if (now != coins) {
            ASSERT_TRUE(r.contains("stored")) << r;
            // Scores is stored as text, which has to parse back to exactly the number the same
            // record gives as coins.
            EXPECT_EQ(std::stod(r["stored"]["Scores"].get<std::string>()), now) << r;
        }
        coins = now;
    }

    // F refills the empty glass.
    EXPECT_TRUE(at(9.1)["drink"]["isFilling"].get<bool>()) << at(9.1);
    // One second after the F key the glass must be visibly filling again, not merely marked as
    // filling.
    EXPECT_GT(at(10)["drink"]["relativeSpace"].get<double>(), 0.2);
}

// The key comes at 14 s, so the record for 13.9 is the game's and the last one, near 15 s, is the
// title's. The drink must be gone from the trace along with its scene.
TEST_F(ReplayRun, EscapeGoesBackToTheTitle) {
    EXPECT_EQ(at(13.9)["scene"], "Game");
    EXPECT_EQ(trace_->back()["scene"], "Start");
    EXPECT_FALSE(trace_->back().contains("drink"));
    // The title fires its ad placement: a command to the host, traced as [command, parameter].
    bool sent = false;
    for (const json& r : *trace_) {
        // Commands sent before the key are passed over, so that one from the game itself cannot
        // satisfy the check.
        if (r["t"].get<double>() < 14 || !r.contains("host")) continue;
        for (const json& command : r["host"]) {
            ASSERT_TRUE(command.is_array() && command.size() == 2) << r;
            sent = true;
        }
    }
    EXPECT_TRUE(sent);
}

// One way back to the title. The name becomes part of both the test's name and its scratch folder,
// so it has to be plain letters and digits; the line is a whole script with a single event.
struct BackWay {
    const char* name;
    const char* line;
};

class ReplayBack : public testing::TestWithParam<BackWay> {};

TEST_P(ReplayBack, LeavesTheGameForTheTitle) {
    ScratchDir dir(std::string("replay_back_") + GetParam().name);
    const auto script = dir.write("in.jsonl", GetParam().line);
    const auto trace = dir / "out.jsonl";
    // The event comes at 1 s, which leaves half a second of the run for the title to load.
    ExeResult r = runBrimmora({"--headless", "--scene", "Game", "--seconds", "1.5", "--replay",
                               script.string(), "--trace", trace.string()},
                              dir);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto records = readTrace(trace);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back()["scene"], "Start");
    // Every frame is traced, the back click among them, whichever way the player went back.
    bool clicked = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Frame numbers must run on without a gap across the change of scene; a frame lost there
        // would shift every later number.
        EXPECT_EQ(records[i]["frame"], i + 1);
        // The records are const, and reading a missing key of a const json object with [] is not
        // allowed, hence the test for the key first.
        if (records[i].contains("played"))
            for (const json& name : records[i]["played"]) clicked |= name == "click";
    }
    EXPECT_TRUE(clicked);
}

INSTANTIATE_TEST_SUITE_P(Ways, ReplayBack,
                         testing::Values(BackWay{"EscapeKey", "{\"t\":1,\"key\":\"Escape\"}\n"},
                                         BackWay{"TapOnBack", "{\"t\":1,\"tap\":\"Back\"}\n"}),
                         [](const auto& param) { return std::string(param.param.name); });

// A tap on a name that is not there is no script error: the line is well formed, so the run ends
// with exit 0 and the name turns up in the log.
TEST(ReplayTap, OnNothingIsLoggedInTheTraceAndTheRunGoesOn) {
    ScratchDir dir("replay_tap_nothing");
    const auto script = dir.write("in.jsonl", "{\"t\":0.5,\"tap\":\"NoSuchButton\"}\n");
    const auto trace = dir / "out.jsonl";
    ExeResult r = runBrimmora({"--headless", "--scene", "Game", "--seconds", "1", "--replay",
                               script.string(), "--trace", trace.string()},
                              dir);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    bool logged = false;
    for (const json& record : readTrace(trace))
        for (const json& line : record.value("log", json::array()))
            logged = logged || line.get<std::string>().find("NoSuchButton") != std::string::npos;
    EXPECT_TRUE(logged);
}

struct BadScript {
    const char* name;
    const char* text;
    int line;
};

class ReplayBadScript : public testing::TestWithParam<BadScript> {};

TEST_P(ReplayBadScript, StopsBeforeRunningNamingTheLine) {
    ScratchDir dir(std::string("bad_script_") + GetParam().name);
    const auto script = dir.write("in.jsonl", GetParam().text);
    ExeResult r = runBrimmora({"--headless", "--scene", "Game", "--seconds", "1", "--replay",
                               script.string(), "--trace", (dir / "out.jsonl").string()},
                              dir);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find("line " + std::to_string(GetParam().line) + ":"), std::string::npos)
        << r.errors;
    // With no trace file written, the whole script must have been checked before the run began.
    // AfterGoodLines shows this best: its first three lines are valid and only the fourth is
    // wrong.
    EXPECT_FALSE(brimmora::testing::fs::exists(dir / "out.jsonl"));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ReplayBadScript,
    testing::Values(
        BadScript{"BrokenJson", "{\"t\":0,\"key\":\"F\"}\n{\"t\":1,\n", 2},
        BadScript{"UnknownEvent", "\n\n{\"t\":1,\"jump\":true}\n", 3},
        BadScript{"TouchOffScreen", "{\"t\":1,\"touch\":\"began\",\"x\":-5,\"y\":10}\n", 1},
        BadScript{"AfterGoodLines",
                  "{\"t\":0,\"key\":\"F\"}\n{\"t\":0.5,\"tap\":\"Back\"}\n{\"t\":1,\"key\":\"F\"}\n"
                  "{\"t\":\"soon\",\"key\":\"F\"}\n",
                  4}),
    [](const auto& param) { return std::string(param.param.name); });

// The first drink index past the selection's capacity: no catalogue has it.
constexpr const char* kPastTheDrinks = "96";
// Ties the text above to the real capacity. Valid indices end at 95, so if the capacity grew, 96
// could become a valid drink; the build stops here instead.
static_assert(brimmora::drink_pages::kCapacity == 96);

// A command line that must be refused, and a piece of text its error output has to contain.
struct BadCommand {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class BadCommandLine : public testing::TestWithParam<BadCommand> {};

TEST_P(BadCommandLine, StopsWithAMessage) {
    ScratchDir dir(std::string("bad_command_") + GetParam().name);
    ExeResult r = runBrimmora(GetParam().args, dir);
    // Any failing exit will do here; CommandLine below pins the exact code 2 for usage errors.
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find(GetParam().message), std::string::npos) << r.errors;
    // A usage error is its reason on one line, not the whole usage text.
    EXPECT_EQ(r.errors.find("Every mode"), std::string::npos) << r.errors;
}

TEST(CommandLine, AUsageErrorIsOneLineThatPointsToHelp) {
    ScratchDir dir("usage_error");
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--tilt", "nan", "--screenshot", "x.png"},
                                               {"--screen", "4000x9000"},
                                               {"--headless", "--screenshot", "x.png"},
                                               {"--random-play", "--seconds", "1"},
                                               {"--record", "out.jsonl", "--screenshot", "x.png"},
                                               {"--dump-store"}}) {
        ExeResult r = runBrimmora(args, dir);
        EXPECT_EQ(r.exitCode, 2) << args.front();
        ASSERT_FALSE(r.errors.empty()) << args.front();
        // The first newline has to be the last character, which allows exactly one line and
        // requires it to be ended.
        EXPECT_EQ(r.errors.find('\n'), r.errors.size() - 1) << r.errors;
        EXPECT_NE(r.errors.find("; see --help"), std::string::npos) << r.errors;
    }
    EXPECT_EQ(runBrimmora({"--tilt", "nan", "--screenshot", "x.png"}, dir).errors,
              "brimmora: --tilt must be between -180 and 180 degrees; see --help\n");
    ExeResult help = runBrimmora({"--help"}, dir);
    EXPECT_EQ(help.exitCode, 0);
    // Also proves that "Every mode" really occurs in the usage text. Without this,
    // BadCommandLine's check that the phrase is absent would pass whatever was printed.
    EXPECT_NE(help.output.find("Every mode"), std::string::npos);
}

// The screen sizes sit one pixel outside the limits, 239 and 8193 against 240 and 8192, with the
// other side in range, so each case fails for one side alone. The headless cases that get as far
// as a length ask for one second, so a command accepted by mistake still ends soon.
INSTANTIATE_TEST_SUITE_P(
    Commands, BadCommandLine,
    testing::Values(
        BadCommand{
            "UnknownScene", {"--headless", "--scene", "Nowhere", "--seconds", "1"}, "Nowhere"},
        BadCommand{"NoSeconds", {"--headless", "--scene", "Game"}, "--seconds"},
        BadCommand{"FrameTooLong",
                   {"--headless", "--scene", "Game", "--seconds", "1", "--frame-dt", "2"},
                   "--frame-dt"},
        BadCommand{"ReplayWithoutHeadless", {"--replay", "in.jsonl"}, "--headless"},
        BadCommand{"MissingReplay",
                   {"--headless", "--scene", "Game", "--seconds", "1", "--replay",
                    "/nonexistent/in.jsonl"},
                   "cannot read"},
        BadCommand{"UnknownArgument", {"--fly"}, "unknown argument"},
        BadCommand{"UnknownDrink",
                   {"--headless", "--scene", "Game", "--seconds", "1", "--drink", kPastTheDrinks},
                   "no drink 96"},
        BadCommand{"UnknownDrinkScreenshot",
                   {"--screenshot", "x.png", "--drink", kPastTheDrinks},
                   "no drink 96"},
        BadCommand{"AssetsWithoutTheGame",
                   {"--headless", "--scene", "Game", "--seconds", "1", "--assets", "/"},
                   "holds no game assets"},
        BadCommand{"RecordHeadless",
                   {"--headless", "--scene", "Game", "--seconds", "1", "--record", "x.jsonl"},
                   "--record"},
        BadCommand{"StoreWithoutPath", {"--store"}, "--store needs a value"},
        BadCommand{"ScreenTooNarrow",
                   {"--screenshot", "x.png", "--screen", "239x844"},
                   "each 240 to 8192 pixels"},
        BadCommand{"ScreenTooLow",
                   {"--screenshot", "x.png", "--screen", "390x239"},
                   "each 240 to 8192 pixels"},
        BadCommand{"ScreenTooLarge",
                   {"--screenshot", "x.png", "--screen", "8193x844"},
                   "each 240 to 8192 pixels"}),
    [](const auto& param) { return std::string(param.param.name); });

// Each path can be opened but holds no usable script. /dev/zero never ends and never gives a
// newline, so reading it to the end or up to a line break would not finish.
TEST(ReplayFile, ThatIsNoScriptIsRefusedAtOnce) {
    ScratchDir dir("replay_no_script");
    fs::create_directories(dir / "folder");
    const auto longLine =
        dir.write("long.jsonl", "{\"t\":0,\"key\":\"F\"}\n\n" + std::string(200000, ' ') + "x\n");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/dev/zero", "/dev/zero is a device or another special file, not a replay script"},
        {(dir / "folder").string(), (dir / "folder").string() + " is a folder"},
        {longLine.string(), "line 3: longer than 65536 bytes"},
    };
    for (const auto& [path, message] : cases) {
        const auto started = std::chrono::steady_clock::now();
        ExeResult r =
            runBrimmora({"--headless", "--scene", "Game", "--seconds", "1", "--replay", path}, dir);
        EXPECT_EQ(r.exitCode, 2) << path;
        EXPECT_NE(r.errors.find(message), std::string::npos) << r.errors;
        // A generous bound that still tells a prompt refusal from a long read. The steady clock is
        // used because changes to the system time do not move it.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << path;
    }
}

}  // namespace

#endif  // BRIMMORA_EXE

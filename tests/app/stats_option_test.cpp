// --stats in the modes without a window: the report line at the end of the run, with the
// simulation timed every frame, the drawing only where there is a picture, and the renderer.
#ifdef BRIMMORA_EXE

#include <gtest/gtest.h>

#include <regex>

#include "app/brimmora_exe.h"

namespace {

using brimmora::testing::ExeResult;
using brimmora::testing::runBrimmora;
using brimmora::testing::ScratchDir;

struct Mode {
    const char* name;
    std::vector<std::string> args;
    const char* frames;   // frame entries: each frame after the first
    const char* drawing;  // the drawing part of the report
    const char* renderer;
};

TEST(StatsOption, PrintsOneReportLineInEveryModeWithoutAWindow) {
    ScratchDir dir("stats");
    const std::string shot = (dir / "shot.png").string();
    const std::vector<Mode> modes = {
        {"headless", {"--headless", "--scene", "Game", "--seconds", "1", "--stats"}, "59",
         "drawing none", "renderer none"},
        {"screenshot", {"--screenshot", shot, "--scene", "Game", "--seconds", "1", "--stats"},
         "59", "drawing median [0-9.]+ ms, 99th percentile [0-9.]+ ms", "renderer software"},
    };
    for (const Mode& m : modes) {
        ExeResult r = runBrimmora(m.args, dir);
        ASSERT_EQ(r.exitCode, 0) << m.name << ": " << r.errors;
        const std::regex line(std::string("stats: ") + m.frames +
                              " frames, [0-9.]+ fps; frame median [0-9.]+ ms, 99th percentile "
                              "[0-9.]+ ms; simulation median [0-9.]+ ms, 99th percentile [0-9.]+ "
                              "ms; " +
                              m.drawing + "; " + m.renderer + "; resident memory [0-9.]+ MiB\n");
        EXPECT_TRUE(std::regex_search(r.output, line)) << m.name << ": " << r.output;
    }
    // Without the option nothing is printed.
    ExeResult quiet = runBrimmora({"--headless", "--scene", "Game", "--seconds", "1"}, dir);
    EXPECT_EQ(quiet.output.find("stats:"), std::string::npos);
}

}  // namespace

#endif

// --stats in the modes without a window: the report line at the end of the run, with the
// simulation timed every frame, the drawing only where there is a picture, and the renderer.
#ifdef BRIMMORA_EXE

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "app/brimmora_exe.h"

namespace {

using brimmora::testing::ExeResult;
using brimmora::testing::runBrimmora;
using brimmora::testing::ScratchDir;
using brimmora::testing::shellQuoted;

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
        {"headless",
         {"--headless", "--scene", "Game", "--seconds", "1", "--stats"},
         "59",
         "drawing none",
         "renderer none"},
        {"screenshot",
         {"--screenshot", shot, "--scene", "Game", "--seconds", "1", "--stats"},
         "59",
         "drawing median [0-9.]+ ms, 99th percentile [0-9.]+ ms",
         "renderer software"},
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

// The window on the offscreen driver with SDL's software renderer, closed the way a desktop
// session ends (SIGTERM after a few seconds): the report names the software renderer and has the
// frames' drawing. Its store and settings stay in the scratch folder. Under the sanitizers its
// leak check is off: the run is killed if it outlasts the timeout, and only the line counts.
TEST(StatsOption, WindowReportsItsSoftwareDrawingWhenClosed) {
    ScratchDir dir("stats_window");
    const std::string home = (dir / "").string(), out = (dir / "out.txt").string();
    const std::string command =
        "HOME=" + shellQuoted(home) + " XDG_DATA_HOME=" + shellQuoted(home) +
        " XDG_CONFIG_HOME=" + shellQuoted(home) +
        " SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy"
        " ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" LSAN_OPTIONS= timeout -k 10 -s TERM 5 " +
        shellQuoted(BRIMMORA_EXE) + " --scene Game --stats --window-height 640 >" +
        shellQuoted(out) + " 2>/dev/null";
    // Its exit status is not the point: the statistics line is, whatever ended the window.
    [[maybe_unused]] const int status = std::system(command.c_str());
    const std::string output = brimmora::testing::readFile(out);
    const std::regex line(
        "stats: [0-9]+ frames, [0-9.]+ fps; .*; drawing median [0-9.]+ ms, 99th percentile "
        "[0-9.]+ ms; renderer software; resident memory [0-9.]+ MiB\n");
    EXPECT_TRUE(std::regex_search(output, line)) << output;
}

}  // namespace

#endif

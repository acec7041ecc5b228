// The window with no display to open: one line saying so and exit 1 at once, instead of a game
// that runs unseen and holds its store until it is killed.
#ifdef BRIMMORA_EXE

#include <gtest/gtest.h>

#include "app/brimmora_exe.h"

namespace {

using brimmora::testing::ExeResult;
using brimmora::testing::runProgram;
using brimmora::testing::ScratchDir;

TEST(NoDisplay, TheWindowSaysSoAndExitsOne) {
    ScratchDir dir("no_display");
    struct Case {
        const char* name;
        const char* display;
        const char* why;
    };
    for (const Case c : {Case{"neither variable set", "", "neither DISPLAY nor WAYLAND_DISPLAY"},
                         Case{"a display nobody serves", ":97", "video driver"}}) {
        const std::string home = (dir / "home").string();
        // timeout ends a run that would hang (exit 124) long before the test's own limit.
        ExeResult r = runProgram("timeout", {"-k", "2", "10", BRIMMORA_EXE, "--scene", "Game"}, dir,
                                 {std::string("DISPLAY=") + c.display, "WAYLAND_DISPLAY=",
                                  "SDL_VIDEODRIVER=", "HOME=" + home, "XDG_DATA_HOME=" + home,
                                  "XDG_CONFIG_HOME=" + home, "SDL_AUDIODRIVER=dummy"});
        EXPECT_EQ(r.exitCode, 1) << c.name << ": " << r.errors;
        EXPECT_NE(r.errors.find("window: no display to open it on"), std::string::npos)
            << c.name << ": " << r.errors;
        EXPECT_NE(r.errors.find(c.why), std::string::npos) << c.name << ": " << r.errors;
    }
}

}  // namespace

#endif  // BRIMMORA_EXE

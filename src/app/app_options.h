#pragma once
// The command line of the game:
//   brimmora [--scene NAME] [--drink N] [--seed S] [--window-height PIXELS]   the game in a window
//   brimmora --headless [--scene NAME] [--drink N] [--seed S] [--frame-dt SECONDS] --seconds T
//            [--replay IN.jsonl] [--trace OUT.jsonl]
// Every mode also takes --language English|Chinese (default: from the system language) and
// starts in the bootstrap scene when no --scene is given.
//   brimmora --screenshot OUT.png [--scene NAME] [--drink N] [--seconds T] [--tilt DEGREES]
//            [--replay IN.jsonl]
// Every mode takes --camera WIDTHxHEIGHT[,ANGLE][,mirrored][,back]: the test camera (in the
// window beside the machine's cameras; headless it replaces the default test camera), and
// --stats: frame statistics printed at the end of the run (in the window also shown, as F3 does).
// Bad values are reported and the run stops before anything starts.

#include <optional>
#include <string>
#include <vector>

#include "platform/camera/camera_backend.h"

namespace brimmora::app {

struct Options {
    enum class Mode { Window, Headless, Screenshot, Help };
    Mode mode = Mode::Window;
    std::string scene;  // empty: the bootstrap scene
    std::optional<int> drink;
    unsigned long long seed = 1;
    double frameDt = 1.0 / 60.0;
    std::optional<double> seconds;
    std::string replay, trace, screenshot;
    double tilt = 0;
    int windowHeight = 0;
    std::optional<engine::TestCameraSettings> camera;
    // The run's language; empty: chosen from the system language.
    std::string language;
    // Frame statistics printed at the end (and shown in the window from the start).
    bool stats = false;
};

// Parses argv; none (with `error` set) when an argument is unknown or a value is bad.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usageText();

}  // namespace brimmora::app

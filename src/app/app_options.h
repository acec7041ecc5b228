#pragma once
// The command line of the game:
//   brimmora [--scene NAME] [--drink N] [--seed S] [--window-height PIXELS] [--record OUT.jsonl]
//            the game in a window
//   brimmora --headless [--scene NAME] [--drink N] [--seed S] [--frame-dt SECONDS] --seconds T
//            [--replay IN.jsonl] [--trace OUT.jsonl]
//            (a replay with a start line sets the scene, drink and seed the command line leaves
//            out, and one with frame lengths may leave out --seconds)
// Every mode also takes --language English|Chinese (default: from the system language) and
// starts in the bootstrap scene when no --scene is given.
//   brimmora --screenshot OUT.png [--scene NAME] [--drink N] [--seconds T] [--tilt DEGREES]
//            [--replay IN.jsonl]
// Every mode takes --camera WIDTHxHEIGHT[,ANGLE][,mirrored][,back]: the test camera (in the
// window beside the machine's cameras; headless it replaces the default test camera), and
// --stats: frame statistics printed at the end of the run (in the window also shown, as F3 does).
//   brimmora --version
//   brimmora --store PATH --dump-store   prints the store's values as JSON (exit 1 when opening
//            it reported a problem)
//   --random-play (headless) plays at random from the seed, checking the game as it goes; with
//   --record the play is written as a replay script
// Every mode also takes --store PATH (the SQLite store to use, made if missing) and --assets DIR.
// Bad values are reported and the run stops before anything starts.

#include <optional>
#include <string>
#include <vector>

#include "platform/camera/camera_backend.h"

namespace brimmora::app {

struct Options {
    enum class Mode { Window, Headless, Screenshot, Help, Version, DumpStore };
    Mode mode = Mode::Window;
    std::string scene;  // empty: the bootstrap scene
    std::optional<int> drink;
    unsigned long long seed = 1;
    bool seedGiven = false;  // --seed was on the command line
    double frameDt = 1.0 / 60.0;
    std::optional<double> seconds;
    std::string replay, trace, screenshot;
    // The store file; empty: the default place in a window, memory otherwise.
    std::string store;
    std::string assets;  // empty: found relative to the executable
    // The session (window) or the random play (headless) is written here as a replay script.
    std::string record;
    bool randomPlay = false;  // headless: random play (random_play.h) along with any replay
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

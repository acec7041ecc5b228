#pragma once
// The command line of the game: a window (the default), --headless, --screenshot OUT.png,
// --version, --dump-store or --help. Every option is declared once, in app_options.cpp, with CLI11;
// the usage text (`brimmora --help`) is made from the same declarations. Bad values are reported
// and the run stops before anything starts.

#include <optional>
#include <string>
#include <vector>

#include "platform/camera/camera_backend.h"
#include "platform/log.h"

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
    // The device's screen in pixels (the picture of a screenshot, the window's first shape).
    int screenWidth = 1080, screenHeight = 1920;
    bool screenGiven = false;  // --screen was on the command line (the page's query)
    std::optional<engine::TestCameraSettings> camera;
    // The run's language; empty: chosen from the system language.
    std::string language;
    // Frame statistics printed at the end (and shown in the window from the start).
    bool stats = false;
    // The lowest level of the engine log printed; none: $BRIMMORA_LOG, else logLevelFor's default.
    std::optional<engine::LogLevel> logLevel;
};

// Parses argv; none (with `error` set) when an argument is unknown or a value is bad.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usageText();
// The log level a run prints from: --log, else `environment` ($BRIMMORA_LOG: error, warning, info
// or debug), else warnings and errors only in the window (and the browser page) and the whole
// log in the other modes. A bad `environment` is named in `warning`.
engine::LogLevel logLevelFor(const Options& options, const char* environment, std::string& warning);

}  // namespace brimmora::app

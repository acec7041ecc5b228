#include "app/app_options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <functional>

#include "platform/float_text.h"

namespace brimmora::app {

namespace {

bool toDouble(const std::string& s, double& out) {
    auto value = engine::parseGeneral(s);
    if (!value || !std::isfinite(*value)) return false;
    out = *value;
    return true;
}

template <class Int>
bool toInt(const std::string& s, Int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

std::optional<engine::LogLevel> logLevelNamed(const std::string& name) {
    if (name == "error") return engine::LogLevel::Error;
    if (name == "warning") return engine::LogLevel::Warning;
    if (name == "info") return engine::LogLevel::Info;
    if (name == "debug") return engine::LogLevel::Debug;
    return std::nullopt;
}

// A value that an option's check refused; carries the message for the player.
struct BadValue {
    std::string message;
};

// Reads one option's value into the options, or returns why it cannot (empty: taken).
using ValueReader = std::function<std::string(const std::string& value, Options& o)>;

const char* const kWindow = "Window (the default mode)";
const char* const kHeadless = "Headless (--headless: no window, a fixed frame length)";
const char* const kScreenshot =
    "Screenshot (--screenshot OUT.png: one picture after a headless run)";
const char* const kEvery = "Every mode";
const char* const kOther = "Other";

// The whole command line, declared once: the parser and the usage text both come from it.
// The mode switches are resolved after parsing.
struct CommandLine {
    CLI::App app{"brimmora: a casual drink simulation (tilt to drink, shake to refill)",
                 "brimmora"};
    Options options;
    bool help = false, version = false, headless = false, dumpStore = false;

    CommandLine() {
        app.set_help_flag();  // --help is a mode of its own below
        app.allow_extras();   // unknown arguments are reported in the game's own words
        app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        app.get_formatter()->column_width(34);
        app.footer(
            "A replay with a start line sets the scene, drink and seed the command line leaves\n"
            "out, and one with frame lengths may leave out --seconds. Bad values are reported\n"
            "and the run stops before anything starts.\n"
            "window keys: Left/Right or the mouse wheel tilt, Up levels, S shakes, F refills,\n"
            "             Escape is back, F3 shows or hides the frame statistics");

        value("--window-height", "PIXELS", kWindow, "the window's height (240 to 4000)",
              [](const std::string& v, Options& o) -> std::string {
                  if (!toInt(v, o.windowHeight) || o.windowHeight < 240 || o.windowHeight > 4000)
                      return "--window-height must be 240 to 4000";
                  return {};
              });
        value("--record", "OUT.jsonl", kWindow,
              "write the session (or a --random-play run) as a replay script",
              [](const std::string& v, Options& o) -> std::string {
                  if (v.empty()) return "--record needs a file path";
                  o.record = v;
                  return {};
              });

        flag("--headless", headless, kHeadless, "run without a window (needs --seconds T)");
        value("--frame-dt", "SECONDS", kHeadless, "the length of every frame (default 1/60)",
              [](const std::string& v, Options& o) -> std::string {
                  if (!toDouble(v, o.frameDt) || o.frameDt < 1e-4 || o.frameDt > 1.0 / 3.0)
                      return "--frame-dt must be between 0.0001 and 0.333 seconds";
                  return {};
              });
        value("--replay", "IN.jsonl", kHeadless, "play this replay script (also --screenshot)",
              [](const std::string& v, Options& o) -> std::string {
                  o.replay = v;
                  return {};
              });
        value("--trace", "OUT.jsonl", kHeadless, "write a trace line per frame (also --screenshot)",
              [](const std::string& v, Options& o) -> std::string {
                  o.trace = v;
                  return {};
              });
        flag("--random-play", options.randomPlay, kHeadless,
             "play at random from the seed, checking coins and memory");

        value("--screenshot", "OUT.png", kScreenshot, "save the last frame as a picture",
              [](const std::string& v, Options& o) -> std::string {
                  o.screenshot = v;
                  return {};
              });
        value("--tilt", "DEGREES", kScreenshot, "the phone's tilt (-180 to 180)",
              [](const std::string& v, Options& o) -> std::string {
                  if (!toDouble(v, o.tilt) || std::fabs(o.tilt) > 180)
                      return "--tilt must be between -180 and 180 degrees";
                  return {};
              });

        value("--scene", "NAME", kEvery, "the first scene (default: the game's first scene)",
              [](const std::string& v, Options& o) -> std::string {
                  if (v.empty() || v.size() > 64) return "--scene needs a scene name";
                  o.scene = v;
                  return {};
              });
        value("--drink", "N", kEvery, "the drink the game scene shows",
              [](const std::string& v, Options& o) -> std::string {
                  int n = 0;
                  if (!toInt(v, n) || n < 0 || n > 999) return "--drink must be 0 to 999";
                  o.drink = n;
                  return {};
              });
        value("--seed", "S", kEvery, "the seed of the game's randomness (default 1)",
              [](const std::string& v, Options& o) -> std::string {
                  if (!toInt(v, o.seed)) return "--seed must be a whole number";
                  o.seedGiven = true;
                  return {};
              });
        value("--seconds", "T", kEvery, "how long the run lasts (0 to 86400)",
              [](const std::string& v, Options& o) -> std::string {
                  double s = 0;
                  if (!toDouble(v, s) || s < 0 || s > 86400)
                      return "--seconds must be between 0 and 86400";
                  o.seconds = s;
                  return {};
              });
        value("--screen", "WIDTHxHEIGHT", kEvery,
              "the device's screen in pixels (default 1080x1920): a screenshot's size,\n"
              "the window's first shape",
              [](const std::string& v, Options& o) -> std::string {
                  const auto x = v.find('x');
                  int w = 0, h = 0;
                  if (x == std::string::npos || !toInt(v.substr(0, x), w) ||
                      !toInt(v.substr(x + 1), h) || w < 240 || h < 240 || w > 8192 || h > 8192)
                      return "--screen must be WIDTHxHEIGHT, each 240 to 8192 pixels";
                  o.screenWidth = w;
                  o.screenHeight = h;
                  o.screenGiven = true;
                  return {};
              });
        value("--language", "English|Chinese", kEvery,
              "the run's language (default: the system language)",
              [](const std::string& v, Options& o) -> std::string {
                  if (v != "English" && v != "Chinese")
                      return "--language must be English or Chinese";
                  o.language = v;
                  return {};
              });
        value("--camera", "WIDTHxHEIGHT[,ANGLE][,mirrored][,back]", kEvery,
              "a test camera (in the window beside the machine's cameras)",
              [](const std::string& v, Options& o) -> std::string {
                  std::string why;
                  o.camera = engine::parseTestCamera(v, why);
                  if (!o.camera) return "--camera: " + why;
                  return {};
              });
        flag("--stats", options.stats, kEvery,
             "print frame statistics at the end (the window shows them)");
        value("--store", "PATH", kEvery, "keep progress in this SQLite file (made if missing)",
              [](const std::string& v, Options& o) -> std::string {
                  if (v.empty()) return "--store needs a file path";
                  o.store = v;
                  return {};
              });
        value("--log", "LEVEL", kEvery,
              "print the engine log from error, warning, info or debug up (also\n"
              "$BRIMMORA_LOG; default: warning in the window, info otherwise)",
              [](const std::string& v, Options& o) -> std::string {
                  o.logLevel = logLevelNamed(v);
                  if (!o.logLevel) return "--log must be error, warning, info or debug";
                  return {};
              });
        value("--assets", "DIR", kEvery, "read the game's assets from DIR (also $BRIMMORA_ASSETS)",
              [](const std::string& v, Options& o) -> std::string {
                  if (v.empty()) return "--assets needs a folder";
                  o.assets = v;
                  return {};
              });

        flag("--dump-store", dumpStore, kOther,
             "print the values of --store PATH as JSON (exit 1: opening it\n"
             "reported a problem, 3: another game holds it)");
        flag("--version", version, kOther, "print the version");
        flag("--help,-h", help, kOther, "print this text");
    }

    void flag(const std::string& names, bool& target, const char* group, const char* what) {
        app.add_flag(names, target, what)->group(group);
    }

    void value(const std::string& name, const std::string& valueName, const char* group,
               const char* what, ValueReader read) {
        app.add_option_function<std::string>(
               name,
               [this, read = std::move(read)](const std::string& v) {
                   if (auto why = read(v, options); !why.empty()) throw BadValue{why};
               },
               what)
            ->type_name(valueName)
            ->group(group);
    }
};

// Which option a CLI11 "missing value" message is about: its text up to the first colon.
std::string optionNamed(const std::string& message) {
    return message.substr(0, message.find(':'));
}

}  // namespace

const char* usageText() {
    static const std::string text = CommandLine().app.help();
    return text.c_str();
}

engine::LogLevel logLevelFor(const Options& o, const char* environment, std::string& warning) {
    if (o.logLevel) return *o.logLevel;
    if (environment && *environment) {
        if (auto level = logLevelNamed(environment)) return *level;
        warning = std::string("BRIMMORA_LOG=") + environment +
                  " ignored: it must be error, warning, info or debug";
    }
    return o.mode == Options::Mode::Window ? engine::LogLevel::Warning : engine::LogLevel::Info;
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        line.app.parse(reversed);
    } catch (const BadValue& bad) {
        error = bad.message;
        return std::nullopt;
    } catch (const CLI::ArgumentMismatch& e) {
        error = optionNamed(e.what()) + " needs a value";
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return std::nullopt;
    }
    Options o = line.options;
    if (line.help) {
        o.mode = Options::Mode::Help;
        return o;
    }
    if (line.version) {
        o.mode = Options::Mode::Version;
        return o;
    }
    if (auto extra = line.app.remaining(); !extra.empty()) {
        error = "unknown argument " + extra.front();
        return std::nullopt;
    }
    if (line.dumpStore) o.mode = Options::Mode::DumpStore;
    if (line.headless && !o.screenshot.empty())
        return error = "--headless and --screenshot exclude each other", std::nullopt;
    if (line.headless) {
        o.mode = Options::Mode::Headless;
        // A replay may bring its frame lengths; runHeadless checks it.
        if (!o.seconds && o.replay.empty())
            return error = "--headless needs --seconds T", std::nullopt;
    } else if (!o.screenshot.empty()) {
        o.mode = Options::Mode::Screenshot;
    } else if (!o.replay.empty() || !o.trace.empty()) {
        return error = "--replay and --trace need --headless", std::nullopt;
    }
    if (o.mode == Options::Mode::DumpStore) {
        if (o.store.empty()) return error = "--dump-store needs --store PATH", std::nullopt;
        return o;
    }
    if (o.randomPlay && o.mode != Options::Mode::Headless)
        return error = "--random-play needs --headless", std::nullopt;
    if (!o.record.empty() && o.mode != Options::Mode::Window && !o.randomPlay)
        return error = "--record records a session in the window or a --random-play run",
               std::nullopt;
    return o;
}

}  // namespace brimmora::app

/*
 * Turns the program's arguments into an Options value, or into one sentence saying what is wrong
 * with them. CommandLine declares the options on a CLI11 parser whose targets are its own members,
 * and the validators above it check the values and may rewrite them. parseOptions builds a
 * CommandLine, parses, rewords CLI11's exceptions, then works out the run mode from the switches
 * and copies the Options out. usageText prints help from the same declarations, so the text and
 * the parser cannot drift apart. logLevelFor comes after parsing, because its default depends on
 * the mode.
 */
#include "app/app_options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/float_text.h"

namespace brimmora::app {

namespace {

// Matches the exact lower-case names only, so "Info" gives nullopt. Both --log and the environment
// variable go through here, which keeps the accepted names the same for the two.
std::optional<engine::LogLevel> logLevelNamed(const std::string& name) {
    if (name == "error") return engine::LogLevel::Error;
    if (name == "warning") return engine::LogLevel::Warning;
    if (name == "info") return engine::LogLevel::Info;
    if (name == "debug") return engine::LogLevel::Debug;
    return std::nullopt;
}

// The checks of option values, as CLI11 validators whose refusal is the game's own sentence
// ("--tilt must be between -180 and 180 degrees"). They leave no mark in the usage text.
CLI::Validator check(std::function<std::string(std::string&)> why) {
    // An empty string from `why` accepts the value, and any other text becomes the refusal. The
    // function gets the value by reference, so a check can also replace what CLI11 goes on to
    // convert.
    return CLI::Validator(std::move(why), "");
}

// A decimal number from lo to hi (no infinity, no NaN, no hexadecimal).
CLI::Validator between(double lo, double hi, std::string message) {
    // The captures are copies because CLI11 keeps the validator long after this call has returned.
    return check([=](std::string& v) -> std::string {
        auto value = engine::parseGeneral(v);
        // NaN compares false against both limits and would slip through the range test, so
        // isfinite has to refuse it. The limits themselves are accepted: -180 and 180 both pass
        // for --tilt.
        if (!value || !std::isfinite(*value) || *value < lo || *value > hi) return message;
        return {};
    });
}

// A whole decimal number from lo to hi, handed on in its plain form (CLI11 itself would read
// "010" as octal and "0x10" as hexadecimal).
template <class Int>
CLI::Validator whole(Int lo, Int hi, std::string message) {
    return check([=](std::string& v) -> std::string {
        Int value{};
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
        // from_chars stops at the first character it cannot use, so the end must be compared as
        // well: "12a" parses as 12 but leaves "a" over and is refused. Empty text, a leading "+"
        // or space, and a number too large for Int are refused too.
        if (ec != std::errc() || end != v.data() + v.size() || value < lo || value > hi)
            return message;
        // With the leading zeros gone CLI11 reads the number as decimal: "0300" for
        // --window-height is handed on as "300".
        v = std::to_string(value);
        return {};
    });
}

// Refuses only the empty value; whether the path exists or can be opened is not tested here.
CLI::Validator notEmpty(std::string message) {
    return check([=](std::string& v) { return v.empty() ? message : std::string(); });
}

// WIDTHxHEIGHT, each 240 to 8192 pixels.
std::optional<std::pair<int, int>> screenSize(const std::string& v) {
    // Splits at the first "x" only. "1080x1920" gives 1080 and 1920, while in "1080x1920x2" the
    // second part is "1920x2", which number() refuses because text is left over. A missing side,
    // as in "1080x", leaves an empty part that fails the same way.
    const auto x = v.find('x');
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    auto number = [](std::string_view text, int& out) {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size() && out >= 240 && out <= 8192;
    };
    const std::string_view text(v);
    if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h)) return std::nullopt;
    return std::make_pair(w, h);
}

// The usage text names each option's value only: what an option needs or excludes is said in
// its description, in the game's words.
class Usage : public CLI::Formatter {
  public:
    std::string make_option_opts(const CLI::Option* opt) const override {
        // Flags take no value and have type size 0, so they show nothing after their name. CLI11's
        // own version of this method would also add defaults and the needs and excludes lists.
        if (opt->get_type_size() == 0 || opt->get_type_name().empty()) return {};
        return " " + opt->get_type_name();
    }
};

// CLI11 gathers options under one heading when their group strings are equal, so options of one
// section must share the same constant.
const char* const kWindow = "Window (the default mode)";
const char* const kHeadless = "Headless (--headless: no window, a fixed frame length)";
const char* const kScreenshot =
    "Screenshot (--screenshot OUT.png: one picture after a headless run)";
const char* const kEvery = "Every mode";
const char* const kOther = "Other";

// The whole command line, declared once: the parser, its checks and the usage text all come from
// it. The mode switches are resolved after parsing.
struct CommandLine {
    // The parser holds references to the members below and to `options`, so the object has to stay
    // in place from construction until parsing is over.
    CLI::App app{"brimmora: a casual drink simulation (tilt to drink, shake to refill)",
                 "brimmora"};
    Options options;
    // These switches stay outside Options: parseOptions turns them into a single mode.
    bool help = false, version = false, headless = false, dumpStore = false;
    // Owned by `app`; kept so that parseOptions can ask whether --seed was given at all.
    CLI::Option* seed = nullptr;

    CommandLine() {
        app.set_help_flag();  // --help is a mode of its own below
        app.allow_extras();   // unknown arguments are reported in the game's own words
        // New options copy these defaults when they are added, so this line must come before the
        // first declaration. With it a repeated option is no error and the last value wins:
        // "--tilt 10 --tilt 20" means 20.
        app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        app.formatter(std::make_shared<Usage>());
        app.get_formatter()->column_width(34);
        app.footer(
            "A replay with a start line sets the scene, drink and seed the command line leaves\n"
            "out, and one with frame lengths may leave out --seconds. Bad values are reported\n"
            "and the run stops before anything starts.\n"
            "window keys: Left/Right or the mouse wheel tilt, Up levels, S shakes, F refills,\n"
            "             Escape is back, F3 shows or hides the frame statistics");
        Options& o = options;

        option("--window-height", o.windowHeight, "PIXELS", kWindow,
               "the window's height (240 to 4000)")
            ->check(whole(240, 4000, "must be 240 to 4000"));
        // The pointer is kept because the exclusion can only be set once --screenshot has been
        // declared further down.
        CLI::Option* record =
            option("--record", o.record, "OUT.jsonl", kWindow,
                   "write the session (or a --random-play run) as a replay script")
                ->check(notEmpty("needs a file path"));

        CLI::Option* headlessFlag =
            flag("--headless", headless, kHeadless, "run without a window (needs --seconds T)");
        option("--frame-dt", o.frameDt, "SECONDS", kHeadless,
               "the length of every frame (default 1/60)")
            ->check(between(1e-4, 1.0 / 3.0, "must be between 0.0001 and 0.333 seconds"));
        option("--replay", o.replay, "IN.jsonl", kHeadless,
               "play this replay script (also --screenshot)");
        option("--trace", o.trace, "OUT.jsonl", kHeadless,
               "write a trace line per frame (also --screenshot)");
        flag("--random-play", o.randomPlay, kHeadless,
             "play at random from the seed, checking coins and memory")
            ->needs(headlessFlag);

        CLI::Option* screenshot = option("--screenshot", o.screenshot, "OUT.png", kScreenshot,
                                         "save the last frame as a picture");
        option("--tilt", o.tilt, "DEGREES", kScreenshot, "the phone's tilt (-180 to 180)")
            ->check(between(-180, 180, "must be between -180 and 180 degrees"));
        // CLI11 refuses the two together, so the mode choice in parseOptions never has to rank
        // them.
        headlessFlag->excludes(screenshot);
        // A screenshot's run is a replay's, with nothing of its own to record.
        record->excludes(screenshot);

        option("--scene", o.scene, "NAME", kEvery,
               "the first scene (default: the game's first scene)")
            ->check(check([](std::string& v) {
                // The length is counted in bytes, so a name of 1 to 64 bytes passes.
                return v.empty() || v.size() > 64 ? "needs a scene name" : std::string();
            }));
        // The callback runs only when --drink is on the command line; otherwise o.drink keeps the
        // value Options starts with. --seconds works the same way.
        app.add_option_function<int>(
               "--drink", [&o](int n) { o.drink = n; }, "the drink the game scene shows")
            ->type_name("N")
            ->group(kEvery)
            ->check(whole(0, 999, "must be 0 to 999"));
        // The limits span the whole type, so it is from_chars that refuses: "-1" because an
        // unsigned type takes no minus sign, and 18446744073709551616 because it is one past the
        // largest value.
        seed =
            option("--seed", o.seed, "S", kEvery, "the seed of the game's randomness (default 1)")
                ->check(whole(0ULL, ~0ULL, "must be a whole number"));
        app.add_option_function<double>(
               "--seconds", [&o](double s) { o.seconds = s; },
               "how long the run lasts (0 to 86400)")
            ->type_name("T")
            ->group(kEvery)
            ->check(between(0, 86400, "must be between 0 and 86400"));
        app.add_option_function<std::string>(
               "--screen",
               [&o](const std::string& v) {
                   // Dereferencing is sound because CLI11 runs the check below before this
                   // callback, and that check refuses each text for which screenSize gives
                   // nullopt.
                   std::tie(o.screenWidth, o.screenHeight) = *screenSize(v);
                   o.screenGiven = true;
               },
               "the device's screen in pixels (default 1080x1920): a screenshot's size,\n"
               "the window's first shape")
            ->type_name("WIDTHxHEIGHT")
            ->group(kEvery)
            ->check(check([](std::string& v) {
                return screenSize(v) ? std::string()
                                     : "must be WIDTHxHEIGHT, each 240 to 8192 pixels";
            }));
        option("--language", o.language, "English|Chinese", kEvery,
               "the run's language (default: the system language)")
            ->check(check([](std::string& v) {
                return v == "English" || v == "Chinese" ? std::string()
                                                        : "must be English or Chinese";
            }));
        app.add_option_function<std::string>(
               "--camera",
               [&o](const std::string& v) {
                   std::string why;
                   // The text is parsed twice, first by the check, which reports the reason, and
                   // then here for the value; `why` is not needed this time.
                   o.camera = engine::parseTestCamera(v, why);
               },
               "a test camera (in the window beside the machine's cameras)")
            ->type_name("WIDTHxHEIGHT[,ANGLE][,mirrored][,back]")
            ->group(kEvery)
            ->check(check([](std::string& v) {
                std::string why;
                return engine::parseTestCamera(v, why) ? std::string() : why;
            }));
        flag("--stats", o.stats, kEvery,
             "print frame statistics at the end (the window shows them)");
        CLI::Option* store = option("--store", o.store, "PATH", kEvery,
                                    "keep progress in this SQLite file (made if missing)")
                                 ->check(notEmpty("needs a file path"));
        // The check refuses unknown names before the callback runs, so a mistyped level cannot
        // reach logLevelFor as an empty one and pass for an option left out.
        app.add_option_function<std::string>(
               "--log", [&o](const std::string& v) { o.logLevel = logLevelNamed(v); },
               "print the engine log from error, warning, info or debug up (also\n"
               "$BRIMMORA_LOG; default: warning in the window, info otherwise)")
            ->type_name("LEVEL")
            ->group(kEvery)
            ->check(check([](std::string& v) {
                return logLevelNamed(v) ? std::string() : "must be error, warning, info or debug";
            }));
        option("--assets", o.assets, "DIR", kEvery,
               "read the game's assets from DIR (also $BRIMMORA_ASSETS)")
            ->check(notEmpty("needs a folder"));

        // Needing --store is enforced during parsing, so the dump mode is not reached without that
        // option.
        flag("--dump-store", dumpStore, kOther,
             "print the values of --store PATH as JSON (exit 1: opening it\n"
             "reported a problem, 3: another game holds it)")
            ->needs(store);
        flag("--version", version, kOther, "print the version");
        flag("--help,-h", help, kOther, "print this text");
    }

    CLI::Option* flag(const std::string& names, bool& target, const char* group, const char* what) {
        return app.add_flag(names, target, what)->group(group);
    }

    // T is the type of the Options field, and CLI11 converts the text to it after the checks have
    // passed. The target is written only when the option is given, so defaults live in Options.
    template <class T>
    CLI::Option* option(const std::string& name, T& target, const std::string& valueName,
                        const char* group, const char* what) {
        return app.add_option(name, target, what)->type_name(valueName)->group(group);
    }
};

// Which option a CLI11 "missing value" message is about: its text up to the first colon.
std::string optionNamed(const std::string& message) {
    // Without a colon, find gives npos and the whole message is returned.
    return message.substr(0, message.find(':'));
}

}  // namespace

const char* usageText() {
    // Built on the first call and kept until the program ends, so the returned pointer stays valid
    // for callers.
    static const std::string text = CommandLine().app.help();
    return text.c_str();
}

// The order is --log, then a non-empty environment value, then the mode's default. A bad
// environment value does not stop the run: it fills `warning` and falls through to the default. In
// the other cases `warning` is left untouched.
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
    // ArgumentMismatch and ValidationError both derive from ParseError, so the general handler
    // must come last or it would take their messages unworded.
    try {
        line.app.parse(reversed);
    } catch (const CLI::ArgumentMismatch& e) {
        error = optionNamed(e.what()) + " needs a value";
        return std::nullopt;
    } catch (const CLI::ValidationError& e) {
        // "--tilt: must be ..." reads as the sentence "--tilt must be ...".
        const std::string message = e.what();
        const auto colon = message.find(": ");
        if (colon == std::string::npos) return error = message, std::nullopt;
        const std::string why = message.substr(colon + 2);
        // rfind with position 0 tests the start only. "--store: needs a file path" becomes
        // "--store needs a file path", while a reason that starts otherwise keeps its colon.
        const bool sentence = why.rfind("must ", 0) == 0 || why.rfind("needs ", 0) == 0;
        error = message.substr(0, colon) + (sentence ? " " : ": ") + why;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return std::nullopt;
    }
    Options o = line.options;
    // The count tells an explicit "--seed 1" from the same number left as the default, which the
    // value alone cannot show.
    o.seedGiven = line.seed->count() > 0;
    // Help and version are settled before the unknown arguments are looked at, so "--help foo"
    // still prints the help. A value refused during parsing has already returned above, even with
    // --help present.
    if (line.help) {
        o.mode = Options::Mode::Help;
        return o;
    }
    if (line.version) {
        o.mode = Options::Mode::Version;
        return o;
    }
    // allow_extras lets unknown arguments through the parse, so without this test a misspelt
    // option would be dropped silently. Only the first one is named.
    if (auto extra = line.app.remaining(); !extra.empty()) {
        error = "unknown argument " + extra.front();
        return std::nullopt;
    }
    // What CLI11 cannot say: the modes that need one of two switches. (--seconds with --headless
    // is the headless run's to check: a replay may bring its frame lengths.)
    if (line.dumpStore) return o.mode = Options::Mode::DumpStore, o;
    // If no branch applies, the mode stays as Options sets it. A replay or trace is refused there
    // because both belong to a run with a fixed frame length.
    if (line.headless)
        o.mode = Options::Mode::Headless;
    else if (!o.screenshot.empty())
        o.mode = Options::Mode::Screenshot;
    else if (!o.replay.empty() || !o.trace.empty())
        return error = "--replay and --trace need --headless or --screenshot", std::nullopt;
    // "--headless --record out.jsonl" is refused, and adding --random-play makes it valid. The
    // screenshot case needs no test here, since the parser already excludes it.
    if (!o.record.empty() && o.mode == Options::Mode::Headless && !o.randomPlay)
        return error = "--record records a session in the window or a --random-play run",
               std::nullopt;
    return o;
}

}  // namespace brimmora::app

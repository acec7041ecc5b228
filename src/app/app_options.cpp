#include "app/app_options.h"

#include <charconv>
#include <cmath>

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

}  // namespace

const char* usageText() {
    return "usage:\n"
           "  brimmora [--scene NAME] [--drink N] [--seed S] [--window-height PIXELS]\n"
           "                                   play in a window\n"
           "  brimmora --headless [--scene NAME] [--drink N] [--seed S] [--frame-dt SECONDS]\n"
           "           --seconds T [--replay IN.jsonl] [--trace OUT.jsonl]\n"
           "  brimmora --screenshot OUT.png [--scene NAME] [--drink N] [--seconds T] [--tilt "
           "DEGREES]\n"
           "           [--replay IN.jsonl] [--trace OUT.jsonl]\n"
           "  any mode: --camera WIDTHxHEIGHT[,ANGLE][,mirrored][,back]   a test camera\n"
           "every mode: [--language English|Chinese] (default: the system language);\n"
           "            without --scene the game starts at its first scene\n"
           "            [--stats] prints frame statistics at the end (the window shows them)\n"
           "  brimmora --version\n"
           "  brimmora --store PATH --dump-store   print the stored values as JSON\n"
           "headless: --random-play  play at random from the seed, checking coins and memory\n"
           "every mode: --store PATH  keep progress in this SQLite file (made if missing)\n"
           "            --assets DIR  read the game's assets from DIR (also $BRIMMORA_ASSETS)\n"
           "window mode: --record OUT.jsonl  write the session as a replay script\n"
           "window keys: Left/Right or the mouse wheel tilt, Up levels, S shakes, F refills,\n"
           "             Escape is back, F3 shows or hides the frame statistics\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    bool headless = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.mode = Options::Mode::Help;
            return o;
        } else if (a == "--version") {
            o.mode = Options::Mode::Version;
            return o;
        } else if (a == "--dump-store") {
            o.mode = Options::Mode::DumpStore;
        } else if (a == "--random-play") {
            o.randomPlay = true;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
            if (o.scene.empty() || o.scene.size() > 64)
                return error = "--scene needs a scene name", std::nullopt;
        } else if (a == "--drink") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            if (!toInt(v, n) || n < 0 || n > 999)
                return error = "--drink must be 0 to 999", std::nullopt;
            o.drink = n;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!toInt(v, o.seed)) return error = "--seed must be a whole number", std::nullopt;
            o.seedGiven = true;
        } else if (a == "--frame-dt") {
            if (!value(v)) return std::nullopt;
            if (!toDouble(v, o.frameDt) || o.frameDt < 1e-4 || o.frameDt > 1.0 / 3.0)
                return error = "--frame-dt must be between 0.0001 and 0.333 seconds", std::nullopt;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            if (!toDouble(v, s) || s < 0 || s > 86400)
                return error = "--seconds must be between 0 and 86400", std::nullopt;
            o.seconds = s;
        } else if (a == "--replay") {
            if (!value(o.replay)) return std::nullopt;
        } else if (a == "--trace") {
            if (!value(o.trace)) return std::nullopt;
        } else if (a == "--store") {
            if (!value(o.store)) return std::nullopt;
            if (o.store.empty()) return error = "--store needs a file path", std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assets)) return std::nullopt;
            if (o.assets.empty()) return error = "--assets needs a folder", std::nullopt;
        } else if (a == "--record") {
            if (!value(o.record)) return std::nullopt;
            if (o.record.empty()) return error = "--record needs a file path", std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--tilt") {
            if (!value(v)) return std::nullopt;
            if (!toDouble(v, o.tilt) || std::fabs(o.tilt) > 180)
                return error = "--tilt must be between -180 and 180 degrees", std::nullopt;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--camera") {
            if (!value(v)) return std::nullopt;
            std::string why;
            o.camera = engine::parseTestCamera(v, why);
            if (!o.camera) return error = "--camera: " + why, std::nullopt;
        } else if (a == "--language") {
            if (!value(o.language)) return std::nullopt;
            if (o.language != "English" && o.language != "Chinese")
                return error = "--language must be English or Chinese", std::nullopt;
        } else if (a == "--window-height") {
            if (!value(v)) return std::nullopt;
            if (!toInt(v, o.windowHeight) || o.windowHeight < 240 || o.windowHeight > 4000)
                return error = "--window-height must be 240 to 4000", std::nullopt;
        } else {
            error = "unknown argument " + a;
            return std::nullopt;
        }
    }
    if (headless && !o.screenshot.empty())
        return error = "--headless and --screenshot exclude each other", std::nullopt;
    if (headless) {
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

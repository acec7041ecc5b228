/*
 * Turns replay text, one JSON object a line, into a list of events sorted by time, and single
 * events back into such lines. parseReplay pulls lines of bounded length from the stream and hands
 * each to parseReplayLine, which parses the JSON and lets parseObject pick the kind of event from
 * the key that is present. The small parsers throw Fail for what they refuse; parseReplayLine
 * turns that into an error text with the line number. The first bad line ends the parse and no
 * partial script is returned.
 */
#include "platform/replay/replay_script.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <istream>
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/json_fields.h"

namespace engine {

namespace {

using nlohmann::json;

// Several messages below spell these limits out as plain numbers (86400 seconds, 16 g, 4096 bytes,
// 100000), so a changed limit needs its message changed too.
constexpr double kMaxTime = 24 * 3600;
constexpr double kMaxG = 16;
constexpr std::size_t kMaxLine = 64 * 1024;
constexpr std::size_t kMaxEvents = 1000000;
constexpr std::size_t kMaxText = 4096;
constexpr long long kMaxIndex = 100000;

// A line that is refused; its text says why.
using Fail = json_fields::FieldError;

double number(const json& v, const char* what) {
    return json_fields::asNumber(v, what);
}

std::string text(const json& v, const char* what) {
    return json_fields::asText(v, what, kMaxText);
}

// Refuses a line with a key outside the list, so a misspelt optional key is reported instead of
// being silently ignored. The list must name "t" as well when the whole line is passed.
void allowOnly(const json& obj, std::initializer_list<const char*> keys) {
    for (const auto& item : obj.items()) {
        const std::string& key = item.key();
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
            throw Fail{"unexpected key \"" + key + "\""};
    }
}

// The result is narrowed to int, so both bounds must fit in one. A double holds the limits of a
// 32-bit int exactly.
int wholeNumber(const json& v, const char* what, double low, double high) {
    return static_cast<int>(json_fields::asWholeNumber(v, what, static_cast<std::int64_t>(low),
                                                       static_cast<std::int64_t>(high)));
}

// This and the next three parsers read their main key from a const object, which requires the key
// to exist; parseObject checks that before it calls them.
void parseStart(const json& o, ReplayEvent& e) {
    allowOnly(o, {"t", "seed", "scene", "drink"});
    e.kind = ReplayEvent::Kind::Start;
    const json& seed = o["seed"];
    // The JSON parser marks only whole numbers without a minus sign as unsigned, so -1 and 1.0 are
    // both refused, while the full 64-bit range is kept.
    if (!seed.is_number_unsigned()) throw Fail{"\"seed\" must be a whole number of 0 or more"};
    e.seed = seed.get<std::uint64_t>();
    if (o.contains("scene")) {
        e.scene = text(o["scene"], "scene");
        if (e.scene.empty() || e.scene.size() > 64) throw Fail{"\"scene\" needs a scene name"};
    }
    if (o.contains("drink")) e.drink = wholeNumber(o["drink"], "drink", 0, 999);
}

void parseStored(const json& o, ReplayEvent& e) {
    allowOnly(o, {"t", "stored"});
    e.kind = ReplayEvent::Kind::Stored;
    const json& values = o["stored"];
    if (!values.is_object()) throw Fail{"\"stored\" must be an object of keys and values"};
    for (const auto& item : values.items()) {
        ReplayEvent::StoredValue v;
        v.key = item.key();
        if (v.key.empty() || v.key.size() > kMaxText)
            throw Fail{"a stored key must be 1 to 4096 bytes"};
        // The JSON type decides how playReplay stores the value: "5" in quotes goes in as a
        // string, a bare 5 as an integer.
        if (item.value().is_string()) {
            v.text = text(item.value(), "stored");
        } else {
            v.isInteger = true;
            v.integer = wholeNumber(item.value(), "stored", -2147483648.0, 2147483647.0);
        }
        e.stored.push_back(std::move(v));
    }
}

void parseDevice(const json& o, ReplayEvent& e) {
    allowOnly(o, {"t", "device"});
    e.kind = ReplayEvent::Kind::Device;
    const json& d = o["device"];
    if (!d.is_object()) throw Fail{"\"device\" must be an object"};
    allowOnly(d, {"language", "width", "height", "dpi"});
    if (!d.contains("language") || !d.contains("width") || !d.contains("height") ||
        !d.contains("dpi"))
        throw Fail{"\"device\" needs \"language\", \"width\", \"height\" and \"dpi\""};
    e.language = text(d["language"], "language");
    e.width = wholeNumber(d["width"], "width", 1, 100000);
    e.height = wholeNumber(d["height"], "height", 1, 100000);
    double dpi = number(d["dpi"], "dpi");
    // Zero is refused, 10000 itself is accepted.
    if (!(dpi > 0) || dpi > 10000) throw Fail{"\"dpi\" must lie between 0 and 10000"};
    e.dpi = static_cast<float>(dpi);
}

void parseFrames(const json& o, ReplayEvent& e) {
    allowOnly(o, {"t", "frames"});
    e.kind = ReplayEvent::Kind::Frames;
    const json& list = o["frames"];
    if (!list.is_array() || list.empty()) throw Fail{"\"frames\" must be a list of frame lengths"};
    for (const json& v : list) {
        double d = number(v, "frames");
        // A length of 0 is allowed. The upper limit is the cap replayFrameTime applies, so a
        // listed length is not shortened there.
        if (d < 0 || d > Clock::kMaxDeltaTime)
            throw Fail{"a frame length must lie between 0 and 1/3 seconds"};
        e.frameSeconds.push_back(static_cast<float>(d));
    }
}

ReplayEvent parseObject(const json& in) {
    if (!in.is_object()) throw Fail{"not a JSON object"};
    ReplayEvent e;
    if (!in.contains("t")) throw Fail{"missing \"t\""};
    e.t = number(in["t"], "t");
    if (e.t < 0 || e.t > kMaxTime) throw Fail{"\"t\" must lie between 0 and 86400 seconds"};

    // These four kinds return before "frame" is looked at, so their own key lists refuse a line
    // that carries one. The comma runs the parser for its effect on `e`, then returns `e`.
    if (in.contains("seed")) return parseStart(in, e), e;
    if (in.contains("stored")) return parseStored(in, e), e;
    if (in.contains("device")) return parseDevice(in, e), e;
    if (in.contains("frames")) return parseFrames(in, e), e;
    // The events proper; the frame they wait for is checked here and left out below.
    json o = in;
    if (o.contains("frame")) {
        const json& f = o["frame"];
        // Frame 0 is refused because formatReplayLine takes 0 to mean that the event names no
        // frame. The type is tested first, so get() is reached only for an unsigned number.
        if (!f.is_number_unsigned() || f.get<std::uint64_t>() < 1 ||
            f.get<std::uint64_t>() > 100000000)
            throw Fail{"\"frame\" must be a frame number from 1"};
        e.frame = f.get<std::uint64_t>();
        o.erase("frame");
    }

    // The first key found in this chain picks the kind, and its key list then refuses the others:
    // a line with both "accel" and "key" fails as an accel line with an unexpected "key".
    if (o.contains("accel")) {
        allowOnly(o, {"t", "accel"});
        const json& a = o["accel"];
        if (!a.is_array() || a.size() != 3) throw Fail{"\"accel\" must be [x, y, z]"};
        double v[3];
        for (std::size_t i = 0; i < 3; ++i) {
            v[i] = number(a[i], "accel");
            if (std::fabs(v[i]) > kMaxG) throw Fail{"\"accel\" components must lie within ±16 g"};
        }
        e.kind = ReplayEvent::Kind::Accel;
        e.accel = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
    } else if (o.contains("key")) {
        allowOnly(o, {"t", "key"});
        e.kind = ReplayEvent::Kind::Key;
        e.name = text(o["key"], "key");
        if (e.name == "F")
            e.key = Key::F;
        else if (e.name == "Escape")
            e.key = Key::Escape;
        else
            throw Fail{"unknown key \"" + e.name +
                       "\" (F or Escape; a shake is an \"accel\" line)"};
    } else if (o.contains("tap")) {
        allowOnly(o, {"t", "tap", "index"});
        e.kind = ReplayEvent::Kind::Tap;
        e.name = text(o["tap"], "tap");
        if (e.name.empty()) throw Fail{"\"tap\" needs an object name"};
        if (o.contains("index")) {
            const json& k = o["index"];
            // An unsigned number too big for long long turns negative in the conversion, so the
            // test against 0 refuses it too.
            if (!k.is_number_integer() || k.get<long long>() < 0 || k.get<long long>() > kMaxIndex)
                throw Fail{"\"index\" must be a whole number from 0 to 100000"};
            e.index = static_cast<int>(k.get<long long>());
        }
    } else if (o.contains("touch")) {
        allowOnly(o, {"t", "touch", "x", "y", "finger"});
        e.kind = ReplayEvent::Kind::Touch;
        std::string phase = text(o["touch"], "touch");
        if (phase == "began")
            e.phase = TouchPhase::Began;
        else if (phase == "moved")
            e.phase = TouchPhase::Moved;
        else if (phase == "stationary")
            e.phase = TouchPhase::Stationary;
        else if (phase == "ended")
            e.phase = TouchPhase::Ended;
        else if (phase == "canceled")
            e.phase = TouchPhase::Canceled;
        else
            throw Fail{"unknown touch phase \"" + phase +
                       "\" (began, moved, stationary, ended or canceled)"};
        if (o.contains("finger")) e.finger = wholeNumber(o["finger"], "finger", 0, 9);
        if (!o.contains("x") || !o.contains("y")) throw Fail{"a touch needs \"x\" and \"y\""};
        double x = number(o["x"], "x"), y = number(o["y"], "y");
        // Played on the device's screen, which a later line may set: a point past its edge
        // stays on the edge.
        if (x < 0 || x > 100000 || y < 0 || y > 100000)
            throw Fail{"a touch must lie on the screen (0 to 100000 pixels)"};
        e.position = {static_cast<float>(x), static_cast<float>(y)};
    } else if (o.contains("host")) {
        allowOnly(o, {"t", "host", "arg"});
        e.kind = ReplayEvent::Kind::Host;
        e.name = text(o["host"], "host");
        if (e.name != "callMsg" && e.name != "callFail" && e.name != "callChannel")
            throw Fail{"unknown host callback \"" + e.name +
                       "\" (callMsg, callFail or callChannel)"};
        // A missing "arg" is the same as an empty one.
        e.arg = o.contains("arg") ? text(o["arg"], "arg") : "";
    } else if (o.contains("permission")) {
        allowOnly(o, {"t", "permission"});
        e.kind = ReplayEvent::Kind::Permission;
        e.name = text(o["permission"], "permission");
        if (e.name != "grant" && e.name != "deny")
            throw Fail{"\"permission\" must be \"grant\" or \"deny\""};
        // The name keeps the word itself, which playReplay logs when no request is pending.
        e.grant = e.name == "grant";
    } else {
        throw Fail{
            "no event (accel, key, tap, touch, host, permission, seed, stored, device or frames)"};
    }
    return e;
}

}  // namespace

// The pointer leads into `events`, so it holds only until that list changes. After parseReplay the
// list is sorted, so this is the earliest start line, or null when there is none.
const ReplayEvent* ReplayScript::start() const {
    for (const ReplayEvent& e : events)
        if (e.kind == ReplayEvent::Kind::Start) return &e;
    return nullptr;
}

// Joins the lists in event order: lines of 60 and 20 lengths give 80 frames. playReplay runs these
// before it falls back to the app's own frame length.
std::vector<float> ReplayScript::frameSeconds() const {
    std::vector<float> all;
    for (const ReplayEvent& e : events)
        if (e.kind == ReplayEvent::Kind::Frames)
            all.insert(all.end(), e.frameSeconds.begin(), e.frameSeconds.end());
    return all;
}

// Writes the kinds that happen during a run; start, stored, device and frames events give an empty
// string. The result has no newline. A tap on "Play" at 1.5 s in frame 90 becomes
// {"frame":90,"t":1.5,"tap":"Play"}, as the JSON library sorts the keys.
std::string formatReplayLine(const ReplayEvent& e) {
    json line = {{"t", e.t}};
    if (e.frame > 0) line["frame"] = e.frame;
    switch (e.kind) {
        case ReplayEvent::Kind::Accel:
            // The floats are widened to double and written with enough digits to read back as the
            // same floats.
            line["accel"] = {e.accel.x, e.accel.y, e.accel.z};
            break;
        case ReplayEvent::Kind::Key:
            // Any key other than Escape is written as F, so a new key needs a case here and in
            // parseObject.
            line["key"] = e.key == Key::Escape ? "Escape" : "F";
            break;
        case ReplayEvent::Kind::Tap:
            line["tap"] = e.name;
            if (e.index > 0) line["index"] = e.index;
            break;
        case ReplayEvent::Kind::Touch: {
            // Indexed by the enum's value, so the words must stand in the order TouchPhase
            // declares its phases.
            const char* phases[] = {"began", "moved", "stationary", "ended", "canceled"};
            line["touch"] = phases[static_cast<int>(e.phase)];
            line["x"] = e.position.x;
            line["y"] = e.position.y;
            if (e.finger != 0) line["finger"] = e.finger;
            break;
        }
        case ReplayEvent::Kind::Host:
            line["host"] = e.name;
            line["arg"] = e.arg;
            break;
        case ReplayEvent::Kind::Permission:
            line["permission"] = e.grant ? "grant" : "deny";
            break;
        default:
            return "";
    }
    return line.dump();
}

// Predicts the game time a frame will have, so that events can be applied before it runs. The real
// length is limited to 0 up to the clock's longest step and then scaled: at clock time 2 with
// scale 0.5, a real second counts as 1/3 and gives about 2.167.
double replayFrameTime(double clockTime, float timeScale, float realSeconds) {
    const float length = std::min(std::max(realSeconds, 0.0f), Clock::kMaxDeltaTime);
    return clockTime + static_cast<double>(length) * static_cast<double>(timeScale);
}

// On failure `error` holds the reason behind a "line N: " prefix; on success it is left untouched.
std::optional<ReplayEvent> parseReplayLine(const std::string& line, int lineNumber,
                                           std::string& error) {
    auto fail = [&](const std::string& why) -> std::optional<ReplayEvent> {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    if (line.size() > kMaxLine) return fail("line too long");
    // The parser takes a NUL byte for the end of the text: a line holding one is not JSON.
    if (line.find('\0') != std::string::npos) return fail("not valid JSON");
    // With exceptions off, a syntax error comes back as a discarded value instead of a throw.
    json o = json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (o.is_discarded()) return fail("not valid JSON");
    try {
        ReplayEvent e = parseObject(o);
        // Kept so that messages during the run, such as a tap that finds nothing, can point at the
        // script's line.
        e.line = lineNumber;
        return e;
    } catch (const Fail& f) {
        return fail(f.what());
    } catch (const json::exception& ex) {
        return fail(ex.what());
    }
}

namespace {

enum class LineRead { Line, End, TooLong };

// Reads the next line (without its newline) of at most kMaxLine bytes; stops at the limit
// without reading further, so an endless line (a stream of zeros) costs no more than the limit.
LineRead readLine(std::streambuf& in, std::string& line) {
    line.clear();
    for (;;) {
        // Kept as an int so that a byte of 0xFF stays distinct from the end of the stream.
        const int c = in.sbumpc();
        if (c == std::char_traits<char>::eof())
            return line.empty() ? LineRead::End : LineRead::Line;
        // Tested before the length, so a line of exactly kMaxLine bytes followed by its newline
        // still passes.
        if (c == '\n') return LineRead::Line;
        if (line.size() == kMaxLine) return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
}

}  // namespace

std::optional<ReplayScript> parseReplay(std::istream& in, std::string& error) {
    ReplayScript script;
    std::string line;
    int number = 0;
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return error = "nothing to read", std::nullopt;
    try {
        for (LineRead read; (read = readLine(*buffer, line)) != LineRead::End;) {
            // Blank lines count too, so the numbers match those a text editor shows.
            ++number;
            if (read == LineRead::TooLong) {
                error = "line " + std::to_string(number) + ": longer than " +
                        std::to_string(kMaxLine) + " bytes; reading stopped there";
                return std::nullopt;
            }
            // Takes off the carriage return of a Windows line ending; it has already counted
            // towards the length limit.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.find_first_not_of(" \t") == std::string::npos) continue;
            // Tested before the line is parsed: blank lines use up none of the allowance, and
            // exactly kMaxEvents events are accepted.
            if (script.events.size() == kMaxEvents) {
                error = "line " + std::to_string(number) + ": more than " +
                        std::to_string(kMaxEvents) + " events";
                return std::nullopt;
            }
            auto event = parseReplayLine(line, number, error);
            if (!event) return std::nullopt;
            script.events.push_back(std::move(*event));
        }
    } catch (const std::exception& e) {  // The file stream's report of a failed read.
        // A read that throws does so before its line is counted, hence the one added.
        error = "line " + std::to_string(number + 1) + ": cannot be read (" + e.what() + ")";
        return std::nullopt;
    }
    // playReplay walks the list with a single index and stops at the first event not yet due, so
    // times must not go backwards. The sort is stable because events of equal time must keep the
    // file's order, such as a touch that begins and ends at the same t. Frame numbers are not
    // compared, so an event waiting for a later frame holds back those behind it.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.t < b.t; });
    return script;
}

}  // namespace engine

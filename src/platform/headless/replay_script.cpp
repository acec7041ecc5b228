/*
 * Turns script text into checked events sorted by time. Each nonblank line is parsed as JSON, then
 * one branch is chosen by the event key it holds, and that branch checks the remaining keys and
 * values before filling the event. Helpers report a bad value by throwing a small private type,
 * which the line parser catches and turns into an error text with the line number. The first bad
 * line ends the reading, so a caller gets a whole script or none.
 */
#include "platform/headless/replay_script.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// The limits on time, acceleration and index are also written out in the error messages below, so
// a change here needs the same change there.
constexpr double kMaxTime = 24 * 3600;
constexpr double kMaxG = 16;
constexpr std::size_t kMaxLine = 64 * 1024;
constexpr std::size_t kMaxText = 4096;
constexpr long long kMaxIndex = 100000;

// Carries the reason from the checks up to parseReplayLine, which catches it; it does not leave
// that function.
struct Fail {
    std::string why;
};

double number(const json& v, const char* what) {
    if (!v.is_number()) throw Fail{std::string("\"") + what + "\" must be a number"};
    double d = v.get<double>();
    // A NaN would slip through range tests such as "x < 0 || x > 1080", since both comparisons are
    // false for it.
    if (!std::isfinite(d)) throw Fail{std::string("\"") + what + "\" must be finite"};
    return d;
}

std::string text(const json& v, const char* what) {
    if (!v.is_string()) throw Fail{std::string("\"") + what + "\" must be a string"};
    auto s = v.get<std::string>();
    // The limit counts bytes, so text outside ASCII reaches it with fewer characters.
    if (s.size() > kMaxText) throw Fail{std::string("\"") + what + "\" is too long"};
    return s;
}

// Besides catching misspelt keys, this keeps a line to one event: with both "key" and "tap"
// present the "key" branch is taken, and "tap" is then refused as unexpected.
void allowOnly(const json& obj, std::initializer_list<const char*> keys) {
    for (const auto& item : obj.items()) {
        const std::string& key = item.key();
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
            throw Fail{"unexpected key \"" + key + "\""};
    }
}

ReplayEvent parseObject(const json& o) {
    if (!o.is_object()) throw Fail{"not a JSON object"};
    ReplayEvent e;
    // Presence is tested first because reading a missing key from a const JSON object with [] is
    // undefined behaviour.
    if (!o.contains("t")) throw Fail{"missing \"t\""};
    e.t = number(o["t"], "t");
    if (e.t < 0 || e.t > kMaxTime) throw Fail{"\"t\" must lie between 0 and 86400 seconds"};

    if (o.contains("accel")) {
        allowOnly(o, {"t", "accel"});
        const json& a = o["accel"];
        if (!a.is_array() || a.size() != 3) throw Fail{"\"accel\" must be [x, y, z]"};
        double v[3];
        for (std::size_t i = 0; i < 3; ++i) {
            v[i] = number(a[i], "accel");
            // Checked as a double, before the narrowing to float; exactly 16 and -16 are accepted.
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
            // The type test comes first, so 1.5 and even 1.0 are refused. A number of 2^63 or more
            // turns negative when read as long long and is refused by the lower bound. What passes
            // fits an int.
            if (!k.is_number_integer() || k.get<long long>() < 0 || k.get<long long>() > kMaxIndex)
                throw Fail{"\"index\" must be a whole number from 0 to 100000"};
            e.index = static_cast<int>(k.get<long long>());
        }
    } else if (o.contains("touch")) {
        allowOnly(o, {"t", "touch", "x", "y"});
        e.kind = ReplayEvent::Kind::Touch;
        std::string phase = text(o["touch"], "touch");
        if (phase == "began")
            e.phase = TouchPhase::Began;
        else if (phase == "moved")
            e.phase = TouchPhase::Moved;
        else if (phase == "ended")
            e.phase = TouchPhase::Ended;
        else
            throw Fail{"unknown touch phase \"" + phase + "\" (began, moved or ended)"};
        if (!o.contains("x") || !o.contains("y")) throw Fail{"a touch needs \"x\" and \"y\""};
        double x = number(o["x"], "x"), y = number(o["y"], "y");
        // The edges count as on the screen: x = 1080 and y = 1920 are accepted.
        if (x < 0 || x > 1080 || y < 0 || y > 1920)
            throw Fail{"a touch must lie on the 1080 x 1920 screen"};
        e.position = {static_cast<float>(x), static_cast<float>(y)};
    } else if (o.contains("host")) {
        allowOnly(o, {"t", "host", "arg"});
        e.kind = ReplayEvent::Kind::Host;
        e.name = text(o["host"], "host");
        if (e.name != "callMsg" && e.name != "callFail" && e.name != "callChannel")
            throw Fail{"unknown host callback \"" + e.name +
                       "\" (callMsg, callFail or callChannel)"};
        // A callback without "arg" carries an empty string.
        e.arg = o.contains("arg") ? text(o["arg"], "arg") : "";
    } else if (o.contains("permission")) {
        allowOnly(o, {"t", "permission"});
        e.kind = ReplayEvent::Kind::Permission;
        e.name = text(o["permission"], "permission");
        if (e.name != "grant" && e.name != "deny")
            throw Fail{"\"permission\" must be \"grant\" or \"deny\""};
        e.grant = e.name == "grant";
    } else {
        throw Fail{"no event (accel, key, tap, touch, host or permission)"};
    }
    return e;
}

}  // namespace

std::optional<ReplayEvent> parseReplayLine(const std::string& line, int lineNumber,
                                           std::string& error) {
    auto fail = [&](const std::string& why) -> std::optional<ReplayEvent> {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    if (line.size() > kMaxLine) return fail("line too long");
    // With exceptions off, bad input gives a discarded value instead of a throw. Text after the
    // object is bad input too, so two objects on one line are refused.
    json o = json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (o.is_discarded()) return fail("not valid JSON");
    try {
        ReplayEvent e = parseObject(o);
        // Kept so that a problem met during playback, such as a tap that finds no object, can
        // still name its script line.
        e.line = lineNumber;
        return e;
    } catch (const Fail& f) {
        return fail(f.why);
    } catch (const json::exception& ex) {
        return fail(ex.what());
    }
}

std::optional<ReplayScript> parseReplay(std::istream& in, std::string& error) {
    ReplayScript script;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank lines are counted as well, so the number in an error matches the line in the file.
        ++number;
        // getline removes only the newline. Without this, an empty line of a CRLF file would hold
        // a carriage return, not count as blank and fail as JSON.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        auto event = parseReplayLine(line, number, error);
        if (!event) return std::nullopt;
        script.events.push_back(std::move(*event));
    }
    // The player stops at the first event not yet due, so an early event placed after a late one
    // would be held back. Stability keeps a "began" ahead of an "ended" written after it with the
    // same time.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.t < b.t; });
    return script;
}

}  // namespace engine

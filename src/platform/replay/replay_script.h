#pragma once
// A replay script: what a headless run feeds the game, one JSON object a line, each applied at
// the first frame whose game time is at or past its "t":
//   {"t":0.5,"accel":[x,y,z]}                  the accelerometer (g) until the next such line
//   {"t":1,"key":"F"}                           a key goes down once ("F" or "Escape")
//   {"t":1,"tap":"NAME"}                        press and release the centre of a UI object
//   {"t":1,"tap":"NAME","index":1}              ... of the index-th (from 0) active UI object of
//                                               the name, in hierarchy order
//   {"t":1,"touch":"began","x":540,"y":960}     a touch ("began", "moved", "ended"), screen pixels
//   {"t":1,"host":"callMsg","arg":"ok"}         a host callback ("callMsg", "callFail",
//   "callChannel")
//   {"t":1,"permission":"grant"}                answers a pending permission request ("deny")
// A touch may also be "stationary" or "canceled" and name its "finger" (0 to 9, default 0).
// Any of these events may carry "frame":N: it then also waits for frame N (the first frame is 1),
// which places it exactly where game time alone is ambiguous (a frame at time scale 0).
// Lines that set up a run (a recorded session begins with them; see the recorder):
//   {"t":0,"seed":7,"scene":"Game","drink":1}   the random seed, and optionally the first scene
//                                               and the drink, unless the command line sets them
//   {"t":0,"stored":{"Scores":"12","n":3}}      values in the store before the start: a text as
//                                               a string, an integer as a number
//   {"t":0,"device":{"language":"English","width":1080,"height":1920,"dpi":420}}
//                                               what the device reports, from that frame on
//   {"t":0,"frames":[0.0166,0.0171]}            real frame lengths in seconds (0 to 1/3): the
//                                               run's frames take them in turn, the lists of all
//                                               such lines joined in file order; frames past
//                                               the list run at the run's frame length
// Blank lines are skipped. Anything else — a malformed line, an unknown key, a value out of
// range — is an error naming its line, and no script is returned.

#include "platform/replay/layer.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"

namespace engine {

struct ReplayEvent {
    enum class Kind { Accel, Key, Tap, Touch, Host, Permission, Start, Stored, Device, Frames };
    Kind kind = Kind::Accel;
    double t = 0;
    int line = 0;
    std::uint64_t frame = 0;  // 0: due by time alone
    Vec3 accel;
    Key key = Key::F;
    std::string name;  // tap: object name; host: callback method; key/permission: as written
    std::string arg;   // host: the callback's argument
    int index = 0;     // tap: which of the active UI objects of the name (from 0)
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    int finger = 0;
    bool grant = false;
    // start
    std::uint64_t seed = 0;
    std::string scene;
    std::optional<int> drink;
    // stored: key and value (a text, or with `isInteger` the integer `integer`)
    struct StoredValue {
        std::string key, text;
        bool isInteger = false;
        int integer = 0;
    };
    std::vector<StoredValue> stored;
    // device
    std::string language;
    int width = 0, height = 0;
    float dpi = 0;
    // frames
    std::vector<float> frameSeconds;
};

struct ReplayScript {
    // In time order; lines with the same time keep their file order.
    std::vector<ReplayEvent> events;

    // The start line, when there is one.
    const ReplayEvent* start() const;
    // The frame lengths of every "frames" line, joined in order.
    std::vector<float> frameSeconds() const;
};

// The game time a frame of real length `realSeconds` will have once the clock begins it, as
// the replay reckons it; the recorder writes an event's "t" by the same rule.
double replayFrameTime(double clockTime, float timeScale, float realSeconds);

// Reads a script; on failure returns none and sets `error` to "line N: why". Reading stops at a
// line longer than 64 KiB, at the millionth event and at a failed read, each an error.
std::optional<ReplayScript> parseReplay(std::istream& in, std::string& error);
// The line of an event (accel, key, tap, touch, host or permission), with its "t" and, when it
// waits for one, its "frame"; parseReplayLine reads it back as the same event.
std::string formatReplayLine(const ReplayEvent& event);
// One line; none (and `error`) when it is not a valid event. `lineNumber` is for the message.
std::optional<ReplayEvent> parseReplayLine(const std::string& line, int lineNumber,
                                           std::string& error);

}  // namespace engine

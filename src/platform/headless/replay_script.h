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
// Blank lines are skipped. Anything else — a malformed line, an unknown key, a value out of
// range — is an error naming its line, and no script is returned.

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"

namespace engine {

struct ReplayEvent {
    enum class Kind { Accel, Key, Tap, Touch, Host, Permission };
    Kind kind = Kind::Accel;
    double t = 0;
    int line = 0;
    Vec3 accel;
    Key key = Key::F;
    std::string name;  // tap: object name; host: callback method; key/permission: as written
    std::string arg;   // host: the callback's argument
    int index = 0;     // tap: which of the active UI objects of the name (from 0)
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    bool grant = false;
};

struct ReplayScript {
    // In time order; lines with the same time keep their file order.
    std::vector<ReplayEvent> events;
};

// Reads a script; on failure returns none and sets `error` to "line N: why".
std::optional<ReplayScript> parseReplay(std::istream& in, std::string& error);
// One line; none (and `error`) when it is not a valid event. `lineNumber` is for the message.
std::optional<ReplayEvent> parseReplayLine(const std::string& line, int lineNumber,
                                           std::string& error);

}  // namespace engine

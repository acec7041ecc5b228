#pragma once
// The host activity: the publisher's application around the game. The game sends it named
// commands with one text argument; the host answers later with callback messages to the scene
// object named kHostReceiver (methods "callMsg", "callFail", "callChannel", one text argument),
// delivered on the main thread between frames.
//
// A backend (the recording host in tests, the desktop host in the window) implements call(); it
// answers through reply(), from the main thread only, at any time after the command (usually from
// its update(), a later frame). A host that shows something of its own (a video, a page) draws it
// from update() and its own renderer hook; the game is not told and keeps running.
//
// Runtime permissions ("CAMERA"): the game asks through Host::requestPermission; the host gets
// requestPermission() and answers, now or later, with answerPermission(), which reaches the game
// on the main thread at the start of the next frame.

#include <string>
#include <string_view>

namespace engine {

class World;

// The scene object the host addresses its callbacks to.
inline constexpr std::string_view kHostReceiver = "ClientIdeObject";

// How a command went.
enum class HostCallStatus {
    Sent,            // the host took it
    UnknownCommand,  // the host offers no method of that name
    NoHost,          // no host activity is attached
    Failed,          // the host failed while running it
};

struct HostCallResult {
    HostCallStatus status = HostCallStatus::Sent;
    std::string error;  // why, when not Sent
    bool ok() const { return status == HostCallStatus::Sent; }
    explicit operator bool() const { return ok(); }
};

class HostActivity {
  public:
    virtual ~HostActivity() = default;

    // Runs the command `method` with its one argument ("" when there is none).
    virtual HostCallResult call(const std::string& method, const std::string& argument) = 0;
    // Once per frame, after the frame ticks, with the unscaled frame length: time for the host to
    // run what it shows and to answer.
    virtual void update(float /*unscaledSeconds*/) {}
    // Asks the player for a runtime permission. A host with no way to ask refuses.
    virtual void requestPermission(const std::string& permission) {
        answerPermission(permission, false);
    }

    // Engine use: the world the replies go to (set when the host is attached; none when detached).
    void attach(World* world) { world_ = world; }

  protected:
    // Sends a callback message to the receiver; it arrives at the start of the next frame. Dropped
    // (with a log line) when no world is attached.
    void reply(std::string method, std::string argument);
    // The player's answer to a permission request; delivered at the start of the next frame.
    void answerPermission(const std::string& permission, bool granted);
    World* world() const { return world_; }

  private:
    World* world_ = nullptr;
};

}  // namespace engine

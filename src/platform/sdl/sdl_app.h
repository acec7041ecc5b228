#pragma once
// The playable game in a window: SDL video, the renderer, audio, input and the desktop host,
// around a world whose scenes are registered. Also the offscreen screenshot of a world.

#include "platform/sdl/layer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DesktopHost;
class World;
class FrameStats;
class ReplayRecorder;
struct RecordingStart;

struct SdlWindowSettings {
    std::string title = "Brimmora";
    // Window height in screen points; 0 fits about 85 % of the display.
    int height = 0;
    // Window width in screen points; 0: the device screen's shape at that height.
    int width = 0;
    // The scene to start in; empty: the bootstrap scene.
    std::string firstScene;
    // Frame statistics shown from the start (F3 toggles them) and printed at the end.
    bool stats = false;
    // Makes the host drawn in the window from the channel settings file; none: a DesktopHost.
    std::function<std::unique_ptr<DesktopHost>(std::filesystem::path channelFile)> makeHost;
    // When set, the session is recorded (begun before the start, finished at the end).
    ReplayRecorder* recorder = nullptr;
    const RecordingStart* recordingStart = nullptr;
    // For a test driving the window: called before each frame's events are read (push SDL
    // events here) and after each frame has run, before it is drawn.
    std::function<void(World&)> beforeEvents, afterFrame;
    // For a test: turns the measured length of each frame into the one the frame runs with.
    std::function<float(float measured)> frameLength;
    // Frames no faster than the display's refresh rate (60 Hz when it reports none), for
    // presents that do not wait for the display. A test driving the window turns it off.
    bool capFrameRate = true;
    // The window's focus and minimising are the app's pause, background and resume
    // (platform/lifecycle.h). A page reports its own visibility instead.
    bool windowLifecycle = true;
    // More lines for the frame statistics overlay (F3), asked for whenever it is refreshed.
    std::function<std::vector<std::string>()> statsLines;
};

// Attaches the SDL audio output and the desktop host to the world, starts it and runs frames
// until the window closes or the game quits. Returns the process exit code.
int runSdlWindow(World& world, const SdlWindowSettings& settings);

struct SdlInput;

// The window, renderer, input, audio and host around a world, one frame at a time: the desktop
// runs frames in a loop, the browser build from its page's animation frames. SDL's video must be
// initialised before and quit after.
class SdlSession {
  public:
    SdlSession(World& world, const SdlWindowSettings& settings);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    // False (logged) when the window or its renderer could not be made.
    bool ok() const;
    // Handles the pending events, runs one frame of the world and presents it. False once the
    // window closed or the game asked to quit (the frame is not run then).
    bool step();
    // The input backend, for readings that arrive outside SDL's events.
    SdlInput& input();
    // Seconds per frame of the display the window is on; 0 when it reports no refresh rate.
    double displayPeriod() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// Draws the world as it stands into a picture of the device's screen size with SDL's software
// renderer on the offscreen video driver, and writes it as PNG. False (logged) on failure, and
// without writing anything when a sprite or the font failed to load. With
// `stats`, the drawing is timed into them and their renderer set.
bool saveSdlScreenshot(World& world, const std::filesystem::path& png, FrameStats* stats = nullptr);

}  // namespace engine

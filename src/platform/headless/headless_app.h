#pragma once
// The headless backend: runs registered scenes with no window. A test (or a --headless run)
// advances frames at a chosen length, sets the accelerometer, presses keys, touches, and reads
// any state. Same seed and same steps give the same run.
// Its world offers the test camera (see HeadlessSettings::camera).

#include "platform/headless/layer.h"

#include <functional>
#include <memory>
#include <optional>

#include "platform/camera/camera_backend.h"
#include "platform/frame_stats.h"
#include "platform/world.h"

namespace engine {

// Makes the world's audio and host start as the recording ones tests read (RecordingAudio,
// RecordingHost). A HeadlessApp's world does so from the start.
void useRecordingBackends(World& world);

struct HeadlessSettings {
    float frameSeconds = 1.0f / 60.0f;
    std::uint64_t seed = 1;
    // The cameras the world offers: by default the test camera only (front-facing, 1280 x 720,
    // upright). Whether its pictures have arrived yet never changes what the game does.
    CameraSetup camera{.systemDevices = false, .testDevice = TestCameraSettings{}};
};

class HeadlessApp {
  public:
    explicit HeadlessApp(HeadlessSettings settings = {});
    ~HeadlessApp();

    World& world() { return *world_; }
    InputState& input() { return world_->input(); }

    // Loads the bootstrap scene (or, with a name, that scene directly at once).
    void start();
    void start(const std::string& scene);

    // Runs frames of the configured length.
    void step(int frames = 1);
    // Runs one frame of the given real length (a recorded session's frames vary).
    void stepFor(float seconds) { frame(seconds); }
    // Runs frames until at least `seconds` of real time have passed.
    void runFor(double seconds);
    // Runs frames until the condition holds or the time limit passes; returns whether it held.
    bool runUntil(const std::function<bool()>& condition, double limitSeconds);
    void setFrameSeconds(float seconds) { settings_.frameSeconds = seconds; }
    // Times every frame from here on into `stats` (nullptr: no timing).
    void setFrameStats(FrameStats* stats) { stats_ = stats; }
    float frameSeconds() const { return settings_.frameSeconds; }

    // Input for the next frame.
    void setAcceleration(Vec3 g) { input().setAcceleration(g); }
    void pressKey(Key key);
    // A touch at a screen position (pixels, origin bottom left) for the next frame.
    void touch(TouchPhase phase, Vec2 position, int finger = 0);

  private:
    void frame() { frame(settings_.frameSeconds); }
    void frame(float seconds);

    HeadlessSettings settings_;
    std::unique_ptr<World> world_;
    FrameStats* stats_ = nullptr;
    std::optional<Stopwatch> sinceLastFrame_;
};

}  // namespace engine

#pragma once
// Records a session as a replay script (replay_script.h), so that a headless run of it gives the
// same frames: the start (seed, first scene, drink), the store's values and the device before the
// start, then for every frame its real length, the touches, the keys the game reads (F, Escape),
// the accelerometer when it changes, the host's callbacks and permission answers, and the device
// when it changes. Each
// event carries the game time and the number of its frame.
//
// The window calls frame() after the backend has filled the frame's input and before the world
// runs it. Lines are written as they happen; the frame lengths in batches, each batch and the
// rest at finish() flushed. Call finish() while the world lives (the destructor only writes).

#include "platform/replay/layer.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/device_info.h"
#include "platform/math.h"

namespace engine {

class World;

struct RecordingStart {
    std::uint64_t seed = 1;
    std::string scene;  // empty: the bootstrap scene
    std::optional<int> drink;
};

class ReplayRecorder {
  public:
    explicit ReplayRecorder(std::ostream& out);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Before the world starts: writes the start, the store's values and the device, and begins
    // listening to the host's callbacks.
    void begin(World& world, const RecordingStart& start);
    // The frame about to run, of real length `seconds`, with its input in the world.
    void frame(World& world, float seconds);
    // Writes what is pending and stops listening to the host.
    void finish();

    // Frame lengths are written this many to a line.
    static constexpr std::size_t kFramesPerLine = 60;

  private:
    void writeFrames();

    std::ostream& out_;
    World* world_ = nullptr;
    // What the host sent since the last frame: the fields of its lines.
    std::vector<nlohmann::json> fromHost_;
    std::vector<float> frames_;
    double framesTime_ = 0;
    Vec3 accel_{0, -1, 0};
    DeviceInfo device_;
};

}  // namespace engine

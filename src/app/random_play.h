#pragma once
// Random play for long headless runs (--random-play): every frame it may tap one of the active
// buttons the trace lists (by name and index), touch and drag, tilt or shake the phone, press F
// or Escape, send a host callback or answer a permission request, all from its own seeded random
// source, so the same seed plays the same game. Each event it makes is also a replay line, so
// any run can be played again with --replay.
//
// While it plays it watches what must never happen in a long session: a coin balance that is not
// a whole number of 0 or more, or that changes other than the game's payers (a glass drunk empty,
// things paying out, the blender, a reward: whole coins, at most kMostPaidInAFrame in one frame)
// and its purchases (one price of the price table) would; resident memory that keeps growing
// after the first minutes (the median of the latest third of the minute readings well above
// that of the first third). It also counts handlers that threw (the engine contained them).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/random_source.h"
#include "platform/replay/replay_script.h"

namespace engine {
class World;
}

namespace brimmora::app {

class RandomPlay {
  public:
    explicit RandomPlay(std::uint64_t seed);
    ~RandomPlay();
    RandomPlay(const RandomPlay&) = delete;
    RandomPlay& operator=(const RandomPlay&) = delete;

    // The events to apply before the frame about to run (game time `frameTime`, number `frame`).
    void drive(engine::World& world, double frameTime, std::uint64_t frame,
               std::vector<engine::ReplayEvent>& out);
    // After each frame: the checks above.
    void check(engine::World& world);

    // Whether the run has been in the scene.
    bool reached(const std::string& scene) const { return scenes_.contains(scene); }
    // The first fault seen, or empty.
    const std::string& fault() const { return fault_; }
    // What the run covered, for its closing line: scenes seen, events made, peak memory.
    nlohmann::json summary(engine::World& world) const;

    static constexpr double kMostPaidInAFrame = 200;
    // Memory is sampled once a simulated minute; growth is judged after this warm-up.
    static constexpr double kWarmUpSeconds = 120;

  private:
    bool chance(double perSecond, double dt);
    // A real number in [a, b].
    double uniform(double a, double b);
    // One of the `count` indices (0 to count - 1).
    int pick(std::size_t count);
    void fail(const std::string& why);

    // Its own source, apart from the game's, so that playing leaves the game's draws alone; the
    // engine's source gives the same play from a seed in every build.
    engine::RandomSource random_;
    double lastTime_ = 0;
    engine::Vec3 tilt_{0, -1, 0};
    bool jolted_ = false;
    bool touching_ = false;
    engine::Vec2 finger_;
    int dragFrames_ = 0;
    bool coinsKnown_ = false;
    double coins_ = 0;
    std::set<std::string> scenes_;
    std::uint64_t events_ = 0, taps_ = 0;
    bool cameraPlayed_ = false;  // a camera picture played at some frame
    double nextSample_ = 0;
    std::vector<std::pair<double, double>> memory_;  // (game time, resident MiB)
    std::size_t threw_ = 0;
    int logSink_ = -1;
    std::string fault_;
};

// Resident and peak resident memory of this process in MiB (0 where the system does not say).
double residentMiB();
double peakResidentMiB();

}  // namespace brimmora::app

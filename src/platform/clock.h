#pragma once
// Game time: what has passed since start, the frame length, the physics tick length and the
// time scale. A time scale of 0 stops game time, physics ticks and timed waits.

#include <cstdint>

namespace engine {

class Clock {
  public:
    // Game time at the start of this frame, in seconds.
    double time() const { return time_; }
    // Length of this frame in game time; inside a physics tick, the tick length.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float seconds);
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale);
    // Frames begun so far (the first frame is 1).
    std::uint64_t frameCount() const { return frameCount_; }
    // The longest frame that counts in full; a longer one (a stall) is cut to this.
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    // Engine use: begins a frame of the given real length.
    void beginFrame(float realSeconds);
    // Engine use: how many physics ticks are due this frame (consumes them).
    int takeFixedSteps();
    void setInFixedStep(bool inFixed) { inFixedStep_ = inFixed; }
    bool inFixedStep() const { return inFixedStep_; }

  private:
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedAccumulator_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

// Static access to the running world's clock, for game code.
struct Time {
    static double time();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static std::uint64_t frameCount();
};

}  // namespace engine

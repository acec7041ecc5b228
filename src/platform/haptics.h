#pragma once
// The device's vibration. Game code asks for a buzz; the backend's vibrator gives it (a phone's
// motor, a game controller's rumble, the browser's navigator.vibrate) or nothing where there is
// none. The buzzes of the frame are kept for the trace.
//   engine::Haptics::of(world).vibrate(40);

#include <functional>
#include <vector>

#include "platform/system.h"

namespace engine {

class Haptics : public System {
  public:
    static Haptics& of(World& world);

    // What makes the device buzz for that many milliseconds; none: nothing buzzes.
    void setVibrator(std::function<void(int milliseconds)> vibrator);
    // A buzz of that many milliseconds (1 to 1000; others are clamped).
    void vibrate(int milliseconds);
    // The buzzes asked for in the frame in progress (or the last one run), in order.
    const std::vector<int>& thisFrame() const { return thisFrame_; }

    void beginFrame(World& world) override;

  private:
    std::function<void(int)> vibrator_;
    std::vector<int> thisFrame_;
};

}  // namespace engine

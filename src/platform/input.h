#pragma once
// The input state of one frame, filled by the backend before the frame runs.
// Screen positions are pixels with the origin at the bottom left, y up.

#include <array>
#include <set>
#include <vector>

#include "platform/math.h"

namespace engine {

enum class Key { Escape, F, S, Left, Right, Up, Down, Space, Return };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;
};

class InputState {
  public:
    // Touches of this frame.
    const std::vector<Touch>& touches() const { return touches_; }
    std::size_t touchCount() const { return touches_.size(); }

    // Mouse buttons (0 left, 1 right, 2 middle): held, went down this frame, went up this frame.
    bool mouseButton(int button) const { return flag(held_, button); }
    bool mouseButtonDown(int button) const { return flag(down_, button); }
    bool mouseButtonUp(int button) const { return flag(up_, button); }
    Vec2 mousePosition() const { return mousePosition_; }

    // Keys that went down this frame, and keys held.
    bool keyDown(Key key) const { return keysDown_.contains(key); }
    bool key(Key key) const { return keysHeld_.contains(key); }

    // Accelerometer in g; an upright phone reads (0, -1, 0).
    Vec3 acceleration() const { return acceleration_; }

    // Backend side.
    void setAcceleration(Vec3 a) { acceleration_ = a; }
    void pressKey(Key key) {
        keysDown_.insert(key);
        keysHeld_.insert(key);
    }
    void releaseKey(Key key) { keysHeld_.erase(key); }
    void addTouch(const Touch& touch) { touches_.push_back(touch); }
    void setMousePosition(Vec2 p) { mousePosition_ = p; }
    void setMouseButton(int button, bool pressed);
    // Clears what lasts one frame: touches, keys and buttons that went down or up.
    void endFrame();

  private:
    static bool valid(int button) { return button >= 0 && button < 3; }
    static bool flag(const std::array<bool, 3>& flags, int button) {
        return valid(button) && flags[static_cast<std::size_t>(button)];
    }
    std::vector<Touch> touches_;
    std::array<bool, 3> held_{}, down_{}, up_{};
    Vec2 mousePosition_;
    std::set<Key> keysDown_, keysHeld_;
    Vec3 acceleration_{0, -1, 0};
};

// Static access to the running world's input, for game code.
struct Input {
    static const std::vector<Touch>& touches();
    static std::size_t touchCount();
    static bool mouseButton(int button);
    static bool mouseButtonDown(int button);
    static bool mouseButtonUp(int button);
    static Vec2 mousePosition();
    static bool keyDown(Key key);
    static Vec3 acceleration();
};

}  // namespace engine

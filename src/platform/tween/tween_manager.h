#pragma once
// Owns the running value animations of a world and advances them after the frame's timed
// sequences. Created on first use by the tween functions (tween.h); the functions there are the
// way to start one.

#include <functional>
#include <memory>
#include <vector>

#include "platform/handle.h"
#include "platform/system.h"
#include "platform/tween/ease.h"

namespace engine {

class Component;
class SceneObject;

namespace tween {

// What an animation changes: begin() reads the starting value (false: nothing to animate), then
// apply(share) writes the value at that share of the way (exactly the end value at 1).
struct Track {
    std::function<bool()> begin;
    std::function<void(float)> apply;
};

class TweenManager : public System {
  public:
    // Adds an animation of target (and, when set, of one of its components, which must stay
    // alive too). Returns its id.
    int add(SceneObject& target, Component* component, float duration, Track track);

    void setOnComplete(int id, std::function<void()> action);
    void setEase(int id, Ease ease);
    void setDelay(int id, float seconds);
    void setIgnoreTimeScale(int id, bool ignore);
    bool active(int id) const;
    void kill(int id);
    void killAll(const SceneObject& target);
    bool isTweening(const SceneObject& target) const;
    std::size_t count() const;

    void lateFrame(World& world, float deltaTime) override;

  private:
    struct Entry {
        int id = 0;
        Handle<SceneObject> target;
        Handle<Component> component;
        bool hasComponent = false;
        Track track;
        float duration = 0;
        float delay = 0;
        float elapsed = 0;
        Ease ease = Ease::OutQuad;
        bool ignoreTimeScale = false;
        bool begun = false;
        bool finished = false;  // completed or killed: removed after the pass
        std::function<void()> onComplete;
    };
    Entry* find(int id);
    const Entry* find(int id) const;
    bool targetGone(const Entry& e) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace tween
}  // namespace engine

#pragma once
// Value animations: move a coordinate, scale, colour or fade a target over a duration in game
// time (a time scale of 0 freezes them). They run after the frame's timed sequences (the
// TweenManager's lateFrame); the starting value is read when an animation begins, after its delay.
//
// Animations are keyed by their target's scene object, so kill(object) stops every one of them.
// A completion action runs exactly once, when the animation reaches its end, unless the animation
// is killed first. An animation whose target is destroyed stops silently.
//
// On an object with a RectTransform, positions are the UI's: moveX/moveY move the pivot in canvas
// pixels, moveLocalX/moveLocalY the anchored position. Elsewhere they move the object's world or
// local position.
//
//   tween::moveX(panel, 0, 0.3f).setEase(Ease::OutBack).onComplete([&] { ... });

#include <functional>

#include "platform/math.h"
#include "platform/tween/ease.h"

namespace engine {

class Component;
class Graphic;
class SceneObject;
class SpriteRenderer;
class World;

namespace tween {

// A small handle to one animation; calls on a finished or killed animation do nothing.
class Tween {
  public:
    Tween() = default;
    Tween(World* world, int id) : world_(world), id_(id) {}

    Tween& onComplete(std::function<void()> action);
    // OutQuad by default.
    Tween& setEase(Ease ease);
    // Seconds of game time before it begins.
    Tween& setDelay(float seconds);
    // Runs on real time, unaffected by the time scale (a pause menu's own animations).
    Tween& setIgnoreTimeScale(bool ignore = true);

    // Still running (or waiting for its delay).
    bool active() const;
    // Stops it where it is, without its completion action.
    void kill();
    int id() const { return id_; }

  private:
    World* world_ = nullptr;
    int id_ = 0;
};

Tween moveX(SceneObject& target, float to, float duration);
Tween moveY(SceneObject& target, float to, float duration);
Tween moveLocalX(SceneObject& target, float to, float duration);
Tween moveLocalY(SceneObject& target, float to, float duration);
Tween move(SceneObject& target, Vec2 to, float duration);
Tween moveLocal(SceneObject& target, Vec2 to, float duration);
// The local scale; the uniform form sets x, y and z alike.
Tween scale(SceneObject& target, float to, float duration);
Tween scale(SceneObject& target, Vec3 to, float duration);
Tween rotateLocal(SceneObject& target, float toDegrees, float duration);
Tween color(Graphic& target, Color to, float duration);
Tween color(SpriteRenderer& target, Color to, float duration);
// The colour's alpha alone.
Tween fade(Graphic& target, float toAlpha, float duration);
Tween fade(SpriteRenderer& target, float toAlpha, float duration);

// Kills every animation of the object (or the component's object) without completing them.
void kill(SceneObject& target);
void kill(Component& target);
bool isTweening(const SceneObject& target);

}  // namespace tween
}  // namespace engine

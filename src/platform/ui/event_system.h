#pragma once
// Pointer routing for the UI: every frame (at its start) it reads the touches, or the left mouse
// button as pointer 0 when there are none, finds the topmost raycast-target graphic under each
// pointer and delivers presses, releases, drags and button clicks. Scenes with UI create it with
// world.service<EventSystem>().
//
// Scene code asks isPointerOverUI(id) to ignore the pointers the UI has taken.

#include <map>
#include <set>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/system.h"

namespace engine {

class DragHandler;
class SceneObject;
class World;

class EventSystem : public System {
  public:
    // Screen pixels a pressed pointer must move before it drags a scroll view (and no longer
    // clicks). Negative reads as 0.
    int pixelDragThreshold = 10;

    void beginFrame(World& world) override;

    // True when, this frame, the pointer is over a raycast-target graphic or its press began on
    // one (a gesture that began on the UI belongs to it until released).
    bool isPointerOverUI(int pointerId) const { return overUI_.contains(pointerId); }
    bool isAnyPointerOverUI() const { return !overUI_.empty(); }
    // Whether the pointer is held down (pressed and not yet released).
    bool isPointerDown(int pointerId) const { return pointers_.contains(pointerId); }

    // The object of the topmost raycast-target graphic at a screen position, or nullptr. Lays
    // the UI out first.
    SceneObject* raycast(World& world, Vec2 screen);

    // Direct routing, as the frame's input is routed (the headless driver uses it). Each lays the
    // UI out first.
    void pointerDown(World& world, int pointerId, Vec2 screen);
    void pointerMove(World& world, int pointerId, Vec2 screen);
    void pointerUp(World& world, int pointerId, Vec2 screen, bool canceled = false);

  private:
    struct PointerState {
        Handle<SceneObject> pressTarget;
        Handle<DragHandler> dragTarget;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
        bool pressedOnUI = false;
    };

    SceneObject* hit(World& world, Vec2 screen) const;
    void press(World& world, int pointerId, Vec2 screen);
    void move(World& world, int pointerId, Vec2 screen);
    void release(World& world, int pointerId, Vec2 screen, bool canceled);
    void markOverUI(World& world, int pointerId, Vec2 screen);

    std::map<int, PointerState> pointers_;
    std::set<int> overUI_;
};

}  // namespace engine

/*
 * Turns touches, mouse input or direct calls into presses, drags and clicks on UI objects. Each
 * entry point lays the UI out before hit testing, then passes through press, move and release.
 * press stores a state per pointer, which move and release look up; without one they do nothing.
 * Targets are kept as handles because any handler called along the way may destroy them.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/world.h"

namespace engine {

namespace {

template <class T>
bool hasActive(const SceneObject& object) {
    // Looks at every component of the type, so a disabled first one does not hide an active
    // second.
    for (T* c : object.getComponents<T>())
        if (c->isActiveAndEnabled()) return true;
    return false;
}

// The object that takes a press on `hit`: the nearest, from it upwards, with an active pointer
// handler or button.
SceneObject* pressTargetOf(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent())
        if (hasActive<PointerHandler>(*o) || hasActive<Button>(*o)) return o;
    return nullptr;
}

// Searched separately from the press target: a press on a button inside a draggable view finds the
// button for the press and the view for the drag.
DragHandler* dragTargetOf(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent())
        for (DragHandler* d : o->getComponents<DragHandler>())
            if (d->isActiveAndEnabled()) return d;
    return nullptr;
}

template <class Fn>
void toPointerHandlers(SceneObject& target, const char* what, Fn&& fn) {
    // Collected before any call, since a handler may add, remove or disable components; each is
    // checked again just before its turn.
    std::vector<Handle<PointerHandler>> handlers;
    for (PointerHandler* h : target.getComponents<PointerHandler>()) handlers.emplace_back(h);
    for (auto& h : handlers)
        if (h && h->isActiveAndEnabled()) callHandler(*h, what, [&] { fn(*h); });
}

}  // namespace

SceneObject* EventSystem::hit(World& world, Vec2 screen) const {
    const auto items = collectUiDrawList(world);
    // Walks the draw list backwards, so what is drawn last, on top, is tested first. The point is
    // converted for each item because canvases can differ in scale.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->graphic->isActiveAndEnabled()) continue;
        if (it->contains(it->canvas->fromScreen(screen))) return &it->graphic->object();
    }
    return nullptr;
}

SceneObject* EventSystem::raycast(World& world, Vec2 screen) {
    layoutUI(world);
    return hit(world, screen);
}

void EventSystem::pointerDown(World& world, int pointerId, Vec2 screen) {
    layoutUI(world);
    press(world, pointerId, screen);
}

void EventSystem::pointerMove(World& world, int pointerId, Vec2 screen) {
    layoutUI(world);
    move(world, pointerId, screen);
}

void EventSystem::pointerUp(World& world, int pointerId, Vec2 screen, bool canceled) {
    layoutUI(world);
    release(world, pointerId, screen, canceled);
}

// A pointer whose press began on the UI counts even after it has slid off, so the scene does not
// pick up the gesture halfway.
void EventSystem::markOverUI(World& world, int pointerId, Vec2 screen) {
    auto it = pointers_.find(pointerId);
    if ((it != pointers_.end() && it->second.pressedOnUI) || hit(world, screen))
        overUI_.insert(pointerId);
}

void EventSystem::beginFrame(World& world) {
    overUI_.clear();
    const InputState& input = world.input();
    const bool mouseActive =
        input.mouseButtonDown(0) || input.mouseButton(0) || input.mouseButtonUp(0);
    // Frames without input or held pointers skip the layout pass.
    if (input.touchCount() == 0 && !mouseActive && pointers_.empty()) return;
    layoutUI(world);

    if (input.touchCount() > 0) {
        for (const Touch& t : input.touches()) {
            switch (t.phase) {
                case TouchPhase::Began:
                    // The press comes first so that markOverUI can read its pressedOnUI.
                    press(world, t.fingerId, t.position);
                    markOverUI(world, t.fingerId, t.position);
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    markOverUI(world, t.fingerId, t.position);
                    move(world, t.fingerId, t.position);
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    // Marked before the release, which erases the state that remembers where the
                    // press began.
                    markOverUI(world, t.fingerId, t.position);
                    move(world, t.fingerId, t.position);
                    release(world, t.fingerId, t.position, t.phase == TouchPhase::Canceled);
                    break;
            }
        }
        // The mouse is not read in a frame with touches, so one gesture cannot be delivered
        // through both.
        return;
    }
    if (!mouseActive) return;
    const Vec2 p = input.mousePosition();
    if (input.mouseButtonDown(0)) press(world, 0, p);
    markOverUI(world, 0, p);
    move(world, 0, p);
    if (input.mouseButtonUp(0)) release(world, 0, p, false);
}

void EventSystem::press(World& world, int pointerId, Vec2 screen) {
    // A press on a pointer still held (its release was lost) ends the old gesture first.
    if (pointers_.contains(pointerId)) release(world, pointerId, screen, true);
    SceneObject* target = hit(world, screen);
    PointerState& state = pointers_[pointerId];
    state.pressedOnUI = target != nullptr;
    state.pressPosition = state.lastPosition = screen;
    state.pressTarget = pressTargetOf(target);
    state.dragTarget = dragTargetOf(target);
    PointerEventData data{screen, pointerId, screen, {}};
    if (SceneObject* t = state.pressTarget.get())
        toPointerHandlers(*t, "onPointerDown", [&](PointerHandler& h) { h.onPointerDown(data); });
    // Fetched only after the onPointerDown calls, which may have destroyed it. Setting dragging
    // here makes the release send onEndDrag and rules out a click.
    if (DragHandler* drag = state.dragTarget.get(); drag && drag->dragsAtOnce()) {
        state.dragging = true;
        callHandler(*drag, "onBeginDrag", [&] { drag->onBeginDrag(data); });
    }
}

void EventSystem::move(World&, int pointerId, Vec2 screen) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    PointerState& state = it->second;
    PointerEventData data{screen, pointerId, state.pressPosition, screen - state.lastPosition};
    state.lastPosition = screen;
    DragHandler* drag = state.dragTarget.get();
    if (!drag || !drag->isActiveAndEnabled()) return;
    if (!state.dragging) {
        const float threshold = static_cast<float>(std::max(0, pixelDragThreshold));
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 and
        // waits, while (6, 8) gives 100 and starts the drag.
        if ((screen - state.pressPosition).sqrLength() < threshold * threshold) return;
        state.dragging = true;
        // The press becomes a drag: its target hears the release now and will not click.
        if (SceneObject* t = state.pressTarget.get(); t && t != &drag->object()) {
            // A press target on the drag handler's own object is left alone here and hears
            // onPointerUp in release instead.
            toPointerHandlers(*t, "onPointerUp", [&](PointerHandler& h) { h.onPointerUp(data); });
            state.pressTarget.reset();
        }
        callHandler(*drag, "onBeginDrag", [&] { drag->onBeginDrag(data); });
    }
    // The handle is tested again because onBeginDrag may have destroyed the handler.
    if (state.dragTarget) callHandler(*drag, "onDrag", [&] { drag->onDrag(data); });
}

void EventSystem::release(World& world, int pointerId, Vec2 screen, bool canceled) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // Copied and erased before any handler runs, so handlers already see the pointer as up, and a
    // press made from one starts with a fresh state.
    PointerState state = it->second;
    pointers_.erase(it);
    PointerEventData data{screen, pointerId, state.pressPosition, screen - state.lastPosition};

    SceneObject* target = state.pressTarget.get();
    if (target)
        toPointerHandlers(*target, "onPointerUp", [&](PointerHandler& h) { h.onPointerUp(data); });
    // A drag that began gets its onEndDrag even when canceled, and does not click.
    if (state.dragging) {
        if (DragHandler* drag = state.dragTarget.get())
            callHandler(*drag, "onEndDrag", [&] { drag->onEndDrag(data); });
    } else if (!canceled && state.pressTarget && pressTargetOf(hit(world, screen)) == target) {
        // Reached only when press and release resolve to the same object, so pressing a button's
        // label and releasing on its icon still clicks. Handles guard against a click that
        // destroys the buttons after it.
        std::vector<Handle<Button>> buttons;
        for (Button* b : target->getComponents<Button>()) buttons.emplace_back(b);
        for (auto& b : buttons)
            if (b) callHandler(*b, "onClick", [&] { b->click(); });
    }
}

}  // namespace engine

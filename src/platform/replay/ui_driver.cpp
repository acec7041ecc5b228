/*
 * Turns an object name into a point on the screen and presses and releases there. A tap finds the
 * object, lays out the UI to get its centre, raycasts that point to learn what would take it, and
 * then delivers the press and release whatever the raycast found. The result therefore tells
 * whether the named object was hit, not whether a tap was sent. One variant calls the event system
 * directly, the other queues touches and steps the app.
 */
#include "platform/replay/ui_driver.h"

#include <string>

#include "platform/headless/headless_app.h"
#include "platform/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace engine {

namespace {

// Index 0 gets no suffix, so messages read 'Play' for the first object and 'Play' #2 for index 2.
std::string describe(std::string_view name, int index) {
    return "'" + std::string(name) + "'" + (index > 0 ? " #" + std::to_string(index) : "");
}

// Layout runs first so the rectangle reflects changes made since the last one. The canvas and
// RectTransform are used unchecked, so the object has to come from uiObjectNamed, which tests for
// both.
std::optional<Vec2> centerOf(World& world, SceneObject& object) {
    layoutUI(world);
    return Canvas::of(object)->toScreen(
        object.getComponent<RectTransform>()->displayRect().center());
}

// Whether a tap at the position would reach the object (or its children), logging what takes
// it otherwise.
bool reaches(World& world, SceneObject& target, std::string_view what, Vec2 screen) {
    SceneObject* hit = world.service<EventSystem>().raycast(world, screen);
    // A hit on a descendant counts, for example a label inside a button.
    if (hit && (hit == &target || hit->isChildOf(target))) return true;
    Log::warning("tapByName: the tap on " + std::string(what) + " lands on " +
                 (hit ? "'" + hit->name() + "'" : std::string("no raycast target")));
    return false;
}

}  // namespace

SceneObject* uiObjectNamed(World& world, std::string_view name, int index) {
    // Counts only objects that pass the UI test: if the first of three matches has no canvas,
    // index 1 returns the third.
    int k = 0;
    bool any = false;
    for (SceneObject* object : world.findObjects(name)) {
        any = true;
        if (!object->getComponent<RectTransform>() || !Canvas::of(*object)) continue;
        if (k++ == index) return object;
    }
    if (!any)
        Log::warning("no active object named '" + std::string(name) + "'");
    else if (index == 0)
        Log::warning("'" + std::string(name) + "' is not on a canvas");
    else
        Log::warning("no active UI object " + describe(name, index) + " (" + std::to_string(k) +
                     " of that name)");
    return nullptr;
}

std::optional<Vec2> uiCenterOnScreen(World& world, std::string_view name, int index) {
    SceneObject* object = uiObjectNamed(world, name, index);
    if (!object) return std::nullopt;
    return centerOf(world, *object);
}

bool tapByName(World& world, std::string_view name, int index) {
    SceneObject* object = uiObjectNamed(world, name, index);
    if (!object) return false;
    auto center = centerOf(world, *object);
    // Tested before the press, because handlers run by the tap may move, hide or destroy the
    // object.
    const bool reached = reaches(world, *object, describe(name, index), *center);
    EventSystem& events = world.service<EventSystem>();
    events.pointerDown(world, kDriverPointerId, *center);
    events.pointerUp(world, kDriverPointerId, *center);
    return reached;
}

bool tapByName(HeadlessApp& app, std::string_view name, int index) {
    World& world = app.world();
    SceneObject* object = uiObjectNamed(world, name, index);
    if (!object) return false;
    auto center = centerOf(world, *object);
    const bool reached = reaches(world, *object, describe(name, index), *center);
    tapAt(app, *center);
    return reached;
}

void tapAt(HeadlessApp& app, Vec2 screen, int finger) {
    app.world().service<EventSystem>();
    app.touch(TouchPhase::Began, screen, finger);
    // A step between the touches puts press and release in separate frames; the second step lets
    // the release take effect before the caller continues.
    app.step();
    app.touch(TouchPhase::Ended, screen, finger);
    app.step();
}

}  // namespace engine

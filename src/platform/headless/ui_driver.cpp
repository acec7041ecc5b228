/*
 * Finds a UI object by name, works out the screen position of its centre and taps there. The tap
 * goes to whatever lies at that position, even when that is another object; the returned flag
 * tells whether the raycast met the named object or one of its children. One form hands the press
 * and the release straight to the event system without running a frame, the other sends them as
 * touches through two app frames.
 */
#include "platform/headless/ui_driver.h"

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

// The named object with a place on a canvas, or nullptr (logged).
RectTransform* uiObject(World& world, std::string_view name, const char* caller) {
    SceneObject* object = world.findObject(name);
    if (!object) {
        Log::warning(std::string(caller) + ": no active object named '" + std::string(name) + "'");
        return nullptr;
    }
    auto* rt = object->getComponent<RectTransform>();
    if (!rt || !Canvas::of(*object)) {
        Log::warning(std::string(caller) + ": '" + std::string(name) + "' is not on a canvas");
        return nullptr;
    }
    return rt;
}

std::optional<Vec2> centerOf(World& world, std::string_view name, const char* caller) {
    RectTransform* rt = uiObject(world, name, caller);
    if (!rt) return std::nullopt;
    // Layout runs before the rectangle is read, so the centre reflects changes made since the last
    // layout.
    layoutUI(world);
    // The canvas needs no null test here, as uiObject has already refused objects without one.
    return Canvas::of(rt->object())->toScreen(rt->displayRect().center());
}

// Whether a tap at the position would reach the object (or its children), logging what takes
// it otherwise.
bool reaches(World& world, std::string_view name, Vec2 screen) {
    SceneObject* target = world.findObject(name);
    SceneObject* hit = world.service<EventSystem>().raycast(world, screen);
    // The target is not null here: the callers have just got a centre for the same name. A hit on
    // a child counts, as with a label lying over its button.
    if (hit && (hit == target || hit->isChildOf(*target))) return true;
    Log::warning("tapByName: the tap on '" + std::string(name) + "' lands on " +
                 (hit ? "'" + hit->name() + "'" : std::string("no raycast target")));
    return false;
}

}  // namespace

std::optional<Vec2> uiCenterOnScreen(World& world, std::string_view name) {
    return centerOf(world, name, "uiCenterOnScreen");
}

bool tapByName(World& world, std::string_view name) {
    auto center = centerOf(world, name, "tapByName");
    if (!center) return false;
    // Asked before the press, because handling the press may change what lies at that position.
    const bool reached = reaches(world, name, *center);
    EventSystem& events = world.service<EventSystem>();
    events.pointerDown(world, kDriverPointerId, *center);
    events.pointerUp(world, kDriverPointerId, *center);
    return reached;
}

bool tapByName(HeadlessApp& app, std::string_view name) {
    World& world = app.world();
    auto center = centerOf(world, name, "tapByName");
    if (!center) return false;
    const bool reached = reaches(world, name, *center);
    tapAt(app, *center);
    return reached;
}

void tapAt(HeadlessApp& app, Vec2 screen, int finger) {
    app.world().service<EventSystem>();
    app.touch(TouchPhase::Began, screen, finger);
    // The step between the two touches gives each phase its own frame, so one tap moves the app on
    // by two frames.
    app.step();
    app.touch(TouchPhase::Ended, screen, finger);
    app.step();
}

}  // namespace engine

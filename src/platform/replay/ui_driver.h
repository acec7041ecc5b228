#pragma once
// Drives the UI by object name in headless runs, through the same pointer routing a finger takes:
// a panel on top of the named object takes the tap instead, as it would on a phone.
//
// tapByName(World&) routes the press and the release at once, outside any frame. With a
// HeadlessApp, tapByName queues a real touch: a tap takes two frames, the press in the first
// frame and the release (and the click) in the second, both at the start of the frame, before
// any component's update.

#include "platform/replay/layer.h"

#include <optional>
#include <string_view>

#include "platform/math.h"

namespace engine {

class HeadlessApp;
class SceneObject;
class World;

// The pointer id the direct taps use, apart from any finger.
inline constexpr int kDriverPointerId = 99;

// The `index`-th (from 0) active UI object with the name, in hierarchy order, or nullptr (logged).
// A UI object has a rectangle on a canvas; objects of the name elsewhere do not count.
SceneObject* uiObjectNamed(World& world, std::string_view name, int index = 0);

// The centre of that object, in screen pixels, or none (logged).
std::optional<Vec2> uiCenterOnScreen(World& world, std::string_view name, int index = 0);

// Presses and releases the centre of that object. False (logged) when there is no such object or
// when something else on top takes the tap.
bool tapByName(World& world, std::string_view name, int index = 0);
// The same as a touch over two frames of the app (see above).
bool tapByName(HeadlessApp& app, std::string_view name, int index = 0);
// A touch press at a screen position in one frame and its release in the next.
void tapAt(HeadlessApp& app, Vec2 screen, int finger = 0);

}  // namespace engine

#pragma once
// Builds a floating thing into a template's root: its sprite, dynamic body and collider, the
// Thing component with its blender settings, and its buoyancy. Used by the drink templates for
// their built-in things and available to any ingredient template.

#include "game/drink_catalogue.h"

namespace engine {
class SceneObject;
}

namespace brimmora {

// Sorting order of floating things: above the liquid body.
inline constexpr int kThingSortingOrder = 3;

void buildFloatingThing(engine::SceneObject& root, const ThingKind& kind);

}  // namespace brimmora

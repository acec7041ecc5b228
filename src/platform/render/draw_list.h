#pragma once
// What a camera draws, in drawing order: the active renderers of the world (render/renderer.h)
// with something to draw, sorted by sorting order (ties keep hierarchy order, so a child added
// later draws on top), and the cameras themselves in depth order.

#include <vector>

namespace engine {

class World;
class Camera;
class Renderer;

// The enabled cameras of active objects, lowest depth first (ties keep hierarchy order).
std::vector<const Camera*> camerasInDrawOrder(const World& world);
// The world's renderers (objects active, components enabled), back to front.
std::vector<const Renderer*> collectRenderers(const World& world);

}  // namespace engine

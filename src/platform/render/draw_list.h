#pragma once
// What a camera draws, in drawing order: the active sprite and liquid renderers of the world,
// sorted by sorting order (ties keep hierarchy order, so a child added later draws on top), and
// the cameras themselves in depth order. Shared by every renderer backend.

#include <vector>

namespace engine {

class World;
class Camera;
class SpriteRenderer;
class LiquidRenderer;

struct DrawItem {
    const SpriteRenderer* sprite = nullptr;  // exactly one of the two is set
    const LiquidRenderer* liquid = nullptr;
    int sortingOrder = 0;
};

// The enabled cameras of active objects, lowest depth first (ties keep hierarchy order).
std::vector<const Camera*> camerasInDrawOrder(const World& world);
// The world's renderers (objects active, components enabled), back to front.
std::vector<DrawItem> collectDrawItems(const World& world);

}  // namespace engine

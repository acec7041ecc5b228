#pragma once
// Draws a sprite at its object's place in the world, in sorting order (higher on top).

#include "platform/component.h"
#include "platform/render/sprite.h"
#include "platform/scene_object.h"

namespace engine {

class SpriteRenderer : public Component {
  public:
    Sprite sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false, flipY = false;

    // The drawn rectangle in the world, as axis-aligned bounds (rotation included).
    Bounds bounds() const;
};

}  // namespace engine

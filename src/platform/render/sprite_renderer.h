#pragma once
// Draws a sprite at its object's place in the world, in sorting order (higher on top).

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene_object.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    Sprite sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;

    // The drawn rectangle in the world, as axis-aligned bounds (rotation included).
    Bounds bounds() const;

    bool hasDrawing() const override { return sprite && color.a > 0; }
    // The sprite's picture on its rectangle, tinted by its colour.
    void draw(DrawData& data, const Camera& camera, double time) const override;
};

}  // namespace engine

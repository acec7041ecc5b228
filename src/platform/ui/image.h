#pragma once
// A UI picture: a sprite tinted by the colour (no sprite: a plain rectangle of the colour).

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    Sprite sprite;
    // Keeps the sprite's aspect inside the rectangle instead of stretching it.
    bool preserveAspect = false;

    void draw(DrawData& data, Rect screen, float scale) const override;
};

}  // namespace engine

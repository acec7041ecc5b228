#pragma once
// A UI picture from a texture (the camera picture), showing the part given by a UV rectangle.

#include <array>
#include <string>

#include "platform/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
  public:
    // The texture by name: a sprite name, or a live texture a backend knows ("camera").
    std::string texture;
    Rect uvRect{0, 0, 1, 1};

    // The texture coordinates (0 to 1, origin at the texture's bottom left) shown at the
    // rectangle's bottom-left, bottom-right, top-right and top-left corners. A negative width or
    // height of the UV rectangle mirrors the picture.
    std::array<Vec2, 4> uvCorners() const {
        const Rect& r = uvRect;
        return {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x + r.width, r.y + r.height},
                Vec2{r.x, r.y + r.height}};
    }

    // The texture on the rectangle, turned about its centre with the object.
    void draw(DrawData& data, Rect screen, float scale) const override;
};

}  // namespace engine

#pragma once
// A UI picture from a texture (the camera picture), showing the part given by a UV rectangle.

#include <string>

#include "platform/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    // The texture by name: a sprite name, or a live texture a backend knows ("camera").
    std::string texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine

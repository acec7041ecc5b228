#pragma once
// A text drawn in the scene (not on a canvas), at its object's placement; height in world units.

#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class TextMesh : public Component {
  public:
    std::string text;
    float characterSize = 0.25f;  // world units per line
    Color color = Color::white();
};

}  // namespace engine

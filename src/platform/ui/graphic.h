#pragma once
// Something the UI draws on its object's rectangle, with a colour. A raycast target catches the
// pointer, so what lies under it (other UI or the scene) does not see the press.

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
};

}  // namespace engine

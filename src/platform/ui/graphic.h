#pragma once
// Something the UI draws on its object's rectangle, with a colour. A raycast target catches the
// pointer, so what lies under it (other UI or the scene) does not see the press.

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class DrawData;

class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Adds what it shows to the frame's drawing: `screen` is its rectangle in screen pixels,
    // `scale` the screen pixels per canvas pixel.
    virtual void draw(DrawData& data, Rect screen, float scale) const;
};

}  // namespace engine

#pragma once
// What a camera draws of the scene: a component that adds its own drawing commands for a camera,
// in sorting order (higher on top; ties keep hierarchy order). A new kind of renderer derives
// from it and is drawn like the others, as a UI graphic is (Graphic::draw).

#include "platform/component.h"

namespace engine {

class Camera;
class DrawData;

class Renderer : public Component {
  public:
    int sortingOrder = 0;

    // Whether it has anything to draw as it stands (a sprite to show, a liquid with a body).
    virtual bool hasDrawing() const = 0;
    // Adds what it shows through `camera` at game time `time` (seconds).
    virtual void draw(DrawData& data, const Camera& camera, double time) const = 0;
};

}  // namespace engine

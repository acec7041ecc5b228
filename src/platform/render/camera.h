#pragma once
// An orthographic camera: shows `orthographicSize` world units above and below its position,
// turned with its object's rotation. The camera with the highest depth is drawn last.

#include "platform/affine.h"
#include "platform/component.h"
#include "platform/scene_object.h"

namespace engine {

class Camera : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    float depth = 0;
    bool clearBackground = true;
    // Tagged as the scene's main camera.
    bool isMain = false;

    // Width over height of the screen it draws to (portrait phones: 9/16).
    float aspect() const;
    Vec2 position() const { return object().position().xy(); }
    float rotation() const { return object().rotation(); }
    // World size of the view.
    Vec2 viewSize() const { return {2 * orthographicSize * aspect(), 2 * orthographicSize}; }
    // A world point on screen in pixels (origin bottom left), and back.
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    // worldToScreen as one map (a turn, a uniform scale and a shift).
    Affine2 worldToScreenMap() const;

    // The main camera: the first active camera tagged main, else the first active camera, or
    // nullptr.
    static Camera* main();
};

}  // namespace engine

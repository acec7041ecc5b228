/*
 * Creates a scene's main camera and its background picture as objects of the given world, and
 * returns a reference to each new component so the caller can adjust it.
 */
#include "app/content/content.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/world.h"

namespace brimmora::content {

engine::Camera& addMainCamera(engine::World& world) {
    engine::SceneObject& cameraObject = world.createObject("Main Camera");
    cameraObject.setPosition({0, 0, -10});
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.isMain = true;
    // Half the view's height: 5 gives 10 units, the height of the background sprite below.
    camera.orthographicSize = 5;
    return camera;
}

engine::SpriteRenderer& addBackground(engine::World& world) {
    engine::SceneObject& backdrop = world.createObject("Background");
    auto& background = backdrop.addComponent<engine::SpriteRenderer>();
    // Wide enough to cover a 3:4 screen; the tallest screens show its middle.
    background.sprite = engine::makeSprite("background", {7.5f, 10});
    background.sortingOrder = -10;
    return background;
}

}  // namespace brimmora::content

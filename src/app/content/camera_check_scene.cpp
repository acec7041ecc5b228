// The camera check screen "CameraCheck": the default camera's picture over the whole screen,
// started by rawBtn as soon as the screen opens (after the CAMERA permission is granted). Not
// reached from the menus: it is for checking a device's camera and its mounting, with
// --scene CameraCheck; the back key leads to the title.

#include "app/content/content.h"
#include "app/content/ui_kit.h"
#include "camera/raw_btn.h"
#include "menus/back_to_title.h"
#include "names/scene_names.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace brimmora::content {

void registerCameraCheckScene(engine::World& world) {
    world.registerScene(scenes::kCameraCheck, [](engine::World& w) {
        addMainCamera(w).backgroundColor = {0.1f, 0.1f, 0.12f, 1};

        addCameraPicture(w, "rawBtn", false).addComponent<rawBtn>();

        engine::SceneObject& labelCanvas = w.createObject("Canvas");
        labelCanvas.addComponent<engine::Canvas>();
        labelCanvas.addComponent<engine::RectTransform>();
        engine::SceneObject& label =
            uiNode(w, "Title", labelCanvas, {0.5f, 1}, {0, -90}, {900, 100});
        addText(label, "Camera check", 64, engine::Color::white());
        labelCanvas.addComponent<BackToTitle>();
    });
}

}  // namespace brimmora::content

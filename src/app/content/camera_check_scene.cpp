// The camera check screen "CameraCheck": the default camera's picture over the whole screen,
// started by rawBtn as soon as the screen opens (after the CAMERA permission is granted). Not
// reached from the menus: it is for checking a device's camera and its mounting, with
// --scene CameraCheck.

#include "app/content/content.h"
#include "camera/raw_btn.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace brimmora::content {

void registerCameraCheckScene(engine::World& world) {
    world.registerScene("CameraCheck", [](engine::World& w) {
        addMainCamera(w).backgroundColor = {0.1f, 0.1f, 0.12f, 1};

        addCameraPicture(w, "rawBtn", false).addComponent<rawBtn>();

        engine::SceneObject& labelCanvas = w.createObject("Canvas");
        labelCanvas.addComponent<engine::Canvas>();
        labelCanvas.addComponent<engine::RectTransform>();
        engine::SceneObject& label = w.createObject("Title", &labelCanvas);
        label.addComponent<engine::RectTransform>().place({0.5f, 1}, {0, -90}, {900, 100});
        auto& text = label.addComponent<engine::Text>();
        text.text = "Camera check";
        text.fontSize = 64;
        text.bold = true;
    });
}

}  // namespace brimmora::content

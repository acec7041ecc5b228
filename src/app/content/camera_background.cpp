// The live camera background of the game scene: a raw image behind the drink, filling the screen
// with its aspect-ratio fitter, whose WebCamera uses the front-facing camera (the player holds the
// phone facing them), and the camera button on the display that switches it on and off.

#include "app/content/content.h"
#include "camera/ui_camera_button.h"
#include "camera/web_camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/aspect_ratio_fitter.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/click_binding.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace brimmora::content {

engine::SceneObject& addCameraPicture(engine::World& w, const char* name, bool cover) {
    using Mode = engine::AspectRatioFitter::AspectMode;
    engine::SceneObject& canvasObject = w.createObject("CameraCanvas");
    auto& canvas = canvasObject.addComponent<engine::Canvas>();
    canvas.keepInSafeArea = false;
    canvas.behindScene = true;
    canvas.sortingOrder = -100;
    canvasObject.addComponent<engine::RectTransform>();

    engine::SceneObject& picture = w.createObject(name, &canvasObject);
    picture.addComponent<engine::RectTransform>().stretch();
    picture.addComponent<engine::RawImage>().raycastTarget = false;
    picture.addComponent<engine::AspectRatioFitter>().aspectMode =
        cover ? Mode::EnvelopeParent : Mode::FitInParent;
    return picture;
}

void addCameraBackground(engine::World& w, engine::SceneObject& hudCanvas) {
    engine::SceneObject& picture = addCameraPicture(w, "WebCamera", true);
    auto& camera = picture.addComponent<WebCamera>();
    camera.IsFrontFacing.setValue(true);

    engine::SceneObject& button = w.createObject("UICameraButton", &hudCanvas);
    button.addComponent<engine::RectTransform>().place({0, 1}, {410, -100}, {128, 128});
    auto& image = button.addComponent<engine::Image>();
    image.preserveAspect = true;
    auto& pictures = button.addComponent<UICameraButton>();
    pictures.Play = engine::makeSprite("button_camera_play", {128, 128});
    pictures.Stop = engine::makeSprite("button_camera_stop", {128, 128});
    image.sprite = pictures.Play;
    engine::onClick(button.addComponent<engine::Button>(), camera, &WebCamera::PlayStop);
}

}  // namespace brimmora::content

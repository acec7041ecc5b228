/*
 * Runs the camera from enable to disable: onEnable requests the permission, a grant starts
 * StartSequence, and update then places the picture each frame. onDisable stops the camera but
 * keeps the texture object, so enabling again goes through the whole path and replaces it.
 */
#include "camera/raw_btn.h"

#include "camera/upright_placement.h"
#include "platform/camera/cameras.h"
#include "platform/host/host.h"
#include "platform/scene_object.h"
#include "platform/static_reset.h"
#include "platform/ui/aspect_ratio_fitter.h"
#include "platform/ui/raw_image.h"
#include "platform/world.h"

namespace brimmora {

engine::Handle<rawBtn> rawBtn::inst;

namespace {
engine::StaticReset resetInst([] { rawBtn::inst.reset(); });
}  // namespace

void rawBtn::awake() {
    // The component that woke last takes the handle over.
    inst = this;
}

void rawBtn::onEnable() {
    StartCamAndroid();
}

void rawBtn::StartCamAndroid() {
    PermisionRequest();
}

void rawBtn::PermisionRequest() {
    engine::Handle<rawBtn> self(this);
    engine::Host::of(world()).requestPermission(
        "CAMERA",
        [self] {
            // An answer that comes after the component was switched off starts nothing.
            if (self && self->isActiveAndEnabled()) self->startRoutine(self->StartSequence());
        },
        [self] {
            if (self) self->object().setActive(false);
        });
}

engine::Routine rawBtn::StartSequence() {
    co_await engine::nextFrame();
    auto* raw = object().getComponent<engine::RawImage>();
    if (raw && !raw->texture.empty()) raw->texture.clear();
    // The old camera is stopped before its pointer is dropped, since afterwards nothing here could
    // stop it.
    if (CameraTexture && CameraTexture->isPlaying()) CameraTexture->stop();
    CameraTexture.reset();
    CameraTexture = engine::Cameras::of(world()).createDefaultTexture();
    CameraTexture->play();
    if (raw) raw->texture = CameraTexture->textureName();
    // Read back from the texture, so a camera that did not start leaves this false.
    isEnable = CameraTexture->isPlaying();
}

void rawBtn::update() {
    if (CameraTexture) UpdateCameraBackground();
}

void rawBtn::UpdateCameraBackground() {
    if (!CameraTexture) return;
    // Angle, mirroring and size are read anew at each call, so a change while the camera runs is
    // followed.
    placeUpright(*CameraTexture, &object(), object().getComponent<engine::RawImage>(),
                 object().getComponent<engine::AspectRatioFitter>());
}

void rawBtn::onDisable() {
    if (CameraTexture) CameraTexture->stop();
    isEnable = false;
}

}  // namespace brimmora

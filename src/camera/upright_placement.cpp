/*
 * Works out the turn, UV rectangle and proportions of a camera picture and applies them to
 * whichever targets are given.
 */
#include "camera/upright_placement.h"

#include "platform/camera/camera_texture.h"
#include "platform/scene_object.h"
#include "platform/ui/aspect_ratio_fitter.h"
#include "platform/ui/raw_image.h"

namespace brimmora {

UprightPlacement uprightPlacement(int rotationAngle, bool verticallyMirrored) {
    const auto a = static_cast<float>(rotationAngle);
    // An angle of 90 gives a turn of 90 when mirrored and -90 when not. The UV width of -1
    // starting at 1 reads the picture from right to left.
    if (verticallyMirrored) return {180 - a, {1, 0, -1, 1}};
    return {0.0f - a, {0, 0, 1, 1}};  // 0 - a: no negative zero for an upright camera
}

float cameraAspect(const engine::CameraTexture& texture) {
    // Avoids a division by zero; 1280 by 720 gives about 1.78.
    if (texture.height() <= 0) return 1;
    return static_cast<float>(texture.width()) / static_cast<float>(texture.height());
}

void placeUpright(const engine::CameraTexture& texture, engine::SceneObject* rect,
                  engine::RawImage* raw, engine::AspectRatioFitter* ratio) {
    const UprightPlacement p =
        uprightPlacement(texture.videoRotationAngle(), texture.videoVerticallyMirrored());
    if (rect) rect->setLocalRotation(p.rotation);
    if (raw) raw->uvRect = p.uv;
    if (ratio) ratio->aspectRatio = cameraAspect(texture);
}

}  // namespace brimmora

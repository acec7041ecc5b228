#pragma once
// How a camera picture is put upright in a raw image, from the texture's rotation angle (whole
// degrees) and its vertically-mirrored flag:
//   not mirrored: the rectangle turned to -angle, UV rectangle (0, 0, 1, 1);
//   mirrored:     the rectangle turned to 180 - angle, UV rectangle (1, 0, -1, 1).
// The extra half turn with the reversed UV rectangle flips the picture vertically, which undoes
// the mirroring. Shared by WebCamera and rawBtn.

#include "platform/math.h"

namespace engine {
class AspectRatioFitter;
class CameraTexture;
class RawImage;
class SceneObject;
}  // namespace engine

namespace brimmora {

struct UprightPlacement {
    float rotation = 0;  // the rectangle's turn about its forward axis, degrees
    engine::Rect uv{0, 0, 1, 1};
};

UprightPlacement uprightPlacement(int rotationAngle, bool verticallyMirrored);

// The texture's width divided by its height, as floating-point numbers (1 for a texture that
// has no height).
float cameraAspect(const engine::CameraTexture& texture);

// Turns `rect`'s object, sets the raw image's UV rectangle and the fitter's aspect ratio from the
// texture (each that exists).
void placeUpright(const engine::CameraTexture& texture, engine::SceneObject* rect,
                  engine::RawImage* raw, engine::AspectRatioFitter* ratio);

}  // namespace brimmora

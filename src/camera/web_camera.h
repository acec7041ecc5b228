#pragma once
// The live camera background the player switches on and off: on the raw image that fills the
// background, with its aspect-ratio fitter. PlayStop (the camera button) starts the camera whose
// facing matches IsFrontFacing, asking for the CAMERA permission the first time, and stops it
// again. Whether a camera plays is published on the shared IsPlaying subject.
//
// States: stopped; waiting for the permission answer; playing (IsPlaying true from one frame
// tick after the start). A refusal goes back to stopped; a granted permission is kept for the
// component's lifetime. A camera that stops by itself (a fault, unplugged) is stopped here too.

#include <memory>

#include "platform/camera/camera_texture.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/reactive/reactive.h"
#include "platform/routine.h"
#include "platform/ui/aspect_ratio_fitter.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace brimmora {

class WebCamera : public engine::Component {
  public:
    // Set in the scene: cameras whose front-facing flag equals its current value are used.
    engine::ReactiveValue<bool> IsFrontFacing{true};
    engine::Handle<engine::RawImage> raw;
    engine::Handle<engine::AspectRatioFitter> ratio;
    // The camera started last; kept after Stop.
    std::shared_ptr<engine::CameraTexture> cameraTexture;
    engine::Handle<engine::RectTransform> rect;
    // The answers to the permission requests; starts false.
    engine::Subject<bool> cameraPermission{false};

    // Shared by every WebCamera for the run: whether a camera plays. Starts false.
    static engine::Subject<bool>& IsPlaying();

    // Stops the camera when it plays, starts one otherwise. The camera button's operation.
    void PlayStop();
    // Starts a camera (asking for the permission first when it has not been granted).
    void Play();
    // Stops the camera, publishes false on IsPlaying and clears the raw image.
    void Stop();
    // Asks for CAMERA; a grant publishes true on cameraPermission, a refusal false.
    void RequestPermission();

  protected:
    void awake() override;
    void update() override;
    void onDisable() override;

  private:
    engine::Routine StartSequence();

    engine::RoutineId sequence_ = 0;  // the start sequence running, if any
    bool published_ = false;          // this component published true and has not stopped
};

}  // namespace brimmora

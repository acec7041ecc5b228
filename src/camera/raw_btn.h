#pragma once
// A camera background that needs no button: whenever it is enabled it asks for the CAMERA
// permission and, once granted, starts the platform's default camera in the raw image of its
// object; on every frame tick it puts the picture upright and keeps its proportions. A refusal
// deactivates its object; disabling stops the camera.

#include <memory>

#include "platform/camera/camera_texture.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace brimmora {

class rawBtn : public engine::Component {
  public:
    // The camera it started; none until then.
    std::shared_ptr<engine::CameraTexture> CameraTexture;
    static engine::Handle<rawBtn> inst;
    // True once its camera has started, false after it is disabled.
    bool isEnable = false;

    // Asks for the permission and starts the camera once it is granted.
    void StartCamAndroid();
    // The permission request: a grant starts the camera a frame later, a refusal deactivates
    // the object.
    void PermisionRequest();
    // Applies the rotation, proportions and mirroring of CameraTexture.
    void UpdateCameraBackground();

  protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

  private:
    engine::Routine StartSequence();
};

}  // namespace brimmora
